// host/console.cpp: the console and the command-line runners.
//
// Console lines are read whole, whatever their length, and scanned once: cutting a
// long line into pieces would run the inside of a long string as code.

#include "host/console.h"

#include "core/context.h"
#include "core/errors.h"
#include "core/series.h"
#include "eval/eval.h"
#include "text/mold.h"
#include "text/scanner.h"
#include "text/script_files.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <editline/readline.h>
#include <unistd.h>

namespace kelpo {

namespace {

void report_error()
{
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", error_message_line().c_str());
    if (interp.error_where_hook)
        interp.error_where_hook();
    std::fflush(stderr);
}

} // namespace

Value eval_with_catch(const Value& block, bool* failed)
{
    ErrorCatchPoint catch_point;
    if (failed)
        *failed = false;
    try {
        Value result = eval_block(block, current_context);
        unwind_clear();
        return result;
    } catch (const ErrorSignal&) {
        catch_point.restore_context();
        unwind_clear();
        report_error();
    } catch (const ThrowSignal&) {
        // A throw with no catch of its own still ends here rather than the process.
        catch_point.restore_context();
        unwind_clear();
        interp.error_registers.id = "no-catch";
        interp.error_registers.arg1.clear();
        interp.error_registers.arg2.clear();
        report_error();
    }
    if (failed)
        *failed = true;
    return make_none();
}

bool run_module(const Value& block, std::string_view name)
{
    ErrorCatchPoint catch_point;
    bool completed = true;
    try {
        eval_block(block, current_context);
    } catch (const ErrorSignal&) {
        const ErrorRegisters& r = interp.error_registers;
        std::fflush(stdout);
        std::fprintf(stderr, "** module %.*s stopped: %s %s %s\n", int(name.size()), name.data(),
            r.id.c_str(), r.arg1.c_str(), r.arg2.c_str());
        completed = false;
    } catch (const ThrowSignal&) {
        std::fprintf(stderr, "** module %.*s stopped: no-catch  \n", int(name.size()), name.data());
        completed = false;
    }
    unwind_clear();
    catch_point.restore_context();
    return completed;
}

namespace {

// How a console input scans: whole, still open at its end (a block, paren or string
// goes on at a continuation prompt), or wrong (the error was reported).
enum class InputState { Complete, Open, Failed };

// Scans [text] strictly under a catch point into [block].
InputState scan_input(std::string_view text, Value& block)
{
    ErrorCatchPoint catch_point;
    try {
        ScanSource strict = strict_source();
        block = scan_text(text, nullptr, &strict);
        return InputState::Complete;
    } catch (const ErrorSignal&) {
        catch_point.restore_context();
    }
    interp.error_place = ErrorPlace {}; // nothing ran: no expression is near it
    if (interp.error_registers.id == "missing")
        return InputState::Open;
    report_error();
    return InputState::Failed;
}

void evaluate_block(const Value& block)
{
    Value result = eval_with_catch(block);
    if (result.type != TypeId::None && result.type != TypeId::Unset) {
        std::string text = form_to_text(result, MoldMode::Mold);
        std::printf("== %s\n", text.c_str());
    }
    std::fflush(stdout);
}

// Reads one whole line, newline kept; false at the end of input.
bool read_plain_line(std::string& line)
{
    line.clear();
    int c;
    while ((c = std::getchar()) != EOF) {
        line.push_back(char(c));
        if (c == '\n')
            return true;
    }
    return !line.empty();
}

// Where console lines come from: standard input as it is, or the line editor.
using LineReader = bool (*)(const char* prompt, std::string& line);

bool read_piped_line(const char* prompt, std::string& line)
{
    std::printf("%s", prompt);
    std::fflush(stdout);
    return read_plain_line(line);
}

bool read_edited_line(const char* prompt, std::string& line)
{
    char* raw = readline(prompt);
    if (!raw)
        return false;
    line = raw;
    std::free(raw);
    if (!line.empty())
        add_history(line.c_str());
    return true;
}

// Lines until they scan whole, then their value. An input left open goes on at the
// continuation prompt; the end of input there abandons it.
void console_with(LineReader read_line)
{
    std::string text;
    std::string line;
    for (;;) {
        if (!read_line(">> ", line)) {
            if (read_line == read_edited_line)
                std::printf("\n"); // the shell's prompt starts on a line of its own
            return;
        }
        if (line.empty() || line[0] == '\n')
            continue;
        text = line;
        Value block;
        InputState state;
        while ((state = scan_input(text, block)) == InputState::Open) {
            if (!read_line(".. ", line))
                break;
            if (!text.empty() && text.back() != '\n')
                text += '\n';
            text += line;
        }
        if (state == InputState::Complete)
            evaluate_block(block);
    }
}


} // namespace

void console_loop()
{
    if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO))
        console_with(read_edited_line);
    else
        console_with(read_piped_line);
}

} // namespace kelpo
