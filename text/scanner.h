// text/scanner.h: source text to values, the only reader of the language's notation.
// Owns: nothing between calls; every call works on the caller's cursor and builds fresh
// series. The lenient reading raises the syntax error "invalid" only, for a character
// literal that is not one character and its closing quote, for a construction form
// #[type! ...] that builds no value of its type and for a NUL byte outside strings; the
// strict reading also raises the syntax errors of unclosed and stray items.
// Uses: core/ only (values, series, symbols, the raise of errors).
#pragma once

#include "core/value.h"

#include <cstdint>
#include <string_view>

namespace kelpo {

// A position in a text being scanned. The text ends at [end]; a NUL byte before it is
// a character inside a string and the error "invalid" anywhere else. Both pointers must
// be valid.
struct ScanCursor {
    const char* at;
    const char* end;
};

// Where a text comes from and how it is read. The lenient reading (the default) never
// fails: unclosed items end at the end of the text and a stray closer ends the text. The
// strict reading, for code a user runs, raises a syntax error instead ("missing" for an
// item left open, "unexpected" for a stray closer) that says the line and the file.
struct ScanSource {
    std::string_view file; // the script file the text was read from; empty for code given as text
    bool strict = false;
    bool track_lines = false; // blocks keep the line of each cell for error reports
};

// Scans the whole of [text] into a new block! and returns it. A leading `kelpo` word
// (any case) followed by a block is a script header: both values are removed from the
// result, and when [header] is given it receives the header block (none without one).
// The result's closing new-line flag is set; its values carry no new-line flags.
Value scan_text(std::string_view text, Value* header = nullptr, const ScanSource* source = nullptr);

// Code a user runs: read strictly, lines kept when it comes from [file].
inline ScanSource strict_source(std::string_view file = {})
{
    return ScanSource { file, true, !file.empty() };
}

// Skips blanks and comments, scans one value at [cursor] and moves the cursor past it.
// Answers an unset! value at the end of the text and for a closing `]` or `)` (which is
// consumed). The construction form #[unset] also answers unset!; inside blocks and in
// scan_text it is kept as a value, since the end is tracked apart from values there.
Value scan_value(ScanCursor& cursor);

// Decodes one character at [cursor], resolving a caret escape (`^/`, `^(1E)`, `^(tab)`,
// ...), and moves the cursor past it. Answers the byte 0..255; at the end of the text it
// answers 0 and leaves the cursor alone.
int scan_char_escape(ScanCursor& cursor);

// True for the bytes that end a token: TAB, LF, CR, space, `"`, `(`, `)`, `[`, `]`, `{`,
// `}` and `;`.
bool is_delimiter(uint8_t c);

} // namespace kelpo
