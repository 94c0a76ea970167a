// view/view_calls.cpp: language code run from the window layer.

#include "view/view_calls.h"

#include "core/errors.h"
#include "core/function.h"
#include "core/state.h"
#include "eval/call.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace kelpo {

namespace {

void report_event_error(const char* id, const char* argument)
{
    std::fflush(stdout);
    std::fprintf(stderr, "** Vado event error: %s %s\n", id, argument);
    std::fflush(stderr);
}

} // namespace

bool call_view_function(Value& result, const Value& function, const Value* args, int count)
{
    result = make_none();
    if (function.type != TypeId::Function && function.type != TypeId::Native)
        return false;
    FunctionRecord* record = function.function;
    // Arguments the function does not take are dropped; slots it has beyond them are none.
    int given = std::min(count, int(record->arg_count));
    std::vector<Value> slots(size_t(std::max(given, record->slot_count())));
    std::copy(args, args + given, slots.begin());
    ErrorCatchPoint error_point;
    ThrowCatchPoint throw_point;
    try {
        result = apply_function(record, slots.data(), int(slots.size()));
        if (interp.unwind_state.signal == UnwindSignal::Break
            || interp.unwind_state.signal == UnwindSignal::Return) {
            // A break or exit with nothing to leave: the event loop goes on.
            unwind_clear();
            report_event_error("no-loop", "");
            result = make_none();
            return false;
        }
        return true;
    } catch (const ErrorSignal&) {
        error_point.restore_context();
        unwind_clear();
        const ErrorRegisters& r = interp.error_registers;
        report_event_error(r.id.empty() ? "?" : r.id.c_str(), r.arg1.c_str());
    } catch (const ThrowSignal&) {
        throw_point.restore_context();
        unwind_clear();
        report_event_error("no-catch", "");
    }
    result = make_none();
    return false;
}

} // namespace kelpo
