// view/view_debug.h: the window layer's trace switch.
// Owns: view_debug, read once from the environment: K2_VIEW_DEBUG set to anything turns
// the traces on for the whole run. Traces go to standard output, each flushed at once.
// Uses: nothing.
#pragma once

namespace kelpo {

bool view_debug();

} // namespace kelpo
