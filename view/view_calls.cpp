// view/view_calls.cpp: language code run from the window layer.
//
// The event loop calls into the language from deep inside itself; nothing may leave it
// but an interrupt (Ctrl-C) and quit. An error and a throw with no catch are stopped
// here, reported, and counted as a failed call. A break, return or exit with nothing to
// leave ends the code quietly, as at the console's prompt: `exit` is how an action
// written as a block stops early.

#include "view/view_calls.h"

#include "core/errors.h"
#include "core/function.h"
#include "core/state.h"
#include "eval/call.h"
#include "eval/eval.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace kelpo {

namespace {

void report(ViewCallKind kind, const char* id, const char* argument)
{
    if (kind == ViewCallKind::Action) {
        std::printf("** Vado action error: %s %s\n", id, argument);
        std::fflush(stdout);
        return;
    }
    std::fflush(stdout);
    std::fprintf(stderr, "** Vado event error: %s %s\n", id, argument);
    std::fflush(stderr);
}

// Runs [body] under an error and a throw catch point; answers whether it completed.
template <typename Body> bool guarded(ViewCallKind kind, Body body)
{
    ErrorCatchPoint error_point;
    ThrowCatchPoint throw_point;
    try {
        body();
        if (interp.unwind_state.signal == UnwindSignal::Break
            || interp.unwind_state.signal == UnwindSignal::Return)
            unwind_clear(); // the code ended there; nothing outside it may stop
        return true;
    } catch (const ErrorSignal&) {
        error_point.restore_context();
        unwind_clear();
        report_view_error(kind);
    } catch (const ThrowSignal&) {
        throw_point.restore_context();
        unwind_clear();
        report(kind, "no-catch", "");
    }
    return false;
}

} // namespace

void report_view_error(ViewCallKind kind)
{
    const ErrorRegisters& r = interp.error_registers;
    report(kind, r.id.empty() ? "?" : r.id.c_str(), r.arg1.c_str());
}

bool call_view_function(
    Value& result, const Value& function, const Value* args, int count, ViewCallKind kind)
{
    result = make_none();
    if (function.type != TypeId::Function && function.type != TypeId::Native)
        return false;
    FunctionRecord* record = function.function;
    // Arguments the function does not take are dropped; slots it has beyond them are none.
    int given = std::min(count, int(record->arg_count));
    std::vector<Value> slots(size_t(std::max(given, record->slot_count())));
    std::copy(args, args + given, slots.begin());
    Value answer;
    bool done
        = guarded(kind, [&] { answer = apply_function(record, slots.data(), int(slots.size())); });
    if (done)
        result = answer;
    return done;
}

bool run_view_block(const Value& block, ViewCallKind kind)
{
    if (!is_any_block(block))
        return false;
    return guarded(kind, [&] { eval_block(block, current_context); });
}

} // namespace kelpo
