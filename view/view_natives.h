// view/view_natives.h: the Vado natives (windows, faces, text metrics, requesters):
// their rows, in view/view_natives.cpp and view/text_metrics.cpp.
// Uses: natives/native_row.h.
#pragma once

#include "natives/native_row.h"

namespace kelpo {

// The rows of the Vado natives of windows, faces and requesters.
extern const NativeRows view_natives;

// The rows of the text metrics natives (view/text_metrics.cpp).
extern const NativeRows text_metrics_natives;

} // namespace kelpo
