// natives/logic.cpp: the logic natives, which work on truth values only (no bitwise
// operations on numbers), and the numeric predicates.

#include "natives/math.h"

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

} // namespace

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

} // namespace kelpo
