#pragma once
#include <SDL.h>

namespace tw {

/// Whether something will honour WINDOW's fullscreen requests: on X11 that is the window manager, so
/// false on an X server without one (a bare Xvfb, a kiosk); true on every other system.
bool windowManagerHonoursFullscreen(SDL_Window* window);

/// Moves and sizes WINDOW to R (desktop pixels) on the X server itself and raises it; what a window manager
/// would do for a fullscreen request. Does nothing off X11.
void placeOnBareX11(SDL_Window* window, const SDL_Rect& r);

}  // namespace tw
