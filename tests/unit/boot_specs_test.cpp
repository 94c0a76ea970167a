// The native declarations of the main boot script against the native table.
//
// The handlers read their argument slots by position, and a native declared anew in the
// boot script gathers its slots in the order of its new spec. These tests read the boot
// script's text, take its first two sections (actions, then natives) and hold every
// declaration to the slot layout of its table row: the same argument kinds, the same
// refinements in the same order, the same number of arguments per refinement. They also
// ask of the natives section what `help` and the reflection functions show: a doc
// string and a type block for every argument.

#include "core/series.h"
#include "core/symbol.h"
#include "eval/call.h"
#include "host/native_table.h"
#include "host/registry.h"
#include "text/scanner.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

using namespace kelpo;

namespace {

struct Declaration {
    std::string maker; // `action` or `native`
    Value spec;
};

using Declarations = std::map<std::string, Declaration>;

std::string boot_script_text()
{
    std::ifstream file(std::string(KELPO_SOURCE_DIR) + "/boot/main.k", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string name_of(const Value& word)
{
    return std::string(word.word.symbol->view());
}

bool is_word_named(const Value& value, std::string_view name)
{
    return value.type == TypeId::Word && value.word.symbol->view() == name;
}

class BootSpecs : public ::testing::Test {
protected:
    // The datatype words must be defined so that type blocks resolve as at boot.
    void SetUp() override { boot_core(); }

    // Section [number] (from 0) of the main boot script, or none.
    static Value section(int number)
    {
        Value script = scan_text(boot_script_text());
        if (script.type != TypeId::Block || script.series->length < 1)
            return make_none();
        Value sections = script.series->cells[0];
        if (sections.type != TypeId::Block || sections.series->length <= number)
            return make_none();
        return sections.series->cells[number];
    }

    // Every `name: maker [spec]` of a section; a name declared twice is reported.
    static Declarations declarations(const Value& block, std::string_view maker)
    {
        Declarations found;
        const Series* cells = block.series;
        for (int32_t i = 0; i + 2 < cells->length; ++i) {
            const Value& name = cells->cells[i];
            if (name.type != TypeId::SetWord || !is_word_named(cells->cells[i + 1], maker)
                || cells->cells[i + 2].type != TypeId::Block)
                continue;
            bool fresh = found
                             .emplace(name_of(name),
                                 Declaration { std::string(maker), cells->cells[i + 2] })
                             .second;
            EXPECT_TRUE(fresh) << name_of(name) << " is declared twice";
            i += 2;
        }
        return found;
    }

    static Declarations both_sections()
    {
        Value actions = section(0);
        Value natives = section(1);
        EXPECT_EQ(actions.type, TypeId::Block);
        EXPECT_EQ(natives.type, TypeId::Block);
        Declarations all;
        if (actions.type == TypeId::Block)
            all = declarations(actions, "action");
        if (natives.type != TypeId::Block)
            return all;
        for (auto& [name, declaration] : declarations(natives, "native")) {
            EXPECT_TRUE(all.emplace(name, declaration).second)
                << name << " is declared in both sections";
        }
        return all;
    }
};

// The whole table is declared anew, save the one row whose name is a path.
TEST_F(BootSpecs, EveryRowIsDeclaredOnceAndEveryDeclarationIsARow)
{
    Declarations all = both_sections();
    std::set<std::string> rows;
    for (const NativeEntry& entry : native_table) {
        rows.insert(entry.name);
        if (std::string_view(entry.name).find('/') == std::string_view::npos) {
            EXPECT_TRUE(all.count(entry.name)) << entry.name << " is not declared";
        }
    }
    for (const auto& [name, declaration] : all)
        EXPECT_TRUE(rows.count(name)) << name << " is not a row of the native table";
}

// Slot layouts: a difference here makes a handler read the wrong slot.
TEST_F(BootSpecs, DeclarationsKeepTheSlotLayoutOfTheirRows)
{
    for (const auto& [name, declaration] : both_sections()) {
        int row = find_native(name);
        ASSERT_GE(row, 0) << name;
        const FunctionRecord* table = make_native_record(name, native_table[row].arg_spec);
        const FunctionRecord* boot = make_spec_native_record(declaration.spec);
        ASSERT_EQ(boot->arg_count, table->arg_count) << name << ": arguments";
        for (int i = 0; i < table->arg_count; ++i)
            EXPECT_EQ(int(boot->args[i].kind), int(table->args[i].kind))
                << name << ": argument " << i;
        ASSERT_EQ(boot->refinement_count, table->refinement_count) << name << ": refinements";
        ASSERT_EQ(boot->refinement_arg_total, table->refinement_arg_total)
            << name << ": refinement arguments";
        for (int r = 0; r < table->refinement_count; ++r) {
            EXPECT_EQ(boot->refinements[r].name->view(), table->refinements[r].name->view())
                << name << ": refinement " << r;
            EXPECT_EQ(boot->refinements[r].arg_count, table->refinements[r].arg_count)
                << name << ": arguments of /" << table->refinements[r].name->view();
        }
        for (int i = 0; i < table->refinement_arg_total; ++i)
            EXPECT_EQ(int(boot->refinement_args[i].kind), int(table->refinement_args[i].kind))
                << name << ": refinement argument " << i;
        EXPECT_EQ(boot->local_count, 0) << name;
    }
}

// A type block holds datatypes once its words are resolved; a word left over is a name
// that is neither a datatype word nor a pseudo-type, a misspelling most likely.
void expect_documented_type(const std::string& native, const ArgSpec& arg)
{
    std::string where = native + " " + std::string(arg.name->view());
    ASSERT_EQ(arg.types.type, TypeId::Block) << where << " has no type block";
    const Series* types = arg.types.series;
    EXPECT_GT(types->length, 0) << where;
    for (int32_t i = 0; i < types->length; ++i) {
        const Value& type = types->cells[i];
        PseudoType pseudo;
        bool known = type.type == TypeId::Datatype
            || (type.type == TypeId::Word && pseudo_type_find(type.word.symbol->view(), pseudo));
        EXPECT_TRUE(known) << where << ": element " << i << " is no datatype";
    }
}

TEST_F(BootSpecs, NativesCarryDocStringsAndTypedArguments)
{
    Value natives = section(1);
    ASSERT_EQ(natives.type, TypeId::Block);
    for (const auto& [name, declaration] : declarations(natives, "native")) {
        const Series* spec = declaration.spec.series;
        ASSERT_GT(spec->length, 0) << name;
        const Value& doc = spec->cells[0];
        EXPECT_EQ(doc.type, TypeId::String) << name << " has no doc string";
        if (doc.type == TypeId::String) {
            EXPECT_GT(doc.series->length, 0) << name << " has an empty doc string";
        }
        const FunctionRecord* boot = make_spec_native_record(declaration.spec);
        for (int i = 0; i < boot->arg_count; ++i)
            expect_documented_type(name, boot->args[i]);
        for (int i = 0; i < boot->refinement_arg_total; ++i)
            expect_documented_type(name, boot->refinement_args[i]);
    }
}

} // namespace
