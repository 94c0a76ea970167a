// The editing model of fields and areas: character and word boundaries, the edits, and
// the wrapping of areas, with no control around them.

#include "view/text_editing.h"
#include "view/text_layout.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

using namespace kelpo;

namespace {

// Lists every character boundary: 0 first, then each position next_char reports, until the end of
// the text is reached, so the last entry is the text's size.
std::vector<size_t> boundaries_forward(const std::string& text)
{
    std::vector<size_t> result { 0 };
    for (size_t at = 0; at < text.size();)
        result.push_back(at = next_char(text, at));
    return result;
}

// Walks back from the end with previous_char and inserts each boundary at the front, so the list
// comes out ascending and compares entry for entry with boundaries_forward.
std::vector<size_t> boundaries_backward(const std::string& text)
{
    std::vector<size_t> result { text.size() };
    for (size_t at = text.size(); at > 0;)
        result.insert(result.begin(), at = previous_char(text, at));
    return result;
}

} // namespace

// Each case is checked in both directions, so a byte that forms no whole sequence must be a
// character of its own whichever way it is reached; in the first case the two-byte é covers bytes
// 1 and 2, leaving no boundary at 2.
TEST(TextBoundaries, WholeUtf8SequencesAndStrayBytesAreCharacters)
{
    struct Case {
        const char* text;
        std::vector<size_t> boundaries;
    } cases[] = {
        { "a\xC3\xA9"
          "b",
            { 0, 1, 3, 4 } }, // é
        { "\xE2\x82\xAC!", { 0, 3, 4 } }, // €
        { "\xF0\x9F\x98\x80x", { 0, 4, 5 } }, // an emoji
        { "a\xE9"
          "b",
            { 0, 1, 2, 3 } }, // Latin-1 é, no sequence
        { "\xE2\x82", { 0, 1, 2 } }, // a sequence cut short
        { "\xC0\xAF", { 0, 1, 2 } }, // overlong
        { "\xED\xA0\x80", { 0, 1, 2, 3 } }, // a surrogate
        { "\xF0\xE2\x82\xAC", { 0, 1, 4 } }, // a stray lead before a whole sequence
        { "\xC3\xA9\xA9", { 0, 2, 3 } }, // a stray continuation after one
    };
    for (const Case& c : cases) {
        EXPECT_EQ(boundaries_forward(c.text), c.boundaries) << c.text;
        EXPECT_EQ(boundaries_backward(c.text), c.boundaries) << c.text;
    }
}

// The fixed seed makes the 2000 texts the same on every run, each of 0 to 11 bytes drawn from
// ASCII and high bytes, and snap_to_char is checked at every position, the end included.
TEST(TextBoundaries, BackwardAgreesWithForwardOnAnyBytes)
{
    std::mt19937 random(7);
    const unsigned char pool[]
        = { 'a', ' ', 0x80, 0x9F, 0xA9, 0xBF, 0xC3, 0xE2, 0xED, 0xF0, 0xF4, 0xFF };
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        for (int i = int(random() % 12); i > 0; --i)
            text += char(pool[random() % sizeof pool]);
        std::vector<size_t> forward = boundaries_forward(text);
        ASSERT_EQ(boundaries_backward(text), forward);
        for (size_t at = 0; at <= text.size(); ++at) {
            size_t snapped = snap_to_char(text, at);
            // upper_bound finds the first boundary past at, so the one before it is the greatest
            // boundary not above at: with boundaries 0, 1, 3, 4 and at 2 it lands on 3 and the
            // snap must give 1. forward always begins with 0, so found is never its first entry.
            auto found = std::upper_bound(forward.begin(), forward.end(), at);
            ASSERT_EQ(snapped, *(found - 1));
        }
    }
}

// In the text, "one " spans 0 to 4, "two" 4 to 7, the comma 7, two spaces 8 and 9, "three" 10 to
// 15, the line feed 15 and "four" 16 to 20; next_word takes a word with the spaces after it.
TEST(TextBoundaries, WordsForControlArrowsAndDoubleClicks)
{
    std::string text = "one two,  three\nfour";
    EXPECT_EQ(next_word(text, 0), 4u);
    EXPECT_EQ(next_word(text, 4), 7u); // "two" then the comma is a run of its own
    EXPECT_EQ(next_word(text, 7), 10u);
    EXPECT_EQ(next_word(text, 10), 15u);
    EXPECT_EQ(next_word(text, 15), 16u); // over the line feed alone
    EXPECT_EQ(previous_word(text, 10), 7u);
    EXPECT_EQ(previous_word(text, 7), 4u);
    EXPECT_EQ(previous_word(text, 16), 15u);
    EXPECT_EQ(previous_word(text, 2), 0u);
    struct Case {
        size_t at, from, to;
    } clicks[]
        = { { 5, 4, 7 }, { 4, 4, 7 }, { 7, 7, 8 }, { 8, 8, 10 }, { 15, 10, 15 }, { 20, 16, 20 } };
    for (const Case& c : clicks) {
        TextRange word = word_at(text, c.at);
        EXPECT_EQ(word.from, c.from) << c.at;
        EXPECT_EQ(word.to, c.to) << c.at;
    }
    // The two-byte é counts as a word character, so the word under byte 2 runs to byte 5, past the
    // whole sequence.
    TextRange accented = word_at("caf\xC3\xA9 au lait", 2);
    EXPECT_EQ(accented.to, 5u);
}

TEST(TextEditingModel, TypedAndPastedTextIsFilteredByKind)
{
    struct Case {
        LineFeeds line_feeds;
        const char* input;
        const char* text;
    } cases[] = {
        { LineFeeds::Drop, "one\ntwo\r\nthree\rfour", "onetwothreefour" },
        { LineFeeds::Keep, "one\ntwo\r\nthree\rfour", "one\ntwo\nthree\nfour" },
        { LineFeeds::Keep,
            "a\tb\x01\x1B\x7F"
            "c",
            "a\tbc" },
    };
    // Drop removes line feeds and carriage returns; Keep turns a CR LF pair or a lone CR into one
    // line feed; control bytes such as escape and delete go while the tab stays.
    for (const Case& c : cases) {
        TextEditing editing(c.line_feeds);
        EXPECT_TRUE(editing.replace_selection(c.input));
        EXPECT_EQ(editing.text(), c.text);
        EXPECT_EQ(editing.caret(), editing.text().size());
    }
    TextEditing editing(LineFeeds::Drop);
    // Input that filters down to nothing is no edit: false is returned and the version stays at 0.
    EXPECT_FALSE(editing.replace_selection("\x1B"));
    EXPECT_EQ(editing.version(), 0u);
}

TEST(TextEditingModel, SetTextKeepsEverythingAndTheCaretInside)
{
    TextEditing editing(LineFeeds::Drop);
    editing.set_text("first\nsecond");
    EXPECT_EQ(editing.text(), "first\nsecond"); // a script's text is never filtered
    // Anchor 3 and caret 12; the shorter text set next clamps the caret to its size, 5.
    editing.select(3, 12);
    editing.set_text("ab\xE2\x82\xAC");
    EXPECT_EQ(editing.anchor(), 2u); // inside the euro sign: back to its start
    EXPECT_EQ(editing.caret(), 5u);
    editing.set_text("");
    EXPECT_EQ(editing.caret(), 0u);
    EXPECT_EQ(editing.anchor(), 0u);
}

TEST(TextEditingModel, DeletionsTakeTheSelectionOrOneUnit)
{
    TextEditing editing(LineFeeds::Keep);
    editing.set_text("hello big world");
    // Caret 10 is the start of "world", so a word deleted backward takes "big " with its space,
    // bytes 6 to 10.
    editing.move_caret(10, Extend::No);
    EXPECT_TRUE(editing.delete_backward(TextUnit::Word));
    EXPECT_EQ(editing.text(), "hello world");
    editing.move_caret(5, Extend::No);
    EXPECT_TRUE(editing.delete_forward(TextUnit::Char));
    EXPECT_EQ(editing.text(), "helloworld");
    editing.select(2, 7);
    EXPECT_EQ(editing.selected_text(), "llowo");
    // With a selection, a delete removes just the selection whatever unit is asked for: "llowo"
    // goes, not a word.
    EXPECT_TRUE(editing.delete_forward(TextUnit::Word));
    EXPECT_EQ(editing.text(), "herld");
    editing.move_caret(0, Extend::No);
    // With nothing to delete, at the start going back or at the end going forward, false is
    // returned.
    EXPECT_FALSE(editing.delete_backward(TextUnit::Char));
    editing.move_caret(5, Extend::No);
    EXPECT_FALSE(editing.delete_forward(TextUnit::Char));
}

// A lone lead byte, "x" and a lone continuation byte: removing "x" joins the other two into one
// character, so position 1 is no boundary and the caret moves back to 0.
TEST(TextEditingModel, JoiningStrayBytesKeepsTheCaretOnABoundary)
{
    TextEditing editing(LineFeeds::Keep);
    editing.set_text("\xC3x\xA9");
    editing.select(1, 2);
    editing.delete_forward(TextUnit::Char);
    EXPECT_EQ(editing.text(), "\xC3\xA9");
    EXPECT_EQ(editing.caret(), 0u);
}

TEST(TextEditingModel, ALongTextIsKeptWholeThroughEdits)
{
    TextEditing editing(LineFeeds::Keep);
    std::string expected;
    for (int i = 0; i < 20000; ++i)
        expected += char('a' + i % 26);
    editing.set_text(expected);
    for (int i = 0; i < 1000; ++i) {
        // Positions go up to 16983, always inside the growing text; each round adds one "Z" net,
        // so 1000 rounds give 21000 bytes.
        size_t at = size_t(i * 17 % 20000);
        editing.move_caret(at, Extend::No);
        // A three-byte character typed and taken back leaves nothing behind.
        editing.replace_selection("\xE2\x82\xAC");
        // Deleting one Char back must take the whole three-byte sequence just typed, or the text
        // drifts from expected.
        editing.delete_backward(TextUnit::Char);
        editing.replace_selection("Z");
        expected.insert(expected.begin() + std::ptrdiff_t(at), 'Z');
    }
    EXPECT_EQ(editing.text().size(), 21000u);
    EXPECT_EQ(editing.text(), expected);
}

TEST(TextWrapping, LinesFitBreakAfterSpacesAndSplitLongWords)
{
    TextMeasure measure;
    measure.set_font(FaceFont {});
    std::string text = "The quick brown fox jumps over the lazy dog\n\nsupercalifragilistic "
                       "expialidocious words here";
    // The width is exactly that of "The quick brown", so the first line breaks after "brown" with
    // its space hanging past the width; that is why spaces are trimmed before measuring.
    int width = measure.width("The quick brown");
    std::vector<TextLine> lines = wrap_text(text, width, measure);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(text.substr(lines[0].start, lines[0].end - lines[0].start), "The quick brown ");
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string line = text.substr(lines[i].start, lines[i].end - lines[i].start);
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        EXPECT_LE(measure.width(line), width) << line;
        if (i + 1 < lines.size()) {
            // A wrapped line ends where the next begins; a line ended by a line feed leaves that
            // byte out, so the next starts one later.
            EXPECT_EQ(lines[i + 1].start, lines[i].wrapped ? lines[i].end : lines[i].end + 1);
        }
    }
    EXPECT_EQ(lines.back().end, text.size());
    // The empty paragraph is a line of its own.
    size_t blank = line_of(lines, text.find("\n\n") + 1, false);
    EXPECT_EQ(lines[blank].start, lines[blank].end);
    EXPECT_FALSE(lines[blank].wrapped);

    std::string word(300, 'w');
    // One 300-byte word wider than the area is cut into pieces, each non-empty and within the
    // width.
    std::vector<TextLine> pieces = wrap_text(word, width, measure);
    ASSERT_GT(pieces.size(), 1u);
    for (const TextLine& piece : pieces) {
        EXPECT_GT(piece.end, piece.start);
        EXPECT_LE(measure.width(word.substr(piece.start, piece.end - piece.start)), width);
    }
    // Narrower than one character: one character a line, never none.
    EXPECT_EQ(wrap_text("\xE2\x82\xAC\xE2\x82\xAC", 1, measure).size(), 2u);
}

TEST(TextWrapping, APositionAtAWrapBelongsToTheNextLineUnlessAskedOtherwise)
{
    // The first line wraps at 4, so 4 is both its end and the second line's start; the second ends
    // at 8 before a line feed, so the third begins at 9.
    std::vector<TextLine> lines = { { 0, 4, true }, { 4, 8, false }, { 9, 12, false } };
    EXPECT_EQ(line_of(lines, 4, false), 1u);
    EXPECT_EQ(line_of(lines, 4, true), 0u);
    EXPECT_EQ(line_of(lines, 9, true), 2u); // after a line feed there is no wrap
    EXPECT_EQ(line_of(lines, 8, false), 1u);
    EXPECT_EQ(line_of(lines, 12, false), 2u);
}

TEST(TextWrapping, ThePositionUnderAPointPassesCharactersFromTheirMiddle)
{
    TextMeasure measure;
    measure.set_font(FaceFont {});
    std::string line = "ab\xE2\x82\xAC"
                       "cd";
    int before_euro = measure.width("ab");
    int after_euro = measure.width("ab\xE2\x82\xAC");
    // middle is the x halfway across the euro sign: a point left of it falls before the sign, at
    // 2, and from it on after it, at 5.
    int middle = before_euro + (after_euro - before_euro) / 2;
    EXPECT_EQ(measure.position_at(line, -5), 0u);
    EXPECT_EQ(measure.position_at(line, before_euro), 2u);
    EXPECT_EQ(measure.position_at(line, middle - 1), 2u);
    EXPECT_EQ(measure.position_at(line, middle), 5u);
    EXPECT_EQ(measure.position_at(line, 10000), line.size());
}

TEST(TextWrapping, TabsStandToTheNextTabStop)
{
    TextMeasure measure;
    measure.set_font(FaceFont {});
    int b = measure.width("b");
    EXPECT_EQ(measure.width("a\tb"), TEXT_TAB_STOP + b);
    EXPECT_EQ(measure.width("\t\t"), 2 * TEXT_TAB_STOP);
    EXPECT_EQ(measure.advance(TEXT_TAB_STOP - 1, "\t"), TEXT_TAB_STOP);
    // A pen already on a stop moves on to the next stop.
    EXPECT_EQ(measure.advance(TEXT_TAB_STOP, "\t"), 2 * TEXT_TAB_STOP);
    // The tab is one character: a point inside its stretch lands before or after it.
    EXPECT_EQ(measure.position_at("a\tb", TEXT_TAB_STOP - 2), 2u);
    EXPECT_EQ(measure.position_at("a\tb", measure.width("a") + 2), 1u);
    // A line of tabs wraps where the stops pass the width.
    std::vector<TextLine> lines = wrap_text("x\tx\tx\tx", 2 * TEXT_TAB_STOP - 1, measure);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].start, 4u);
}
