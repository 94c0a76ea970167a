// Symbols and contexts: interning, case folding, newest-wins lookup, the hash index,
// the two assignment rules and binding.

#include "core/common_words.h"
#include "core/context.h"
#include "core/series.h"
#include "core/state.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

using namespace kelpo;

namespace {

// A fresh global and current context for each test.
class ContextTest : public ::testing::Test {
protected:
    // Each test starts from state_reset, and one context with no parent serves as both global and
    // current context, so unbound words resolve and assign there.
    void SetUp() override
    {
        state_reset();
        global_context = context_new(nullptr);
        current_context = global_context;
    }
};

// "prefix" followed by [n], built without std::string concatenation (which trips a
// false -Wrestrict in g++ 12).
std::string numbered(const char* prefix, int n)
{
    char text[32];
    std::snprintf(text, sizeof text, "%s%d", prefix, n);
    return text;
}

// Builds a block at index 0 by appending the cells in order.
Value block_of(std::initializer_list<Value> cells)
{
    Value block = make_block();
    for (const Value& cell : cells)
        series_append_cell(block.series, cell);
    return block;
}

} // namespace

// Interning the same text returns the same record. A different letter case gives a separate record
// whose folded link points at the lower-case one, and a lower-case record folds to itself.
TEST(Symbol, InterningIsExactAndKnowsTheFoldedTwin)
{
    Symbol* lower = intern_symbol("append");
    EXPECT_EQ(intern_symbol("append"), lower);
    Symbol* upper = intern_symbol("APPEND");
    EXPECT_NE(upper, lower);
    EXPECT_EQ(upper->folded, lower);
    EXPECT_EQ(lower->folded, lower);
    EXPECT_TRUE(symbol_same_name(upper, intern_symbol("Append")));
    // Only ASCII letters fold.
    EXPECT_NE(intern_symbol("\xC9t\xE9")->folded, intern_symbol("\xE9t\xE9"));
    // The view gives back the exact text, punctuation included.
    EXPECT_EQ(intern_symbol("set-word!")->view(), "set-word!");
}

// The common words are constant records the table holds from the start: interning their
// names finds them, in any letter case, and later symbols are numbered after them.
TEST(Symbol, CommonWordsAreTheInternedSymbols)
{
    for (Symbol& word : common_word_symbols) {
        EXPECT_EQ(intern_symbol(word.view()), &word) << word.view();
        EXPECT_EQ(word.folded, &word) << word.view();
    }
    EXPECT_EQ(intern_symbol("SELF")->folded, words::self);
    EXPECT_EQ(intern_symbol("__port"), words::port_flag);
    // Port field words are numbered from 0 to PORT_FIELD_COUNT - 1, "scheme" first and "awake"
    // last.
    EXPECT_EQ(port_field_word(0)->view(), "scheme");
    EXPECT_EQ(port_field_word(PORT_FIELD_COUNT - 1)->view(), "awake");
    EXPECT_GE(intern_symbol("no-common-word")->id, COMMON_WORD_COUNT);
}

// 5000 new symbols force the table to grow, and interning each name again afterwards must still
// find the record made first.
TEST(Symbol, TableGrowsKeepingEverySymbol)
{
    std::vector<Symbol*> made;
    for (int i = 0; i < 5000; ++i)
        made.push_back(intern_symbol(numbered("grow-", i)));
    for (int i = 0; i < 5000; ++i)
        EXPECT_EQ(intern_symbol(numbered("grow-", i)), made[size_t(i)]);
}

// A new context holds 16 slots, and the 17th append doubles that to 32 without losing any earlier
// value.
TEST_F(ContextTest, GrowsFrom16KeepingSlots)
{
    Context* c = context_new(nullptr);
    EXPECT_EQ(c->capacity, 16);
    for (int i = 0; i < 17; ++i)
        context_append(c, numbered("w", i), make_integer(i));
    EXPECT_EQ(c->capacity, 32);
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(context_find(c, numbered("w", i))->integer, i);
}

// Appending "Name" beside "name" adds a second slot rather than overwriting the first, so count is
// filler + 2. Find and set both reach the newer slot, at filler + 1, and leave the older one at
// filler holding 1.
TEST_F(ContextTest, FindIgnoresCaseAndNewestWins)
{
    // Small contexts scan; large ones use the index: both must agree.
    for (int filler : { 0, 200 }) {
        Context* c = context_new(nullptr);
        for (int i = 0; i < filler; ++i)
            context_append(c, numbered("f", i), make_integer(i));
        context_append(c, "name", make_integer(1));
        EXPECT_EQ(context_find(c, "NAME")->integer, 1);
        context_append(c, "Name", make_integer(2));
        EXPECT_EQ(context_find(c, "name")->integer, 2) << filler;
        EXPECT_EQ(c->count, filler + 2);
        EXPECT_EQ(context_find(c, "missing"), nullptr);
        context_set(c, "NAME", make_integer(3));
        EXPECT_EQ(c->values[filler + 1].integer, 3);
        EXPECT_EQ(c->values[filler].integer, 1);
    }
    // A null context finds nothing instead of failing.
    EXPECT_EQ(context_find(nullptr, "name"), nullptr);
}

TEST_F(ContextTest, ChainFindAndTruncate)
{
    Context* parent = context_new(nullptr);
    context_append(parent, "a", make_integer(1));
    Context* child = context_new(parent);
    context_append(child, "b", make_integer(2));
    // Chain search goes from child to parent only, never down to a child.
    EXPECT_EQ(context_chain_find(child, intern_symbol("a"))->integer, 1);
    EXPECT_EQ(context_chain_find(parent, intern_symbol("b")), nullptr);

    for (int i = 0; i < 40; ++i)
        context_append(child, numbered("t", i), make_integer(i));
    // Truncating to 1 keeps "b" and drops all 40 "t" words; "t3" must no longer be found, so the
    // index forgets them as well as the slots.
    context_truncate(child, 1);
    EXPECT_EQ(child->count, 1);
    EXPECT_EQ(context_find(child, "t3"), nullptr);
    EXPECT_EQ(context_find(child, "b")->integer, 2);
}

// A set-word writes only into its binding: "x" is missing from object, so 5 is appended there and
// the parent keeps 1.
TEST_F(ContextTest, SetWordRuleWritesIntoBindingOnly)
{
    Context* parent = context_new(nullptr);
    context_append(parent, "x", make_integer(1));
    Context* object = context_new(parent);
    context_append(object, "y", make_none());

    Value word = make_word(TypeId::SetWord, "x");
    word.word.binding = object;
    assign_set_word(word, make_integer(5));
    EXPECT_EQ(context_find(object, "x")->integer, 5);
    EXPECT_EQ(context_find(parent, "x")->integer, 1);

    // `set` with a word bound the same way overwrites the parent's slot instead.
    Context* other = context_new(parent);
    Value set_target = make_word(TypeId::Word, "x");
    set_target.word.binding = other;
    // A plain word bound to "other" finds "x" through the parent chain and writes 7 into the
    // parent, adding nothing to "other".
    assign_word(set_target, make_integer(7));
    EXPECT_EQ(context_find(parent, "x")->integer, 7);
    EXPECT_EQ(context_find(other, "x"), nullptr);

    // Missing everywhere: both rules append to the binding itself.
    Value fresh = make_word(TypeId::Word, "fresh");
    fresh.word.binding = other;
    assign_word(fresh, make_integer(8));
    EXPECT_EQ(context_find(other, "fresh")->integer, 8);
}

// Unbound words are looked up in the current context's chain, matching any letter case. A name
// missing everywhere lands in the global context, not in the current frame.
TEST_F(ContextTest, UnboundWordsUseCurrentChainThenGlobal)
{
    Context* frame = context_new(global_context);
    context_append(frame, "local", make_integer(1));
    current_context = frame;

    assign_set_word(make_word(TypeId::SetWord, "LOCAL"), make_integer(2));
    EXPECT_EQ(context_find(frame, "local")->integer, 2);

    assign_set_word(make_word(TypeId::SetWord, "newer"), make_integer(3));
    EXPECT_EQ(context_find(frame, "newer"), nullptr);
    EXPECT_EQ(context_find(global_context, "newer")->integer, 3);

    assign_word(make_word(TypeId::Word, "other"), make_integer(4));
    EXPECT_EQ(context_find(global_context, "other")->integer, 4);
    EXPECT_EQ(lookup_word(make_word(TypeId::Word, "Other"))->integer, 4);
    EXPECT_EQ(lookup_word(make_word(TypeId::Word, "nowhere")), nullptr);
}

// KnownOnly binds words, set-words and the get-word nested in the paren when the context has their
// name, whatever the letter case. "b" is not in c and stays unbound. The lit-word and the
// refinement stay unbound even though "lit" and "a" are in c.
TEST_F(ContextTest, BindKnownOnlyAndForce)
{
    Context* c = context_new(global_context);
    context_append(c, "a", make_integer(1));
    context_append(c, "lit", make_integer(2));

    Value inner = make_block_of(TypeId::Paren, 2);
    series_append_cell(inner.series, make_word(TypeId::GetWord, "a"));
    Value block = block_of({ make_word(TypeId::Word, "a"), make_word(TypeId::SetWord, "A"),
        make_word(TypeId::Word, "b"), make_word(TypeId::LitWord, "lit"),
        make_word(TypeId::Refinement, "a"), inner });
    block.index = 3; // binding starts at the series head, not the position
    bind_block(block, c, BindMode::KnownOnly);
    Value* cells = block.series->cells;
    EXPECT_EQ(cells[0].word.binding, c);
    EXPECT_EQ(cells[1].word.binding, c);
    EXPECT_EQ(cells[2].word.binding, nullptr);
    EXPECT_EQ(cells[3].word.binding, nullptr);
    EXPECT_EQ(cells[4].word.binding, nullptr);
    EXPECT_EQ(inner.series->cells[0].word.binding, c);
    EXPECT_EQ(lookup_word(cells[1])->integer, 1);

    // Force also binds "b", which c lacks, but still leaves the lit-word alone.
    bind_block(block, c, BindMode::Force);
    EXPECT_EQ(cells[2].word.binding, c);
    EXPECT_EQ(cells[3].word.binding, nullptr);
    // A force-bound word the context lacks resolves through its parents.
    context_append(global_context, "b", make_integer(9));
    EXPECT_EQ(lookup_word(cells[2])->integer, 9);
}

// The block holds itself as its second cell, so binding must stop at a series it has already
// visited instead of recursing forever.
TEST_F(ContextTest, BindSurvivesCyclicBlocks)
{
    Value block = block_of({ make_word(TypeId::Word, "a") });
    series_append_cell(block.series, block);
    Context* c = context_new(nullptr);
    context_append(c, "a", make_none());
    bind_block(block, c, BindMode::Force);
    EXPECT_EQ(block.series->cells[0].word.binding, c);
}

// After "V" shadows "v", a word bound earlier must reach the newer slot 1, both when read (2) and
// when assigned (3), leaving slot 0 at 1.
TEST_F(ContextTest, SlotHintsStayCorrectWhenNamesAreShadowed)
{
    Context* c = context_new(nullptr);
    context_append(c, "v", make_integer(1));
    Value word = make_word(TypeId::Word, "v");
    word_bind(word, c);
    EXPECT_EQ(lookup_word(word)->integer, 1);
    context_append(c, "V", make_integer(2));
    EXPECT_EQ(lookup_word(word)->integer, 2);
    assign_set_word(word, make_integer(3));
    EXPECT_EQ(c->values[1].integer, 3);
    EXPECT_EQ(c->values[0].integer, 1);
}

// The cached chain search must follow appends that shadow a name, truncation that removes the
// shadow, writes made through another lookup, and growth that moves the outer slot array.
TEST_F(ContextTest, CachedChainSearchesFollowEveryChange)
{
    Context* outer = context_new(global_context);
    Context* inner = context_new(outer);
    context_append(outer, "v", make_integer(1));
    Symbol* v = intern_symbol("v");
    EXPECT_EQ(context_chain_find_cached(inner, v)->integer, 1);
    EXPECT_EQ(context_chain_find_cached(inner, v)->integer, 1); // from the cache
    context_append(inner, "V", make_integer(2)); // now shadows the outer slot
    EXPECT_EQ(context_chain_find_cached(inner, v)->integer, 2);
    context_truncate(inner, 0);
    EXPECT_EQ(context_chain_find_cached(inner, v)->integer, 1);
    // Slots reached through the cache are the live cells, not copies.
    context_find(outer, v)->integer = 5;
    EXPECT_EQ(context_chain_find_cached(inner, v)->integer, 5);
    for (int i = 0; i < 100; ++i) // growth moves the slot arrays
        context_append(outer, numbered("g", i), make_none());
    EXPECT_EQ(context_chain_find_cached(inner, v), context_find(outer, v));
}
