// natives/output.cpp: text from values for scripts and for standard output. Printing
// forms into one scratch series, so a print allocates nothing once it has warmed up.

#include "natives/output.h"

#include "core/errors.h"
#include "core/series.h"
#include "eval/eval.h"
#include "natives/native_row.h"
#include "text/mold.h"

#include <cstdio>
#include <cstring>

namespace kelpo {

namespace {

// Writes the text of [value] to standard output. Like any C text, it ends at its first
// NUL byte.
void write_stdout(const Value& value, MoldMode mode, bool line_feed)
{
    static Series* scratch = nullptr;
    if (!scratch || scratch->capacity > (1 << 20))
        scratch = series_new(SeriesKind::Chars, 256);
    series_set_length(scratch, 0);
    mold_value(scratch, value, mode);
    size_t length = std::strlen(scratch->chars);
    bool written = std::fwrite(scratch->chars, 1, length, stdout) == length;
    if (line_feed)
        written = std::fputc('\n', stdout) != EOF && written;
    written = std::fflush(stdout) == 0 && written;
    if (!written) {
        // A full disk or a closed pipe: the output is lost, which the script must learn.
        std::clearerr(stdout);
        error_raise("cannot-write", "standard output");
    }
}

void print_value(const Value& argument, bool line_feed)
{
    if (argument.type == TypeId::Block)
        write_stdout(reduce_block(argument), MoldMode::Form, line_feed);
    else
        write_stdout(argument, MoldMode::Form, line_feed);
}

// The forms of the values of [block] from its position, with [separator] between them
// when it is not NUL.
Value join_forms(const Value& block, char separator)
{
    Series* out = series_new(SeriesKind::Chars, 32);
    Series* series = block.series;
    int32_t first = block.index < 0 ? 0 : block.index;
    for (int32_t i = first; series && i < series->length; ++i) {
        if (separator && i > first)
            series_append_byte(out, uint8_t(separator));
        mold_value(out, series->cells[i], MoldMode::Form);
    }
    return make_series_value(TypeId::String, out);
}

bool is_block_or_paren(const Value& value)
{
    return type_in<GROUP_ANY_BLOCK>(value.type);
}

// mold value /only /all /flat: a new string with the mold; /only drops the brackets of
// a block or paren; /all writes construction forms where plain text would read back as
// something else. /flat changes nothing.
void native_mold(Value& result, Args args)
{
    const Value& value = args[0];
    MoldForms forms = args.given(2) ? MoldForms::Construction : MoldForms::Plain;
    result = mold_to_string(value, MoldMode::Mold, forms);
    Series* text = result.series;
    if (args.given(1) && is_block_or_paren(value) && text->length > 1) {
        series_remove(text, text->length - 1, 1);
        series_remove(text, 0, 1);
    }
}

// form value: a new string with the form.
void native_form(Value& result, Args args)
{
    result = mold_to_string(args[0], MoldMode::Form);
}

// print value: a block is reduced first; its form and a line feed go to standard output.
void native_print(Value& result, Args args)
{
    print_value(args[0], true);
    result = make_none();
}

// prin value: as print, without the line feed.
void native_prin(Value& result, Args args)
{
    print_value(args[0], false);
    result = make_none();
}

// probe value: the mold and a line feed go to standard output; answers the value.
void native_probe(Value& result, Args args)
{
    const Value& value = args[0];
    write_stdout(value, MoldMode::Mold, true);
    result = value;
}

// reform block: the forms of the values, separated by single spaces; not reduced.
void native_reform(Value& result, Args args)
{
    const Value& value = args[0];
    result
        = is_block_or_paren(value) ? join_forms(value, ' ') : mold_to_string(value, MoldMode::Form);
}

// rejoin block: the forms of the values, concatenated; not reduced.
void native_rejoin(Value& result, Args args)
{
    const Value& value = args[0];
    result = is_block_or_paren(value) ? join_forms(value, '\0')
                                      : mold_to_string(value, MoldMode::Form);
}

// join block: as rejoin; any other argument gives an empty string.
void native_join(Value& result, Args args)
{
    const Value& value = args[0];
    result = value.type == TypeId::Block ? join_forms(value, '\0') : make_string("");
}

// One row a native, its spec laid out as `help` shows it.
// clang-format off
const NativeRow rows[] = {
    { 0, "print", native_print, R"(
        "Writes a value to standard output as text and ends the line."
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
            "The value to write; a block is reduced first"
    )" },
    { 1, "prin", native_prin, R"(
        "Writes a value to standard output as text without ending the line."
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
            "The value to write; a block is reduced first"
    )" },
    { 2, "probe", native_probe, R"(
        "Writes the molded form of a value to standard output and returns the value."
        value [any-type!] "The value to show"
    )" },
    { 75, "join", native_join, R"(
        "Returns a new string of the values of a block formed and joined without separators."
        block [block!]
    )" },
    { 205, "mold", native_mold, R"(
        "Returns the source text of a value, which loads back as an equal value."
        value [any-type!]
        /only "Leaves out the outer brackets of a block"
        /all "Writes none, logic values, datatypes, objects and exact numbers in construction forms that load back as the same value"
        /flat "Kept for compatibility; has no effect"
    )" },
    { 206, "form", native_form, R"(
        "Returns the readable text of a value."
        value [any-type!]
    )" },
    { 222, "reform", native_reform, R"(
        "Returns a new string of the values of a block formed and separated by spaces."
        block [block!]
    )" },
    { 223, "rejoin", native_rejoin, R"(
        "Returns a new string of the values of a block formed and joined without separators."
        block [block!]
    )" },
};
// clang-format on

} // namespace

extern const NativeRows output_natives = rows;

} // namespace kelpo
