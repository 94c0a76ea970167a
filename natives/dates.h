// natives/dates.h: now, the host clock in local time with its zone (natives/dates.cpp).
// Uses: text/calendar.h.
#pragma once

#include "natives/native_row.h"

namespace kelpo {

// The rows of the date natives.
extern const NativeRows date_natives;

} // namespace kelpo
