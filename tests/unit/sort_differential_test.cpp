// The fast paths of sort, unique, the set natives and the block search index against the
// plain algorithms they stand in for: on many random blocks of mixed types, letter cases,
// duplicates and new-line flags, both must leave exactly the same cells (bytes and
// flags) in exactly the same places. No script can choose the path, hence C++.

#include "core/series.h"
#include "core/value.h"
#include "natives/search.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace kelpo;

namespace {

// What a random block is made of: each shape stresses another part of the fast paths.
enum class Shape {
    Integers, // equal values are identical cells: the fast sort must take them all
    Numbers, // integers and decimals that compare equal without being identical
    Strings, // text in both cases, drawn from a pool so duplicates share a cell
    Words, // the five word types, names in both cases
    Mixed, // every kind of value, nested blocks, new-line flags
};

class Maker {
public:
    explicit Maker(uint32_t seed)
        : random_(seed)
    {
    }

    int below(int n) { return int(random_() % uint32_t(n)); }
    bool chance(int percent) { return below(100) < percent; }

    Value block(Shape shape, int length)
    {
        // Text blocks are all strings, all binaries, or strings mixed with files.
        int pick = below(10);
        text_mix_ = pick < 4 ? TypeId::String : (pick < 6 ? TypeId::Binary : TypeId::File);
        std::vector<Value> pool;
        for (int i = 0; i < 6; ++i)
            pool.push_back(atom(shape));
        Value block = make_block();
        for (int i = 0; i < length; ++i) {
            // Duplicates: half the time the very same cell again, else a fresh value.
            Value cell = chance(50) ? pool[size_t(below(int(pool.size())))] : atom(shape);
            if (shape == Shape::Mixed && chance(15))
                cell.set_new_line(true);
            series_append_cell(block.series, cell);
        }
        return block;
    }

private:
    Value text(TypeId type)
    {
        static const char* const texts[] = { "a", "A", "ab", "aB", "b", "B", "", "ba" };
        const char* chosen = texts[below(8)];
        if (type == TypeId::Binary)
            return make_binary(chosen, std::strlen(chosen));
        return make_string_of(type, chosen);
    }

    Value word()
    {
        static const char* const names[] = { "a", "A", "b", "B", "ab" };
        static const TypeId types[] = { TypeId::Word, TypeId::SetWord, TypeId::GetWord,
            TypeId::LitWord, TypeId::Refinement };
        return make_word(types[below(5)], names[below(5)]);
    }

    Value number()
    {
        switch (below(6)) {
        case 0:
            return make_decimal(double(below(5) - 2)); // equals an integer
        case 1:
            return make_decimal(below(2) ? -0.0 : 0.5);
        case 2:
            return make_decimal(std::numeric_limits<double>::quiet_NaN());
        default:
            return make_integer(below(5) - 2);
        }
    }

    Value nested(int depth)
    {
        Value block = make_block();
        int length = below(3);
        for (int i = 0; i < length; ++i)
            series_append_cell(block.series,
                depth > 0 && chance(30) ? nested(depth - 1)
                                        : (chance(50) ? number() : text(TypeId::String)));
        return block;
    }

    Value atom(Shape shape)
    {
        switch (shape) {
        case Shape::Integers:
            return make_integer(below(12) - 4);
        case Shape::Numbers:
            return number();
        case Shape::Strings:
            if (text_mix_ == TypeId::File)
                return text(chance(85) ? TypeId::String : TypeId::File);
            return text(text_mix_);
        case Shape::Words:
            return word();
        case Shape::Mixed:
            break;
        }
        switch (below(20)) {
        case 0:
        case 1:
            return number();
        case 2:
        case 3:
            return text(TypeId::String);
        case 4:
            return text(below(2) ? TypeId::File : TypeId::Tag);
        case 5:
        case 6:
            return word();
        case 7:
            return make_char(below(2) ? 'a' : 'A');
        case 8:
            return make_binary(below(2) ? "a" : "A", 1);
        case 9:
            return make_money(below(3) * 10000);
        case 10:
            return make_pair(below(2), below(2));
        case 11:
            return below(2) ? make_tuple(1, 2, 3, 255) : make_tuple(1, 2, 3, 0);
        case 12:
            return make_time(below(3), 0);
        case 13: {
            // One moment written in two zones.
            DatePayload date {};
            date.day = 10000;
            date.has_time = 1;
            date.has_zone = 1;
            bool shifted = below(2);
            date.seconds = shifted ? 7200 : 3600;
            date.zone = int16_t(shifted ? 60 : 0);
            return make_date(date);
        }
        case 14:
            return below(2) ? make_none() : make_logic(below(2));
        case 15:
            return make_datatype(below(2) ? TypeId::Integer : TypeId::String);
        case 16:
        case 17:
            return nested(2);
        case 18:
            return nested(12); // may nest too deeply for the fast paths
        default:
            return make_integer(below(4));
        }
    }

    std::mt19937 random_;
    TypeId text_mix_ = TypeId::String;
};

// A block holding the same cells as [block], over its own series.
Value twin(const Value& block)
{
    Value copy = make_block();
    for (int32_t i = 0; i < block.series->length; ++i)
        series_append_cell(copy.series, block.series->cells[i]);
    return copy;
}

bool same_cells(const Value& a, const Value& b)
{
    return a.series->length == b.series->length
        && std::memcmp(a.series->cells, b.series->cells, sizeof(Value) * size_t(a.series->length))
        == 0;
}

const Shape shapes[]
    = { Shape::Integers, Shape::Numbers, Shape::Strings, Shape::Words, Shape::Mixed };

} // namespace

TEST(SearchSort, FastPathArrangesCellsAsTheExchangeSortDoes)
{
    Maker maker(20261212);
    int fast[5] = {};
    int trials[5] = {};
    for (int trial = 0; trial < 4000; ++trial) {
        int s = trial % 5;
        Value block = maker.block(shapes[s], maker.below(70));
        SortSettings settings;
        settings.case_sensitive = maker.chance(40);
        settings.all = maker.chance(30);
        settings.reverse = maker.chance(30);
        settings.size = maker.chance(70) ? 1 : 2 + maker.below(2);
        if (maker.chance(30))
            settings.comparator = make_integer(maker.below(5));
        int32_t length = block.series->length;
        int32_t begin = maker.chance(70) ? 0 : maker.below(length + 1);
        int32_t end = maker.chance(70) ? length : begin + maker.below(length - begin + 1);

        Value plain = twin(block);
        bool took_fast = sort_cells(block.series, begin, end, settings);
        sort_cells(plain.series, begin, end, settings, SearchPath::Plain);
        ASSERT_TRUE(same_cells(block, plain))
            << "trial " << trial << " shape " << s << " size " << settings.size;
        if (end - begin >= 2 * settings.size) { // else there is nothing to sort
            fast[s] += took_fast;
            ++trials[s];
            // Equal cells that differ (1 and 1.0, "a" and "A", two strings of one
            // text) no longer send a sort down the quadratic exchanges.
            if (shapes[s] != Shape::Mixed) {
                EXPECT_TRUE(took_fast) << "trial " << trial << " shape " << s;
            }
        }
    }
    // The fast path must really be in use wherever it can be.
    for (int s = 0; s < 5; ++s)
        EXPECT_GT(fast[s], trials[s] / 20)
            << "shape " << s << ": " << fast[s] << " of " << trials[s];
}

TEST(SearchSort, LargeBlocksOfDistinctValues)
{
    // Distinct keys: one sorted order, which the fast path must reach on its own.
    std::mt19937 random(7);
    for (int round = 0; round < 3; ++round) {
        std::vector<int> keys;
        for (int i = 0; i < 3000; ++i)
            keys.push_back(i * 1000 + int(random() % 1000));
        std::shuffle(keys.begin(), keys.end(), random);
        Value block = make_block();
        for (int n : keys)
            series_append_cell(
                block.series, round == 0 ? make_integer(n) : make_string(std::to_string(n)));
        Value plain = twin(block);
        SortSettings settings;
        settings.reverse = round == 2;
        EXPECT_TRUE(sort_cells(block.series, 0, block.series->length, settings));
        sort_cells(plain.series, 0, plain.series->length, settings, SearchPath::Plain);
        ASSERT_TRUE(same_cells(block, plain)) << "round " << round;
    }
}

TEST(SearchSets, UniqueAndSetNativesMatchTheLinearScans)
{
    Maker maker(4242);
    int hashed_count = 0;
    int checks = 0;
    const SetOperation operations[] = { SetOperation::Union, SetOperation::Intersect,
        SetOperation::Difference, SetOperation::Exclude };
    for (int trial = 0; trial < 1500; ++trial) {
        Shape shape = shapes[trial % 5];
        Value first = maker.block(shape, maker.below(150));
        if (maker.chance(30) && first.series->length)
            first.index = maker.below(first.series->length);
        Value second = maker.block(maker.chance(70) ? shape : Shape::Mixed, maker.below(150));

        bool hashed = false;
        Value fast = unique_block(first, SearchPath::Best, &hashed);
        Value plain = unique_block(first, SearchPath::Plain);
        ASSERT_TRUE(same_cells(fast, plain)) << "unique, trial " << trial;
        hashed_count += hashed;
        ++checks;

        for (SetOperation operation : operations) {
            fast = set_blocks(operation, first, second, SearchPath::Best, &hashed);
            plain = set_blocks(operation, first, second, SearchPath::Plain);
            ASSERT_TRUE(same_cells(fast, plain))
                << "operation " << int(operation) << ", trial " << trial;
            hashed_count += hashed;
            ++checks;
        }
    }
    EXPECT_GT(hashed_count, checks / 2);
}

namespace {

// The answer of a plain scan: the lowest (or highest) position in [low, high] whose
// element matches.
int32_t scanned(const Value& block, int32_t low, int32_t high, const Value& wanted,
    bool case_sensitive, bool highest)
{
    high = std::min(high, block.series->length - 1);
    if (highest) {
        for (int32_t p = high; p >= low; --p)
            if (element_match(block.series->cells[p], wanted, case_sensitive))
                return p;
        return -1;
    }
    for (int32_t p = low; p <= high; ++p)
        if (element_match(block.series->cells[p], wanted, case_sensitive))
            return p;
    return -1;
}

// Changes [block] one way, through the primitives a native would use.
void change_block(Maker& maker, Value& block, Shape shape)
{
    Series* s = block.series;
    int32_t length = s->length;
    int32_t at = length ? maker.below(length) : 0;
    switch (maker.below(9)) {
    case 0:
        series_append_cell(s, maker.block(shape, 1).series->cells[0]);
        break;
    case 1: // a cell written in place, as poke or a set-path does
        if (length) {
            s->cells[at] = maker.block(shape, 1).series->cells[0];
            series_changed(s, SeriesChange::Rewritten, at, 1);
        }
        break;
    case 2:
        series_insert_cell(s, at, maker.block(shape, 1).series->cells[0]);
        break;
    case 3:
        series_remove(s, at, 1 + maker.below(3));
        break;
    case 4: { // change: a splice of the same length, filled afterwards
        int32_t n = std::min(2, length - at);
        int32_t from = series_splice(s, at, n, n);
        for (int32_t i = 0; i < n; ++i)
            s->cells[from + i] = maker.block(shape, 1).series->cells[0];
        break;
    }
    case 5: { // a text element changed in place: the block itself is untouched
        for (int32_t i = 0; i < length; ++i) {
            Value& cell = s->cells[(at + i) % length];
            if (type_in<GROUP_TEXT>(cell.type) && cell.series) {
                if (maker.chance(50) && cell.series->length) {
                    cell.series->bytes[0] = maker.chance(50) ? 'A' : 'b';
                    series_changed(cell.series, SeriesChange::Rewritten, 0, 1);
                } else {
                    series_append_text(cell.series, "a");
                }
                break;
            }
        }
        break;
    }
    case 6: { // reverse or sort: every cell moves
        std::reverse(s->cells, s->cells + length);
        series_changed(s, SeriesChange::Rewritten, 0, length);
        break;
    }
    case 7:
        series_set_length(s, at);
        break;
    default:
        break; // unchanged: the index answers as it stands
    }
}

} // namespace

TEST(SearchIndex, AnswersAsAScanThroughEveryKindOfChange)
{
    Maker maker(1913);
    int answered = 0;
    int queries = 0;
    for (int trial = 0; trial < 300; ++trial) {
        Shape shape = shapes[trial % 5];
        Value block = maker.block(shape, 64 + maker.below(200));
        for (int step = 0; step < 60; ++step) {
            change_block(maker, block, shape);
            for (int q = 0; q < 6; ++q) {
                int32_t length = block.series->length;
                Value wanted = maker.chance(50) && length ? block.series->cells[maker.below(length)]
                                                          : maker.block(shape, 1).series->cells[0];
                int32_t low = maker.chance(60) || !length ? 0 : maker.below(length);
                int32_t high = maker.chance(60) ? length - 1 : low + maker.below(40);
                bool case_sensitive = maker.chance(30);
                bool highest = maker.chance(30);
                int32_t hit = -2;
                ++queries;
                if (!search_detail::search_indexed(
                        block.series, low, high, wanted, case_sensitive, highest, hit))
                    continue;
                ++answered;
                ASSERT_EQ(hit, scanned(block, low, high, wanted, case_sensitive, highest))
                    << "trial " << trial << " step " << step;
            }
        }
    }
    // Moves drop the index and a few searches build it again: it must answer often.
    EXPECT_GT(answered, queries / 8);
}
