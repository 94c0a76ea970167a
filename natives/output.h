// natives/output.h: the natives that turn values into text: mold, form, print, prin,
// probe, reform, rejoin and join (natives/output.cpp).
// After boot the scripts replace probe, reform, rejoin and join with functions of their
// own; these handlers serve until then.
// Uses: core/, text/mold.h, eval/eval.h.
#pragma once

#include "natives/native_row.h"

namespace kelpo {

// The rows of these natives.
extern const NativeRows output_natives;

} // namespace kelpo
