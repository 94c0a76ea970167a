// natives/logic.cpp: the logic natives, which work on truth values only (no bitwise
// operations on numbers), and the numeric predicates.

#include "natives/math.h"
#include "natives/native_row.h"

namespace kelpo {

namespace {

// The sign of a signed quantity: integers, decimals, money and times; 2 for any other
// value, which no predicate accepts. A NaN has no sign either.
int sign_of(const Value& v)
{
    switch (v.type) {
    case TypeId::Integer:
        return (v.integer > 0) - (v.integer < 0);
    case TypeId::Decimal:
        if (v.decimal != v.decimal)
            return 2;
        return (v.decimal > 0) - (v.decimal < 0);
    case TypeId::Money:
        return (v.money > 0) - (v.money < 0);
    case TypeId::Time: {
        __int128 total = time_total_nanoseconds(v);
        return (total > 0) - (total < 0);
    }
    default:
        return 2;
    }
}

void native_not(Value& result, Args args)
{
    result = make_logic(!args.given(0));
}

void native_and_t(Value& result, Args args)
{
    result = make_logic(args.given(0) && args.given(1));
}

void native_or_t(Value& result, Args args)
{
    result = make_logic(args.given(0) || args.given(1));
}

void native_xor_t(Value& result, Args args)
{
    result = make_logic(args.given(0) != args.given(1));
}

// even?/odd? number: only integers are even or odd.
void native_even_q(Value& result, Args args)
{
    const Value& v = args[0];
    result = make_logic(v.type == TypeId::Integer && (v.integer & 1) == 0);
}

void native_odd_q(Value& result, Args args)
{
    const Value& v = args[0];
    result = make_logic(v.type == TypeId::Integer && (v.integer & 1) != 0);
}

// zero?/positive?/negative? number: by the sign of an integer, decimal, money or time;
// false for every other type.
void native_zero_q(Value& result, Args args)
{
    result = make_logic(sign_of(args[0]) == 0);
}

void native_positive_q(Value& result, Args args)
{
    result = make_logic(sign_of(args[0]) == 1);
}

void native_negative_q(Value& result, Args args)
{
    result = make_logic(sign_of(args[0]) == -1);
}

// One row a native, its spec laid out as `help` shows it.
// clang-format off
const NativeRow rows[] = {
    { 24, "even?", native_even_q, R"(
        "Returns true when an integer is even."
        number [number!]
    )" },
    { 25, "odd?", native_odd_q, R"(
        "Returns true when an integer is odd."
        number [number!]
    )" },
    { 26, "zero?", native_zero_q, R"(
        "Returns true when a number, money or time is zero."
        number [number! money! time!]
    )" },
    { 27, "positive?", native_positive_q, R"(
        "Returns true when a number, money or time is greater than zero."
        number [number! money! time!]
    )" },
    { 28, "negative?", native_negative_q, R"(
        "Returns true when a number, money or time is less than zero."
        number [number! money! time!]
    )" },
    { 38, "not", native_not, R"(
        "Returns false for a true value and true for none, false or no value."
        value [any-type!]
    )" },
    { 39, "and~", native_and_t, R"(
        "Returns the first value ANDed with the second."
        value1 [logic! integer! char! tuple! binary! bitset! none!]
        value2 [logic! integer! char! tuple! binary! bitset! none!]
    )", NativeDeclaration::Action },
    { 40, "or~", native_or_t, R"(
        "Returns the first value ORed with the second."
        value1 [logic! integer! char! tuple! binary! bitset! none!]
        value2 [logic! integer! char! tuple! binary! bitset! none!]
    )", NativeDeclaration::Action },
    { 41, "xor~", native_xor_t, R"(
        "Returns the first value exclusive-ORed with the second."
        value1 [logic! integer! char! tuple! binary! bitset! none!]
        value2 [logic! integer! char! tuple! binary! bitset! none!]
    )", NativeDeclaration::Action },
};
// clang-format on

} // namespace

extern const NativeRows logic_natives = rows;

} // namespace kelpo
