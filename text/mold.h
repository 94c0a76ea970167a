// text/mold.h: values back to text. Mold writes the language's own notation, which the
// scanner reads back to an equal value; form writes plain text for people (no quotes,
// no prefixes, no brackets around blocks).
// Owns: the writer, its indentation level and the guard against self-containing
// objects and blocks.
// Uses: core/ (the function record of core/function.h too); never calls the evaluator.
#pragma once

#include "core/series.h"
#include "core/value.h"

#include <cstdint>
#include <string>

namespace kelpo {

enum class MoldMode : bool { Form = false, Mold = true };

// How mold writes the values whose plain text reads back as something else: Plain as
// people read them (none as the word none), Construction in the #[...] forms the scanner
// reads back as the same value (#[none], #[datatype! integer!], #[object! [a: 1]]), with
// decimals and money to their last digit. Construction is what mold/all and save write.
enum class MoldForms : bool { Plain = false, Construction = true };

// Appends the text of [value] in [mode] to the chars series [out]. A call made while no
// other mold is running starts at indentation 0 with an empty object guard.
void mold_value(Series* out, const Value& value, MoldMode mode, MoldForms forms = MoldForms::Plain);

// A new string! holding the text of [value] in [mode].
Value mold_to_string(const Value& value, MoldMode mode, MoldForms forms = MoldForms::Plain);

// The text of [value] in [mode], for callers that need plain text (printing, file names,
// error arguments).
std::string form_to_text(
    const Value& value, MoldMode mode = MoldMode::Form, MoldForms forms = MoldForms::Plain);

// What the last mold or form left out because no text carries it: "a block that holds
// itself", "an object that holds itself", "data nested too deep", or the datatype of a
// value with no text ("native!", ...); empty when everything was written. Mold never
// raises; callers that must not lose data, such as save, ask here.
std::string_view mold_left_out();

// The mold of [value] cut to about [limit] characters, for diagnostics printed beside
// other output: long strings, binaries and blocks are shortened before they are molded
// (objects show as `...`), so a neighbour of ten megabytes costs no more than a short one.
std::string mold_excerpt(const Value& value, size_t limit);

// Appends [byte] as it is written inside a quoted string: carets, line feeds, tabs and
// control bytes become caret escapes that the scanner decodes back to [byte].
void mold_char_escape(Series* out, uint8_t byte);

} // namespace kelpo
