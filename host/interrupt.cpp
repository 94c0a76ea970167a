// host/interrupt.cpp: Ctrl-C sets the unwind signal to Interrupt and nothing more. The
// evaluator already tests that signal after every expression and the loops and calls
// look at it when it is set, so noticing an interrupt costs nothing while none comes.
// The handler is installed without SA_RESTART: a blocked read or wait returns EINTR.

#include "host/interrupt.h"

#include "core/state.h"

#include <csignal>
#include <pthread.h>
#include <unistd.h>

namespace kelpo {

namespace {

volatile std::sig_atomic_t console_mode = 0;

volatile UnwindSignal& signal_cell()
{
    return *static_cast<volatile UnwindSignal*>(&interp.unwind_state.signal);
}

void on_interrupt(int)
{
    if (signal_cell() == UnwindSignal::Interrupt && !console_mode)
        _exit(130);
    signal_cell() = UnwindSignal::Interrupt;
}

sigset_t interrupt_set()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    return set;
}

} // namespace

void interrupt_block_here()
{
    sigset_t set = interrupt_set();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void interrupt_install(bool in_console)
{
    console_mode = in_console ? 1 : 0;
    struct sigaction action { };
    action.sa_handler = on_interrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGINT, &action, nullptr);
    sigset_t set = interrupt_set();
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

bool interrupt_take()
{
    if (signal_cell() != UnwindSignal::Interrupt)
        return false;
    signal_cell() = UnwindSignal::None;
    return true;
}

} // namespace kelpo
