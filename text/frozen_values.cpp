// text/frozen_values.cpp: values as bytes and back.
//
// First the names of the words, each once (count, then length and bytes of each), so
// that thawing interns a name once however often it is written. Then the value: each
// cell is its first eight bytes as they are (type, flags, count, spare, index), then by
// kind: a word the number of its name; a series its kind, length, closing new-line flag
// and elements (cells in turn, or bytes); any other value its 24 payload bytes, which
// hold no pointer for the datatypes allowed here. Numbers are 32-bit, in the machine's
// order: the bytes never leave the build that made them.

#include "text/frozen_values.h"

#include "core/series.h"
#include "core/symbol.h"

#include <cstring>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace kelpo {

namespace {

constexpr size_t CELL_HEAD = 8;
constexpr size_t PAYLOAD = sizeof(Value) - CELL_HEAD;
static_assert(PAYLOAD == 24);

// Datatypes whose payload holds no pointer.
bool is_plain_type(TypeId type)
{
    switch (type) {
    case TypeId::None:
    case TypeId::Unset:
    case TypeId::Logic:
    case TypeId::Integer:
    case TypeId::Decimal:
    case TypeId::Char:
    case TypeId::Tuple:
    case TypeId::Pair:
    case TypeId::Datatype:
    case TypeId::Time:
    case TypeId::Date:
    case TypeId::Money:
        return true;
    default:
        return false;
    }
}

void put_u32(std::string& out, uint32_t n)
{
    out.append(reinterpret_cast<const char*>(&n), sizeof n);
}

// The names of a frozen value's words, numbered in order of first use.
struct NameTable {
    std::vector<const Symbol*> names;
    std::unordered_map<const Symbol*, uint32_t> numbers;

    uint32_t number(const Symbol* symbol)
    {
        auto [found, added] = numbers.try_emplace(symbol, uint32_t(names.size()));
        if (added)
            names.push_back(symbol);
        return found->second;
    }
};

void freeze_into(std::string& out, NameTable& names, const Value& value)
{
    out.append(reinterpret_cast<const char*>(&value), CELL_HEAD);
    if (is_word_type(value.type)) {
        put_u32(out, names.number(value.word.symbol));
    } else if (is_series_type(value.type)) {
        const Series* series = value.series;
        out.push_back(char(series->kind));
        put_u32(out, uint32_t(series->length));
        out.push_back(char(series->tail_new_line));
        if (series->kind == SeriesKind::Cells)
            for (int32_t i = 0; i < series->length; ++i)
                freeze_into(out, names, series->cells[i]);
        else
            out.append(reinterpret_cast<const char*>(series->bytes), size_t(series->length));
    } else if (is_plain_type(value.type)) {
        out.append(reinterpret_cast<const char*>(value.payload_bytes), PAYLOAD);
    } else {
        throw std::invalid_argument(
            "a value of type " + std::string(type_name(value.type)) + " cannot be frozen");
    }
}

struct Thawer {
    const char* at;
    std::vector<Symbol*> names;

    void read_names()
    {
        uint32_t count = u32();
        names.reserve(count);
        for (uint32_t i = 0; i < count; ++i) {
            uint32_t length = u32();
            names.push_back(intern_symbol(std::string_view(at, length)));
            at += length;
        }
    }

    uint32_t u32()
    {
        uint32_t n;
        std::memcpy(&n, at, sizeof n);
        at += sizeof n;
        return n;
    }

    Series* series()
    {
        auto kind = SeriesKind(uint8_t(*at++));
        uint32_t length = u32();
        uint8_t tail_new_line = uint8_t(*at++);
        Series* series;
        if (kind == SeriesKind::Cells) {
            series = series_new(kind, length);
            for (uint32_t i = 0; i < length; ++i)
                series->cells[i] = cell();
            series->length = int32_t(length);
        } else if (kind == SeriesKind::Chars) {
            series = series_from_text(std::string_view(at, length));
            at += length;
        } else {
            series = series_from_bytes(at, length);
            at += length;
        }
        series->tail_new_line = tail_new_line;
        return series;
    }

    Value cell()
    {
        Value value {};
        std::memcpy(static_cast<void*>(&value), at, CELL_HEAD);
        at += CELL_HEAD;
        if (is_word_type(value.type)) {
            value.word.symbol = names[u32()];
            value.word.binding = nullptr;
        } else if (is_series_type(value.type)) {
            value.series = series();
        } else {
            std::memcpy(value.payload_bytes, at, PAYLOAD);
            at += PAYLOAD;
        }
        return value;
    }
};

} // namespace

std::string freeze_value(const Value& value)
{
    NameTable names;
    std::string cells;
    freeze_into(cells, names, value);
    std::string out;
    put_u32(out, uint32_t(names.names.size()));
    for (const Symbol* name : names.names) {
        put_u32(out, uint32_t(name->view().size()));
        out.append(name->view());
    }
    return out + cells;
}

Value thaw_value(std::string_view bytes)
{
    Thawer thawer { bytes.data(), {} };
    thawer.read_names();
    return thawer.cell();
}

} // namespace kelpo
