// host/main.cpp: the entry point of kelpo-view.

#include "core/memory.h"
#include "host/version.h"

#include <cstdio>

int main()
{
    kelpo::memory_init();
    std::printf(kelpo::BANNER_FORMAT, kelpo::VERSION, kelpo::BUILD_TAG);
    return 0;
}
