// core/state.h: everything the interpreter changes as it runs, in one record.
// Owns: InterpreterState, its one instance `interp`, state_reset, and the plain records
// the record holds (error registers, unwind signal, trace registers, error place, the
// writer's nesting state).
// Uses: core/value.h. State of the layers above is plain data here, typed with core
// types or pointers to their forward-declared records; the rules stay with each layer.
#pragma once

#include "core/value.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kelpo {

struct ActiveCall;
struct CallSite;
struct Context;
struct ErrorRecord;
struct FunctionRecord;
struct NativeBinding;
struct Series;

// The description of the error being raised. An absent argument is has_arg* false.
struct ErrorRegisters {
    std::string id;
    std::string arg1;
    std::string arg2;
    bool has_arg1 = false;
    bool has_arg2 = false;
    std::string type_list; // accepted types of a rejected argument (error_raise_arg only)
    ErrorRecord* record = nullptr; // the error! value being raised again, if any
};

// break, return and exit do not jump: they set this signal, which every block
// evaluation tests after each expression until a loop or a call consumes it. Ctrl-C
// sets Interrupt (from its signal handler): evaluation stops where it stops for the
// others, and the first loop or call that looks turns it into an InterruptSignal.
enum class UnwindSignal : uint8_t { None, Break, Return, Interrupt };

struct UnwindState {
    UnwindSignal signal = UnwindSignal::None;
    Value value {}; // the value of `return`; none after `exit`
};

// The series of the block being evaluated and the position the latest eval_next
// started at. Only the series is kept: copying whole cells here would cost every step.
struct TraceRegisters {
    Series* series = nullptr;
    int32_t index = 0;
};

// One step on the way to an error: a position in a block, and the function whose body
// holds it (null at the top level).
struct ErrorFrame {
    const Series* series = nullptr;
    int32_t index = -1;
    const FunctionRecord* function = nullptr;
};

// The steps an error report shows at most: where it failed and the calls that led there.
constexpr int ERROR_FRAME_MAX = 5;

// Where the latest error was raised: the innermost call, or the expression being
// evaluated when no call was running; then the way there, innermost first.
struct ErrorPlace {
    Value block {};
    int32_t index = -1;
    const FunctionRecord* record = nullptr;
    const CallSite* call = nullptr; // the innermost call when it was raised
    ErrorFrame frames[ERROR_FRAME_MAX];
    int frame_count = 0;
};

constexpr int MOLD_GUARD_SIZE = 64; // objects remembered as "being written"
// Composite values open at once: deeper than any text the scanner reads.
constexpr int MOLD_NESTING_LIMIT = 4096;

// The writer's view of what it is inside (text/mold.cpp).
struct MoldState {
    int depth = 0; // indentation level: four spaces each
    int nesting = 0; // composite values open now, up to MOLD_NESTING_LIMIT
    int guard_count = 0; // entries in guard
    int open_count = 0; // entries in open_series
    // True while mold/all writes: values whose plain text would read back as something
    // else (none, true, datatypes, objects, rounded decimals) take construction forms.
    bool construction_forms = false;
    // What the mold running now could not write, the first such thing (a block or object
    // that holds itself, a native, ...); null while everything was written.
    const char* left_out = nullptr;
    Context* guard[MOLD_GUARD_SIZE] {}; // objects being written
    Series* open_series[MOLD_NESTING_LIMIT] {}; // blocks and parens being written
};

// How the evaluator reaches the native table: the row of a name (-1 when absent), and
// the handler, gatherer and typed spec of a row (eval/call.h).
using NativeFinder = int (*)(std::string_view name);
using NativeBinder = NativeBinding (*)(int index);

// One plain record, so that reaching a field costs what a global variable does.
struct InterpreterState {
    // Contexts (core/context.h).
    Context* global_context = nullptr; // made first at start-up; no parent
    Context* current_context = nullptr; // where unbound words resolve

    // Errors, throws and unwinding (core/errors.h).
    ErrorRegisters error_registers;
    int catch_depth = 0; // error catch points active now
    int throw_depth = 0; // throw catch points (`catch`) active now
    Value thrown_value {}; // in flight between `throw` and `catch`
    UnwindState unwind_state;
    // Hooks the evaluator installs. error_raise runs the capture hook as it stores an
    // error, to note where it happened (cheaply: the report is made only if the error is
    // reported), and the trace hook before it leaves when K2_TRACE is set, to print the
    // source around the failing position. The where hook runs after an error line is
    // printed, by the console and when an error ends the process, to add where it happened.
    void (*error_capture_hook)() = nullptr;
    void (*error_trace_hook)() = nullptr;
    void (*error_where_hook)() = nullptr;

    // The evaluator (eval/).
    TraceRegisters trace_registers;
    ErrorPlace error_place;
    CallSite* innermost_call = nullptr; // calls being made, innermost first
    ActiveCall* innermost_function = nullptr; // function bodies running, innermost first
    FunctionRecord* running_native = nullptr; // the native whose handler runs now
    bool making_library_functions = false; // the boot scripts run: functions are library
    NativeFinder native_finder = nullptr;
    NativeBinder native_binder = nullptr;

    // The writer (text/mold.cpp).
    MoldState mold;

    // Natives and ports.
    bool boot_done = false; // once true, series navigation checks argument types
    Value collect_target {}; // where `keep` appends; none while no collect runs
    bool loop_cap_known = false; // loop_cap has been read from K2_LOOP_LIMIT
    int64_t loop_cap = 0; // rounds a loop may run: 0 none, negative no round at all
    uint64_t random_state = 0x2545F4914F6CDD1DULL; // the pseudo-random generator
    int64_t port_states_made = 0; // the serial in a port's state/misc counts them
};

// The interpreter. Hot paths reach its fields as they would reach globals.
extern InterpreterState interp;

// Puts every field back as it was at process start: no contexts, no hooks, no native
// resolver, nothing raised or in flight. Start-up then runs again as at process start.
void state_reset();

} // namespace kelpo
