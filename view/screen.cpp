// view/screen.cpp: the screen size from the X display named by DISPLAY.

#include "view/screen.h"

#include <X11/Xlib.h>
#include <cstdlib>

namespace kelpo {

void screen_size(int& width, int& height)
{
    width = 0;
    height = 0;
    if (std::getenv("DISPLAY")) {
        if (Display* display = XOpenDisplay(nullptr)) {
            width = DisplayWidth(display, DefaultScreen(display));
            height = DisplayHeight(display, DefaultScreen(display));
            XCloseDisplay(display);
        }
    }
    if (width < 320)
        width = 1024;
    if (height < 240)
        height = 768;
}

} // namespace kelpo
