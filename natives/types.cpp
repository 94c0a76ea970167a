// natives/types.cpp: `type?` and the type predicates.
//
// Ports are objects, not a datatype of their own: an object whose context carries
// `__port` set to true is a port, and `type?` reports it as port! (the datatype id
// that exists only as a datatype! payload).

#include "core/common_words.h"
#include "core/context.h"
#include "core/function.h"
#include "core/symbol.h"
#include "natives/convert.h"
#include "natives/native_row.h"

namespace kelpo {

namespace {

// Every predicate below reports through this helper, so each of them yields a logic! value and
// never a none! or the argument itself.
void answer(Value& result, bool flag)
{
    // make_logic turns the C++ flag into the language's true or false; the previous content of
    // result is replaced whatever it held.
    result = make_logic(flag);
}

} // namespace

namespace {

// type? value /word: the value's datatype (port! for a port); with /word its name as
// a word.
void native_type_q(Value& result, Args args)
{
    // args[0] is the single `value` argument each spec row declares as any-type!, so unset and
    // error values reach here as well.
    const Value& value = args[0];
    // The port test must come before the plain type tag: a port is stored as an object, so without
    // it an object whose context has `__port` set to true would report object! instead of port!. A
    // plain object falls through to its own tag and reports object!.
    TypeId type = value_is_port(value) ? TypeId::Port : value.type;
    // Index 1 is the /word refinement, the second entry of the type? spec after `value`.
    bool as_word = args.given(1);
    // With /word the name comes from the same possibly port-adjusted id, so a port gives the word
    // for port! rather than object!; without it the result is a datatype! value carrying that id.
    result = as_word ? make_word(TypeId::Word, type_name(type)) : make_datatype(type);
}

// The predicates of one datatype each.
template <TypeId type> void native_type_is(Value& result, Args args)
{
    // Only the type tag is compared, so the port adjustment made by type? does not apply here and
    // object? answers true for a port. The hash?, list? and symbol? rows instantiate this template
    // with Block and Word, so they answer true for every block and every word.
    answer(result, args[0].type == type);
}

// Predicates over groups of datatypes.
void native_number_q(Value& result, Args args)
{
    // Only the tag matters here; number? never looks at the payload, so any value of a numeric
    // datatype counts.
    TypeId type = args[0].type;
    answer(result, is_number_type(type));
}

// function? is the narrow test of the two function predicates: it names exactly two datatypes,
// while any-function? below defers to is_function_type.
void native_function_q(Value& result, Args args)
{
    TypeId type = args[0].type;
    // A value of any other datatype answers false here even when it can be called, since only the
    // Function and Native tags are accepted.
    answer(result, type == TypeId::Function || type == TypeId::Native);
}

void native_any_function_q(Value& result, Args args)
{
    // Whatever group is_function_type defines is used as is, so any-function? and function? agree
    // only on the two datatypes that function? names.
    answer(result, is_function_type(args[0].type));
}

// op? looks past the datatype: an infix operator is a native! value whose function record has
// is_infix set.
void native_op_q(Value& result, Args args)
{
    const Value& value = args[0];
    // The order of the three tests matters: the null check on value.function is reached only for
    // natives and runs before is_infix is read, so a native without a function record answers
    // false instead of being dereferenced. A non-native answers false even if it carries a
    // function record.
    answer(result, value.type == TypeId::Native && value.function && value.function->is_infix);
}

void native_any_string_q(Value& result, Args args)
{
    // is_any_string is given the whole value, not only its tag, unlike the group tests that pass
    // args[0].type.
    answer(result, is_any_string(args[0]));
}

void native_any_block_q(Value& result, Args args)
{
    TypeId type = args[0].type;
    // type_in tests the tag against the compile-time group GROUP_ANY_BLOCK, the same mechanism
    // series? uses with GROUP_SERIES.
    answer(result, type_in<GROUP_ANY_BLOCK>(type));
}

void native_any_word_q(Value& result, Args args)
{
    // is_word takes the full value, so any-word? defers entirely to it, like any-string? does with
    // is_any_string.
    answer(result, is_word(args[0]));
}

void native_any_path_q(Value& result, Args args)
{
    // The path kinds are decided by is_path_type alone; path?, set-path?, get-path? and lit-path?
    // each test a single tag instead.
    answer(result, is_path_type(args[0].type));
}

// series?: the string types, binary!, block!, paren! and image!.
void native_series_q(Value& result, Args args)
{
    // Images too: they are indexed and navigated like series, though series! in
    // argument specs leaves them out.
    TypeId type = args[0].type;
    // The group test comes first, and image! is added by a separate comparison; for an image the
    // group test is false and the second operand makes the answer true.
    answer(result, type_in<GROUP_SERIES>(type) || type == TypeId::Image);
}

// The argument is left unnamed because it is never read.
void native_event_q(Value& result, Args)
{
    // The answer is false for every value, whatever its datatype.
    answer(result, false);
}

// port? has to check the object's context rather than a tag, because a port carries the object
// tag.
void native_port_q(Value& result, Args args)
{
    // This is the same value_is_port test that type? applies, so port? is true exactly when type?
    // reports port!.
    answer(result, value_is_port(args[0]));
}

// One row a native, its spec laid out as `help` shows it.
// clang-format off
const NativeRow rows[] = {
    { 118, "type?", native_type_q, R"(
        "Returns the datatype of a value."
        value [any-type!]
        /word "Returns the datatype's name as a word"
    )" },
    { 119, "integer?", native_type_is<TypeId::Integer>, R"(
        "Returns true when the value is an integer."
        value [any-type!]
    )" },
    { 120, "decimal?", native_type_is<TypeId::Decimal>, R"(
        "Returns true when the value is a decimal."
        value [any-type!]
    )" },
    { 121, "number?", native_number_q, R"(
        "Returns true when the value is an integer or a decimal."
        value [any-type!]
    )" },
    { 122, "string?", native_type_is<TypeId::String>, R"(
        "Returns true when the value is a string."
        value [any-type!]
    )" },
    { 123, "block?", native_type_is<TypeId::Block>, R"(
        "Returns true when the value is a block."
        value [any-type!]
    )" },
    { 124, "paren?", native_type_is<TypeId::Paren>, R"(
        "Returns true when the value is a paren."
        value [any-type!]
    )" },
    { 125, "word?", native_type_is<TypeId::Word>, R"(
        "Returns true when the value is a word."
        value [any-type!]
    )" },
    { 126, "object?", native_type_is<TypeId::Object>, R"(
        "Returns true when the value is an object."
        value [any-type!]
    )" },
    { 127, "function?", native_function_q, R"(
        "Returns true when the value is a function or a native."
        value [any-type!]
    )" },
    { 128, "none?", native_type_is<TypeId::None>, R"(
        "Returns true when the value is none."
        value [any-type!]
    )" },
    { 129, "logic?", native_type_is<TypeId::Logic>, R"(
        "Returns true when the value is true or false."
        value [any-type!]
    )" },
    { 130, "char?", native_type_is<TypeId::Char>, R"(
        "Returns true when the value is a character."
        value [any-type!]
    )" },
    { 131, "pair?", native_type_is<TypeId::Pair>, R"(
        "Returns true when the value is a pair."
        value [any-type!]
    )" },
    { 132, "tuple?", native_type_is<TypeId::Tuple>, R"(
        "Returns true when the value is a tuple."
        value [any-type!]
    )" },
    { 133, "binary?", native_type_is<TypeId::Binary>, R"(
        "Returns true when the value is a binary."
        value [any-type!]
    )" },
    { 134, "file?", native_type_is<TypeId::File>, R"(
        "Returns true when the value is a file name."
        value [any-type!]
    )" },
    { 135, "error?", native_type_is<TypeId::Error>, R"(
        "Returns true when the value is an error."
        value [any-type!]
    )" },
    { 136, "datatype?", native_type_is<TypeId::Datatype>, R"(
        "Returns true when the value is a datatype."
        value [any-type!]
    )" },
    { 137, "native?", native_type_is<TypeId::Native>, R"(
        "Returns true when the value is a native."
        value [any-type!]
    )" },
    { 138, "op?", native_op_q, R"(
        "Returns true when the value is an infix operator."
        value [any-type!]
    )" },
    { 139, "any-string?", native_any_string_q, R"(
        "Returns true when the value is a string of any kind: string, file, URL, e-mail, issue or tag."
        value [any-type!]
    )" },
    { 140, "any-block?", native_any_block_q, R"(
        "Returns true when the value is a block or a paren."
        value [any-type!]
    )" },
    { 141, "any-function?", native_any_function_q, R"(
        "Returns true when the value is a function, a native or a routine."
        value [any-type!]
    )" },
    { 142, "series?", native_series_q, R"(
        "Returns true when the value is a series."
        value [any-type!]
    )" },
    { 143, "image?", native_type_is<TypeId::Image>, R"(
        "Returns true when the value is an image."
        value [any-type!]
    )" },
    { 144, "set-word?", native_type_is<TypeId::SetWord>, R"(
        "Returns true when the value is a set-word."
        value [any-type!]
    )" },
    { 145, "get-word?", native_type_is<TypeId::GetWord>, R"(
        "Returns true when the value is a get-word."
        value [any-type!]
    )" },
    { 146, "lit-word?", native_type_is<TypeId::LitWord>, R"(
        "Returns true when the value is a literal word."
        value [any-type!]
    )" },
    { 147, "refinement?", native_type_is<TypeId::Refinement>, R"(
        "Returns true when the value is a refinement."
        value [any-type!]
    )" },
    { 148, "url?", native_type_is<TypeId::Url>, R"(
        "Returns true when the value is a URL."
        value [any-type!]
    )" },
    { 149, "email?", native_type_is<TypeId::Email>, R"(
        "Returns true when the value is an e-mail address."
        value [any-type!]
    )" },
    { 150, "path?", native_type_is<TypeId::Path>, R"(
        "Returns true when the value is a path."
        value [any-type!]
    )" },
    { 151, "set-path?", native_type_is<TypeId::SetPath>, R"(
        "Returns true when the value is a set-path."
        value [any-type!]
    )" },
    { 152, "get-path?", native_type_is<TypeId::GetPath>, R"(
        "Returns true when the value is a get-path."
        value [any-type!]
    )" },
    { 153, "lit-path?", native_type_is<TypeId::LitPath>, R"(
        "Returns true when the value is a literal path."
        value [any-type!]
    )" },
    { 154, "issue?", native_type_is<TypeId::Issue>, R"(
        "Returns true when the value is an issue."
        value [any-type!]
    )" },
    { 155, "tag?", native_type_is<TypeId::Tag>, R"(
        "Returns true when the value is a tag."
        value [any-type!]
    )" },
    { 156, "time?", native_type_is<TypeId::Time>, R"(
        "Returns true when the value is a time."
        value [any-type!]
    )" },
    { 157, "date?", native_type_is<TypeId::Date>, R"(
        "Returns true when the value is a date."
        value [any-type!]
    )" },
    { 158, "money?", native_type_is<TypeId::Money>, R"(
        "Returns true when the value is money."
        value [any-type!]
    )" },
    { 159, "vector?", native_type_is<TypeId::Vector>, R"(
        "Returns true when the value is a vector."
        value [any-type!]
    )" },
    { 160, "bitset?", native_type_is<TypeId::Bitset>, R"(
        "Returns true when the value is a bitset."
        value [any-type!]
    )" },
    { 161, "unset?", native_type_is<TypeId::Unset>, R"(
        "Returns true when the value is unset, that is no value at all."
        value [any-type!]
    )" },
    { 162, "hash?", native_type_is<TypeId::Block>, R"(
        "Returns true when the value is a hash, which is a block."
        value [any-type!]
    )" },
    { 163, "list?", native_type_is<TypeId::Block>, R"(
        "Returns true when the value is a list, which is a block."
        value [any-type!]
    )" },
    { 164, "symbol?", native_type_is<TypeId::Word>, R"(
        "Returns true when the value is a symbol, which is a word."
        value [any-type!]
    )" },
    { 165, "any-word?", native_any_word_q, R"(
        "Returns true when the value is a word of any kind."
        value [any-type!]
    )" },
    { 166, "any-path?", native_any_path_q, R"(
        "Returns true when the value is a path of any kind."
        value [any-type!]
    )" },
    { 167, "event?", native_event_q, R"(
        "Returns true when the value is an event."
        value [any-type!]
    )" },
    { 168, "port?", native_port_q, R"(
        "Returns true when the value is a port."
        value [any-type!]
    )" },
    { 284, "bitset?", native_type_is<TypeId::Bitset>, "value", NativeDeclaration::TableOnly },
};
// clang-format on

} // namespace

// extern is needed for export: a const object at namespace scope otherwise has internal linkage,
// and this binding is how the table of rows leaves the file while the rows and the natives stay in
// the anonymous namespace.
extern const NativeRows type_natives = rows;

} // namespace kelpo
