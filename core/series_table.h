// core/series_table.h: the series met on one walk over nested blocks (binding, deep
// copies), each with an optional companion (its copy).
// Owns: SeriesTable, open addressing in one array: most walks meet a few series, and
// the node a hash set allocates per entry cost more than the walk itself.
// Uses: nothing but the standard library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kelpo {

struct Series;

class SeriesTable {
public:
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
        if ((used_ + 1) * 2 > slots_.size())
            grow();
        size_t i = slot_of(series);
        for (; slots_[i].series; i = (i + 1) & (slots_.size() - 1))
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
    std::vector<Slot> slots_;
    size_t used_ = 0;

    size_t slot_of(const Series* series) const
    {
        auto bits = reinterpret_cast<uintptr_t>(series) >> 4;
        return (bits ^ (bits >> 9)) & (slots_.size() - 1);
    }

    const Slot* lookup(const Series* series) const
    {
        if (slots_.empty())
            return nullptr;
        for (size_t i = slot_of(series);; i = (i + 1) & (slots_.size() - 1)) {
            if (slots_[i].series == series)
                return &slots_[i];
            if (!slots_[i].series)
                return nullptr;
        }
    }

    void grow()
    {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 16 : old.size() * 2, Slot {});
        used_ = 0;
        for (const Slot& slot : old)
            if (slot.series)
                add(slot.series, slot.companion);
    }
};

} // namespace kelpo
