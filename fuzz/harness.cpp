// fuzz/harness.cpp: the interpreter as the fuzz targets see it.
//
// Sandbox: a disarmed native keeps its record, so every value that holds it (the
// global word, an alias made by the boot scripts, a copy taken by a script) gets the
// refusing handler; natives made later through `native` are resolved through the same
// filter. What stays armed reads and computes; `do` of a file may still read one, which
// is why the targets run in an empty directory.
//
// Budget: a CPU timer that, when it fires, moves the stack guard's limit above every
// address. Each call, set-word, paren, path and parse item checks the guard, so whatever runs
// unwinds with "stack-overflow" (try blocks on the way catch it, and the next check
// raises again). SIGALRM belongs to libFuzzer's own timeout, so this uses SIGVTALRM.
//
// Memory: the collector's heap is capped, so a script asking for gigabytes meets the
// "no-memory" error instead of libFuzzer's memory limit.

#include "fuzz/harness.h"

#include "core/context.h"
#include "core/errors.h"
#include "core/memory.h"
#include "core/series.h"
#include "core/stack_guard.h"
#include "core/state.h"
#include "eval/call.h"
#include "eval/eval.h"
#include "host/boot.h"
#include "host/native_table.h"
#include "host/registry.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <gc/gc.h>
#include <sys/time.h>
#include <unordered_set>
#include <vector>

namespace kelpo::fuzz {

namespace {

constexpr long BUDGET_MICROSECONDS = 500000;
constexpr size_t HEAP_LIMIT = size_t(1) << 30;
constexpr const char* LOOP_LIMIT = "200"; // rounds per loop (K2_LOOP_LIMIT)

// Natives that act outside the process, wait, or end it.
constexpr std::string_view DISARMED[] = {
    "quit",
    "halt",
    "wait",
    "do-events",
    "secure",
    "set-env",
    // files
    "load",
    "save",
    "read",
    "write",
    "delete",
    "rename",
    "make-dir",
    // ports, sockets and the console
    "open",
    "close",
    "update",
    "query",
    "read-io",
    "write-io",
    "get-modes",
    "set-modes",
    // other programs and the desktop
    "run",
    "launch",
    "browse",
    "do-browser",
    "set-browser-path",
    "access-os",
    "create-link",
    "routine",
    // windows and requesters
    "view",
    "unview",
    "show",
    "hide",
    "alert",
    "request-file",
    "local-request-file",
};

bool is_disarmed_row(int index)
{
    const NativeRow* row = native_row(index);
    if (!row)
        return false;
    for (std::string_view name : DISARMED)
        if (name == row->name)
            return true;
    return false;
}

void refuse(Value&, Args)
{
    error_raise("fuzz-disarmed");
}

NativeBinding sandboxed_binding(int index)
{
    NativeBinding binding = native_binding(index);
    if (is_disarmed_row(index))
        binding.handler = refuse;
    return binding;
}

// Disarms the natives reachable from [context]: its slots and the objects they hold.
void disarm_context(Context* context, std::unordered_set<Context*>& seen)
{
    if (!context || !seen.insert(context).second)
        return;
    for (int32_t i = 0; i < context->count; ++i) {
        Value& value = context->values[i];
        if (value.type == TypeId::Native && value.function
            && is_disarmed_row(value.function->native_index))
            value.function->handler = refuse;
        else if (value.type == TypeId::Object)
            disarm_context(value.context, seen);
    }
}

// The interpreter record and the global slots as boot left them. The record is a
// global, so the collector sees the values it holds.
InterpreterState booted_state;
int32_t booted_count = 0;
std::vector<Value> booted_values;

// Puts back the record (the current context, signals, registers, the random generator:
// an input sees none of what the inputs before it did) and the global slots.
void restore_globals()
{
    interp = booted_state;
    Context* global = global_context;
    context_truncate(global, booted_count);
    std::memcpy(static_cast<void*>(global->values), booted_values.data(),
        sizeof(Value) * size_t(booted_count));
    context_structure_changed();
}

uintptr_t armed_limit = 0;

void on_budget_spent(int)
{
    detail::stack_limit = UINTPTR_MAX;
}

void set_timer(long microseconds)
{
    itimerval timer {};
    timer.it_value.tv_sec = microseconds / 1000000;
    timer.it_value.tv_usec = microseconds % 1000000;
    setitimer(ITIMER_VIRTUAL, &timer, nullptr);
}

} // namespace

void boot()
{
    static bool booted = false;
    if (booted)
        return;
    booted = true;
    setenv("K2_LOOP_LIMIT", LOOP_LIMIT, 1);
    unsetenv("DISPLAY");
    memory_init();
    GC_set_max_heap_size(HEAP_LIMIT);
    eval_init();
    set_native_resolver(find_native, sandboxed_binding);
    boot_core();
    boot_scripts();
    std::unordered_set<Context*> seen;
    disarm_context(global_context, seen);

    booted_state = interp;
    booted_count = global_context->count;
    booted_values.assign(global_context->values, global_context->values + booted_count);
    armed_limit = detail::stack_limit;
    struct sigaction action { };
    action.sa_handler = on_budget_spent;
    action.sa_flags = SA_RESTART;
    sigaction(SIGVTALRM, &action, nullptr);
}

void run_input(void (*body)(void*), void* data)
{
    boot();
    set_timer(BUDGET_MICROSECONDS);
    {
        ErrorCatchPoint catch_point;
        try {
            body(data);
        } catch (const ErrorSignal&) {
        } catch (const ThrowSignal&) {
        }
    }
    set_timer(0);
    detail::stack_limit = armed_limit;
    restore_globals();
}

Value call_native(std::string_view name, Value* slots, int count)
{
    int row = find_native(name);
    NativeHandler handler = native_handler(row);
    if (!handler)
        std::abort(); // the target names a native the table lacks
    Value result {};
    handler(result, Args(slots, count));
    return result;
}

Value bytes_value(TypeId type, const uint8_t* data, size_t size)
{
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    return type == TypeId::Binary ? make_binary(data, size) : make_string_of(type, bytes);
}

} // namespace kelpo::fuzz
