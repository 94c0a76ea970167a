// eval/paths.h: reading, reading without calls, and assigning through paths.
// Owns: path traversal and the path-refinement list handed to the next call.
// Uses: core/, eval/eval.h, eval/call.h.
#pragma once

#include "core/value.h"

namespace kelpo {

// The value [path] leads to; a function met on the way is called with the path's
// word selectors as refinements and its arguments from [block] at [index].
Value eval_path(const Value& path, const Value& block, int32_t& index);

// The value [path] leads to without calling anything; missing parts give none.
Value eval_get_path(const Value& path);

// Evaluates the expression after the set-path and stores it where the path leads.
Value eval_set_path(const Value& path, const Value& block, int32_t& index);

// Refinement names a path hands to the call it makes (at most 32).
constexpr int PATH_REFINEMENT_MAX = 32;
struct PathRefinements {
    Symbol* names[PATH_REFINEMENT_MAX];
    int count = 0;
};
extern PathRefinements path_refinements;

} // namespace kelpo
