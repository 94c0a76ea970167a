// fuzz/harness.h: what every fuzz target shares: one interpreter, booted once, that
// cannot reach outside the process, and a budget for each input.
// Owns: the sandbox (disarmed natives), the per-input CPU budget, the reset of the
// interpreter record and the global context between inputs.
// Uses: the whole interpreter library.
#pragma once

#include "core/value.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kelpo::fuzz {

// Boots the interpreter on the first call: collector, natives, boot scripts. Natives
// that touch files, the network, other processes, the display, the environment or the
// process itself are disarmed: calling one raises "fuzz-disarmed".
void boot();

// Runs [body]([data]) as one input. Errors and throws are expected outcomes and are
// swallowed. Past its CPU budget, the next stack check anywhere raises, which unwinds
// runaway evaluation or matching; a loop in native code runs on, for libFuzzer's
// timeout to report. Afterwards the interpreter record and the global context are as
// boot left them.
void run_input(void (*body)(void*), void* data);

template <typename Body> void run_input(Body&& body)
{
    run_input([](void* raw) { (*static_cast<Body*>(raw))(); }, &body);
}

// Calls the native named [name] with [count] argument slots, laid out as its spec
// (arguments, then each refinement's flag and arguments).
Value call_native(std::string_view name, Value* slots, int count);

// The fuzzer's bytes as a string! or binary! value.
Value bytes_value(TypeId type, const uint8_t* data, size_t size);

} // namespace kelpo::fuzz
