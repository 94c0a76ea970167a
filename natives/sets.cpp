// natives/sets.cpp: unique, union, intersect, difference, exclude, complement, charset.
//
// The language defines unique and the set natives by linear membership tests: an
// element is kept unless an equal one (for unique) or a matching one (for the set
// natives) is already in the block searched. Neither test has side effects, so the
// same answers come from a hash index as long as values that test equal always hash
// alike: numbers hash by value (1 and 1.0 alike), words by their case-folded name,
// text by its folded characters, blocks by their length and first elements, records
// by identity. Only the candidates in one hash chain are then tested, with the very
// same rule. Blocks nested too deeply to compare without running out of stack take the
// plain path, so an error is raised exactly where the plain algorithm raises it.

#include "core/ascii.h"
#include "core/series.h"
#include "core/symbol.h"
#include "natives/compare.h"
#include "natives/math.h"
#include "natives/native_row.h"
#include "natives/search.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace kelpo {

bool search_detail::nesting_bounded(const Value& value, int depth, int64_t& budget)
{
    if (!is_block_type(value.type) || !value.series)
        return true;
    if (depth == 0)
        return false;
    const Series* s = value.series;
    for (int32_t i = std::max(value.index, 0); i < s->length; ++i) {
        if (--budget < 0 || !nesting_bounded(s->cells[i], depth - 1, budget))
            return false;
    }
    return true;
}

namespace {

uint64_t mix(uint64_t h, uint64_t v)
{
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    h ^= h >> 31;
    h *= 0xbf58476d1ce4e5b9ULL;
    return h ^ (h >> 29);
}

uint64_t mix128(uint64_t h, __int128 v)
{
    return mix(mix(h, uint64_t(v)), uint64_t(v >> 64));
}

// Types that compare equal across their type boundary hash under one tag.
enum : uint64_t { NUMBER_TAG = 100, WORD_TAG = 101 };

uint64_t hash_bytes(uint64_t h, const Value& v, bool folded)
{
    const Series* s = v.series;
    if (!s)
        return h;
    int32_t from = std::max(v.index, 0);
    int32_t length = from < s->length ? s->length - from : 0;
    h = mix(h, uint64_t(length));
    const uint8_t* bytes = s->bytes + from;
    uint64_t word = 0;
    for (int32_t i = 0; i < length; ++i) {
        word = (word << 8) | (folded ? ascii_lower(bytes[i]) : bytes[i]);
        if ((i & 7) == 7) {
            h = mix(h, word);
            word = 0;
        }
    }
    return mix(h, word);
}

// Elements of a block that take part in its hash: equal blocks agree on any prefix.
constexpr int32_t HASHED_ELEMENTS = 16;

// A hash consistent with loose equality: values_equal(a, b) implies equal hashes.
uint64_t hash_equal(const Value& v)
{
    switch (v.type) {
    case TypeId::Integer:
        return mix(NUMBER_TAG, uint64_t(v.integer));
    case TypeId::Decimal: {
        double d = v.decimal;
        // An integral decimal equals the integer of that value; -0.0 equals 0.0.
        if (d == std::trunc(d) && d >= -9223372036854775808.0 && d < 9223372036854775808.0)
            return mix(NUMBER_TAG, uint64_t(int64_t(d)));
        uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        return mix(NUMBER_TAG + 1, bits);
    }
    case TypeId::Word:
    case TypeId::SetWord:
    case TypeId::GetWord:
    case TypeId::LitWord:
    case TypeId::Refinement:
        return mix(WORD_TAG, reinterpret_cast<uintptr_t>(v.word.symbol->folded));
    default:
        break;
    }
    uint64_t h = mix(0, uint64_t(v.type));
    switch (v.type) {
    case TypeId::None:
    case TypeId::Unset:
        return h;
    case TypeId::Logic:
        return mix(h, v.logic != 0);
    case TypeId::Money:
        return mix(h, uint64_t(v.money));
    case TypeId::Char:
        return mix(h, v.character);
    case TypeId::Pair:
        return mix(mix(h, uint64_t(v.pair.x)), uint64_t(v.pair.y));
    case TypeId::Tuple: {
        h = mix(h, v.count);
        for (int i = 0; i < std::min<int>(v.count, TUPLE_MAX); ++i)
            h = mix(h, v.tuple[i]);
        return h;
    }
    case TypeId::Time:
        return mix128(h, time_total_nanoseconds(v));
    case TypeId::Date:
        return mix128(h, date_moment(v));
    case TypeId::Datatype:
        return mix(h, uint64_t(v.datatype));
    case TypeId::String:
    case TypeId::File:
    case TypeId::Url:
    case TypeId::Email:
    case TypeId::Issue:
    case TypeId::Tag:
        return hash_bytes(h, v, true);
    case TypeId::Binary:
    case TypeId::Bitset:
        return hash_bytes(h, v, false);
    case TypeId::Block:
    case TypeId::Paren:
    case TypeId::Path:
    case TypeId::SetPath:
    case TypeId::GetPath:
    case TypeId::LitPath: {
        const Series* s = v.series;
        if (!s)
            return h;
        int32_t from = std::max(v.index, 0);
        int32_t length = from < s->length ? s->length - from : 0;
        h = mix(h, uint64_t(length));
        for (int32_t i = 0; i < std::min(length, HASHED_ELEMENTS); ++i)
            h = mix(h, hash_equal(s->cells[from + i]));
        return h;
    }
    default:
        return mix(h, reinterpret_cast<uintptr_t>(v.pointer));
    }
}

} // namespace

uint64_t search_detail::hash_match(const Value& v)
{
    if (is_word(v))
        return mix(
            mix(WORD_TAG, uint64_t(v.type)), reinterpret_cast<uintptr_t>(v.word.symbol->folded));
    if (v.type == TypeId::Char)
        return mix(uint64_t(TypeId::Char), ascii_lower(v.character));
    return hash_equal(v);
}

namespace {

using search_detail::hash_match;

enum class Membership : uint8_t {
    Equal, // loose equality (unique)
    Match, // the element match rule without case (the set natives)
};

// The elements of a block being searched, hashed. Tests the same rule the linear scan
// tests, on the candidates whose hash agrees.
class ValueIndex {
public:
    ValueIndex(Membership rule, size_t expected)
        : rule_(rule)
    {
        size_t buckets = 16;
        while (buckets < expected * 2)
            buckets *= 2;
        heads_.assign(buckets, -1);
        values_.reserve(expected);
    }

    void add(const Value& value)
    {
        if (values_.size() * 2 >= heads_.size())
            rehash(heads_.size() * 2);
        uint64_t h = hash(value);
        int32_t at = int32_t(values_.size());
        values_.push_back(value);
        hashes_.push_back(h);
        size_t bucket = h & (heads_.size() - 1);
        next_.push_back(heads_[bucket]);
        heads_[bucket] = at;
        present_ |= uint64_t(1) << (uint64_t(value.type) & 63);
    }

    bool contains(const Value& wanted) const
    {
        if (rule_ == Membership::Match && wanted.type == TypeId::Datatype)
            return int(wanted.datatype) < 64 && (present_ >> uint64_t(wanted.datatype)) & 1;
        uint64_t h = hash(wanted);
        for (int32_t i = heads_[h & (heads_.size() - 1)]; i >= 0; i = next_[size_t(i)]) {
            if (hashes_[size_t(i)] != h)
                continue;
            const Value& element = values_[size_t(i)];
            if (rule_ == Membership::Equal ? values_equal(element, wanted, Equality::Loose)
                                           : element_match(element, wanted, false))
                return true;
        }
        return false;
    }

private:
    uint64_t hash(const Value& value) const
    {
        return rule_ == Membership::Equal ? hash_equal(value) : hash_match(value);
    }

    void rehash(size_t buckets)
    {
        heads_.assign(buckets, -1);
        for (size_t i = 0; i < values_.size(); ++i) {
            size_t bucket = hashes_[i] & (buckets - 1);
            next_[i] = heads_[bucket];
            heads_[bucket] = int32_t(i);
        }
    }

    Membership rule_;
    std::vector<Value> values_;
    std::vector<uint64_t> hashes_;
    std::vector<int32_t> next_;
    std::vector<int32_t> heads_;
    uint64_t present_ = 0; // one bit per TypeId held
};

// The cells of a block from [from] to its tail.
struct Cells {
    const Value* cells;
    int32_t length;
};

Cells cells_of(const Value& block, bool from_position)
{
    const Series* s = block.series;
    if (!s)
        return { nullptr, 0 };
    int32_t from = from_position ? std::clamp(block.index, 0, s->length) : 0;
    return { s->cells + from, s->length - from };
}

// How deep nested blocks may go for the hashed path: far below what exhausts the stack.
constexpr int HASHED_NESTING = 8;

bool hashable(std::initializer_list<Cells> inputs)
{
    int64_t budget = 65536;
    for (const Cells& input : inputs)
        budget += 64 * int64_t(input.length);
    for (const Cells& input : inputs)
        for (int32_t i = 0; i < input.length; ++i)
            if (!search_detail::nesting_bounded(input.cells[i], HASHED_NESTING, budget))
                return false;
    return true;
}

// Below this many membership tests a linear scan is as quick as building an index.
constexpr int64_t SMALL_WORK = 64;

bool linear_contains(const Value* cells, int32_t length, const Value& wanted, Membership rule)
{
    for (int32_t i = 0; i < length; ++i)
        if (rule == Membership::Equal ? values_equal(cells[i], wanted, Equality::Loose)
                                      : element_match(cells[i], wanted, false))
            return true;
    return false;
}

// The block being built, with a hash index over it when one is in use.
class ResultBlock {
public:
    ResultBlock(Membership rule, size_t expected, bool indexed)
        : block_(make_block())
        , index_(rule, indexed ? expected : 0)
        , rule_(rule)
        , indexed_(indexed)
    {
    }

    bool contains(const Value& wanted) const
    {
        if (indexed_)
            return index_.contains(wanted);
        return linear_contains(block_.series->cells, block_.series->length, wanted, rule_);
    }

    void add(const Value& value)
    {
        series_append_cell(block_.series, value);
        if (indexed_)
            index_.add(value);
    }

    const Value& block() const { return block_; }

private:
    Value block_;
    ValueIndex index_;
    Membership rule_;
    bool indexed_;
};

// Membership in a fixed block, hashed or scanned.
class Members {
public:
    Members(Cells cells, bool indexed)
        : cells_(cells)
        , index_(Membership::Match, indexed ? size_t(cells.length) : 0)
        , indexed_(indexed)
    {
        if (indexed)
            for (int32_t i = 0; i < cells.length; ++i)
                index_.add(cells.cells[i]);
    }

    bool contains(const Value& wanted) const
    {
        if (indexed_)
            return index_.contains(wanted);
        return linear_contains(cells_.cells, cells_.length, wanted, Membership::Match);
    }

private:
    Cells cells_;
    ValueIndex index_;
    bool indexed_;
};

bool use_index(SearchPath path, int64_t work, std::initializer_list<Cells> inputs)
{
    return path == SearchPath::Best && work > SMALL_WORK && hashable(inputs);
}

} // namespace

Value unique_block(const Value& set, SearchPath path, bool* hashed)
{
    Cells input = cells_of(set, true);
    bool indexed = use_index(path, input.length, { input });
    if (hashed)
        *hashed = indexed;
    ResultBlock result(Membership::Equal, size_t(input.length), indexed);
    for (int32_t i = 0; i < input.length; ++i)
        if (!result.contains(input.cells[i]))
            result.add(input.cells[i]);
    return result.block();
}

Value set_blocks(
    SetOperation operation, const Value& set1, const Value& set2, SearchPath path, bool* hashed)
{
    Cells first = cells_of(set1, false);
    Cells second = cells_of(set2, false);
    bool indexed = use_index(path, int64_t(first.length) + second.length, { first, second });
    if (hashed)
        *hashed = indexed;
    size_t expected = size_t(first.length) + size_t(second.length);
    switch (operation) {
    case SetOperation::Exclude:
    case SetOperation::Intersect: {
        bool keep_members = operation == SetOperation::Intersect;
        Members in_second(second, indexed);
        Value result = make_block();
        for (int32_t i = 0; i < first.length; ++i)
            if (in_second.contains(first.cells[i]) == keep_members)
                series_append_cell(result.series, first.cells[i]);
        return result;
    }
    case SetOperation::Union: {
        ResultBlock result(Membership::Match, expected, indexed);
        for (Cells part : { first, second })
            for (int32_t i = 0; i < part.length; ++i)
                if (!result.contains(part.cells[i]))
                    result.add(part.cells[i]);
        return result.block();
    }
    case SetOperation::Difference: {
        ResultBlock result(Membership::Match, expected, indexed);
        Members in_first(first, indexed);
        Members in_second(second, indexed);
        for (int32_t i = 0; i < first.length; ++i)
            if (!in_second.contains(first.cells[i]) && !result.contains(first.cells[i]))
                result.add(first.cells[i]);
        for (int32_t i = 0; i < second.length; ++i)
            if (!in_first.contains(second.cells[i]) && !result.contains(second.cells[i]))
                result.add(second.cells[i]);
        return result.block();
    }
    }
    return make_block();
}

namespace {

// A new bitset of [length] (at least 32) zero bytes.
Value new_bitset(int32_t length)
{
    Value bitset = make_bitset();
    if (length > bitset.series->length) {
        series_ensure(bitset.series, length);
        std::memset(bitset.series->bytes + bitset.series->length, 0,
            size_t(length - bitset.series->length));
        series_set_length(bitset.series, length);
    }
    return bitset;
}

uint8_t bitset_byte(const Value& bitset, int32_t i)
{
    return i < bitset.series->length ? bitset.series->bytes[i] : 0;
}

// union/intersect/difference/exclude set1 set2 /case /skip size: two blocks (taken from
// their heads, membership by the element match rule without case) give a new block,
// two bitsets a new bitset; any other pairing answers set1. difference of bitsets is
// set1 without set2, as exclude.
template <SetOperation operation> void native_set_operation(Value& result, Args args)
{
    const Value& set1 = args[0];
    const Value& set2 = args[1];
    if (set1.type == TypeId::Block && set2.type == TypeId::Block && set1.series && set2.series) {
        result = set_blocks(operation, set1, set2);
        return;
    }
    if (set1.type == TypeId::Bitset && set2.type == TypeId::Bitset && set1.series && set2.series) {
        int32_t length = std::max(set1.series->length, set2.series->length);
        result = new_bitset(length);
        for (int32_t i = 0; i < length; ++i) {
            uint8_t a = bitset_byte(set1, i);
            uint8_t b = bitset_byte(set2, i);
            uint8_t& out = result.series->bytes[i];
            switch (operation) {
            case SetOperation::Union:
                out = a | b;
                break;
            case SetOperation::Intersect:
                out = a & b;
                break;
            case SetOperation::Difference: // set1 without set2, as exclude
            case SetOperation::Exclude:
                out = uint8_t(a & ~b);
                break;
            }
        }
        return;
    }
    result = set1;
}

void set_bit(Value& bitset, unsigned code)
{
    bitset.series->bytes[(code & 255) / 8] |= uint8_t(1 << (code & 7));
}

bool is_range_dash(const Value& v)
{
    return v.type == TypeId::Word && v.word.symbol->view() == "-";
}

// unique set /case /skip size: a new block of the block's elements from its position,
// each only at its first occurrence by loose equality. Other values come back unchanged.
void native_unique(Value& result, Args args)
{
    const Value& set = args[0];
    if (set.type != TypeId::Block || !set.series) {
        result = set;
        return;
    }
    result = unique_block(set);
}

// complement value: the bitwise complement of an integer, the negation of a logic, a new
// inverted bitset; other values come back unchanged.
void native_complement(Value& result, Args args)
{
    const Value& value = args[0];
    switch (value.type) {
    case TypeId::Integer:
        result = make_integer(~value.integer);
        return;
    case TypeId::Logic:
        result = make_logic(!value.logic);
        return;
    case TypeId::Bitset:
        if (value.series) {
            result = new_bitset(value.series->length);
            for (int32_t i = 0; i < result.series->length; ++i)
                result.series->bytes[i] = uint8_t(~bitset_byte(value, i));
            return;
        }
        break;
    default:
        break;
    }
    result = value;
}

// charset spec: a new bitset from a block of chars, strings (codes below 128), binaries,
// bitsets and `a - z` word ranges; any other spec gives the empty bitset.
void native_charset(Value& result, Args args)
{
    const Value& spec = args[0];
    result = make_bitset();
    if (spec.type != TypeId::Block || !spec.series)
        return;
    const Series* s = spec.series;
    for (int32_t i = 0; i < s->length; ++i) {
        const Value& element = s->cells[i];
        switch (element.type) {
        case TypeId::Char:
            set_bit(result, element.character);
            break;
        case TypeId::String:
            if (element.series)
                for (int32_t c = std::max(element.index, 0); c < element.series->length; ++c)
                    if (element.series->bytes[c] < 128)
                        set_bit(result, element.series->bytes[c]);
            break;
        case TypeId::Binary:
            if (element.series)
                for (int32_t c = 0; c < element.series->length; ++c)
                    set_bit(result, element.series->bytes[c]);
            break;
        case TypeId::Bitset:
            if (element.series)
                for (int32_t b = 0; b < 32; ++b)
                    result.series->bytes[b] |= bitset_byte(element, b);
            break;
        case TypeId::Word:
            if (i + 2 < s->length && is_range_dash(s->cells[i + 1])
                && s->cells[i + 2].type == TypeId::Word) {
                unsigned low = uint8_t(element.word.symbol->text[0]);
                unsigned high = uint8_t(s->cells[i + 2].word.symbol->text[0]);
                for (unsigned c = low; c <= high; ++c)
                    set_bit(result, c);
                i += 2;
            }
            break;
        default:
            break;
        }
    }
}

// One row a native, its spec laid out as `help` shows it.
// clang-format off
const NativeRow rows[] = {
    { 69, "unique", native_unique, R"(
        "Returns a new block of the values from the current position, each only once, first occurrences kept in order."
        set [series!]
        /case "Kept for compatibility; has no effect"
        /skip "Kept for compatibility; has no effect"
        size [integer!]
    )" },
    { 243, "complement", native_complement, R"(
        "Returns the complement: every bit of an integer or bitset inverted, or the opposite logic value."
        value [integer! logic! bitset!]
    )" },
    { 250, "union", native_set_operation<SetOperation::Union>, R"(
        "Returns the values of two blocks, each only once, or the union of two bitsets."
        set1 [block! bitset!]
        set2 [block! bitset!]
        /case "Kept for compatibility; has no effect"
        /skip "Kept for compatibility; has no effect"
        size [integer!]
    )" },
    { 251, "intersect", native_set_operation<SetOperation::Intersect>, R"(
        "Returns the values of the first block that are also in the second, or the intersection of two bitsets."
        set1 [block! bitset!]
        set2 [block! bitset!]
        /case "Kept for compatibility; has no effect"
        /skip "Kept for compatibility; has no effect"
        size [integer!]
    )" },
    { 252, "difference", native_set_operation<SetOperation::Difference>, R"(
        "Returns the values that are in only one of two blocks; for bitsets, the bits of the first that the second lacks."
        set1 [block! bitset!]
        set2 [block! bitset!]
        /case "Kept for compatibility; has no effect"
        /skip "Kept for compatibility; has no effect"
        size [integer!]
    )" },
    { 253, "exclude", native_set_operation<SetOperation::Exclude>, R"(
        "Returns the values of the first block that are not in the second, or the bits of the first bitset that the second lacks."
        set1 [block! bitset!]
        set2 [block! bitset!]
        /case "Kept for compatibility; has no effect"
        /skip "Kept for compatibility; has no effect"
        size [integer!]
    )" },
    { 283, "charset", native_charset, R"(
        "Makes a bitset of characters from a block of characters, strings and ranges."
        spec [block!]
    )" },
};
// clang-format on

} // namespace

extern const NativeRows set_natives = rows;

} // namespace kelpo
