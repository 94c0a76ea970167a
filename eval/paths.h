// eval/paths.h: reading, reading without calls, and assigning through paths.
// Owns: path traversal; a path's word selectors become the refinements of its call.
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

} // namespace kelpo
