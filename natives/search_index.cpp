// natives/search_index.cpp: hidden hash indexes over blocks that find and select search
// again and again.
//
// A word count or a table of keys searches one block thousands of times; each plain
// search scans it. After a few searches of one block an index is kept beside it: for
// each hash of the match rule, the positions whose element hashes so, in order. A
// search then tests only the positions of its bucket, with the very same rule, and so
// meets the same first (or last) match a scan would.
//
// The index hears of every change of its block through the series' watched flag:
// elements appended are hashed when the next search comes, elements rewritten in place
// are hashed again, and anything that moves elements (insert, remove, clear, a
// shorter or longer splice) drops the index. A block element never matches a wanted
// value that is not a block, so blocks inside are left out and a search for a block or
// a path always scans. Text and binary elements are hashed by content, which can
// change without the block changing: their series are watched too, and a change to
// any of them drops every index holding text.

#include "core/series.h"
#include "natives/search.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

namespace kelpo {

namespace {

// Blocks shorter than this are scanned: an index would not pay for itself.
constexpr int32_t INDEXED_LENGTH = 64;
// Plain searches of one block before an index is built for it.
constexpr int32_t SEARCHES_BEFORE_INDEX = 4;
// Indexes kept at once; the least recently used goes first.
constexpr size_t INDEXES_KEPT = 8;

// The hash of an element no search by hash can match (a block or a path).
constexpr uint64_t UNINDEXED = 0;

bool is_nested_block(TypeId type)
{
    return type_in<GROUP_ANY_BLOCK | GROUP_ANY_PATH>(type);
}

// The positions whose element has one hash. A position whose element was rewritten
// joins its new bucket at the end and stays in its old one, where the match test
// passes over it; a bucket is put back in order (and rid of such positions) when a
// search next reads it.
struct Bucket {
    std::vector<int32_t> positions;
    bool in_order = true;
};

struct BlockIndex {
    Series* series;
    int32_t covered = 0; // cells [0, covered) are in the buckets
    bool holds_text = false; // some element's hash reads a text or binary series
    uint64_t last_use = 0;
    size_t entries = 0; // positions held by all buckets, stale ones included
    std::vector<uint64_t> hash_at; // per covered position
    std::unordered_map<uint64_t, Bucket> buckets;
    std::vector<int32_t> rewritten; // covered positions to hash again
};

struct SearchCount {
    Series* series;
    int32_t searches;
};

// The indexes and the blocks counted towards one. Both hold their series, which keeps
// at most a handful alive a little longer.
std::vector<std::unique_ptr<BlockIndex>> indexes;
SearchCount counted[INDEXES_KEPT] {};
uint64_t use_clock = 0;

BlockIndex* index_of(const Series* series)
{
    for (auto& index : indexes)
        if (index->series == series)
            return index.get();
    return nullptr;
}

void drop_index(size_t at)
{
    indexes[at]->series->watched = 0;
    indexes.erase(indexes.begin() + std::ptrdiff_t(at));
}

void drop_indexes_holding_text()
{
    for (size_t i = indexes.size(); i-- > 0;)
        if (indexes[i]->holds_text)
            drop_index(i);
}

void on_series_change(Series* series, SeriesChange change, int32_t from, int32_t count)
{
    BlockIndex* index = series->kind == SeriesKind::Cells ? index_of(series) : nullptr;
    if (!index) {
        // Text an index holds (or a flag left from a dropped index).
        if (series->kind != SeriesKind::Cells)
            drop_indexes_holding_text();
        series->watched = 0;
        return;
    }
    switch (change) {
    case SeriesChange::Appended:
        return; // hashed by the next search
    case SeriesChange::Rewritten: {
        int32_t end = std::min(from + count, index->covered);
        if (index->rewritten.size() + size_t(std::max(end - from, 0)) > size_t(index->covered) / 2)
            break; // cheaper to start again
        for (int32_t p = from; p < end; ++p)
            index->rewritten.push_back(p);
        return;
    }
    case SeriesChange::Reshaped:
        break;
    }
    for (size_t i = 0; i < indexes.size(); ++i)
        if (indexes[i].get() == index)
            drop_index(i);
}

// The bucket key of [v]; 0 is kept for the elements left out.
uint64_t bucket_key(const Value& v)
{
    uint64_t h = search_detail::hash_match(v);
    return h == UNINDEXED ? 1 : h;
}

uint64_t element_hash(BlockIndex& index, const Value& element)
{
    if (is_nested_block(element.type))
        return UNINDEXED;
    if (type_in<GROUP_HAS_SERIES>(element.type) && element.series) {
        index.holds_text = true;
        element.series->watched = 1;
    }
    return bucket_key(element);
}

void bucket_insert(BlockIndex& index, uint64_t h, int32_t position)
{
    if (h == UNINDEXED)
        return;
    Bucket& bucket = index.buckets[h];
    if (!bucket.positions.empty() && bucket.positions.back() >= position)
        bucket.in_order = false;
    bucket.positions.push_back(position);
    ++index.entries;
}

// Orders [bucket] of hash [h] and drops the positions whose element hashes otherwise now.
void put_in_order(BlockIndex& index, uint64_t h, Bucket& bucket)
{
    std::vector<int32_t>& positions = bucket.positions;
    size_t before = positions.size();
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    std::erase_if(positions, [&](int32_t p) { return index.hash_at[size_t(p)] != h; });
    index.entries -= before - positions.size();
    bucket.in_order = true;
}

// Fills the buckets again from the hashes, once stale positions outnumber live ones.
void rebuild_buckets(BlockIndex& index)
{
    index.buckets.clear();
    index.entries = 0;
    for (size_t p = 0; p < index.hash_at.size(); ++p)
        bucket_insert(index, index.hash_at[p], int32_t(p));
}

// Brings the index up to the block's present contents.
void refresh(BlockIndex& index)
{
    Series* series = index.series;
    for (int32_t p : index.rewritten) {
        uint64_t h = element_hash(index, series->cells[p]);
        if (h == index.hash_at[size_t(p)])
            continue;
        index.hash_at[size_t(p)] = h;
        bucket_insert(index, h, p);
    }
    index.rewritten.clear();
    if (index.entries > 2 * index.hash_at.size() + 1024)
        rebuild_buckets(index);
    for (int32_t p = index.covered; p < series->length; ++p) {
        uint64_t h = element_hash(index, series->cells[p]);
        index.hash_at.push_back(h);
        bucket_insert(index, h, p);
    }
    index.covered = series->length;
}

// Counts one more plain search of [series]; true when it has earned an index.
bool earns_index(Series* series)
{
    SearchCount* slot = nullptr;
    for (SearchCount& entry : counted)
        if (entry.series == series)
            slot = &entry;
    if (!slot) {
        slot = std::min_element(std::begin(counted), std::end(counted),
            [](const SearchCount& a, const SearchCount& b) { return a.searches < b.searches; });
        *slot = { series, 0 };
    }
    if (++slot->searches < SEARCHES_BEFORE_INDEX)
        return false;
    *slot = { nullptr, 0 };
    return true;
}

BlockIndex* new_index(Series* series)
{
    series_watcher = on_series_change;
    if (indexes.size() >= INDEXES_KEPT) {
        auto oldest = std::min_element(indexes.begin(), indexes.end(),
            [](const auto& a, const auto& b) { return a->last_use < b->last_use; });
        drop_index(size_t(oldest - indexes.begin()));
    }
    indexes.push_back(std::make_unique<BlockIndex>());
    BlockIndex* index = indexes.back().get();
    index->series = series;
    index->hash_at.reserve(size_t(series->length));
    series->watched = 1;
    return index;
}

} // namespace

bool search_detail::search_indexed(Series* series, int32_t low, int32_t high, const Value& wanted,
    bool case_sensitive, bool highest, int32_t& hit)
{
    if (wanted.type == TypeId::Datatype || is_nested_block(wanted.type))
        return false;
    BlockIndex* index = index_of(series);
    if (!index) {
        if (series->length < INDEXED_LENGTH || !earns_index(series))
            return false;
        index = new_index(series);
    }
    index->last_use = ++use_clock;
    refresh(*index);
    hit = -1;
    high = std::min(high, series->length - 1);
    auto found = index->buckets.find(bucket_key(wanted));
    if (low > high || found == index->buckets.end())
        return true;
    if (!found->second.in_order)
        put_in_order(*index, found->first, found->second);
    const std::vector<int32_t>& bucket = found->second.positions;
    if (!highest) {
        for (auto p = std::lower_bound(bucket.begin(), bucket.end(), low);
             p != bucket.end() && *p <= high; ++p) {
            if (element_match(series->cells[*p], wanted, case_sensitive)) {
                hit = *p;
                break;
            }
        }
        return true;
    }
    for (auto p = std::upper_bound(bucket.begin(), bucket.end(), high); p != bucket.begin();) {
        --p;
        if (*p < low)
            break;
        if (element_match(series->cells[*p], wanted, case_sensitive)) {
            hit = *p;
            break;
        }
    }
    return true;
}

} // namespace kelpo
