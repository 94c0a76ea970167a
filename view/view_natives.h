// view/view_natives.h: the Vado natives (windows, faces, text metrics, requesters):
// their rows, in view/view_natives.cpp, view/text_metrics.cpp and view/requesters.cpp;
// and the start-up of the window layer.
// Uses: natives/native_row.h.
#pragma once

#include "natives/native_row.h"

namespace kelpo {

// The rows of the Vado natives of windows and faces.
extern const NativeRows view_natives;

// The rows of the text metrics natives (view/text_metrics.cpp).
extern const NativeRows text_metrics_natives;

// The rows of alert and the file requesters (view/requesters.cpp).
extern const NativeRows requester_natives;

// Lets `wait` run the window pump; once, at start-up. Opens no display.
void view_init();

} // namespace kelpo
