// view/text_metrics.cpp: text measured by the built-in metrics model, and the natives
// that measure a face's text for layouts and carets: size-text, caret-to-offset,
// offset-to-caret and textinfo.
//
// The model is a pair of advance tables (view/text_metrics_tables.cpp) for sizes 8 to 48,
// scaled beyond them, with a tracking added between characters, and a line height per
// size. Every width is a 64-bit sum and every size is bounded, so no text overflows.

#include "view/text_metrics.h"

#include "core/ascii.h"
#include "core/context.h"
#include "core/series.h"
#include "core/symbol.h"
#include "view/text_metrics_tables.h"
#include "view/view_natives.h"

#include <algorithm>
#include <string>

namespace kelpo {

namespace {

// Sizes and tab widths beyond this are taken as it: the sums below stay far from overflow.
constexpr int64_t TEXT_MEASURE_MAX = int64_t(1) << 24;

// One line height per size from TEXT_METRICS_SIZE_MIN to TEXT_METRICS_SIZE_MAX, indexed by size
// minus the minimum; line_height_for_size reads it only for sizes in that range.
constexpr int64_t LINE_HEIGHTS[TEXT_METRICS_SIZES]
    = { 9, 10, 11, 12, 14, 15, 16, 17, 17, 19, 20, 21, 22, 23, 25, 26, 27, 28, 30, 30, 31, 32, 33,
          35, 36, 37, 38, 39, 41, 41, 42, 43, 44, 46, 47, 48, 49, 51, 52, 53, 53 };

// Answers the named value in an object's context, or null for any value that is not an object. A
// none from sub_object therefore makes every lookup on it null, so chained lookups through absent
// sub-objects need no checks of their own.
const Value* field(const Value& object, std::string_view name)
{
    if (object.type != TypeId::Object)
        return nullptr;
    return context_find(object.context, name);
}

// A field that is present but of another type counts as absent.
const Value* field_of(const Value& object, std::string_view name, TypeId type)
{
    const Value* value = field(object, name);
    return value && value->type == type ? value : nullptr;
}

// The object in field [name] of [face], or none.
Value sub_object(const Value& face, std::string_view name)
{
    const Value* value = field_of(face, name, TypeId::Object);
    return value ? *value : make_none();
}

// Pairs are read within this, far beyond any screen, so no sum or difference of them
// overflows.
constexpr int64_t PAIR_LIMIT = int64_t(1) << 40;

// Each coordinate is clamped to plus or minus PAIR_LIMIT before any sum with origins or offsets is
// taken.
TextPoint bounded_point(const Value& pair)
{
    return { std::clamp(pair.pair.x, -PAIR_LIMIT, PAIR_LIMIT),
        std::clamp(pair.pair.y, -PAIR_LIMIT, PAIR_LIMIT) };
}

// An absent field, or one that is not a pair, reads as 0x0.
TextPoint pair_field(const Value& object, std::string_view name)
{
    const Value* value = field_of(object, name, TypeId::Pair);
    return value ? bounded_point(*value) : TextPoint {};
}

// The bytes from the string's index to the end of its series. An index below 0 is taken as 0; one
// beyond the length gives an empty view. The series must not be null.
std::string_view chars_of(const Value& string)
{
    const Series* series = string.series;
    int32_t from = std::clamp(string.index, 0, series->length);
    return { series->chars + from, size_t(series->length - from) };
}

// A plain substring search that lowers only the bytes of [text], so [lower_word] must already be
// lower case: "Courier New" holds "courier".
bool contains_folded(std::string_view text, std::string_view lower_word)
{
    if (lower_word.size() > text.size())
        return false;
    for (size_t i = 0; i + lower_word.size() <= text.size(); ++i) {
        size_t k = 0;
        while (k < lower_word.size() && ascii_lower(text[i + k]) == lower_word[k])
            ++k;
        if (k == lower_word.size())
            return true;
    }
    return false;
}

// Symbols are compared by their folded forms, so bold, Bold and 'bold all match.
bool is_bold_word(const Value& value)
{
    return (value.type == TypeId::Word || value.type == TypeId::LitWord)
        && value.word.symbol->folded == intern_symbol("bold")->folded;
}

// A string matches when "bold" appears anywhere in it, in any case, so "SemiBold" counts too. Any
// other value must be the word itself.
bool names_bold(const Value& style)
{
    if (is_any_string(style))
        return contains_folded(chars_of(style), "bold");
    return is_bold_word(style);
}

// Caps only from above; callers pass values they have already checked to be above 0.
int64_t bounded(int64_t n)
{
    return std::min(n, TEXT_MEASURE_MAX);
}

// The size is first clamped to 8..48. Sizes 25 and up get -4, the four listed sizes -3, and every
// other size -2.
int bold_tracking(int size)
{
    size = std::clamp(size, TEXT_METRICS_SIZE_MIN, TEXT_METRICS_SIZE_MAX);
    if (size >= 25)
        return -4;
    switch (size) {
    case 16:
    case 19:
    case 22:
    case 23:
        return -3;
    default:
        return -2;
    }
}

// Bytes outside 32..126 are measured as '?'. The row is size minus 8 and the column is the byte
// minus 32, so [size] must already lie in 8..48; char_advance sees to that.
int64_t table_entry(uint8_t character, int size, bool bold)
{
    if (character < 32 || character > 126)
        character = '?';
    const auto& rows = bold ? text_advances_bold : text_advances_regular;
    return rows[size - TEXT_METRICS_SIZE_MIN][character - TEXT_METRICS_FIRST_CHARACTER];
}

// The face's text as a string!, or none.
Value face_text_string(const Value& face)
{
    const Value* text = field_of(face, "text", TypeId::String);
    return text ? *text : make_none();
}

// What a face's paragraph asks of size-text: the tab width and, when wrapping, the width
// lines wrap at.
struct TextLayout {
    int64_t tab_width = 40;
    bool wrap = false;
    int64_t wrap_width = 0;
};

TextLayout face_text_layout(const Value& face)
{
    TextLayout layout;
    Value para = sub_object(face, "para");
    if (para.type != TypeId::Object)
        return layout;
    const Value* tabs = field_of(para, "tabs", TypeId::Integer);
    if (tabs && tabs->integer > 0)
        layout.tab_width = bounded(tabs->integer);
    const Value* wrap = field_of(para, "wrap?", TypeId::Logic);
    TextPoint size = pair_field(face, "size");
    if (wrap && wrap->logic && field_of(face, "size", TypeId::Pair) && size.x > 8) {
        TextPoint origin = pair_field(para, "origin");
        TextPoint margin = pair_field(para, "margin");
        layout.wrap = true;
        layout.wrap_width = std::max<int64_t>(size.x - origin.x - margin.x, 16);
    }
    return layout;
}

// The width and line count of [text] laid out as size-text does. A wrapped line breaks
// after its last space when it has one; the word begun after that space moves down with
// the character that did not fit, and the new line's width counts it.
struct TextExtent {
    int64_t width;
    int64_t lines;
};

TextExtent measure_extent(std::string_view text, const TextStyle& style, const TextLayout& layout)
{
    // [x] is the pen on the current line, [widest] the widest finished line, and [line_start] the
    // first byte of the current line, so that the backward search for a space never reaches an
    // earlier line.
    int64_t x = 0, widest = 0, lines = 1;
    int tracking = text_tracking(style);
    size_t line_start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        uint8_t c = uint8_t(text[i]);
        if (c == '\n') {
            widest = std::max(widest, x);
            x = 0;
            ++lines;
            line_start = i + 1;
            continue;
        }
        if (c == '\t') {
            // A tab moves the pen to the next multiple of the tab width, even from a stop: with
            // width 40, 0 goes to 40, 40 to 80 and 45 to 80.
            x = layout.tab_width * (x / layout.tab_width + 1);
            continue;
        }
        int64_t advance = char_advance(c, style);
        // The first character of a line adds its advance with no tracking and is never wrapped, so
        // each line holds at least one character.
        if (x <= 0) {
            x += std::max<int64_t>(advance, 0);
            continue;
        }
        int64_t a = std::max<int64_t>(0, advance + tracking);
        if (!layout.wrap || x + a <= layout.wrap_width) {
            x += a;
            continue;
        }
        // The current line is not empty here, so i is at least 1 and i - 1 cannot underflow.
        size_t space = text.rfind(' ', i - 1);
        std::string_view moved;
        if (space != std::string_view::npos && space >= line_start) {
            moved = text.substr(space + 1, i - space - 1);
            int64_t plain = 0;
            for (char m : moved)
                plain += char_advance(uint8_t(m), style);
            // The finished line is the pen less the untracked advances of the moved word, which is
            // not the same as its tracked width.
            widest = std::max(widest, x - plain);
        } else {
            widest = std::max(widest, x);
        }
        // With no space to break at, the new line holds just the character that did not fit,
        // counted with its tracking. Otherwise it holds the moved word's tracked width plus that
        // character.
        x = moved.empty() ? a : text_width(style, moved) + a;
        ++lines;
        line_start = moved.empty() ? i : space + 1;
    }
    // The reported width is the larger of the last line and the widest finished one.
    return { std::max(x, widest), lines };
}

// The number of characters before the caret [offset] names in [text]: a count from 1, or
// a position in the same series; clamped to the text.
int64_t characters_before_caret(const Value& text, const Value& offset)
{
    // An integer counts from 1, so 1 and anything below it mean 0 characters before. A string of
    // the same series gives its distance from the text's start. Any other value gives 0.
    int64_t length = int64_t(chars_of(text).size());
    int64_t before = 0;
    if (offset.type == TypeId::Integer)
        before = offset.integer > 0 ? offset.integer - 1 : 0;
    else if (offset.type == TypeId::String && offset.series == text.series)
        before = int64_t(offset.index) - std::clamp(text.index, 0, text.series->length);
    return std::clamp<int64_t>(before, 0, length);
}

// A sum of advances with no tracking. The caret natives measure with this, so their widths can
// exceed text_width's for the same text.
int64_t plain_width(std::string_view text, const TextStyle& style)
{
    int64_t sum = 0;
    for (char c : text)
        sum += char_advance(uint8_t(c), style);
    return sum;
}

// A text that is not a string measures as empty: one line of width 0. The height is the line count
// times the line height of the style's size.
void native_size_text(Value& result, Args args)
{
    const Value& face = args[0];
    TextStyle style = face_text_style(face);
    Value text = face_text_string(face);
    std::string_view chars = text.type == TypeId::String ? chars_of(text) : std::string_view {};
    TextExtent extent = measure_extent(chars, style, face_text_layout(face));
    result = make_pair(extent.width, extent.lines * line_height_for_size(style.size));
}

// Line feeds are counted but wrapping is not. The x is the untracked width from the caret's line
// start to the caret, the y the feeds before it times the line height, both shifted by the text
// origin. A text that is not a string answers 0x0.
void native_caret_to_offset(Value& result, Args args)
{
    const Value& face = args[0];
    Value text = face_text_string(face);
    result = make_pair(0, 0);
    if (text.type != TypeId::String)
        return;
    TextStyle style = face_text_style(face);
    std::string_view before
        = chars_of(text).substr(0, size_t(characters_before_caret(text, args[1])));
    size_t last_feed = before.rfind('\n');
    int64_t lines = std::count(before.begin(), before.end(), '\n');
    std::string_view line
        = last_feed == std::string_view::npos ? before : before.substr(last_feed + 1);
    TextPoint origin = text_origin(face);
    result = make_pair(
        plain_width(line, style) + origin.x, lines * line_height_for_size(style.size) + origin.y);
}

void native_offset_to_caret(Value& result, Args args)
{
    const Value& face = args[0];
    const Value* text = field(face, "text");
    // The text field is answered as it is; only a string! has its index moved below.
    result = text ? *text : make_none();
    if (!text || text->type != TypeId::String)
        return;
    TextStyle style = face_text_style(face);
    TextPoint origin = text_origin(face);
    TextPoint offset = args[1].type == TypeId::Pair ? bounded_point(args[1]) : TextPoint {};
    std::string_view chars = chars_of(*text);
    int64_t line = std::max<int64_t>(0, offset.y - origin.y) / line_height_for_size(style.size);
    size_t at = 0;
    for (; line > 0 && at < chars.size(); ++at)
        if (chars[at] == '\n')
            --line;
    int64_t x = offset.x - origin.x;
    int64_t sum = 0;
    for (; at < chars.size() && chars[at] != '\n'; ++at) {
        int64_t advance = char_advance(uint8_t(chars[at]), style);
        // A character is passed while the point lies at or beyond its middle. With advances of 10
        // and x = 14, the first passes (0 + 5 <= 14) and the second stops (10 + 5 > 14), giving 1.
        if (sum + advance / 2 > x)
            break;
        sum += advance;
    }
    // The index moves from the clamped start of the text by the byte count found.
    result.index = std::clamp(text->index, 0, text->series->length) + int32_t(at);
}

// The line [line] names in [text]: a number from 0 (beyond the last line, the last), the
// line holding the position of a string of the same series, else the first.
int64_t line_number(const Value& text, const Value& line)
{
    if (line.type == TypeId::Integer)
        return std::max<int64_t>(line.integer, 0);
    if (line.type == TypeId::String && line.series == text.series) {
        std::string_view chars
            = chars_of(text).substr(0, size_t(characters_before_caret(text, line)));
        return std::count(chars.begin(), chars.end(), '\n');
    }
    return 0;
}

// The result stays none; the answer is written into the info object. When [line] is beyond the
// last line, the walk stops at the last line's start, and [number] is the index of the line
// actually reached, which sets the offset's y.
void native_textinfo(Value& result, Args args)
{
    result = make_none();
    const Value& face = args[0];
    const Value& info = args[1];
    Value text = face_text_string(face);
    if (info.type != TypeId::Object || text.type != TypeId::String)
        return;
    std::string_view chars = chars_of(text);
    int64_t wanted = line_number(text, args[2]);
    size_t start = 0;
    for (int64_t n = 0; n < wanted; ++n) {
        size_t feed = chars.find('\n', start);
        if (feed == std::string_view::npos)
            break;
        start = feed + 1;
    }
    int64_t number = std::count(chars.begin(), chars.begin() + int64_t(start), '\n');
    // The line ends at its line feed, or at the end of the text; num-chars leaves the feed out.
    size_t end = std::min(chars.find('\n', start), chars.size());
    TextStyle style = face_text_style(face);
    int64_t height = line_height_for_size(style.size);
    TextPoint origin = text_origin(face);
    Value line_start = text;
    line_start.index = std::clamp(text.index, 0, text.series->length) + int32_t(start);
    context_set(info.context, "start", line_start);
    context_set(info.context, "num-chars", make_integer(int64_t(end - start)));
    context_set(info.context, "offset", make_pair(origin.x, origin.y + number * height));
    // The size is the untracked width of the line by one line height.
    context_set(info.context, "size",
        make_pair(plain_width(chars.substr(start, end - start), style), height));
}

// clang-format off
const NativeRow rows[] = {
    { 95, "size-text", native_size_text, R"(
        "Returns the size in pixels that a face's text takes with the face's font and paragraph."
        face [object!]
    )" },
    { 321, "textinfo", native_textinfo, R"(
        "Fills an object with the start, length, offset and size of a line of a face's text."
        face [object!]
        line-info [object!] "The object to fill"
        line [integer! string!] "The line number, from 0"
    )" },
    { 322, "caret-to-offset", native_caret_to_offset, R"(
        "Returns the pixel offset of a caret position in a face's text."
        face [object!]
        offset [integer! string!] "The caret: a character count from 1, or the text at the caret"
    )" },
    { 323, "offset-to-caret", native_offset_to_caret, R"(
        "Returns a face's text at the caret position nearest a pixel offset."
        face [object!]
        offset [pair!]
    )" },
};
// clang-format on

} // namespace

// Exports the rows so the natives above can be registered by their numbers and specs.
extern const NativeRows text_metrics_natives = rows;

int face_font_size(const Value& face)
{
    Value font = sub_object(face, "font");
    const Value* size = field_of(font, "size", TypeId::Integer);
    return size && size->integer > 0 ? int(bounded(size->integer)) : 12;
}

bool face_font_fixed(const Value& face)
{
    Value font = sub_object(face, "font");
    const Value* name = field_of(font, "name", TypeId::String);
    if (!name)
        return false;
    std::string_view text = chars_of(*name);
    return contains_folded(text, "courier") || contains_folded(text, "fixed")
        || contains_folded(text, "mono");
}

bool face_font_bold(const Value& face)
{
    Value font = sub_object(face, "font");
    const Value* style = field(font, "style");
    if (!style)
        return false;
    // A block or paren is scanned from its index (taken as 0 when negative), and any cell naming
    // bold is enough.
    if (style->type == TypeId::Block || style->type == TypeId::Paren) {
        const Series* series = style->series;
        for (int32_t i = std::max(style->index, 0); i < series->length; ++i)
            if (names_bold(series->cells[i]))
                return true;
        return false;
    }
    return names_bold(*style);
}

TextStyle face_text_style(const Value& face)
{
    return { face_font_size(face), face_font_fixed(face), face_font_bold(face) };
}

TextPoint text_origin(const Value& face)
{
    TextPoint para = pair_field(sub_object(face, "para"), "origin");
    TextPoint font = pair_field(sub_object(face, "font"), "offset");
    return { para.x + font.x, para.y + font.y };
}

// A fixed font gives every byte 7/12 of the size, rounded: size 12 gives 90 / 12 = 7. A size of 0
// or less gives printable bytes the size-8 entry divided by 8, and other bytes 0. Sizes up to 8
// scale the size-8 row by size/8, 9 to 47 read their own row, and 48 and up scale the size-48 row,
// so 96 gives twice its entry.
int64_t char_advance(uint8_t character, int size, bool fixed, bool bold)
{
    if (fixed)
        return (7 * int64_t(size) + 6) / 12;
    if (size <= 0) {
        if (character < 32 || character > 126)
            return 0;
        return table_entry(character, TEXT_METRICS_SIZE_MIN, bold) / 8;
    }
    if (size <= TEXT_METRICS_SIZE_MIN)
        return size * table_entry(character, TEXT_METRICS_SIZE_MIN, bold) / 8;
    if (size < TEXT_METRICS_SIZE_MAX)
        return table_entry(character, size, bold);
    return int64_t(size) * table_entry(character, TEXT_METRICS_SIZE_MAX, bold) / 48;
}

// Sizes below 1 give 1, and 1 to 7 give 9/8 of the size, rounded down (4 gives 4). Beyond 48 the
// last entry, 53, scales as 53/48 of the size: 96 gives 106.
int64_t line_height_for_size(int size)
{
    if (size < 1)
        return 1;
    if (size < TEXT_METRICS_SIZE_MIN)
        return (9 * int64_t(size)) / 8;
    if (size <= TEXT_METRICS_SIZE_MAX)
        return LINE_HEIGHTS[size - TEXT_METRICS_SIZE_MIN];
    return (53 * int64_t(size)) / 48;
}

// Non-bold text always has -2.
int text_tracking(const TextStyle& style)
{
    return style.bold ? bold_tracking(style.size) : -2;
}

// Three characters of advance 7 with tracking -2 give 7 + 5 + 5 = 17; a character whose advance
// plus tracking is negative adds 0.
int64_t text_width(const TextStyle& style, std::string_view text)
{
    if (text.empty())
        return 0;
    int tracking = text_tracking(style);
    int64_t width = char_advance(uint8_t(text[0]), style);
    for (size_t i = 1; i < text.size(); ++i)
        width += std::max<int64_t>(0, char_advance(uint8_t(text[i]), style) + tracking);
    return width;
}

int64_t text_width(const Value& face, std::string_view text)
{
    return text_width(face_text_style(face), text);
}

} // namespace kelpo
