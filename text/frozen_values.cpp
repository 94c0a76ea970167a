// text/frozen_values.cpp: values as bytes and back.
//
// Each cell is its first eight bytes as they are (type, flags, count, spare, index),
// then by kind: a word its name (length, bytes); a series its kind, length, closing
// new-line flag and elements (cells in turn, or bytes); any other value its 24 payload
// bytes, which hold no pointer for the datatypes allowed here. Lengths are 32-bit, in the
// machine's order: the bytes never leave the build that made them.

#include "text/frozen_values.h"

#include "core/series.h"
#include "core/symbol.h"

#include <cstring>
#include <stdexcept>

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

void freeze_into(std::string& out, const Value& value)
{
    out.append(reinterpret_cast<const char*>(&value), CELL_HEAD);
    if (is_word_type(value.type)) {
        std::string_view name = value.word.symbol->view();
        put_u32(out, uint32_t(name.size()));
        out.append(name);
    } else if (is_series_type(value.type)) {
        const Series* series = value.series;
        out.push_back(char(series->kind));
        put_u32(out, uint32_t(series->length));
        out.push_back(char(series->tail_new_line));
        if (series->kind == SeriesKind::Cells)
            for (int32_t i = 0; i < series->length; ++i)
                freeze_into(out, series->cells[i]);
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
            uint32_t length = u32();
            value.word.symbol = intern_symbol(std::string_view(at, length));
            value.word.binding = nullptr;
            at += length;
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
    std::string out;
    freeze_into(out, value);
    return out;
}

Value thaw_value(std::string_view bytes)
{
    Thawer thawer { bytes.data() };
    return thawer.cell();
}

} // namespace kelpo
