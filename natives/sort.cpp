// natives/sort.cpp: sort, maximum-of and minimum-of.
//
// sort is an exchange sort: for each unit (an element, or a record of /skip cells) the
// later units are compared with it in turn and swapped in whenever they belong before
// it. That order is part of the language: a /compare function sees exactly those calls,
// and elements that compare equal without being identical end up where the exchanges
// leave them. Without a comparator function the comparison has no side effects and is
// a total preorder, and the exchange sort leaves the units in sorted order; where equal
// units end up follows from their original order and the lower units between them
// (order_equal_groups), so an O(n log n) sort reaches the very same arrangement.
// sort_cells takes that path unless a block nests too deep to compare cheaply.
//
// A comparator function may change the block under the sort (even sort it itself):
// the cells are read afresh after every call and the end is cut back when the block
// shrank.

#include "core/ascii.h"
#include "core/errors.h"
#include "core/series.h"
#include "eval/call.h"
#include "natives/compare.h"
#include "natives/native_row.h"
#include "natives/search.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

namespace kelpo {

namespace {

int32_t remaining(const Value& v)
{
    if (!v.series)
        return 0;
    int32_t from = std::max(v.index, 0);
    return from < v.series->length ? v.series->length - from : 0;
}

// Two values of one string type, or two binaries: bytes from their positions, letters
// folded unless [exact], the shorter first when one is a prefix of the other.
int compare_text(const Value& a, const Value& b, bool exact)
{
    int32_t a_length = remaining(a);
    int32_t b_length = remaining(b);
    const uint8_t* x = a_length ? a.series->bytes + a.index : nullptr;
    const uint8_t* y = b_length ? b.series->bytes + b.index : nullptr;
    int32_t common = std::min(a_length, b_length);
    for (int32_t i = 0; i < common; ++i) {
        uint8_t p = exact ? x[i] : ascii_lower(x[i]);
        uint8_t q = exact ? y[i] : ascii_lower(y[i]);
        if (p != q)
            return p < q ? -1 : 1;
    }
    return a_length < b_length ? -1 : (a_length > b_length ? 1 : 0);
}

// The comparison of two elements when no comparator function is given.
int element_order(const Value& a, const Value& b, const SortSettings& settings)
{
    if (settings.all && a.type != b.type)
        return type_number(a.type) < type_number(b.type) ? -1 : 1;
    if (a.type == b.type && is_text_type(a.type))
        return compare_text(a, b, settings.case_sensitive);
    return values_compare(a, b);
}

bool is_comparator_function(const Value& comparator)
{
    return comparator.type == TypeId::Function || comparator.type == TypeId::Native;
}

// Applies a comparator function to [a] and [b]: a number gives its sign, true -1 (a
// first), false 1, anything else 0.
int call_comparator(const Value& comparator, const Value& a, const Value& b)
{
    FunctionRecord* record = comparator.function;
    constexpr int INLINE_SLOTS = 16;
    int count = std::max(2, record->slot_count());
    Value inline_slots[INLINE_SLOTS] {};
    std::vector<Value> spill;
    Value* slots = inline_slots;
    if (count > INLINE_SLOTS) {
        spill.resize(size_t(count));
        slots = spill.data();
    }
    slots[0] = a;
    slots[1] = b;
    Value answer = apply_function(record, slots, count);
    switch (answer.type) {
    case TypeId::Integer:
        return answer.integer < 0 ? -1 : (answer.integer > 0 ? 1 : 0);
    case TypeId::Decimal:
        return answer.decimal < 0 ? -1 : (answer.decimal > 0 ? 1 : 0);
    case TypeId::Logic:
        return answer.logic ? -1 : 1;
    default:
        return 0;
    }
}

void swap_units(Series* series, int32_t x, int32_t y, int32_t size)
{
    for (int32_t i = 0; i < size; ++i)
        std::swap(series->cells[x + i], series->cells[y + i]);
    series_changed(series, SeriesChange::Rewritten, x, size);
    series_changed(series, SeriesChange::Rewritten, y, size);
}

// Which cell of a unit is compared: the first, or with an integer comparator and
// records the cell at that 1-based offset, kept inside the record.
int32_t key_offset(const SortSettings& settings)
{
    if (settings.size <= 1 || settings.comparator.type != TypeId::Integer)
        return 0;
    return int32_t(std::clamp<int64_t>(settings.comparator.integer, 1, settings.size) - 1);
}

void exchange_sort(Series* series, int32_t begin, int32_t end, const SortSettings& settings)
{
    const int32_t size = settings.size;
    const int32_t key = key_offset(settings);
    const bool calls = is_comparator_function(settings.comparator);
    for (int64_t r = begin; r + 2 * int64_t(size) <= end; r += size) {
        for (int64_t g = r + size; g + size <= end; g += size) {
            int order;
            if (calls) {
                // Copies: the comparator may change the block while it runs.
                Value a = series->cells[r + key];
                Value b = series->cells[g + key];
                order = call_comparator(settings.comparator, a, b);
                if (interp.unwind_state.signal != UnwindSignal::None)
                    return; // a break or exit in the comparator ends the sort too
                end = std::min(end, series->length);
                if (g + size > end)
                    break;
            } else {
                order = element_order(series->cells[r + key], series->cells[g + key], settings);
            }
            if (settings.reverse ? order < 0 : order > 0)
                swap_units(series, int32_t(r), int32_t(g), size);
        }
    }
}

// How deep nested blocks may go for the fast path: far below what exhausts the stack.
constexpr int FAST_NESTING = 8;

int sign_of_compare(int c)
{
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Puts units that compare equal into the order the exchange sort leaves them in.
// [order] lists the units sorted by [order_of], each group of equal units in its
// original order. For one group the exchange sort's passes reduce to this: units that
// sort before the group are "lower", the rest outside it play no part; walking the
// units in their original order, a queue takes each unit of the group at its back, and
// every lower unit met once the queue holds something moves its front unit to its back.
// The queue then reads in the final order. Lower units are counted with a Fenwick tree.
template <typename Order> void order_equal_groups(std::vector<int32_t>& order, Order order_of)
{
    const size_t units = order.size();
    std::vector<int32_t> rank(units, 0); // each unit's group, 1 for the first
    int32_t groups = 0;
    for (size_t i = 0; i < units; ++i) {
        if (i == 0 || order_of(order[i - 1], order[i]) != 0)
            ++groups;
        rank[size_t(order[i])] = groups;
    }
    std::vector<int32_t> tree(size_t(groups) + 1, 0);
    std::vector<int32_t> lower_before(units, 0); // lower units ahead of each unit
    for (size_t u = 0; u < units; ++u) {
        int32_t count = 0;
        for (int32_t g = rank[u] - 1; g > 0; g -= g & -g)
            count += tree[size_t(g)];
        lower_before[u] = count;
        for (int32_t g = rank[u]; g <= groups; g += g & -g)
            ++tree[size_t(g)];
    }
    std::vector<int32_t> queue;
    for (size_t start = 0; start < units;) {
        size_t end = start + 1;
        while (end < units && rank[size_t(order[end])] == rank[size_t(order[start])])
            ++end;
        if (end - start > 1) {
            // The queue read from [head] round to [head] - 1; a unit joins its back.
            queue.clear();
            size_t head = 0;
            int32_t seen = 0;
            auto turn = [&](int32_t lower_now) {
                if (!queue.empty())
                    head = (head + size_t(lower_now - seen) % queue.size()) % queue.size();
                seen = lower_now;
            };
            for (size_t i = start; i < end; ++i) {
                int32_t u = order[i];
                turn(lower_before[size_t(u)]);
                queue.insert(queue.begin() + std::ptrdiff_t(head), u);
                head = queue.size() > 1 ? head + 1 : 0;
            }
            turn(int32_t(start)); // every lower unit of the block has been met
            for (size_t i = 0; i < queue.size(); ++i)
                order[start + i] = queue[(head + i) % queue.size()];
        }
        start = end;
    }
}

// Puts the [units] units at [cells] in the order [order_of] gives them (a three-way
// comparison of two unit numbers), units that compare equal where the exchanges would
// leave them.
template <typename Order>
bool arrange(Value* cells, int32_t units, int32_t size, bool reverse, Order order_of)
{
    std::vector<int32_t> order(size_t(units), 0);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int32_t x, int32_t y) {
        int c = order_of(x, y);
        return reverse ? c > 0 : c < 0;
    });
    const size_t unit_bytes = sizeof(Value) * size_t(size);
    for (int32_t i = 1; i < units; ++i) {
        int32_t x = order[size_t(i - 1)];
        int32_t y = order[size_t(i)];
        if (order_of(x, y) == 0
            && std::memcmp(cells + int64_t(x) * size, cells + int64_t(y) * size, unit_bytes) != 0) {
            order_equal_groups(order, order_of);
            break;
        }
    }
    std::vector<Value> sorted(size_t(units) * size_t(size));
    for (int32_t i = 0; i < units; ++i)
        std::memcpy(&sorted[size_t(i) * size_t(size)], cells + int64_t(order[size_t(i)]) * size,
            unit_bytes);
    std::memcpy(cells, sorted.data(), sorted.size() * sizeof(Value));
    return true;
}

// Sorts the whole units of [begin, end) in O(n log n) into the exchange sort's order;
// false, with nothing changed, when a key nests too deep. Keys that are all integers,
// or all of one string type (or all binaries), are compared without the general rule.
bool sorted_fast(Series* series, int32_t begin, int32_t end, const SortSettings& settings)
{
    const int32_t size = settings.size;
    const int32_t key = key_offset(settings);
    const int32_t units = (end - begin) / size;
    if (units < 2)
        return true;
    Value* cells = series->cells + begin;
    auto key_of = [&](int32_t u) -> const Value& { return cells[int64_t(u) * size + key]; };
    const TypeId first_type = key_of(0).type;
    bool one_type = true;
    int64_t budget = 64 * int64_t(units) + 65536;
    for (int32_t u = 0; u < units; ++u) {
        const Value& cell = key_of(u);
        one_type = one_type && cell.type == first_type;
        if (!search_detail::nesting_bounded(cell, FAST_NESTING, budget))
            return false;
    }
    if (one_type && first_type == TypeId::Integer) {
        std::vector<int64_t> numbers(static_cast<size_t>(units));
        for (int32_t u = 0; u < units; ++u)
            numbers[size_t(u)] = key_of(u).integer;
        return arrange(cells, units, size, settings.reverse, [&](int32_t x, int32_t y) {
            int64_t p = numbers[size_t(x)];
            int64_t q = numbers[size_t(y)];
            return p < q ? -1 : (p > q ? 1 : 0);
        });
    }
    if (one_type && is_text_type(first_type)) {
        // Text from each position, folded once up front unless /case; views compare
        // as unsigned bytes, the shorter first on a common prefix.
        std::vector<std::string_view> texts(static_cast<size_t>(units));
        std::string folded;
        if (!settings.case_sensitive) {
            size_t total = 0;
            for (int32_t u = 0; u < units; ++u)
                total += size_t(remaining(key_of(u)));
            folded.reserve(total);
        }
        for (int32_t u = 0; u < units; ++u) {
            const Value& cell = key_of(u);
            int32_t length = remaining(cell);
            const char* text = length ? cell.series->chars + cell.index : "";
            if (settings.case_sensitive) {
                texts[size_t(u)] = std::string_view(text, size_t(length));
                continue;
            }
            size_t at = folded.size();
            for (int32_t i = 0; i < length; ++i)
                folded.push_back(char(ascii_lower(uint8_t(text[i]))));
            texts[size_t(u)] = std::string_view(folded.data() + at, size_t(length));
        }
        return arrange(cells, units, size, settings.reverse, [&](int32_t x, int32_t y) {
            return sign_of_compare(texts[size_t(x)].compare(texts[size_t(y)]));
        });
    }
    return arrange(cells, units, size, settings.reverse,
        [&](int32_t x, int32_t y) { return element_order(key_of(x), key_of(y), settings); });
}

} // namespace

bool sort_cells(
    Series* series, int32_t begin, int32_t end, const SortSettings& settings, SearchPath path)
{
    end = std::min(end, series->length);
    if (begin < 0 || begin >= end || settings.size < 1)
        return false;
    if (path == SearchPath::Best && !is_comparator_function(settings.comparator)
        && sorted_fast(series, begin, end, settings)) {
        series_changed(series, SeriesChange::Rewritten, begin, end - begin);
        return true;
    }
    exchange_sort(series, begin, end, settings);
    return false;
}

namespace {

// sort series /case /skip size /compare comparator /part length /all /reverse: sorts a
// block or paren in place from its position and answers it; other values come back
// unchanged. The exchange order of comparisons and swaps is what a /compare function
// observes, and it fixes where elements that compare equal end up.
void native_sort(Value& result, Args args)
{
    const Value& series = args[0];
    result = series;
    if (!type_in<GROUP_ANY_BLOCK>(series.type) || !series.series)
        return;
    SortSettings settings;
    settings.case_sensitive = args.given_as_logic(1);
    const Value& size = args[3];
    if (args.given_as_logic(2) && size.type == TypeId::Integer)
        settings.size = int32_t(std::clamp<int64_t>(size.integer, 1, INT32_MAX));
    if (args.given_as_logic(4))
        settings.comparator = args[5];
    settings.all = args.given_as_logic(8);
    settings.reverse = args.given_as_logic(9);

    int64_t begin = std::max(series.index, 0);
    int64_t end = series.series->length;
    const Value& length = args[7];
    if (args.given_as_logic(6) && length.type == TypeId::Integer && length.integer) {
        if (length.integer < 0)
            return;
        end = std::min(end, begin + std::min<int64_t>(length.integer, INT32_MAX));
    }
    if (begin >= end)
        return;
    sort_cells(series.series, int32_t(begin), int32_t(end), settings);
}

// The extreme element of a series from its head, by the ordering rule; the first of
// equal extremes wins.
void extreme_of(Value& result, const Value& series, bool maximum)
{
    if (!type_in<GROUP_SERIES | GROUP_ANY_PATH>(series.type) || !series.series)
        return;
    const Series* s = series.series;
    result = make_block();
    if (s->length == 0)
        return;
    auto element = [&](int32_t i) {
        if (is_block_type(series.type))
            return s->cells[i];
        if (series.type == TypeId::Binary)
            return make_integer(s->bytes[i]);
        return make_char(s->bytes[i]);
    };
    Value best = element(0);
    int32_t at = 0;
    for (int32_t i = 1; i < s->length; ++i) {
        Value candidate = element(i);
        int order = values_compare(candidate, best);
        if (maximum ? order > 0 : order < 0) {
            best = candidate;
            at = i;
        }
    }
    series_append_cell_flagged(result.series, best, false);
    series_append_cell(result.series, make_integer(int64_t(at) + 1));
}

// maximum-of/minimum-of series /skip size /case: a new block of the extreme element
// from the series' head and its 1-based position (the first of equal extremes). String
// types give chars, binaries integers; an empty series gives an empty block; other
// values give none.
void native_maximum_of(Value& result, Args args)
{
    extreme_of(result, args[0], true);
}

void native_minimum_of(Value& result, Args args)
{
    extreme_of(result, args[0], false);
}

// One row a native, its spec laid out as `help` shows it.
// clang-format off
const NativeRow rows[] = {
    { 68, "sort", native_sort, R"(
        "Sorts a block in place from its current position and returns it."
        series [series!] "The block to sort"
        /case "Letter case counts"
        /skip "Sorts records of a fixed size by their first values"
        size [integer!] "The record size"
        /compare "Orders by a function, or by a position inside each record"
        comparator [any-function! integer!] "A function answering true when its first argument goes first, or a position"
        /part "Sorts only a number of values"
        length [integer!] "How many values"
        /all "Values of different datatypes are ordered by datatype"
        /reverse "Sorts in descending order"
    )" },
    { 254, "minimum-of", native_minimum_of, R"(
        "Returns a block of the least value of a series and its position."
        series [block! paren! any-path!]
        /skip "Kept for compatibility; has no effect"
        size [integer!]
        /case "Kept for compatibility; has no effect"
    )" },
    { 255, "maximum-of", native_maximum_of, R"(
        "Returns a block of the greatest value of a series and its position."
        series [block! paren! any-path!]
        /skip "Kept for compatibility; has no effect"
        size [integer!]
        /case "Kept for compatibility; has no effect"
    )" },
};
// clang-format on

} // namespace

extern const NativeRows sort_natives = rows;

} // namespace kelpo
