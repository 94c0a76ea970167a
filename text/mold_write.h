// text/mold_write.h: the writer's pieces shared by text/mold.cpp (dispatch, blocks,
// paths, objects) and text/mold_scalars.cpp (numbers, dates, strings, binaries, images).
// Private to the writer: everyone else goes through text/mold.h.
#pragma once

#include "core/series.h"
#include "core/value.h"
#include "text/mold.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kelpo::mold_detail {

inline void put(Series* out, char c)
{
    series_append_byte(out, uint8_t(c));
}
inline void put(Series* out, std::string_view text)
{
    series_append_text(out, text);
}

// A line feed and four spaces per level of [depth].
void put_line_break(Series* out, int depth);

// Writes [n] in decimal.
void put_integer(Series* out, int64_t n);

// The characters of a string-like value from its position to the tail.
std::string_view text_of(const Value& value);

// Writes [value] at the writer's current depth; the dispatcher of every recursion.
void write_value(Series* out, const Value& value, MoldMode mode);

// "%.15g", with ".0" added when the text looks like an integer. In a path segment the
// text always carries a point, since the scanner reads exponent-only numbers there as
// words.
void write_decimal(Series* out, double d, bool path_segment = false);

void write_pair(Series* out, const Value& value);
void write_tuple(Series* out, const Value& value);
void write_money(Series* out, int64_t amount);
void write_time(Series* out, const TimePayload& time);
void write_date(Series* out, const DatePayload& date);

// Strings and their kin: string!, file!, url!, email!, issue!, tag!.
void write_string_like(Series* out, const Value& value, MoldMode mode);

// [text] as the inside of a quoted string: caret escapes for carets, quotes and control
// bytes, everything else as it is.
void put_escaped(Series* out, std::string_view text);

// [text] between double quotes with caret escapes, as the scanner reads a quoted string.
void write_quoted(Series* out, std::string_view text);

// Bytes in the notation system/options/binary-base asks for; base 16 while construction
// forms are written, since base 2 does not read back.
void write_binary(Series* out, const Value& value);
void write_image(Series* out, const Value& value);
void write_bitset(Series* out, const Value& value);

// True when [written] scans as exactly one value, given in [value]; false for more,
// none, or text the scanner rejects.
bool scans_as_one(std::string_view written, Value& value);

// True while mold/all or save writes: construction forms instead of the plain text of
// values that would read back as something else.
bool writes_construction_forms(MoldMode mode);

// The mold of [value] in [forms], written apart from the text being written now: for
// the writer's own checks, where form_to_text would start over.
std::string nested_mold_text(const Value& value, MoldForms forms);

// The construction form of [value] when it needs one and is a scalar, a bitset or an
// image (text/mold_construct.cpp); false, writing nothing, for any other value. Objects
// write their own form.
bool write_construction(Series* out, const Value& value);

} // namespace kelpo::mold_detail
