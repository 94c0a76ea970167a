// host/console_natives.cpp: quit, halt, the console's help, and natives that answer
// fixed values because the state they would report does not exist on this host.

#include "host/console_natives.h"

#include "core/context.h"
#include "core/function.h"
#include "natives/native_row.h"
#include "text/mold.h"

#include <cstdio>
#include <cstdlib>

namespace kelpo {

namespace {

// quit and halt: there is no console session to return to, so both end the program.
// quit/return with an integer ends it with that status, as a tool's caller expects.
void native_quit(Value&, Args args)
{
    // Under the spec, slot 0 is the /return refinement and slot 1 its value; without /return, or
    // with a value that is not an integer, the status stays 0.
    int status = 0;
    if (args.given(0) && args[1].type == TypeId::Integer)
        status = int(args[1].integer & 0xFF);
    std::fflush(stdout);
    std::exit(status);
}

// Takes no arguments and always ends the process with status 0.
void native_halt(Value&, Args)
{
    std::fflush(stdout);
    std::exit(0);
}

// Prints the word, its arguments in order, then each refinement with its own arguments. Refinement
// arguments live in one shared array and each refinement's run starts at first_arg; a refinement
// with first_arg 2 and arg_count 1 prints only refinement_args[2].
void print_native_usage(const char* word, const FunctionRecord* record)
{
    std::printf("USAGE:\n\t%s", word);
    for (int i = 0; i < record->arg_count; ++i)
        std::printf(" %s", record->args[i].name->text);
    for (int r = 0; r < record->refinement_count; ++r) {
        const RefinementSpec& refinement = record->refinements[r];
        std::printf(" /%s", refinement.name->text);
        for (int a = 0; a < refinement.arg_count; ++a)
            std::printf(" %s", record->refinement_args[refinement.first_arg + a].name->text);
    }
    // The description line is always this fixed text; the spec's documentation strings are not
    // printed.
    std::printf("\nDESCRIPTION:\n\t%s is a native value.\n", word);
}

// Looks the word up through the whole context chain from the current context. A native with a
// function record gets its usage, a function gets one line, and any other value gets its type and
// molded form.
void print_word_help(const Value& word)
{
    const char* name = word.word.symbol->text;
    const Value* cell = context_chain_find(current_context, word.word.symbol);
    if (!cell) {
        std::printf("%s: undefined\n", name);
    } else if (cell->type == TypeId::Native && cell->function) {
        print_native_usage(name, cell->function);
    } else if (cell->type == TypeId::Function) {
        std::printf("%s is a function value.\n", name);
    } else {
        std::string text = form_to_text(*cell, MoldMode::Mold);
        std::string type(type_name(cell->type));
        std::printf("%s is a %s value: %s\n", name, type.c_str(), text.c_str());
    }
}

void native_help(Value& result, Args args)
{
    Value subject = args[0];
    // None or unset means help was given no word, so the general message is printed. A word is
    // explained, and any other value is printed molded.
    if (subject.type == TypeId::None || subject.type == TypeId::Unset) {
        std::printf("KELPO 2 clone -- help\n"
                    "  help word        show information about a word\n"
                    "  help             this message\n"
                    "  Type  help print  to try it.\n");
    } else if (is_word(subject)) {
        print_word_help(subject);
    } else {
        std::printf("%s\n", form_to_text(subject, MoldMode::Mold).c_str());
    }
    std::fflush(stdout);
    // Whatever was shown, help answers none.
    result = make_none();
}

// Fixed answer: this host always reports running a script.
void native_script_q(Value& result, Args)
{
    result = make_logic(true);
}

// Fixed answer; input is never reported as waiting.
void native_input_q(Value& result, Args)
{
    result = make_logic(false);
}

// Fixed answer; no connection is ever reported.
void native_connected_q(Value& result, Args)
{
    result = make_logic(false);
}

// One row a native, its spec laid out as `help` shows it.
// clang-format off
const NativeRow rows[] = {
    { 191, "quit", native_quit, R"(
        "Ends the program."
        /return "Ends with a status for the caller"
        value [any-type!] "The exit status: an integer from 0 to 255"
        /now "Kept for compatibility; has no effect"
    )" },
    { 192, "halt", native_halt, R"(
        "Stops evaluation and ends the program."
    )" },
    { 235, "help", native_help, R"(
        "Shows how to use a word, or what its value is."
        'word [any-type!] "The word to explain; without it, how to use help"
    )" },
    { 266, "script?", native_script_q, R"(
        "Returns true."
        value [any-type!]
    )" },
    { 267, "input?", native_input_q, R"(
        "Returns false; console input is never reported as waiting."
        value [any-type!]
    )" },
    { 268, "connected?", native_connected_q, R"(
        "Returns false; no network connection is reported."
        value [any-type!]
    )" },
    { 292, "path", native_pass_through, R"(
        "Returns its argument unchanged."
        value [any-type!]
    )" },
    { 294, "secure", native_pass_through, R"(
        "Returns its argument unchanged; there are no security settings."
        value [any-type!]
        /none "Kept for compatibility; has no effect"
        /allow "Kept for compatibility; has no effect"
        /ask "Kept for compatibility; has no effect"
        /throw "Kept for compatibility; has no effect"
    )" },
    { 298, "trace", native_do_nothing, R"(
        "Does nothing and returns none."
        mode [logic! integer! none!]
        /function "Kept for compatibility; has no effect"
        /all "Kept for compatibility; has no effect"
        /value "Kept for compatibility; has no effect"
    )" },
};
// clang-format on

} // namespace

// The rows table is exposed under the name the header declares, for the native registry to read.
extern const NativeRows console_natives = rows;

} // namespace kelpo
