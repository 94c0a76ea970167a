// natives/args.h: reading a native's argument slots.
// Slots are the declared arguments, then per refinement a flag cell (true or none) and
// its arguments; a call may gather fewer (an operator gets two, `do` of a native none).
#pragma once

#include "core/value.h"

namespace kelpo {

// Slot [i], or none when the call gathered fewer slots.
inline const Value& slot(const Value* args, int count, int i)
{
    static const Value none {};
    return i < count ? args[i] : none;
}

// True when the refinement whose flag is slot [i] was given.
inline bool slot_flag(const Value* args, int count, int i)
{
    return i < count && is_truthy(args[i]);
}

} // namespace kelpo
