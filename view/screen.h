// view/screen.h: what the window system tells of the screen.
// Owns: the screen size. Uses: view/x11_display.h.
#pragma once

namespace kelpo {

// The screen's size in pixels: the X display's once it is open, taking 1024 for a width
// below 320 and 768 for a height below 240; 1024x768 before then and without a display.
// Never opens the display: start-up asks, and opening costs more than all of start-up.
void screen_size(int& width, int& height);

} // namespace kelpo
