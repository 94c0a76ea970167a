// core/state.cpp: the one interpreter record and its reset.

#include "core/state.h"

#include "core/context.h"

namespace kelpo {

InterpreterState interp;

void state_reset()
{
    interp = InterpreterState {};
    // Chain searches cached against the contexts just dropped are not trusted again.
    context_structure_changed();
}

} // namespace kelpo
