// view/view_debug.cpp: the trace switch, read at its first use.

#include "view/view_debug.h"

#include <cstdlib>

namespace kelpo {

bool view_debug()
{
    static const bool on = std::getenv("K2_VIEW_DEBUG") != nullptr;
    return on;
}

} // namespace kelpo
