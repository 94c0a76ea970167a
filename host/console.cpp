// host/console.cpp: the catch wrappers and the console.
//
// Console lines are read whole, whatever their length, and scanned once: cutting a
// long line into pieces would run the inside of a long string as code. An input whose
// block, paren or string is still open goes on at the continuation prompt.

#include "host/console.h"

#include "core/context.h"
#include "core/errors.h"
#include "core/series.h"
#include "eval/eval.h"
#include "host/interrupt.h"
#include "text/mold.h"
#include "text/scanner.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <editline/readline.h>
#include <langinfo.h>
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

Value eval_with_catch(const Value& block, Outcome* outcome)
{
    ErrorCatchPoint catch_point;
    Outcome ended = Outcome::Failed;
    try {
        Value result = eval_block(block, current_context);
        check_interrupt();
        unwind_clear();
        if (outcome)
            *outcome = Outcome::Done;
        return result;
    } catch (const InterruptSignal&) {
        catch_point.restore_context();
        unwind_clear();
        std::fflush(stdout);
        std::fprintf(stderr, "** Interrupted\n");
        ended = Outcome::Interrupted;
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
    if (outcome)
        *outcome = ended;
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

// What reading a console line gave: a line, the end of input (Ctrl-D), or nothing
// because Ctrl-C abandoned it.
enum class Read { Line, End, Abandoned };

// Where console lines come from: standard input as it is, or the line editor.
using LineReader = Read (*)(const char* prompt, std::string& line);

// One whole line of standard input, newline kept.
Read read_piped_line(const char* prompt, std::string& line)
{
    std::printf("%s", prompt);
    std::fflush(stdout);
    line.clear();
    int c;
    while ((c = std::getchar()) != EOF) {
        line.push_back(char(c));
        if (c == '\n')
            return Read::Line;
    }
    if (interrupt_take()) { // the read returned early: the handler does not restart it
        std::clearerr(stdin);
        return Read::Abandoned;
    }
    return line.empty() ? Read::End : Read::Line;
}

constexpr int HISTORY_LINES = 1000;

// ~/.kelpo_history, or empty without a home.
std::string history_file()
{
    const char* home = std::getenv("HOME");
    return home && *home ? std::string(home) + "/.kelpo_history" : std::string();
}

Read read_edited_line(const char* prompt, std::string& line)
{
    char* raw = readline(prompt);
    if (interrupt_take()) {
        std::free(raw);
        std::printf("\n");
        return Read::Abandoned;
    }
    if (!raw)
        return Read::End;
    line = raw;
    std::free(raw);
    if (!line.empty()) {
        add_history(line.c_str());
        if (std::string file = history_file(); !file.empty())
            write_history(file.c_str());
    }
    return Read::Line;
}

// The line editor reads UTF-8 as the terminal sends it: its character type follows the
// user's locale, or C.UTF-8 when that is not UTF-8. Only the character type changes, so
// numbers still print with a point. History comes back from the last session.
void start_line_editor()
{
    std::setlocale(LC_CTYPE, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0)
        std::setlocale(LC_CTYPE, "C.UTF-8");
    using_history();
    stifle_history(HISTORY_LINES);
    if (std::string file = history_file(); !file.empty())
        read_history(file.c_str());
}

// Lines until they scan whole, then their value. An input left open goes on at the
// continuation prompt; Ctrl-D or Ctrl-C there abandons it.
void console_with(LineReader read_line)
{
    std::string text;
    std::string line;
    for (;;) {
        Read read = read_line(">> ", line);
        if (read == Read::End) {
            if (read_line == read_edited_line)
                std::printf("\n"); // the shell's prompt starts on a line of its own
            return;
        }
        if (read == Read::Abandoned || line.empty() || line[0] == '\n')
            continue;
        text = line;
        Value block;
        InputState state;
        while ((state = scan_input(text, block)) == InputState::Open) {
            Read more = read_line(".. ", line);
            if (more == Read::End && read_line == read_edited_line)
                std::printf("\n");
            if (more != Read::Line)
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
    if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
        start_line_editor();
        console_with(read_edited_line);
    } else {
        console_with(read_piped_line);
    }
}

} // namespace kelpo
