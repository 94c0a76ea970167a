// view/text_editing.cpp: the editing model of fields and areas.
//
// The text is one std::string however long it grows; an edit is one splice, so a key
// costs a copy of the bytes after the caret at most, never work per character typed so
// far. Boundaries are found from the position outwards, never by decoding from the start:
// a lead byte is never part of another character, so the valid sequence that ends at a
// position, when there is one, starts at most three bytes back.

#include "view/text_editing.h"

#include <algorithm>

namespace kelpo {

namespace {

bool is_continuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence that starts at [at], or 0 when none does.
size_t valid_sequence_length(std::string_view text, size_t at)
{
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (at + length > text.size())
        return 0;
    if (byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (size_t i = 2; i < length; ++i)
        if (!is_continuation(byte(at + i)))
            return 0;
    return length;
}

enum class CharClass { Word, Space, Punctuation, LineFeed };

CharClass char_class(std::string_view text, size_t at)
{
    unsigned char byte = static_cast<unsigned char>(text[at]);
    if (byte == '\n')
        return CharClass::LineFeed;
    if (byte == ' ' || byte == '\t' || byte == '\r')
        return CharClass::Space;
    // Letters of other scripts are words too; their punctuation is rare enough to join them.
    if (byte >= 0x80 || byte == '_' || (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z')
        || (byte >= 'A' && byte <= 'Z'))
        return CharClass::Word;
    return CharClass::Punctuation;
}

// Past the run of characters of [kind] starting at [at].
size_t skip_forward(std::string_view text, size_t at, CharClass kind)
{
    while (at < text.size() && char_class(text, at) == kind)
        at = next_char(text, at);
    return at;
}

// Back to the start of the run of characters of [kind] ending at [at].
size_t skip_backward(std::string_view text, size_t at, CharClass kind)
{
    while (at > 0) {
        size_t before = previous_char(text, at);
        if (char_class(text, before) != kind)
            break;
        at = before;
    }
    return at;
}

// [input] as the text takes it: CR LF and lone CR become LF (or nothing), control
// characters other than tab and line feed are dropped.
std::string filtered_input(std::string_view input, LineFeeds line_feeds)
{
    std::string out;
    out.reserve(input.size());
    for (size_t i = 0; i < input.size(); ++i) {
        unsigned char byte = static_cast<unsigned char>(input[i]);
        if (byte == '\r' || byte == '\n') {
            if (byte == '\r' && i + 1 < input.size() && input[i + 1] == '\n')
                ++i;
            if (line_feeds == LineFeeds::Keep)
                out += '\n';
            continue;
        }
        if ((byte < 0x20 && byte != '\t') || byte == 0x7F)
            continue;
        out += char(byte);
    }
    return out;
}

} // namespace

size_t utf8_char_length(std::string_view text, size_t at)
{
    size_t length = valid_sequence_length(text, at);
    return length ? length : 1;
}

size_t next_char(std::string_view text, size_t at)
{
    if (at >= text.size())
        return text.size();
    return at + utf8_char_length(text, at);
}

size_t previous_char(std::string_view text, size_t at)
{
    at = std::min(at, text.size());
    if (at == 0)
        return 0;
    for (size_t back = 2; back <= 4 && back <= at; ++back) {
        size_t start = at - back;
        if (is_continuation(static_cast<unsigned char>(text[start])))
            continue;
        if (valid_sequence_length(text, start) == back)
            return start;
        break;
    }
    return at - 1;
}

size_t snap_to_char(std::string_view text, size_t at)
{
    if (at >= text.size())
        return text.size();
    // Inside a valid sequence the position belongs to the character that starts before it.
    for (size_t back = 1; back <= 3 && back <= at; ++back) {
        size_t start = at - back;
        if (is_continuation(static_cast<unsigned char>(text[start])))
            continue;
        if (valid_sequence_length(text, start) > back)
            return start;
        break;
    }
    return at;
}

size_t next_word(std::string_view text, size_t at)
{
    if (at >= text.size())
        return text.size();
    CharClass kind = char_class(text, at);
    if (kind == CharClass::LineFeed)
        return next_char(text, at);
    if (kind != CharClass::Space)
        at = skip_forward(text, at, kind);
    return skip_forward(text, at, CharClass::Space);
}

size_t previous_word(std::string_view text, size_t at)
{
    at = skip_backward(text, std::min(at, text.size()), CharClass::Space);
    if (at == 0)
        return 0;
    size_t before = previous_char(text, at);
    CharClass kind = char_class(text, before);
    if (kind == CharClass::LineFeed)
        return before;
    return skip_backward(text, at, kind);
}

TextRange word_at(std::string_view text, size_t at)
{
    at = snap_to_char(text, at);
    if (at >= text.size() || char_class(text, at) == CharClass::LineFeed) {
        if (at == 0 || char_class(text, previous_char(text, at)) == CharClass::LineFeed)
            return { at, at };
        at = previous_char(text, at);
    }
    CharClass kind = char_class(text, at);
    return { skip_backward(text, at, kind), skip_forward(text, at, kind) };
}

TextEditing::TextEditing(LineFeeds line_feeds)
    : m_line_feeds(line_feeds)
{
}

void TextEditing::set_text(std::string text)
{
    m_text = std::move(text);
    m_caret = snap_to_char(m_text, m_caret);
    m_anchor = snap_to_char(m_text, m_anchor);
    ++m_version;
}

TextRange TextEditing::selection() const
{
    return { std::min(m_caret, m_anchor), std::max(m_caret, m_anchor) };
}

std::string TextEditing::selected_text() const
{
    TextRange range = selection();
    return m_text.substr(range.from, range.to - range.from);
}

void TextEditing::move_caret(size_t to, Extend extend)
{
    m_caret = snap_to_char(m_text, to);
    if (extend == Extend::No)
        m_anchor = m_caret;
}

void TextEditing::select(size_t from, size_t to)
{
    m_anchor = snap_to_char(m_text, from);
    m_caret = snap_to_char(m_text, to);
}

void TextEditing::select_all()
{
    select(0, m_text.size());
}

void TextEditing::erase(TextRange range)
{
    m_text.erase(range.from, range.to - range.from);
    // Stray bytes on either side may have joined into one character.
    m_caret = m_anchor = snap_to_char(m_text, range.from);
    ++m_version;
}

bool TextEditing::replace_selection(std::string_view input)
{
    std::string inserted = filtered_input(input, m_line_feeds);
    // Nothing to put in (a stray control character, an empty clipboard) keeps the selection.
    if (inserted.empty())
        return false;
    TextRange range = selection();
    m_text.replace(range.from, range.to - range.from, inserted);
    m_caret = m_anchor = snap_to_char(m_text, range.from + inserted.size());
    ++m_version;
    return true;
}

bool TextEditing::delete_backward(TextUnit unit)
{
    if (has_selection()) {
        erase(selection());
        return true;
    }
    if (m_caret == 0)
        return false;
    size_t from
        = unit == TextUnit::Word ? previous_word(m_text, m_caret) : previous_char(m_text, m_caret);
    erase({ from, m_caret });
    return true;
}

bool TextEditing::delete_forward(TextUnit unit)
{
    if (has_selection()) {
        erase(selection());
        return true;
    }
    if (m_caret >= m_text.size())
        return false;
    size_t to = unit == TextUnit::Word ? next_word(m_text, m_caret) : next_char(m_text, m_caret);
    erase({ m_caret, to });
    return true;
}

} // namespace kelpo
