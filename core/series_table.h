// core/series_table.h: the series met on one walk over nested blocks (binding, deep
// copies), each with an optional companion (its copy).
// Owns: SeriesTable, open addressing in one array, held inline until a walk meets many
// series: most walks meet a few, and the memory a hash set allocates per entry cost more
// than the walk itself.
// Uses: nothing but the standard library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kelpo {

struct Series;

class SeriesTable {
public:
    SeriesTable() = default;
    SeriesTable(const SeriesTable&) = delete;
    SeriesTable& operator=(const SeriesTable&) = delete;

    // The companion of [series], or null when the walk has not met it (or gave none).
    Series* find(const Series* series) const
    {
        const Slot* slot = lookup(series);
        return slot ? slot->companion : nullptr;
    }

    bool contains(const Series* series) const { return lookup(series) != nullptr; }

    // Adds [series] with [companion]; false when it was there already.
    bool add(const Series* series, Series* companion = nullptr)
    {
        if ((used_ + 1) * 2 > capacity_)
            grow();
        size_t i = slot_of(series);
        for (; slots_[i].series; i = (i + 1) & (capacity_ - 1))
            if (slots_[i].series == series)
                return false;
        slots_[i] = { series, companion };
        ++used_;
        return true;
    }

private:
    struct Slot {
        const Series* series;
        Series* companion;
    };
    static constexpr size_t INLINE_SLOTS = 32; // 2 to the 5th
    Slot inline_slots_[INLINE_SLOTS] {};
    std::vector<Slot> heap_slots_; // in use once the inline slots are too few
    Slot* slots_ = inline_slots_;
    size_t capacity_ = INLINE_SLOTS; // a power of two
    unsigned shift_ = 64 - 5; // 64 less log2 of the capacity
    size_t used_ = 0;

    // Fibonacci hashing: the top bits of the product. Series headers sit in the
    // collector's pages at strides that a mask of the low bits piles into long runs.
    size_t slot_of(const Series* series) const
    {
        uint64_t bits = uint64_t(reinterpret_cast<uintptr_t>(series) >> 4);
        return size_t((bits * 0x9E3779B97F4A7C15ull) >> shift_);
    }

    const Slot* lookup(const Series* series) const
    {
        for (size_t i = slot_of(series);; i = (i + 1) & (capacity_ - 1)) {
            if (slots_[i].series == series)
                return &slots_[i];
            if (!slots_[i].series)
                return nullptr;
        }
    }

    void grow()
    {
        std::vector<Slot> old(slots_, slots_ + capacity_);
        heap_slots_.assign(capacity_ * 2, Slot {});
        slots_ = heap_slots_.data();
        capacity_ *= 2;
        shift_ -= 1;
        used_ = 0;
        for (const Slot& slot : old)
            if (slot.series)
                add(slot.series, slot.companion);
    }
};

} // namespace kelpo
