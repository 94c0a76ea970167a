// view/text_layout.cpp: text laid out in lines.
//
// Wrapping walks the text once, word by word, adding up widths of words and space runs
// measured alone, so a change anywhere in a long area is laid out again in time linear
// in its length with the widths mostly remembered. Lines are drawn and caret positions
// measured as whole strings, so kerning inside a line shows exactly as the font gives it;
// only the decision where to wrap may differ from it by a pixel.

#include "view/text_layout.h"

#include "view/text_editing.h"

#include <algorithm>

namespace kelpo {

namespace {

// Texts longer than this are measured each time rather than remembered.
constexpr size_t REMEMBERED_LENGTH_MAX = 64;
// The remembered widths are dropped when they grow past this many.
constexpr size_t REMEMBERED_COUNT_MAX = 20000;

bool same_font(const FaceFont& a, const FaceFont& b)
{
    return a.name == b.name && a.size == b.size && a.bold == b.bold && a.italic == b.italic
        && a.underline == b.underline;
}

bool is_blank(char c)
{
    return c == ' ' || c == '\t';
}

// The boundaries of [text] from 0, at most [count] characters in.
std::vector<size_t> boundaries(std::string_view text, size_t count)
{
    std::vector<size_t> result { 0 };
    for (size_t at = 0; at < text.size() && result.size() <= count;) {
        at = next_char(text, at);
        result.push_back(at);
    }
    return result;
}

// Lays out the paragraph [from, to) (no line feed inside) into [lines].
void wrap_paragraph(std::string_view text, size_t from, size_t to, int width, TextMeasure& measure,
    std::vector<TextLine>& lines)
{
    size_t start = from;
    int x = 0;
    size_t at = from;
    while (at < to) {
        size_t run_end = at;
        if (is_blank(text[at])) {
            while (run_end < to && is_blank(text[run_end]))
                ++run_end;
            x = measure.advance(x, text.substr(at, run_end - at)); // may hang past the edge
            at = run_end;
            continue;
        }
        while (run_end < to && !is_blank(text[run_end]))
            ++run_end;
        std::string_view word = text.substr(at, run_end - at);
        bool line_start = at == start;
        int fitted = 0;
        size_t fits = measure.fit(word, width - x, line_start, fitted);
        if (fits == word.size()) {
            x += fitted;
            at = run_end;
            continue;
        }
        size_t break_at = line_start ? at + fits : at;
        lines.push_back({ start, break_at, true });
        start = at = break_at;
        x = 0;
    }
    lines.push_back({ start, to, false });
}

} // namespace

bool TextMeasure::set_font(const FaceFont& font)
{
    if (m_has_font && same_font(font, m_font))
        return false;
    m_font = font;
    m_has_font = true;
    m_widths.clear();
    return true;
}

int TextMeasure::advance(int x, std::string_view text)
{
    size_t from = 0;
    for (size_t tab = text.find('\t'); tab != std::string_view::npos; tab = text.find('\t', from)) {
        x += plain_width(text.substr(from, tab - from));
        x = (std::max(x, 0) / TEXT_TAB_STOP + 1) * TEXT_TAB_STOP;
        from = tab + 1;
    }
    return x + plain_width(text.substr(from));
}

int TextMeasure::plain_width(std::string_view text)
{
    if (text.size() > REMEMBERED_LENGTH_MAX)
        return measure_text(m_font, text);
    std::string key(text);
    auto found = m_widths.find(key);
    if (found != m_widths.end())
        return found->second;
    if (m_widths.size() >= REMEMBERED_COUNT_MAX)
        m_widths.clear();
    int result = measure_text(m_font, text);
    m_widths.emplace(std::move(key), result);
    return result;
}

size_t TextMeasure::fit(std::string_view text, int room, bool at_least_one, int& fitted)
{
    fitted = 0;
    if (text.empty())
        return 0;
    if (text.size() <= REMEMBERED_LENGTH_MAX) {
        int whole = width(text);
        if (whole <= room) {
            fitted = whole;
            return text.size();
        }
    }
    // No character is narrower than a pixel but for rare marks, so no more than room + 1
    // characters need trying however long the word is.
    std::vector<size_t> ends = boundaries(text, size_t(std::max(room, 0)) + 1);
    size_t low = 0, high = ends.size() - 1; // ends[low] fits; ends past high do not
    if (ends.back() == text.size() && text.size() > REMEMBERED_LENGTH_MAX) {
        int whole = width(text);
        if (whole <= room) {
            fitted = whole;
            return text.size();
        }
    }
    while (low < high) {
        size_t middle = (low + high + 1) / 2;
        int middle_width = width(text.substr(0, ends[middle]));
        if (middle_width <= room) {
            low = middle;
            fitted = middle_width;
        } else {
            high = middle - 1;
        }
    }
    if (low == 0 && at_least_one) {
        fitted = width(text.substr(0, ends[1]));
        return ends[1];
    }
    return ends[low];
}

size_t TextMeasure::position_at(std::string_view line, int x)
{
    if (x <= 0 || line.empty())
        return 0;
    std::vector<size_t> ends = boundaries(line, line.size());
    // The last boundary at or left of x, then the character after it passed or not.
    size_t low = 0, high = ends.size() - 1;
    while (low < high) {
        size_t middle = (low + high + 1) / 2;
        if (width(line.substr(0, ends[middle])) <= x)
            low = middle;
        else
            high = middle - 1;
    }
    if (low + 1 >= ends.size())
        return ends[low];
    int before = width(line.substr(0, ends[low]));
    int after = width(line.substr(0, ends[low + 1]));
    return x - before >= (after - before) / 2 ? ends[low + 1] : ends[low];
}

std::vector<TextLine> wrap_text(std::string_view text, int width, TextMeasure& measure)
{
    std::vector<TextLine> lines;
    size_t from = 0;
    while (true) {
        size_t feed = text.find('\n', from);
        size_t to = feed == std::string_view::npos ? text.size() : feed;
        wrap_paragraph(text, from, to, std::max(width, 1), measure, lines);
        if (feed == std::string_view::npos)
            break;
        from = feed + 1;
    }
    return lines;
}

size_t line_of(const std::vector<TextLine>& lines, size_t position, bool at_wrapped_end)
{
    auto after = std::upper_bound(lines.begin(), lines.end(), position,
        [](size_t value, const TextLine& line) { return value < line.start; });
    size_t index = after == lines.begin() ? 0 : size_t(after - lines.begin()) - 1;
    if (at_wrapped_end && index > 0 && lines[index].start == position && lines[index - 1].wrapped)
        --index;
    return index;
}

} // namespace kelpo
