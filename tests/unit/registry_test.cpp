// The native registry: table order and names, lookup by name, records made from rows,
// and the global context that the first boot steps leave behind.

#include "core/context.h"
#include "core/series.h"
#include "core/state.h"
#include "eval/call.h"
#include "host/native_table.h"
#include "host/registry.h"
#include "text/scanner.h"

#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

using namespace kelpo;

namespace {

// Rows that calls, operators and restores depend on, spread over the whole table.
TEST(RegistryTable, RowsSitWhereTheLibraryExpectsThem)
{
    struct Row {
        int index;
        const char* name;
    };
    // Each pair pins a native's index in the table. The list samples the whole range, from 0 up to
    // 329.
    const Row rows[] = {
        { 0, "print" },
        { 3, "add" },
        { 13, "round" },
        { 22, "random" },
        { 23, "random/seed" },
        { 41, "xor~" },
        { 42, "first" },
        { 59, "tail?" },
        { 72, "empty?" },
        { 95, "size-text" },
        { 99, "to-hash" },
        { 118, "type?" },
        { 160, "bitset?" },
        { 169, "value?" },
        { 172, "do" },
        { 181, "forall" },
        { 182, "forskip" },
        { 194, "native" },
        { 197, "routine" },
        { 199, "make" },
        { 218, "apply" },
        { 226, "stats" },
        { 238, "sixth" },
        { 244, "change" },
        { 273, "break" },
        { 284, "bitset?" },
        { 285, "parse" },
        { 302, "open" },
        { 318, "init-view-system" },
        { 329, "spec-of" },
    };
    EXPECT_GE(native_count(), 330); // new natives take the indices after the fixed ones
    // A row that has moved or been renamed fails here with its index in the message. Rows 160 and
    // 284 both hold bitset?, which the next test allows as the one duplicate.
    for (const Row& row : rows)
        EXPECT_STREQ(native_row(row.index)->name, row.name) << "row " << row.index;
}

TEST(RegistryTable, OnlyBitsetPredicateIsListedTwice)
{
    // Compares every pair of rows once, with a before b, so each duplicate name is reported with
    // both its indices.
    for (int a = 0; a < native_count(); ++a) {
        for (int b = a + 1; b < native_count(); ++b) {
            if (std::string_view(native_row(a)->name) == native_row(b)->name) {
                EXPECT_TRUE(a == 160 && b == 284)
                    << native_row(a)->name << " at " << a << ", " << b;
            }
        }
    }
}

TEST(RegistryFind, AgreesWithAFrontToBackScan)
{
    for (int row = 0; row < native_count(); ++row) {
        // Finds the first row with this name by walking from 0. The loop always stops, because the
        // row itself matches.
        int first = 0;
        while (std::string_view(native_row(first)->name) != native_row(row)->name)
            ++first;
        // For a unique name this is the row itself. For the second bitset? row, 284, find_native
        // must return 160, the first.
        EXPECT_EQ(find_native(native_row(row)->name), first) << native_row(row)->name;
    }
}

TEST(RegistryFind, NamesCompareExactly)
{
    struct Case {
        const char* name;
        int row;
    };
    // Lookup is case-sensitive and does no trimming: Print and a trailing space both miss. seed
    // does not match the part after the slash of random/seed, and + is not a table name even
    // though it is bound as an operator at boot.
    const Case cases[] = {
        { "print", 0 },
        { "Print", -1 },
        { "PRINT", -1 },
        { "print ", -1 },
        { "", -1 },
        { "random/seed", 23 },
        { "seed", -1 },
        { "bitset?", 160 },
        { "+", -1 },
        { "no-such-native", -1 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(find_native(c.name), c.row) << '"' << c.name << '"';
    // The index one before the first row and the index one past the last both give no handler,
    // rather than a read outside the table.
    EXPECT_EQ(native_handler(-1), nullptr);
    EXPECT_EQ(native_handler(native_count()), nullptr);
}

// Every word of an arg-spec must land in exactly one slot list: a misspelt prefix or a
// stray character would otherwise shift the slots a handler reads.
TEST(RegistryRecords, EveryArgSpecScansAndParsesWhole)
{
    for (int row = 0; row < native_count(); ++row) {
        const NativeRow& entry = *native_row(row);
        // Builds the function record from the row's name and arg-spec, the same pair the table
        // rows are turned into natives from.
        FunctionRecord* record = make_native_record(entry.name, native_arg_spec(entry));
        ASSERT_EQ(record->spec.type, TypeId::Block) << entry.name;
        int words = 0;
        const Series* spec = record->spec.series;
        // Each cell of the spec must be a word or a string, and only the words count towards the
        // slots.
        for (int i = 0; i < spec->length; ++i) {
            const Value& cell = spec->cells[i];
            EXPECT_TRUE(is_word(cell) || cell.type == TypeId::String)
                << entry.name << ": element " << i;
            words += is_word(cell);
        }
        // The word count must equal the slots the record lays out, so no word was dropped or
        // merged while parsing.
        EXPECT_EQ(words, record->slot_count()) << entry.name;
        EXPECT_EQ(record->local_count, 0) << entry.name;
        EXPECT_TRUE(record->is_native);
        EXPECT_FALSE(record->is_infix);
        // For the second bitset? row this is 160, since the index comes from the first row with
        // the name.
        EXPECT_EQ(record->native_index, find_native(entry.name));
        EXPECT_EQ(record->handler, entry.handler) << entry.name;
        EXPECT_STREQ(record->name->text, entry.name);
    }
}

// The slot layouts the search, ordering and series handlers read by position.
TEST(RegistryRecords, SlotLayoutsOfNativesWithManyRefinements)
{
    struct Case {
        const char* name;
        int args;
        int refinements;
        int refinement_args;
    };
    const Case cases[] = {
        { "find", 2, 10, 3 },
        { "select", 2, 6, 3 },
        { "sort", 1, 6, 3 },
        { "round", 1, 7, 1 },
        { "insert", 2, 3, 2 },
        { "checksum", 1, 5, 3 },
        { "trim", 1, 6, 1 },
        { "switch", 2, 2, 1 },
        { "request-file", 0, 7, 3 },
        { "now", 0, 9, 0 },
        { "do-events", 0, 0, 0 },
        { "unview", 0, 2, 1 },
    };
    // find, for example, has two arguments and ten refinements that take three arguments between
    // them, while do-events has none of the three.
    for (const Case& c : cases) {
        int row = find_native(c.name);
        ASSERT_GE(row, 0) << c.name;
        FunctionRecord* record = make_native_record(c.name, native_arg_spec(*native_row(row)));
        EXPECT_EQ(record->arg_count, c.args) << c.name;
        EXPECT_EQ(record->refinement_count, c.refinements) << c.name;
        EXPECT_EQ(record->refinement_arg_total, c.refinement_args) << c.name;
    }
}

TEST(RegistryRecords, LiteralArgumentsOfLoopsAndHelp)
{
    struct Case {
        const char* name;
        int arg;
        ArgKind kind;
    };
    const Case cases[] = {
        { "repeat", 0, ArgKind::Literal },
        { "repeat", 1, ArgKind::Normal },
        { "foreach", 0, ArgKind::Literal },
        { "for", 0, ArgKind::Literal },
        { "forall", 0, ArgKind::Literal },
        { "forskip", 0, ArgKind::Literal },
        { "remove-each", 0, ArgKind::Literal },
        { "help", 0, ArgKind::Literal },
        { "infix", 0, ArgKind::Normal },
        { "infix", 1, ArgKind::Literal },
    };
    for (const Case& c : cases) {
        FunctionRecord* record
            = make_native_record(c.name, native_arg_spec(*native_row(find_native(c.name))));
        // Guards the args lookup, so a spec with fewer arguments fails here instead of reading
        // past the array.
        ASSERT_LT(c.arg, record->arg_count) << c.name;
        // repeat takes its first argument as Literal and its second as Normal; infix is the other
        // way round.
        EXPECT_EQ(record->args[c.arg].kind, c.kind) << c.name << " argument " << c.arg;
    }
}

class RegistryBoot : public ::testing::Test {
protected:
    // Each test starts from a reset state and a fresh boot, so words that one test binds do not
    // carry into the next.
    void SetUp() override
    {
        state_reset();
        boot_core();
    }

    // Looks a name up in the global context. A missing name gives unset, so the checks on the type
    // fail instead of dereferencing a null cell.
    static Value global(std::string_view name)
    {
        Value* cell = context_find(global_context, name);
        return cell ? *cell : make_unset();
    }
};

TEST_F(RegistryBoot, GlobalContextIsFreshAndCurrent)
{
    EXPECT_EQ(current_context, global_context);
    EXPECT_EQ(global_context->parent, nullptr);
    EXPECT_FALSE(interp.boot_done);
    // Setting the flag and then booting again shows that boot_core itself clears it.
    interp.boot_done = true;
    EXPECT_TRUE(interp.boot_done);
    boot_core();
    EXPECT_FALSE(interp.boot_done);
}

// A reset drops what a run changed, and a boot after it starts as the first one did.
TEST_F(RegistryBoot, ResetGivesBackTheStartState)
{
    // The first context and its word count are kept, to compare with what a boot after the reset
    // builds.
    Context* first = global_context;
    int32_t booted_count = global_context->count;
    // Each of these changes must be undone by the state_reset below.
    context_set(global_context, "extra", make_integer(1));
    interp.boot_done = true;
    interp.random_state = 7;
    interp.unwind_state.signal = UnwindSignal::Break;
    interp.error_registers.id = "zero-divide";
    interp.mold.depth = 3;
    state_reset();
    // A default-constructed state supplies the start value of random_state to compare against.
    const InterpreterState start {};
    EXPECT_EQ(global_context, nullptr);
    EXPECT_EQ(current_context, nullptr);
    EXPECT_FALSE(interp.boot_done);
    EXPECT_EQ(interp.random_state, start.random_state);
    EXPECT_EQ(interp.unwind_state.signal, UnwindSignal::None);
    EXPECT_TRUE(interp.error_registers.id.empty());
    EXPECT_EQ(interp.mold.depth, 0);
    boot_core();
    EXPECT_NE(global_context, first);
    // The new global context has the same word count as the first boot, so the extra word bound
    // before the reset is gone.
    EXPECT_EQ(global_context->count, booted_count);
}

TEST_F(RegistryBoot, EveryRowIsBoundToItsNative)
{
    for (int row = 0; row < native_count(); ++row) {
        Value value = global(native_row(row)->name);
        ASSERT_EQ(value.type, TypeId::Native) << native_row(row)->name;
        // Compared with find_native rather than with row, because the second bitset? row binds the
        // first row's native.
        EXPECT_EQ(value.function->native_index, find_native(native_row(row)->name));
        EXPECT_FALSE(value.function->is_infix);
    }
    // The second `bitset?` row rebinds the word, still to the first row's native.
    EXPECT_EQ(global("bitset?").function->native_index, 160);
}

TEST_F(RegistryBoot, OperatorsAreInfixCopiesOfTheirNatives)
{
    struct Case {
        const char* op;
        const char* native;
    };
    const Case cases[] = {
        { "+", "add" },
        { "-", "subtract" },
        { "*", "multiply" },
        { "/", "divide" },
        { "**", "power" },
        { "//", "remainder" },
        { "=", "equal?" },
        { "<>", "not-equal?" },
        { "<", "lesser?" },
        { ">", "greater?" },
        { "<=", "lesser-or-equal?" },
        { ">=", "greater-or-equal?" },
        { "and", "and~" },
        { "or", "or~" },
        { "xor", "xor~" },
    };
    for (const Case& c : cases) {
        Value op = global(c.op);
        Value native = global(c.native);
        ASSERT_EQ(op.type, TypeId::Native) << c.op;
        // Each operator has its own record and only that record is infix, so marking it left the
        // prefix native it copies unchanged.
        EXPECT_NE(op.function, native.function) << c.op;
        EXPECT_TRUE(op.function->is_infix) << c.op;
        EXPECT_FALSE(native.function->is_infix) << c.native;
        EXPECT_STREQ(op.function->name->text, c.op);
        // The operator keeps its own name but the native index of the word it copies, and it takes
        // two arguments.
        EXPECT_EQ(op.function->native_index, find_native(c.native)) << c.op;
        EXPECT_EQ(op.function->arg_count, 2) << c.op;
    }
}

TEST_F(RegistryBoot, RegisterOpCopiesOtherValuesAndSkipsMissingNames)
{
    context_set(global_context, "plain", make_integer(7));
    // register_op binds the new name to whatever the source word holds, here the integer 7, and
    // not only to natives.
    register_op("@", "plain");
    EXPECT_EQ(global("@").type, TypeId::Integer);
    EXPECT_EQ(global("@").integer, 7);

    // A source name that is not bound leaves the operator word unbound rather than creating it.
    register_op("@@", "no-such-native");
    EXPECT_EQ(context_find(global_context, "@@"), nullptr);
}

TEST_F(RegistryBoot, RestoreNativeReplacesWhatScriptsBound)
{
    FunctionRecord* before = global("forall").function;
    context_set(global_context, "forall", make_integer(1));
    // A script has rebound the word to an integer. restore_native makes a new native record from
    // the table row, so the pointer differs from the one made at boot.
    restore_native("forall");
    Value after = global("forall");
    ASSERT_EQ(after.type, TypeId::Native);
    EXPECT_NE(after.function, before);
    EXPECT_EQ(after.function->native_index, 181);
    EXPECT_EQ(after.function->arg_count, 2);

    // An unknown name binds nothing.
    restore_native("no-such-native");
    EXPECT_EQ(context_find(global_context, "no-such-native"), nullptr);
}

TEST_F(RegistryBoot, DatatypeWordsAndTheDatatypesBlock)
{
    for (int i = 0; i < datatype_word_count; ++i) {
        Value value = global(datatype_words[i].name);
        ASSERT_EQ(value.type, TypeId::Datatype) << datatype_words[i].name;
        EXPECT_EQ(value.datatype, datatype_words[i].id) << datatype_words[i].name;
    }

    Value datatypes = global("datatypes");
    ASSERT_EQ(datatypes.type, TypeId::Block);
    // The datatypes block holds 41 datatypes, with cell i holding the type numbered i, from none!
    // at 0 to struct! at 40.
    ASSERT_EQ(datatypes.series->length, 41);
    for (int id = 0; id < 41; ++id) {
        const Value& cell = datatypes.series->cells[id];
        ASSERT_EQ(cell.type, TypeId::Datatype);
        EXPECT_EQ(type_number(cell.datatype), id);
    }
    EXPECT_EQ(type_name(datatypes.series->cells[0]), "none!");
    EXPECT_EQ(type_name(datatypes.series->cells[40]), "struct!");
}

TEST_F(RegistryBoot, Constants)
{
    EXPECT_EQ(global("true").type, TypeId::Logic);
    EXPECT_TRUE(is_truthy(global("true")));
    EXPECT_EQ(global("false").type, TypeId::Logic);
    EXPECT_FALSE(is_truthy(global("false")));
    EXPECT_EQ(global("none").type, TypeId::None);

    struct Case {
        const char* name;
        int code;
    };
    // newline, tab and space are chars with codes 10, 9 and 32.
    for (const Case& c : { Case { "newline", 10 }, Case { "tab", 9 }, Case { "space", 32 } }) {
        Value value = global(c.name);
        ASSERT_EQ(value.type, TypeId::Char) << c.name;
        EXPECT_EQ(value.character, c.code) << c.name;
    }

    Value crlf = global("crlf");
    ASSERT_EQ(crlf.type, TypeId::String);
    // crlf is a two-byte string, compared over its stored length.
    EXPECT_EQ(std::string_view(series_text(crlf.series), crlf.series->length), "\r\n");
}

TEST_F(RegistryBoot, CharacterSetsHoldExactlyTheirCharacters)
{
    std::string punctuation;
    // Printable ASCII from 33 to 126 is 94 codes. Removing the 62 letters and digits leaves 32
    // punctuation marks.
    for (int code = 33; code <= 126; ++code) {
        if (!std::isalnum(code))
            punctuation += char(code);
    }
    ASSERT_EQ(punctuation.size(), 32u);

    struct Case {
        const char* name;
        std::string members;
    };
    const Case cases[] = {
        { "digit", "0123456789" },
        { "alpha", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz" },
        { "letter", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz" },
        { "upper", "ABCDEFGHIJKLMNOPQRSTUVWXYZ" },
        { "lower", "abcdefghijklmnopqrstuvwxyz" },
        { "hex", "0123456789ABCDEFabcdef" },
        { "whitespace", " \t\r\n" },
        { "punct", punctuation },
        { "crlf-chars", "\r\n" },
    };
    for (const Case& c : cases) {
        Value bitset = global(c.name);
        ASSERT_EQ(bitset.type, TypeId::Bitset) << c.name;
        // Each bitset is 32 bytes, one bit for each of the 256 byte values.
        ASSERT_EQ(bitset.series->length, 32) << c.name;
        for (int code = 0; code < 256; ++code) {
            // Code c sits in byte c / 8 at bit c % 8. Every byte value is checked both ways: set
            // bits must be members, and members must be set.
            bool set = bitset.series->bytes[code / 8] & (1 << (code % 8));
            bool member = c.members.find(char(code)) != std::string::npos;
            EXPECT_EQ(set, member) << c.name << ": code " << code;
        }
    }
    // Least-significant bit first: "0" to "7" fill byte 6, "8" and "9" the two low bits of 7.
    Value digit = global("digit");
    // '0' is code 48 = 6 × 8, the low bit of byte 6, and '9' is 57, bit 1 of byte 7.
    EXPECT_EQ(digit.series->bytes[6], 0xFF);
    EXPECT_EQ(digit.series->bytes[7], 0x03);
}

TEST_F(RegistryBoot, FirstSystemObject)
{
    Value system = global("system");
    ASSERT_EQ(system.type, TypeId::Object);
    Context* fields = system.context;
    EXPECT_EQ(fields->parent, nullptr);
    // Fields are read by position, so both their order and their count of five are part of what
    // the boot sets up.
    ASSERT_EQ(fields->count, 5);

    const char* names[] = { "version", "product", "platform", "options", "standard" };
    for (int i = 0; i < 5; ++i)
        EXPECT_STREQ(fields->names[i]->text, names[i]);

    const Value& version = fields->values[0];
    ASSERT_EQ(version.type, TypeId::Tuple);
    EXPECT_EQ(version.count, 3);
    EXPECT_EQ(version.tuple[0], 2);
    EXPECT_EQ(version.tuple[1], 7);
    EXPECT_EQ(version.tuple[2], 8);
    ASSERT_EQ(fields->values[1].type, TypeId::Word);
    EXPECT_STREQ(fields->values[1].word.symbol->text, "core");
    const Value& platform = fields->values[2];
    ASSERT_EQ(platform.type, TypeId::Tuple);
    EXPECT_EQ(platform.count, 3);
    EXPECT_EQ(platform.tuple[0], 0);
    EXPECT_EQ(platform.tuple[1], 3);
    EXPECT_EQ(platform.tuple[2], 1);
    EXPECT_EQ(fields->values[3].type, TypeId::None);
    EXPECT_EQ(fields->values[4].type, TypeId::None);
}

TEST(RegistryNatives, SpecHandlerMakesAnUnnamedNative)
{
    // The spec holds argument a, literal argument 'b, and refinement /c with its argument d.
    Value spec = scan_text("a 'b /c d");
    Value result {};
    native_handler(find_native("native"))(result, Args(&spec, 1));
    ASSERT_EQ(result.type, TypeId::Native);
    FunctionRecord* record = result.function;
    EXPECT_TRUE(record->is_native);
    // A native made at run time is not a table row, so it has index -1 and no name.
    EXPECT_EQ(record->native_index, -1);
    EXPECT_EQ(record->name, nullptr);
    EXPECT_EQ(record->arg_count, 2);
    EXPECT_EQ(record->args[1].kind, ArgKind::Literal);
    EXPECT_EQ(record->refinement_count, 1);
    EXPECT_EQ(record->refinement_arg_total, 1);
}

TEST(RegistryNatives, SharedHandlersOfNativesWithNothingToDo)
{
    // These handlers return their first argument unchanged, whatever the second is.
    for (const char* name : { "protect", "unprotect", "encloak", "decloak" }) {
        NativeHandler handler = native_handler(find_native(name));
        ASSERT_NE(handler, nullptr) << name;
        Value args[2] = { make_integer(42), make_string("key") };
        Value result {};
        handler(result, Args(args, 2));
        EXPECT_EQ(result.type, TypeId::Integer) << name;
        EXPECT_EQ(result.integer, 42) << name;
    }
    // These handlers return none whatever they are given.
    for (const char* name : { "update", "access-os", "browse", "set-browser-path", "do-browser",
             "create-link", "stats", "recycle" }) {
        NativeHandler handler = native_handler(find_native(name));
        ASSERT_NE(handler, nullptr) << name;
        Value args[2] = { make_integer(1), make_integer(2) };
        Value result {};
        handler(result, Args(args, 2));
        EXPECT_EQ(result.type, TypeId::None) << name;
    }
}

} // namespace
