// Frozen values: what the build freezes from scanned text thaws back to the same values,
// new-line flags and positions included, and values no scan makes are refused.

#include "core/context.h"
#include "core/series.h"
#include "text/frozen_values.h"
#include "text/mold.h"
#include "text/scanner.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace kelpo;

namespace {

std::string molded_all(const Value& value)
{
    return form_to_text(value, MoldMode::Mold, MoldForms::Construction);
}

TEST(FrozenValues, ScannedTextThawsToTheSameValues)
{
    // The texts cover words of every kind, scalars, strings and other series, nested blocks with
    // line breaks, a function body, and an empty text, which must round-trip as well.
    const char* texts[] = {
        "a b: :c 'd /e f/g h/i: :j/k 'l/m",
        "1 -2 3.5 1e300 $4.25 #\"x\" 1.2.3.4 10x-20 12:30:45.5 1-Jan-2000/10:00+2:00",
        "\"text\" {multi\nline} #{00FF10} %file http://x.y/z me@x.y #issue <tag a=1>",
        "[nested [deeper (paren 1 + 2)]\n] #[none] #[true] #[datatype! integer!]",
        "f: func [a /b c] [\n    either a [b] [c]\n]\n",
        "",
    };
    for (const char* text : texts) {
        Value scanned = scan_text(text);
        Value thawed = thaw_value(freeze_value(scanned));
        // Comparing molded text also compares where lines break, so a lost new-line flag shows up
        // as a mismatch.
        EXPECT_EQ(molded_all(thawed), molded_all(scanned)) << text;
    }
}

TEST(FrozenValues, PositionsAndWordsSurvive)
{
    Value block = scan_text("[x y z] \"abc\"");
    Value inner = block.series->cells[0];
    // Moving the block's index to 2 checks that a series position is frozen along with its
    // contents.
    inner.index = 2;
    Value thawed = thaw_value(freeze_value(inner));
    EXPECT_EQ(thawed.index, 2);
    ASSERT_EQ(thawed.series->length, 3);
    EXPECT_EQ(
        thawed.series->cells[1].word.symbol, block.series->cells[0].series->cells[1].word.symbol);
    // The thawed word keeps its symbol but comes back with no binding.
    EXPECT_EQ(thawed.series->cells[1].word.binding, nullptr);
}

TEST(FrozenValues, ValuesNoScanMakesAreRefused)
{
    // An object made at run time is not a value any scan yields, so freezing it throws
    // invalid_argument.
    EXPECT_THROW(freeze_value(make_object(context_new(nullptr))), std::invalid_argument);
}

} // namespace
