// eval/inline_ops.h: the operators the evaluator does itself when both operands are
// integers, instead of calling their natives: the same results (sums and products wrap,
// as the natives' do), without gathering arguments or entering a handler; and the
// conditionals whose calls it makes itself.
// Owns: InlineOp, InlineCall and the tables of natives that have one.
// Uses: core/value.h.
#pragma once

#include "core/value.h"

#include <cstdint>
#include <string_view>

namespace kelpo {

enum class InlineOp : uint8_t {
    None,
    Add,
    Subtract,
    Multiply,
    Equal,
    NotEqual,
    Lesser,
    Greater,
    LesserOrEqual,
    GreaterOrEqual,
};

// The inline operation of the native named [name], None for most.
InlineOp inline_op_named(std::string_view name);

// The conditionals whose calls the evaluator makes itself: it takes a literal block
// argument as it stands and evaluates the chosen block, with no handler between.
enum class InlineCall : uint8_t { None, If, Either, Unless };

InlineCall inline_call_named(std::string_view name);

// Does [op] when [a] and [b] are both integers, into [out]; false otherwise.
inline bool apply_inline_op(InlineOp op, const Value& a, const Value& b, Value& out)
{
    if (a.type != TypeId::Integer || b.type != TypeId::Integer)
        return false;
    int64_t x = a.integer;
    int64_t y = b.integer;
    int64_t n = 0;
    switch (op) {
    case InlineOp::Add:
        __builtin_add_overflow(x, y, &n);
        out = make_integer(n);
        return true;
    case InlineOp::Subtract:
        __builtin_sub_overflow(x, y, &n);
        out = make_integer(n);
        return true;
    case InlineOp::Multiply:
        __builtin_mul_overflow(x, y, &n);
        out = make_integer(n);
        return true;
    case InlineOp::Equal:
        out = make_logic(x == y);
        return true;
    case InlineOp::NotEqual:
        out = make_logic(x != y);
        return true;
    case InlineOp::Lesser:
        out = make_logic(x < y);
        return true;
    case InlineOp::Greater:
        out = make_logic(x > y);
        return true;
    case InlineOp::LesserOrEqual:
        out = make_logic(x <= y);
        return true;
    case InlineOp::GreaterOrEqual:
        out = make_logic(x >= y);
        return true;
    case InlineOp::None:
        break;
    }
    return false;
}

} // namespace kelpo
