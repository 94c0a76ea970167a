// view/screen.cpp: the screen size, from the X display when it is open.

#include "view/screen.h"

#include "view/x11_display.h"

namespace kelpo {

void screen_size(int& width, int& height)
{
    width = 0;
    height = 0;
    if (X11Display* x = x11_display_if_open()) {
        width = x->width;
        height = x->height;
    }
    if (width < 320)
        width = 1024;
    if (height < 240)
        height = 768;
}

} // namespace kelpo
