// The typed specs of the native rows against the arg-specs made from them.
//
// The handlers read their argument slots by position. A native is registered (and
// restored after boot) with its row's spec stripped of documentation and types, and is
// declared anew at boot with the whole spec; both must give the same slot layout: the
// same argument kinds, the same refinements in the same order, the same number of
// arguments per refinement. The tests also ask of every native declared anew what
// `help` and the reflection functions show: a doc string and a type block for every
// argument.

#include "core/series.h"
#include "core/state.h"
#include "core/symbol.h"
#include "eval/call.h"
#include "host/native_table.h"
#include "host/registry.h"
#include "text/scanner.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <string_view>

using namespace kelpo;

namespace {

class BootSpecs : public ::testing::Test {
protected:
    // The datatype words must be defined so that type blocks resolve as at boot.
    void SetUp() override
    {
        state_reset();
        boot_core();
    }
};

// Every row is declared anew, save the one whose name is a path and the repeated
// `bitset?`, whose word the first row's declaration already covers.
TEST_F(BootSpecs, EveryNamedRowIsDeclaredOnce)
{
    std::set<std::string_view> declared;
    for (int index = 0; index < native_count(); ++index) {
        const NativeRow& row = *native_row(index);
        std::string_view name = row.name;
        bool repeated = find_native(name) != index;
        if (row.declared == NativeDeclaration::TableOnly) {
            EXPECT_TRUE(repeated || name.find('/') != std::string_view::npos) << name;
            continue;
        }
        EXPECT_TRUE(declared.insert(name).second) << name << " is declared twice";
    }
}

// Slot layouts: a difference here makes a handler read the wrong slot.
TEST_F(BootSpecs, DeclarationsKeepTheSlotLayoutOfTheirRows)
{
    for (int index = 0; index < native_count(); ++index) {
        const NativeRow& row = *native_row(index);
        std::string_view name = row.name;
        const FunctionRecord* table = make_native_record(name, native_arg_spec(row));
        const FunctionRecord* boot = make_spec_native_record(scan_text(row.spec));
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
    for (int index = 0; index < native_count(); ++index) {
        const NativeRow& row = *native_row(index);
        if (row.declared != NativeDeclaration::Native)
            continue;
        std::string name = row.name;
        Value declared_spec = scan_text(row.spec);
        const Series* spec = declared_spec.series;
        ASSERT_GT(spec->length, 0) << name;
        const Value& doc = spec->cells[0];
        EXPECT_EQ(doc.type, TypeId::String) << name << " has no doc string";
        if (doc.type == TypeId::String) {
            EXPECT_GT(doc.series->length, 0) << name << " has an empty doc string";
        }
        const FunctionRecord* boot = make_spec_native_record(declared_spec);
        for (int i = 0; i < boot->arg_count; ++i)
            expect_documented_type(name, boot->args[i]);
        for (int i = 0; i < boot->refinement_arg_total; ++i)
            expect_documented_type(name, boot->refinement_args[i]);
    }
}

} // namespace
