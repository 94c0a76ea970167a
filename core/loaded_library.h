// core/loaded_library.h: calls into a shared library loaded at first use with dlopen, as
// libcurl, FreeType and fontconfig are, so that start-up does not pay for them.
// Owns: bind_call.
// Uses: dlfcn.h.
#pragma once

#include <dlfcn.h>

namespace kelpo {

// Points [call] at the function [name] of [library]; false when the library lacks it.
template <typename Function> bool bind_call(void* library, const char* name, Function& call)
{
    call = reinterpret_cast<Function>(dlsym(library, name));
    return call != nullptr;
}

} // namespace kelpo
