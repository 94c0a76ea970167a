// view/screen.h: what the window system tells of the screen.
// Owns: the screen size. Uses: Xlib.
#pragma once

namespace kelpo {

// The screen's size in pixels: the X display's, taking 1024 for a width below 320 and
// 768 for a height below 240 (as without a display).
void screen_size(int& width, int& height);

} // namespace kelpo
