// eval/inline_ops.h: the operators the evaluator does itself when both operands are
// integers (or, for + - *, numbers with a decimal among them), instead of calling their
// natives: the same results (integer sums and products wrap, as the natives' do),
// without gathering arguments or entering a handler; and the
// conditionals whose calls it makes itself.
// Owns: InlineOp, InlineCall and the tables of natives that have one.
// Uses: core/value.h.
#pragma once

#include "core/value.h"

#include <cmath>
#include <cstdint>
#include <limits>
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
    Remainder, // integers only: a decimal among the operands leaves it to the native
};

// The inline operation of the native named [name], None for most.
InlineOp inline_op_named(std::string_view name);

// The control natives whose calls the evaluator makes itself: it takes a literal block
// argument as it stands and evaluates the chosen block (or, for any and all, the
// block's expressions), with no handler between.
enum class InlineCall : uint8_t { None, If, Either, Unless, Any, All };

// The arguments the native of [call] takes; a record that takes another number is left
// to its handler.
constexpr int inline_call_arity(InlineCall call)
{
    switch (call) {
    case InlineCall::If:
    case InlineCall::Unless:
        return 2;
    case InlineCall::Either:
        return 3;
    case InlineCall::Any:
    case InlineCall::All:
        return 1;
    case InlineCall::None:
        break;
    }
    return -1;
}

InlineCall inline_call_named(std::string_view name);

inline bool is_integer_or_decimal(const Value& v)
{
    return v.type == TypeId::Integer || v.type == TypeId::Decimal;
}

// Sums, differences and products of two numbers, one of them decimal, as the natives
// make them: in doubles, a NaN always the one quiet NaN. Comparisons of decimals stay
// with their natives.
inline bool apply_inline_decimal_op(InlineOp op, const Value& a, const Value& b, Value& out)
{
    if (op > InlineOp::Multiply || !is_integer_or_decimal(a) || !is_integer_or_decimal(b))
        return false;
    double x = a.type == TypeId::Integer ? double(a.integer) : a.decimal;
    double y = b.type == TypeId::Integer ? double(b.integer) : b.decimal;
    double r = op == InlineOp::Add ? x + y : op == InlineOp::Subtract ? x - y : x * y;
    out = make_decimal(std::isnan(r) ? std::numeric_limits<double>::quiet_NaN() : r);
    return true;
}

// Does [op] when [a] and [b] are both integers, into [out]; false otherwise.
inline bool apply_inline_op(InlineOp op, const Value& a, const Value& b, Value& out)
{
    if (a.type != TypeId::Integer || b.type != TypeId::Integer)
        return apply_inline_decimal_op(op, a, b, out);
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
    case InlineOp::Remainder:
        if (y == 0)
            return false; // the native raises the error
        out = make_integer(y == -1 ? 0 : x % y);
        return true;
    case InlineOp::None:
        break;
    }
    return false;
}

} // namespace kelpo
