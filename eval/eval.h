// eval/eval.h: the evaluation loop. Blocks are walked directly; there is no compile step.
// Owns: eval_next / eval_expression / eval_block, set-word assignment with naming of
// natives and functions, the not-defined diagnostic. It keeps the trace registers and
// the error place in the interpreter record (core/state.h).
// Uses: core/, text/mold.h, eval/call.h, eval/paths.h.
#pragma once

#include "core/context.h"
#include "core/value.h"

namespace kelpo {

// Evaluates the value at [index] of [block] (calls consume their arguments);
// [index] moves past everything consumed. At the end: unset, index unchanged.
Value eval_next(const Value& block, int32_t& index);

// A native made by `native [...]` or a function learns [name] the first time it is set
// to one; errors and tracebacks name it so.
void name_callable(Symbol* name, const Value& value);

// A branch of a conditional or loop: a block or paren is evaluated in the current
// context; any other value is its own result.
Value eval_branch(const Value& branch);

// Whether [word] names an operator through the current context chain.
bool word_is_operator(const Value& word);

// eval_next, then any chain of infix operators after it, grouped from the left.
Value eval_expression(const Value& block, int32_t& index);

// Evaluates the whole series of [block], from its head whatever the position, with
// [context] current; the last expression's value, or unset when empty.
Value eval_block(const Value& block, Context* context);

// A new block of the values of the expressions of [block] from its position.
Value reduce_block(const Value& block);

// Installs the evaluator's error hooks; called once at start-up.
void eval_init();

} // namespace kelpo
