// natives/series_modify.cpp: insert, append, change, remove, clear, copy, reverse,
// replace, new-line and new-line?.
//
// insert, append and change share one path: work out the piece the value contributes
// (cells for a block, bytes for text and binaries), then splice: one move of the tail
// makes room for every copy of the piece (and drops what change replaces), and the
// copies are written by doubling. So appending is amortised constant time, and a big
// insert or /dup costs one move of the tail, never one per element. A piece that lies
// in the target's own storage is copied first, since the move would shift it.
//
// copy/deep keeps finite on self-containing data: a block met again while it is being
// copied becomes its copy under way, and an object met again becomes its copy.

#include "natives/series_modify.h"

#include "core/common_words.h"
#include "core/context.h"
#include "core/errors.h"
#include "core/image.h"
#include "core/series.h"
#include "core/stack_guard.h"
#include "core/symbol.h"
#include "natives/compare.h"
#include "natives/native_row.h"
#include "natives/series_support.h"
#include "text/mold.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace kelpo {

namespace {

using namespace series_detail;

// How a block value becomes text inside a string.
enum class BlockText {
    Joined, // insert and change: the forms of its values, nothing between them
    Spaced, // append: the form of the block, spaces between its values
};

// A run of elements a value contributes: bytes, or cells (count counts cells).
struct Piece {
    const void* data = nullptr;
    int64_t count = 0;
};

// Reused for the forms of values; mold never calls back into these natives.
Series* scratch()
{
    static Series* text = nullptr;
    if (!text || text->capacity > (1 << 20))
        text = series_new(SeriesKind::Chars, 256);
    series_set_length(text, 0);
    return text;
}

bool is_cell_target(const Value& v)
{
    return type_in<GROUP_ANY_BLOCK>(v.type) && v.series;
}

bool is_text_target(const Value& v)
{
    return is_string_type(v.type) && v.series;
}

bool is_binary_target(const Value& v)
{
    return v.type == TypeId::Binary && v.series;
}

Piece rest_of(const Value& v)
{
    size_t size = v.series->kind == SeriesKind::Cells ? sizeof(Value) : 1;
    return { v.series->bytes + size_t(position_of(v)) * size, remaining(v) };
}

Piece formed(const Value& value, BlockText rule)
{
    Series* out = scratch();
    if (value.type == TypeId::Block && rule == BlockText::Joined && value.series) {
        for (int32_t i = position_of(value); i < value.series->length; ++i)
            mold_value(out, value.series->cells[i], MoldMode::Form);
    } else {
        mold_value(out, value, MoldMode::Form);
    }
    return { out->bytes, out->length };
}

// The bytes [value] contributes to text: its form, a string's own characters.
Piece text_piece(const Value& value, BlockText rule, uint8_t& one)
{
    if (is_string_type(value.type) && value.series)
        return rest_of(value);
    if (value.type == TypeId::Char) {
        one = value.character;
        return { &one, 1 };
    }
    return formed(value, rule);
}

// The bytes [value] contributes to a binary.
Piece binary_piece(const Value& value, uint8_t& one)
{
    switch (value.type) {
    case TypeId::Binary:
    case TypeId::String:
    case TypeId::File:
    case TypeId::Url:
    case TypeId::Email:
    case TypeId::Tag:
        if (value.series)
            return rest_of(value);
        break;
    case TypeId::Char:
        one = value.character;
        return { &one, 1 };
    default:
        break;
    }
    return formed(value, BlockText::Spaced);
}

// The cells [value] contributes to a block: a block's values, else the value itself.
Piece cell_piece(const Value& value, bool only)
{
    if (value.type == TypeId::Block && !only && value.series)
        return rest_of(value);
    return { &value, 1 };
}

// The piece [value] contributes to [target]; [one] holds a single byte piece.
Piece piece_for(const Value& target, const Value& value, bool only, BlockText rule, uint8_t& one)
{
    if (is_cell_target(target))
        return cell_piece(value, only);
    if (is_text_target(target))
        return text_piece(value, rule, one);
    return binary_piece(value, one);
}

// Copies [total] bytes to [dest] by repeating its first [unit] bytes, which are
// written from [source] first.
void fill_repeated(uint8_t* dest, const void* source, size_t unit, size_t total)
{
    if (unit == 0 || total == 0)
        return;
    std::memcpy(dest, source, unit);
    size_t filled = unit;
    while (filled < total) {
        size_t step = std::min(filled, total - filled);
        std::memcpy(dest + filled, dest, step);
        filled += step;
    }
}

// Replaces [removed] elements at [position] of [target]'s series by [times] copies of
// [piece]; answers the position just after them.
int64_t splice(const Value& target, int64_t position, int64_t removed, Piece piece, int64_t times)
{
    Series* series = target.series;
    size_t size = series->kind == SeriesKind::Cells ? sizeof(Value) : 1;
    auto* source = static_cast<const uint8_t*>(piece.data);
    Series* held = nullptr;
    bool own = source >= series->bytes && source < series->bytes + size_t(series->capacity) * size;
    if (piece.count > 0 && own) {
        int32_t from = int32_t((source - series->bytes) / ptrdiff_t(size));
        held = series_copy_range(series, from, int32_t(piece.count));
        source = held->bytes;
    }
    int64_t total = count_product(piece.count, times);
    int32_t at = series_splice(series, position, removed, total);
    fill_repeated(series->bytes + size_t(at) * size, source, size_t(piece.count) * size,
        size_t(total) * size);
    return at + total;
}

// The /dup count, 1 without /dup.
int64_t rounds_of(Args args, int flag_slot)
{
    return args.given(flag_slot) ? count_of(args[flag_slot + 1]) : 1;
}

// A copy of a series value from [from] for [length] elements, at its head.
Value copy_range(const Value& v, int64_t from, int64_t length)
{
    from = std::clamp<int64_t>(from, 0, v.series->length);
    length = std::clamp<int64_t>(length, 0, v.series->length - from);
    Series* copy = series_copy_range(v.series, int32_t(from), int32_t(length));
    copy->tail_new_line = v.series->tail_new_line;
    return make_series_value(v.type, copy, 0);
}

constexpr size_t COPY_DEPTH_LIMIT = 10000;

class Copier {
public:
    explicit Copier(bool deep)
        : deep_(deep)
    {
    }

    // A copy of the [length] elements of [v] from [from].
    Value copy_series(const Value& v, int64_t from, int64_t length)
    {
        Value copy = copy_range(v, from, length);
        if (deep_ && copy.series->kind == SeriesKind::Cells) {
            // Each level scans the levels open above it, and the collector scans the
            // stack they hold: data nested beyond reason is refused, as bind refuses it.
            if (active_.size() >= COPY_DEPTH_LIMIT)
                error_raise("stack-overflow", "copy");
            active_.push_back(
                { v.series, int32_t(std::clamp<int64_t>(from, 0, v.series->length)), copy.series });
            Series* cells = copy.series;
            for (int32_t i = 0; i < cells->length; ++i)
                cells->cells[i] = copy_cell(cells->cells[i]);
            series_changed(cells, SeriesChange::Rewritten, 0, cells->length);
            active_.pop_back();
        }
        return copy;
    }

    Value copy_object(const Value& v)
    {
        Context* original = v.context;
        auto found = objects_.find(original);
        if (found != objects_.end())
            return make_object(found->second);
        Context* copy = context_new(original->parent);
        objects_.emplace(original, copy);
        for (int32_t i = 0; i < original->count; ++i)
            context_append(copy, original->names[i], original->values[i]);
        for (int32_t i = 0; i < copy->count; ++i) {
            Value& field = copy->values[i];
            if (symbol_same_name(copy->names[i], words::self)) {
                uint8_t flags = field.flags;
                field = make_object(copy);
                field.flags = flags;
            } else if (deep_) {
                field = copy_cell(field);
            }
        }
        return make_object(copy);
    }

private:
    struct Active {
        const Series* original;
        int32_t from;
        Series* copy;
    };

    // The copy of one cell met inside a deep copy, keeping its new-line flag.
    Value copy_cell(const Value& cell)
    {
        if (cell.type == TypeId::Object && cell.context) {
            stack_check();
            Value copy = copy_object(cell);
            copy.flags = cell.flags;
            return copy;
        }
        if (!is_series_type(cell.type) || !cell.series)
            return cell;
        stack_check();
        Value copy;
        if (cell.type == TypeId::Bitset) {
            copy = copy_range(cell, 0, cell.series->length);
        } else if (cell.series->kind != SeriesKind::Cells) {
            copy = copy_range(cell, position_of(cell), remaining(cell));
        } else if (const Active* under_way = find_active(cell.series)) {
            copy = make_series_value(
                cell.type, under_way->copy, std::max(position_of(cell) - under_way->from, 0));
        } else {
            copy = copy_series(cell, position_of(cell), remaining(cell));
        }
        copy.flags = cell.flags;
        return copy;
    }

    const Active* find_active(const Series* series) const
    {
        for (const Active& a : active_)
            if (a.original == series)
                return &a;
        return nullptr;
    }

    bool deep_;
    std::vector<Active> active_;
    std::unordered_map<const Context*, Context*> objects_;
};

} // namespace

Value series_detail::joined_text(const Value& value, const Value& rest)
{
    uint8_t one = 0;
    Piece piece = text_piece(rest, BlockText::Joined, one);
    int64_t kept = remaining(value);
    // The piece may be the scratch text or rest's own storage: neither moves while the
    // new series is made.
    Series* joined = series_new(SeriesKind::Chars, kept + piece.count + 1);
    if (kept > 0)
        std::memcpy(joined->bytes, value.series->bytes + position_of(value), size_t(kept));
    if (piece.count > 0)
        std::memcpy(joined->bytes + kept, piece.data, size_t(piece.count));
    series_set_length(joined, int32_t(kept + piece.count));
    return make_series_value(value.type, joined, 0);
}

void native_insert(Value& result, Args args)
{
    const Value& target = args[0];
    const Value& value = args[1];
    result = target;
    if (!is_cell_target(target) && !is_text_target(target) && !is_binary_target(target))
        return;
    int64_t times = rounds_of(args, 5);
    int64_t position = position_of(target);
    if (times >= 1) {
        uint8_t one = 0;
        Piece piece = piece_for(target, value, args.given(4), BlockText::Joined, one);
        if (args.given(2))
            piece.count = std::clamp<int64_t>(part_count(value, args[3]), 0, piece.count);
        position = splice(target, position, 0, piece, times);
    }
    result = positioned(target, position);
}

namespace {

// append series value: inserts at the tail and answers the series at its position. A
// string takes the form of the value (a block's values separated by spaces).
void native_append(Value& result, Args args)
{
    const Value& target = args[0];
    const Value& value = args[1];
    result = positioned(target, target.index);
    bool block = target.type == TypeId::Block && target.series;
    if (!block && !is_text_target(target) && !is_binary_target(target))
        return;
    uint8_t one = 0;
    Piece piece = piece_for(target, value, false, BlockText::Spaced, one);
    splice(target, target.series->length, 0, piece, 1);
}

// change series value /part range /only /dup count: overwrites from the position and
// answers the series just after what was put in. In a block each of the /dup rounds
// replaces one value (the /part count with /part) by the value or a block's values; in
// text or a binary the replacement's length (or the /part count) is replaced, once.
void native_change(Value& result, Args args)
{
    const Value& target = args[0];
    const Value& value = args[1];
    result = target;
    if (!is_cell_target(target) && !is_text_target(target) && !is_binary_target(target))
        return;
    bool part = args.given(2);
    int64_t part_length = part ? std::max<int64_t>(part_count(target, args[3]), 0) : 0;
    int64_t position = position_of(target);
    uint8_t one = 0;
    Piece piece = piece_for(target, value, args.given(4), BlockText::Joined, one);
    if (is_cell_target(target)) {
        // Each round replaces one value (or the /part count) by the whole piece.
        int64_t rounds = rounds_of(args, 5);
        if (rounds >= 1) {
            int64_t removed = count_product(part ? part_length : 1, rounds);
            position = splice(target, position, removed, piece, rounds);
        }
    } else {
        int64_t removed = part ? part_length : piece.count;
        position = splice(target, position, removed, piece, 1);
    }
    result = positioned(target, position);
}

// remove series /part range: removes one element (the /part count with /part) at the
// position; answers the series at the same position.
void native_remove(Value& result, Args args)
{
    const Value& target = args[0];
    result = positioned(target, target.index);
    if (!is_cell_target(target) && !is_text_target(target) && !is_binary_target(target)) {
        result = target;
        return;
    }
    int64_t n = args.given(1) ? part_count(target, args[2]) : 1;
    if (n > 0)
        series_remove(target.series, position_of(target), n);
}

// clear series: cuts the series at the position.
void native_clear(Value& result, Args args)
{
    const Value& target = args[0];
    result = target;
    if (!is_cell_target(target) && !is_text_target(target) && !is_binary_target(target))
        return;
    // A position past the tail (another value shortened the series) changes nothing.
    if (position_of(target) <= target.series->length)
        series_set_length(target.series, position_of(target));
    result = positioned(target, target.index);
}

} // namespace

void native_copy(Value& result, Args args)
{
    const Value& value = args[0];
    bool part = args.given(1);
    Copier copier(args.given(3));
    result = value;
    if (value.type == TypeId::Object && value.context) {
        result = copier.copy_object(value);
    } else if (value.type == TypeId::Image && value.image) {
        const ImageRecord* original = value.image;
        ImageRecord* copy = image_new(original->width, original->height);
        std::memcpy(copy->pixels, original->pixels, size_t(original->width) * original->height * 4);
        result.image = copy;
    } else if (value.type == TypeId::Bitset && value.series) {
        result = copy_range(value, 0, value.series->length);
    } else if (is_series_type(value.type) && value.series) {
        int64_t from = position_of(value);
        int64_t length = remaining(value);
        if (part) {
            length = part_count(value, args[2]);
            if (length < 0) {
                // A negative count takes the elements before the position.
                int64_t back = length <= -from ? from : -length; // -INT64_MIN overflows
                from -= back;
                length = back;
            }
        }
        result = copier.copy_series(value, from, length);
    }
    result.flags = 0;
}

namespace {

// reverse value /part range: reverses from the position to the tail (or the /part end)
// in place; a pair answers its x and y swapped.
void native_reverse(Value& result, Args args)
{
    const Value& target = args[0];
    result = target;
    if (target.type == TypeId::Pair) {
        result = make_pair(target.pair.y, target.pair.x);
        return;
    }
    if (!is_cell_target(target) && !is_text_target(target) && !is_binary_target(target))
        return;
    Series* series = target.series;
    int64_t from = position_of(target);
    int64_t end = series->length;
    if (args.given(1)) {
        const Value& range = args[2];
        if (is_series_type(range.type) && range.series)
            end = position_of(range);
        else
            end = from + std::clamp<int64_t>(count_of(range), 0, series->length);
    }
    end = std::min<int64_t>(end, series->length);
    if (end > from) {
        if (series->kind == SeriesKind::Cells)
            std::reverse(series->cells + from, series->cells + end);
        else
            std::reverse(series->bytes + from, series->bytes + end);
        series_changed(series, SeriesChange::Rewritten, int32_t(from), int32_t(end - from));
    }
    result = positioned(target, target.index);
}

// replace series search replace: a new block from the head of a block, where a run of
// three values starting with one equal to search becomes the replace value.
void native_replace(Value& result, Args args)
{
    const Value& target = args[0];
    const Value& search = args[1];
    const Value& replacement = args[2];
    result = target;
    if (target.type != TypeId::Block || !target.series)
        return;
    const Series* series = target.series;
    Value block = make_block_of(TypeId::Block, series->length);
    int32_t i = 0;
    while (i < series->length) {
        const Value& cell = series->cells[i];
        if (series->length - i >= 3 && values_equal(cell, search)) {
            series_append_cell_flagged(block.series, replacement, cell.has_new_line());
            i += 3;
        } else {
            series_append_cell(block.series, cell);
            ++i;
        }
    }
    result = block;
}

// new-line? block: false, since new-line leaves the line break markers alone.
void native_new_line_q(Value& result, Args)
{
    result = make_logic(false);
}

// One row a native, its spec laid out as `help` shows it.
// clang-format off
const NativeRow rows[] = {
    { 60, "append", native_append, R"(
        "Adds a value at the tail of a series and returns the series at its own position."
        series [series!] "The series to change"
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
            "The value to add; a block adds its values"
    )" },
    { 62, "remove", native_remove, R"(
        "Removes the value at the current position, or a part from there, and returns the series."
        series [series!] "The series to change"
        /part "Removes a number of values, or up to a position"
        range [number! series!] "The count, or the position to stop at"
    )" },
    { 63, "clear", native_clear, R"(
        "Removes everything from the current position to the tail and returns the series."
        series [series!] "The series to change"
    )" },
    { 65, "reverse", native_reverse, R"(
        "Reverses the order of the values from the current position, in place; a pair has its components swapped."
        value [series! pair!]
        /part "Reverses only a number of values, or up to a position"
        range [number! series!] "The count, or the position to stop at"
    )" },
    { 76, "replace", native_replace, R"(
        "Returns a new block in which values equal to the search value are replaced."
        series [series!] "The block to work on"
        search [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
            "The value to look for"
        replace [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
            "The value to put in its place"
    )" },
    { 244, "change", native_change, R"(
        "Changes values at the current position and returns the series just past the change."
        series [series!] "The series to change"
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
            "The new value; a block puts in its values"
        /part "Replaces a number of values, or up to a position"
        range [number! series!] "The count, or the position to stop at"
        /only "Puts in a block as one value"
        /dup "Makes the change several times"
        count [number!] "How many times"
    )" },
    { 256, "new-line", native_pass_through, R"(
        "Returns a block unchanged; line break markers are left as they are."
        block [block! paren!]
        value [logic! none!]
    )" },
    { 257, "new-line?", native_new_line_q, R"(
        "Returns false; line break markers are not reported."
        block [block! paren!]
    )" },
};
// clang-format on

} // namespace

extern const NativeRows series_modify_natives = rows;

} // namespace kelpo
