// natives/series_loops.cpp: the loops over series: foreach, forall, forskip and
// remove-each.
//
// The body may change the series it walks: every round reads the series' length
// again and every read is checked against it, so a body that shortens its series ends
// the loop early instead of reading past the tail.
//
// remove-each compacts in place as it goes: values the body keeps are moved down over
// the removed ones, and the gap left behind is closed when the loop ends (however it
// ends), so removing many values costs one pass instead of one move per removal.

#include "core/context.h"
#include "core/scoped_change.h"
#include "core/series.h"
#include "eval/eval.h"
#include "natives/control.h"
#include "natives/loop_support.h"
#include "natives/math.h"
#include "natives/native_row.h"

#include <algorithm>
#include <cstring>

namespace kelpo {

namespace {

enum class ElementKind {
    None, // not a series a loop can walk
    Cells, // blocks, parens and paths: the values themselves
    Chars, // string-like: each character as a char!
    Bytes, // binary: each byte as an integer!
};

ElementKind element_kind(const Value& data)
{
    if (!is_series(data) || !data.series)
        return ElementKind::None;
    if (is_any_block(data))
        return ElementKind::Cells;
    if (is_any_string(data))
        return ElementKind::Chars;
    if (data.type == TypeId::Binary)
        return ElementKind::Bytes;
    return ElementKind::None;
}

// Element [i] of [series] (i < length) as a loop word receives it.
Value element_at(const Series* series, int32_t i, ElementKind kind)
{
    switch (kind) {
    case ElementKind::Cells: {
        Value value = series->cells[i];
        value.flags = 0;
        return value;
    }
    case ElementKind::Chars:
        return make_char(series->bytes[i]);
    case ElementKind::Bytes:
        return make_integer(series->bytes[i]);
    case ElementKind::None:
        break;
    }
    return make_none();
}

// Sets the loop words from the group at [at]; words past the tail get none.
void assign_group(LoopScope& scope, int words, const Series* series, int32_t at, ElementKind kind)
{
    for (int k = 0; k < words; ++k) {
        int64_t i = int64_t(at) + k;
        scope.set(k, i < series->length ? element_at(series, int32_t(i), kind) : make_none());
    }
}

// forall and forskip: the outer word follows the loop word's position while the loop
// runs and gets its starting value back when the loop ends, however it ends.
class OuterWord {
public:
    OuterWord(const Value& word, const Value& start)
        : word_(word)
        , start_(start)
        , context_(current_context)
    {
    }
    ~OuterWord() { set(start_); }
    OuterWord(const OuterWord&) = delete;
    OuterWord& operator=(const OuterWord&) = delete;

    // Assigns through the context current where the loop was called, not the loop's.
    void set(const Value& value) const
    {
        ScopedChange caller(current_context, context_);
        assign_word(word_, value);
    }

private:
    Value word_;
    Value start_;
    Context* context_;
};

bool is_position_series(const Value& value)
{
    return element_kind(value) != ElementKind::None;
}

void walk_series(Value& result, const Value& word, int64_t skip, const Value& body)
{
    if (!is_word(word) || word.type == TypeId::Refinement)
        return;
    const Value* cell = lookup_word(word);
    if (!cell)
        return;
    const Value start = *cell;
    Symbol* name = word.word.symbol;
    OuterWord outer(word, start);
    LoopScope scope(&name, 1, body);
    scope.set(0, start);
    LoopRounds rounds;
    for (;;) {
        Value position = scope.get(0);
        if (!is_position_series(position) || position.index >= position.series->length)
            return;
        if (!rounds.take())
            return;
        position.flags = 0;
        scope.set(0, position);
        outer.set(position);
        result = scope.run_body();
        if (loop_should_end(result))
            return;
        // The body may have moved the word, or set it to something else.
        Value moved = scope.get(0);
        if (!is_position_series(moved))
            return;
        int64_t at = std::max<int64_t>(moved.index, 0);
        int64_t room = std::max<int64_t>(moved.series->length - at, 0);
        moved.index = int32_t(skip >= room ? at + room : at + skip);
        scope.set(0, moved);
    }
}

// remove-each's place in its series: the values before kept_end_ are the ones kept so
// far, those from next_ on are not visited yet, and the gap between them is closed
// when the loop ends, however it ends.
class CompactionGap {
public:
    CompactionGap(Series* series, int32_t at)
        : series_(series)
        , kept_end_(at)
        , next_(at)
    {
    }
    ~CompactionGap()
    {
        int32_t gap_end = std::min(next_, series_->length);
        if (gap_end > kept_end_)
            series_remove(series_, kept_end_, gap_end - kept_end_);
    }
    CompactionGap(const CompactionGap&) = delete;
    CompactionGap& operator=(const CompactionGap&) = delete;

    int32_t next() const { return next_; }

    // Keeps the values up to [end] by moving them down to the kept ones.
    void keep(int32_t end)
    {
        end = std::min(end, series_->length);
        int32_t n = end - next_;
        if (n <= 0)
            return;
        if (next_ > kept_end_) {
            size_t size = series_->kind == SeriesKind::Cells ? sizeof(Value) : 1;
            std::memmove(series_->bytes + size_t(kept_end_) * size,
                series_->bytes + size_t(next_) * size, size_t(n) * size);
            series_changed(series_, SeriesChange::Rewritten, kept_end_, n);
        }
        kept_end_ += n;
        next_ = end;
    }

    // Passes over the values up to [end]: they fall into the gap.
    void drop(int32_t end) { next_ = std::max(next_, std::min(end, series_->length)); }

private:
    Series* series_;
    int32_t kept_end_;
    int32_t next_;
};

// foreach 'word data body: the word, or each word of a block of words in turn, takes
// the values of the series from its position.
void native_foreach(Value& result, Args args)
{
    LoopWords names;
    if (args.count() < 3 || !loop_word_names(args[0], names))
        return;
    const Value data = args[1];
    const Value body = args[2];
    ElementKind kind = element_kind(data);
    if (kind == ElementKind::None)
        return;
    int words = int(names.size());
    // With no words at all the loop still steps, one value per round.
    int stride = std::max(words, 1);
    Series* series = data.series;
    LoopScope scope(names, body);
    LoopRounds rounds;
    int64_t at = std::max(data.index, 0);
    if (kind == ElementKind::Cells) {
        while (at < series->length && rounds.take()) {
            assign_group(scope, words, series, int32_t(at), kind);
            result = scope.run_body();
            if (loop_should_end(result))
                return;
            at += stride;
        }
        return;
    }
    // Characters and bytes: the body runs only for complete groups.
    while (at + stride <= series->length && rounds.take()) {
        assign_group(scope, words, series, int32_t(at), kind);
        result = scope.run_body();
        if (loop_should_end(result))
            return;
        at += stride;
    }
}

// forall 'word body, forskip 'word skip body: the word walks its own series; it is
// back at its starting position afterwards.
void native_forall(Value& result, Args args)
{
    if (args.count() < 2)
        return;
    walk_series(result, args[0], 1, args[1]);
}

void native_forskip(Value& result, Args args)
{
    if (args.count() < 3)
        return;
    int64_t skip = 1;
    if (args[1].type == TypeId::Integer)
        skip = args[1].integer;
    else if (args[1].type == TypeId::Decimal)
        skip = saturate_to_int64(args[1].decimal);
    walk_series(result, args[0], std::max<int64_t>(skip, 1), args[2]);
}

// remove-each 'word data body: removes the values (or groups of values, for a block
// of words) for which the body is true; answers the series at its position.
void native_remove_each(Value& result, Args args)
{
    if (args.count() < 3)
        return;
    const Value data = args[1];
    const Value body = args[2];
    result = data;
    ElementKind kind = element_kind(data);
    LoopWords names;
    if (kind == ElementKind::None || !loop_word_names(args[0], names))
        return;
    int words = int(names.size());
    int stride = std::max(words, 1);
    Series* series = data.series;
    LoopScope scope(names, body);
    CompactionGap gap(series, std::clamp(data.index, 0, series->length));
    // The round cap does not apply: the loop is bounded by the series.
    while (gap.next() < series->length) {
        assign_group(scope, words, series, gap.next(), kind);
        Value verdict = scope.run_body();
        int32_t group_end
            = int32_t(std::min<int64_t>(int64_t(gap.next()) + stride, series->length));
        if (interp.unwind_state.signal != UnwindSignal::None) {
            // The interrupted group stays; break is consumed here, return travels on.
            if (interp.unwind_state.signal == UnwindSignal::Break)
                unwind_clear();
            return;
        }
        if (is_truthy(verdict))
            gap.drop(group_end);
        else
            gap.keep(group_end);
    }
}

// One row a native, its spec laid out as `help` shows it.
// clang-format off
const NativeRow rows[] = {
    { 180, "foreach", native_foreach, R"(
        "Evaluates a block for every value of a series, one or more words taking the values in turn."
        'word [word! block!] "The word, or a block of words, local to the loop"
        data [series!] "The series to walk"
        body [block!]
    )" },
    { 181, "forall", native_forall, R"(
        "Evaluates a block at every position of the series a word refers to, then puts the word back at its start."
        'word [word!] "The word that refers to the series"
        body [block!]
    )" },
    { 182, "forskip", native_forskip, R"(
        "Evaluates a block at every few positions of the series a word refers to, then puts the word back at its start."
        'word [word!] "The word that refers to the series"
        skip [number!] "How many positions each round moves on"
        body [block!]
    )" },
    { 280, "remove-each", native_remove_each, R"(
        "Removes the values of a block, or the characters of a string or bytes of a binary, for which the body gives a true result; returns the series."
        'word [word!] "The word, local to the loop, that takes each value"
        data [block! any-string! binary!] "The series to change"
        body [block!]
    )" },
};
// clang-format on

} // namespace

extern const NativeRows series_loops_natives = rows;

} // namespace kelpo
