// core/errors.h: raising errors and the catch points that receive them.
// Owns: the error catch chain, the one non-local exit mechanism. The error registers,
// catch depths, thrown value, unwind signal and error hooks they work on are fields of
// the interpreter record (core/state.h).
// Uses: core/state.h, nothing above core. Nothing outside core/errors.* knows that a
// raise is a C++ throw: everything else goes through error_raise and ErrorCatchPoint.
#pragma once

#include "core/error_ids.h"
#include "core/scoped_change.h"
#include "core/state.h"
#include "core/value.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kelpo {

void unlisted_error_id(); // not constexpr: reaching it at compile time stops the build

// The id error_raise takes: an ErrorId, or its raised text as a string literal, looked
// up at compile time so that an id missing from KELPO_ERROR_IDS does not build.
class RaisedErrorId {
public:
    constexpr RaisedErrorId(ErrorId id)
        : id_(id)
    {
    }
    consteval RaisedErrorId(const char* text)
        : id_()
    {
        std::optional<ErrorId> found = error_id_find(text);
        if (!found)
            unlisted_error_id();
        id_ = *found;
    }
    constexpr ErrorId id() const { return id_; }

private:
    ErrorId id_;
};

// Stores [id] and the arguments (a default string_view is absent) and leaves for the
// innermost error catch point. With none active, prints the "** Script error" line to
// standard error and ends the process with status 1.
[[noreturn]] void error_raise(
    RaisedErrorId id, std::string_view arg1 = {}, std::string_view arg2 = {});

// Rejects argument [arg_name] of native [function_name]: stores [type_list] and
// raises "expect-arg" with the two names.
[[noreturn]] void error_raise_arg(
    std::string_view function_name, std::string_view arg_name, std::string_view type_list);

// Raises the error an error! value describes (`do` of an error value): try hands back
// that same value, and the error line shows its id and arguments. The id is the value's
// own, known only at run time, so it needs no row in KELPO_ERROR_IDS.
[[noreturn]] void error_raise_record(ErrorRecord* record);

// The error line for the registers, as the console and an uncaught error print it:
// "** Script error: ...", or "** Syntax error: ..." for text that does not scan.
std::string error_message_line();

// Whether the error in the registers is a syntax error (it carries its own place).
bool error_is_syntax();

// Kinds of an error! value's argument texts.
enum class ErrorArgKind : int32_t {
    Absent = 0,
    LitWord = 1,
    String = 2,
    WordList = 3,
    Word = 4,
    File = 5
};

// The record behind an error! value.
struct ErrorRecord {
    int32_t code; // 0 for the value of `error`; 300..800 for errors caught by try
    const char* type; // "script", "math", "access", "user"; null when absent
    const char* id; // e.g. "zero-divide"; null when absent
    const char* args[3]; // argument texts, null when absent
    ErrorArgKind kinds[3];
    Series* near; // the block where it happened, or null
};

// What travels from error_raise to the catch point; the registers hold the details.
struct ErrorSignal { };

// What travels from `throw` to the innermost `catch`; the value is in
// interp.thrown_value.
struct ThrowSignal { };

// What travels from an interrupt (Ctrl-C) to the console or the script runner, past
// every try, attempt and catch: a script cannot swallow the user's request to stop.
struct InterruptSignal { };

// Clears the interrupt and leaves for the console or the script runner.
[[noreturn]] void raise_interrupt();

// Where long work has no evaluation to stop it: leaves when Ctrl-C was pressed.
inline void check_interrupt()
{
    if (interp.unwind_state.signal == UnwindSignal::Interrupt)
        raise_interrupt();
}

// Marks an active error catch point for as long as it lives, and on the way out,
// however control leaves, puts back the current context it found. Code that receives
// errors creates one and catches ErrorSignal inside its scope.
class ErrorCatchPoint {
public:
    ErrorCatchPoint();
    ErrorCatchPoint(const ErrorCatchPoint&) = delete;
    ErrorCatchPoint& operator=(const ErrorCatchPoint&) = delete;

    // Puts back the current context saved at creation.
    void restore_context() const;

private:
    ScopedChange<int> depth_;
    Context* saved_context_;
};

// The same for `catch`: a throw point, one chain of its own.
class ThrowCatchPoint {
public:
    ThrowCatchPoint();
    ThrowCatchPoint(const ThrowCatchPoint&) = delete;
    ThrowCatchPoint& operator=(const ThrowCatchPoint&) = delete;

    void restore_context() const;

private:
    ScopedChange<int> depth_;
    Context* saved_context_;
};

// Number of error catch points and throw points active now.
int error_catch_depth();
int throw_catch_depth();

// Leaves for the innermost `catch` with [value]; "no-catch" when none is active.
[[noreturn]] void throw_value(const Value& value);

inline void unwind_clear()
{
    interp.unwind_state.signal = UnwindSignal::None;
    interp.unwind_state.value = Value {};
}

// A new error! record made from the registers as `try` reports them, with [near]
// as its near block (may be null). Clears the stored type list.
ErrorRecord* error_record_from_registers(Series* near);

} // namespace kelpo
