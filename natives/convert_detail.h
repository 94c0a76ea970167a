// natives/convert_detail.h: the per-theme converters behind convert_to and convert_make
// (natives/convert.cpp): to numbers, money, chars, tuples, pairs, times, dates and
// datatypes (natives/convert_scalar.cpp), to text, binaries, blocks, paths, words and
// bitsets, with the conversion errors and text access from a position
// (natives/convert_text.cpp), to images (natives/convert_image.cpp), and make function!
// (natives/objects.cpp). Only these files include it.
// Uses: core/.
#pragma once

#include "core/args.h"
#include "core/errors.h"
#include "core/series.h"
#include "core/value.h"

#include <string_view>

namespace kelpo::convert {

// The bytes of a string-like or binary value from its position (empty past the tail).
std::string_view text_at(const Value& value);

// The error [id] with the converting word's [name] ("to-hex") and the value's text.
[[noreturn]] void raise_conversion(RaisedErrorId id, std::string_view name, const Value& value);

// "invalid-arg" with "to-<target>" and the value's text: the value has no meaning as a
// [target].
[[noreturn]] void raise_invalid(TypeId target, const Value& value);

// "out-of-range" with "to-<target>" and the value's text: the value does not fit.
[[noreturn]] void raise_out_of_range(TypeId target, const Value& value);

// "invalid-arg" with the datatype's own name ("function!") and the molded spec: a
// make of that datatype with a spec it cannot use.
[[noreturn]] void raise_invalid_spec(TypeId target, const Value& spec);

// A new series value of [type] holding a copy of [text].
Value text_value(TypeId type, std::string_view text);

// convert_scalar.cpp
Value to_integer(const Value& value);
Value to_decimal(const Value& value);
Value to_money(const Value& value);
Value to_char(const Value& value);
Value to_tuple(const Value& value);
Value to_pair(const Value& value);
Value to_time(const Value& value);
Value to_date(const Value& value);
Value to_datatype(const Value& value);

// convert_text.cpp
// A value of string-like [target]; with [fresh] always a new series, else a value of
// that very type comes back as it is (issues and tags are always new).
Value to_string_type(TypeId target, const Value& value, bool fresh);
Value to_binary(const Value& value);
Value to_block(const Value& value);
Value to_paren(const Value& value);
Value to_path_type(TypeId target, const Value& value);
Value to_word_type(TypeId target, const Value& value);
// A bitset from [value]; with [fresh] a bitset spec is copied, else returned.
Value to_bitset(const Value& value, bool fresh);

// convert_image.cpp
Value make_image_from(const Value& spec);
Value to_image(const Value& value);

// objects.cpp
// make function! from make's slots: spec, body (an empty block when absent) and the
// initial value of the first argument (slot 3).
Value make_function_from(Args args);

} // namespace kelpo::convert
