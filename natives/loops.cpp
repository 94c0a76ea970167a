// natives/loops.cpp: the counting and conditional loops: loop, while, until, forever,
// repeat and for.
//
// Every loop checks the unwind signal after each round (loop_should_end) and counts
// its rounds against the K2_LOOP_LIMIT cap (LoopRounds). Counters never overflow: a
// count up to the largest integer runs exactly that many rounds, and `for` stops when
// the next step would not move its value any further (overflow, wrap-around, or a
// step too small for a decimal), so it always ends.

#include "core/series.h"
#include "eval/eval.h"
#include "natives/compare.h"
#include "natives/control.h"
#include "natives/loop_support.h"
#include "natives/math.h"
#include "natives/native_row.h"

namespace kelpo {

namespace {

bool is_evaluable_block(const Value& value)
{
    return type_in<GROUP_ANY_BLOCK>(value.type);
}

// A round count: an integer, or a decimal truncated toward zero (saturating at the
// integer range); anything else counts as no round.
int64_t round_count(const Value& value)
{
    if (value.type == TypeId::Integer)
        return value.integer;
    if (value.type == TypeId::Decimal)
        return saturate_to_int64(value.decimal);
    return 0;
}

// The one word a loop native takes, or null.
Symbol* loop_word(const Value& word)
{
    if (!is_word(word) || word.type == TypeId::Refinement)
        return nullptr;
    return word.word.symbol;
}

bool is_walkable_series(const Value& value)
{
    return type_in<GROUP_SERIES | GROUP_ANY_PATH>(value.type) && value.series;
}

// --- for: stepping a value -------------------------------------------------------

int sign_of(int64_t n)
{
    return (n > 0) - (n < 0);
}

// The direction of a step, judged in its own type: 1, -1, or 0 for a zero step.
// (Compared with 0.0 by the ordering rule, every money or time step would count as
// positive, since values of different types order by datatype.)
int step_sign(const Value& bump)
{
    switch (bump.type) {
    case TypeId::Integer:
        return sign_of(bump.integer);
    case TypeId::Decimal:
        return bump.decimal < 0 ? -1 : (bump.decimal == 0 ? 0 : 1);
    case TypeId::Money:
        return sign_of(bump.money);
    case TypeId::Time:
        return bump.time.seconds != 0 ? sign_of(bump.time.seconds) : sign_of(bump.time.nanoseconds);
    case TypeId::Pair:
        return bump.pair.x != 0 ? sign_of(bump.pair.x) : sign_of(bump.pair.y);
    default: {
        int order = values_compare(bump, make_decimal(0.0));
        return order < 0 ? -1 : (order == 0 ? 0 : 1);
    }
    }
}

// True when [value] has not yet passed [end] going in direction [sign].
bool within_end(const Value& value, const Value& end, int sign)
{
    if (numbers_unordered(value, end))
        return false;
    int order = values_compare(value, end);
    return sign > 0 ? order <= 0 : order >= 0;
}

// [value] + [bump] into [next]; false when the sum would not move past [value] in the
// direction [sign]: an integer overflow, a char or tuple that wraps or saturates, a
// step lost in a decimal's precision. Ending there keeps every `for` finite.
bool step_value(const Value& value, const Value& bump, int sign, Value& next)
{
    if (value.type == TypeId::Integer && bump.type == TypeId::Integer) {
        int64_t sum;
        if (__builtin_add_overflow(value.integer, bump.integer, &sum))
            return false;
        next = make_integer(sum);
        return true;
    }
    next = arithmetic(ArithOp::Add, value, bump);
    if (numbers_unordered(next, value))
        return false;
    int order = values_compare(next, value);
    return sign > 0 ? order > 0 : order < 0;
}

// loop count block: runs the block count times.
void native_loop(Value& result, Args args)
{
    if (args.count() < 2)
        return;
    int64_t rounds_wanted = round_count(args[0]);
    const Value body = args[1];
    if (rounds_wanted <= 0)
        return;
    if (!is_evaluable_block(body)) {
        result = eval_branch(body);
        return;
    }
    LoopRounds rounds;
    for (int64_t done = 0; done < rounds_wanted && rounds.take(); ++done) {
        result = eval_block(body, current_context);
        if (loop_should_end(result))
            return;
    }
}

// while cond-block body-block: runs the body while the condition block is true.
void native_while(Value& result, Args args)
{
    if (args.count() < 2)
        return;
    const Value condition = args[0];
    const Value body = args[1];
    LoopRounds rounds;
    while (rounds.take()) {
        Value test = eval_branch(condition);
        // A break in the condition ends this loop like one in the body.
        if (loop_should_end(result) || !is_truthy(test))
            return;
        result = eval_branch(body);
        if (loop_should_end(result))
            return;
    }
}

// until block: runs the block until its value is true.
void native_until(Value& result, Args args)
{
    if (args.count() < 1)
        return;
    const Value body = args[0];
    LoopRounds rounds;
    while (rounds.take()) {
        result = eval_branch(body);
        if (loop_should_end(result) || is_truthy(result))
            return;
    }
}

// forever block: runs the block until break, return or exit ends it.
void native_forever(Value& result, Args args)
{
    // A body that is not a block could never end the loop.
    if (args.count() < 1 || !is_evaluable_block(args[0]))
        return;
    const Value body = args[0];
    LoopRounds rounds;
    while (rounds.take()) {
        result = eval_block(body, current_context);
        if (loop_should_end(result))
            return;
    }
}

// repeat 'word count body: the word takes 1 .. count. Given a series instead of a
// count, the word takes the series at each position from its index to the tail.
void native_repeat(Value& result, Args args)
{
    if (args.count() < 3)
        return;
    Symbol* name = loop_word(args[0]);
    const Value limit = args[1];
    const Value body = args[2];
    if (!name)
        return;
    LoopRounds rounds;
    if (is_walkable_series(limit)) {
        // The series at each position; its length is re-read, as the body may change it.
        LoopScope scope(&name, 1, body);
        Value position = limit;
        for (int32_t i = std::max(limit.index, 0); i < limit.series->length && rounds.take(); ++i) {
            position.index = i;
            position.flags = 0;
            scope.set(0, position);
            result = scope.run_body();
            if (loop_should_end(result))
                return;
        }
        return;
    }
    int64_t last = round_count(limit);
    if (last < 1)
        return;
    LoopScope scope(&name, 1, body);
    for (int64_t i = 1; rounds.take(); ++i) {
        scope.set(0, make_integer(i));
        result = scope.run_body();
        if (loop_should_end(result) || i == last)
            return;
    }
}

// for 'word start end bump body: the word takes start, start + bump, ... while it has
// not passed end (in the direction of bump; a zero bump counts as 1).
void native_for(Value& result, Args args)
{
    if (args.count() < 5)
        return;
    Symbol* name = loop_word(args[0]);
    Value value = args[1];
    const Value end = args[2];
    Value bump = args[3];
    const Value body = args[4];
    if (!name)
        return;
    int sign = step_sign(bump);
    if (sign == 0) {
        bump = make_integer(1);
        sign = 1;
    }
    value.flags = 0;
    LoopScope scope(&name, 1, body);
    LoopRounds rounds;
    while (within_end(value, end, sign) && rounds.take()) {
        scope.set(0, value);
        result = scope.run_body();
        if (loop_should_end(result))
            return;
        Value next;
        if (!step_value(value, bump, sign, next))
            return;
        value = next;
    }
}

// One row a native, its spec laid out as `help` shows it.
// clang-format off
const NativeRow rows[] = {
    { 176, "while", native_while, R"(
        "Evaluates the body again and again as long as the condition block gives a true result."
        cond-block [block!] "The condition, evaluated before each round"
        body-block [block!]
    )" },
    { 177, "until", native_until, R"(
        "Evaluates a block again and again until it gives a true result."
        block [block!]
    )" },
    { 178, "loop", native_loop, R"(
        "Evaluates a block a number of times."
        count [number!] "How many times"
        block [block!]
    )" },
    { 179, "repeat", native_repeat, R"(
        "Evaluates a block a number of times with a word counting from 1, or at every position of a series."
        'word [word!] "The counting word, local to the loop"
        count [number! series!] "How many times, or the series to walk"
        body [block!]
    )" },
    { 183, "for", native_for, R"(
        "Evaluates a block with a word going from a start value to an end value by a step."
        'word [word!] "The counting word, local to the loop"
        start [number! char! money! time! date!]
        end [number! char! money! time! date!]
        bump [number! char! money! time!] "The step added after each round"
        body [block!]
    )" },
    { 184, "forever", native_forever, R"(
        "Evaluates a block again and again until a break, return or error ends it."
        block [block!]
    )" },
};
// clang-format on

} // namespace

extern const NativeRows loop_natives = rows;

} // namespace kelpo
