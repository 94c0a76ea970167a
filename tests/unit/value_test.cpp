// Value cells: layout, constructors, truth and the type tables.

#include "core/series.h"
#include "core/value.h"

#include <gtest/gtest.h>
#include <string>

using namespace kelpo;

// A zero-filled cell is none!, and make_unset gives the same bytes apart from the type, padding
// included, since memcmp compares every byte.
TEST(Value, ZeroCellIsNoneAndUnsetDiffersOnlyInType)
{
    Value zero {};
    EXPECT_EQ(zero.type, TypeId::None);
    Value unset = make_unset();
    unset.type = TypeId::None;
    EXPECT_EQ(0, std::memcmp(&zero, &unset, sizeof(Value)));
}

TEST(Value, Truth)
{
    struct Case {
        Value value;
        bool truthy;
    };
    // Only none, false and unset are false; zero, empty strings and blocks and the character 0 are
    // all true.
    const Case cases[] = {
        { make_integer(0), true },
        { make_decimal(0.0), true },
        { make_string(""), true },
        { make_block(), true },
        { make_none(), false },
        { make_logic(false), false },
        { make_unset(), false },
        { make_logic(true), true },
        { make_char(0), true },
    };
    for (const Case& c : cases)
        EXPECT_EQ(is_truthy(c.value), c.truthy) << type_name(c.value);
}

TEST(Value, TupleCountRule)
{
    // A fourth component of 255 is left out of the count, so the tuple has three; any other fourth
    // value, as 4 here, makes four.
    Value three = make_tuple(1, 2, 3, 255);
    EXPECT_EQ(three.count, 3);
    EXPECT_EQ(three.tuple[2], 3);
    Value four = make_tuple(1, 2, 3, 4);
    EXPECT_EQ(four.count, 4);
    EXPECT_EQ(four.tuple[3], 4);
    EXPECT_EQ(make_tuple(0, 0, 0, 255).count, 3);
}

TEST(Value, TypeNames)
{
    EXPECT_EQ(type_name(TypeId::None), "none!");
    EXPECT_EQ(type_name(TypeId::Struct), "struct!");
    EXPECT_EQ(type_name(TypeId::Port), "port!");
    // type_name takes a type id, a datatype value, naming the type it holds, or any other value,
    // naming its own type.
    EXPECT_EQ(type_name(make_datatype(TypeId::Integer)), "integer!");
    EXPECT_EQ(type_name(make_integer(5)), "integer!");
    EXPECT_EQ(type_number(TypeId::Struct), 40);
    EXPECT_EQ(type_number(TypeId::Time), 29);
}

// The predicates of how a cell is stored, made from the type rows, over every datatype.
TEST(Value, StorageGroups)
{
    struct Row {
        bool (*test)(TypeId);
        std::string members;
    };
    const Row rows[] = {
        { is_series_type,
            "string! binary! block! paren! path! file! url! email! issue! tag! bitset! set-path! "
            "get-path! lit-path!" },
        { is_block_type, "block! paren! path! set-path! get-path! lit-path!" },
        { is_text_type, "string! binary! file! url! email! issue! tag!" },
    };
    for (const Row& row : rows) {
        for (int n = 0; n < TYPE_COUNT; ++n) {
            std::string name(type_name(TypeId(n)));
            // Padding the list and the name with spaces matches only whole names, so " path! " is
            // not found inside "set-path!".
            bool listed = (" " + row.members + " ").find(" " + name + " ") != std::string::npos;
            EXPECT_EQ(row.test(TypeId(n)), listed) << row.members << ": " << name;
        }
        // An id past the table is in no group.
        EXPECT_FALSE(row.test(TypeId(200)));
    }
}

TEST(Value, StringAndBinaryConstructorsCopy)
{
    const char text[] = "hello";
    Value s = make_string(text);
    EXPECT_EQ(s.type, TypeId::String);
    // The string is copied into a series of its own: length 5, capacity 6, one more than the
    // length, at another address.
    EXPECT_EQ(s.series->length, 5);
    EXPECT_EQ(s.series->capacity, 6);
    EXPECT_STREQ(s.series->chars, "hello");
    EXPECT_NE(static_cast<const void*>(s.series->chars), static_cast<const void*>(text));

    Value empty = make_binary(nullptr, 0);
    EXPECT_EQ(empty.type, TypeId::Binary);
    // Even an empty binary gets at least one byte of capacity.
    EXPECT_GE(empty.series->capacity, 1);

    Value block = make_block();
    EXPECT_EQ(block.series->capacity, 8);
    EXPECT_EQ(block.series->length, 0);

    Value bits = make_bitset();
    // A new bitset holds 32 bytes, all zero.
    EXPECT_EQ(bits.series->length, 32);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(bits.series->bytes[i], 0);

    // Zero and negative sizes still give an image! cell.
    Value image = make_image(0, -3);
    EXPECT_EQ(image.type, TypeId::Image);
}

TEST(Value, DatatypeWordsAndPseudoTypes)
{
    // Looks a name up in datatype_words by linear search; an unknown name fails the test and gives
    // none.
    auto id_of = [](std::string_view name) {
        for (int i = 0; i < datatype_word_count; ++i)
            if (name == datatype_words[i].name)
                return datatype_words[i].id;
        ADD_FAILURE() << name;
        return TypeId::None;
    };
    EXPECT_EQ(id_of("series!"), TypeId::Block);
    EXPECT_EQ(id_of("number!"), TypeId::Integer);
    EXPECT_EQ(id_of("port!"), TypeId::None);
    EXPECT_EQ(id_of("action!"), TypeId::Native);

    // series! is block! as a value, but as a type-spec name it accepts strings and files.
    PseudoType series;
    // The lookup ignores case, so "SERIES!" finds series!; integer! is a type of its own, not a
    // pseudo-type, so it is not found.
    ASSERT_TRUE(pseudo_type_find("SERIES!", series));
    EXPECT_TRUE(pseudo_type_accepts(series, TypeId::String));
    EXPECT_TRUE(pseudo_type_accepts(series, TypeId::File));
    EXPECT_FALSE(pseudo_type_accepts(series, TypeId::Path));
    PseudoType any_function;
    ASSERT_TRUE(pseudo_type_find("any-function!", any_function));
    EXPECT_TRUE(pseudo_type_accepts(any_function, TypeId::Routine));
    PseudoType not_pseudo;
    EXPECT_FALSE(pseudo_type_find("integer!", not_pseudo));
}
