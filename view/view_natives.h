// view/view_natives.h: the Vado natives (windows, faces, text metrics, requesters):
// their rows only, in view/view_natives.cpp; the handlers come with the window layer.
// Uses: natives/native_row.h.
#pragma once

#include "natives/native_row.h"

namespace kelpo {

// The rows of the Vado natives.
extern const NativeRows view_natives;

} // namespace kelpo
