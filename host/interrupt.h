// host/interrupt.h: Ctrl-C.
// Owns: the SIGINT handler and the thread mask that sends the signal to the interpreter.
// Uses: core/state.h (the unwind signal the handler sets).
#pragma once

namespace kelpo {

// Keeps SIGINT away from the calling thread (the process's first, which only waits for
// the interpreter's thread).
void interrupt_block_here();

// Lets SIGINT reach the calling thread and installs the handler. In a script, a second
// Ctrl-C while the first is still pending ends the process with status 130 at once: work
// that never looks at the signal (a long sort, a blocked read) can still be stopped.
void interrupt_install(bool in_console);

// True, clearing it, when Ctrl-C was pressed since the last look: the console calls it
// after reading a line, where nothing evaluates to see the signal.
bool interrupt_take();

} // namespace kelpo
