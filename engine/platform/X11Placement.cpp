/*
 * Handles fullscreen on X servers that have no window manager: one function detects a manager, the
 * other places the window through Xlib directly. Both get their native handles from x11Of().
 * Builds without TW_HAVE_X11 get versions that report true and do nothing.
 */
#include "engine/platform/X11Placement.h"

#include <SDL_syswm.h>

#ifdef TW_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace tw {

#ifdef TW_HAVE_X11
namespace {
bool x11Of(SDL_Window* window, Display*& display, ::Window& xwindow) {
  SDL_SysWMinfo info;
  // SDL reads this version to know the struct's layout, so it must be filled in before the call.
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  display = info.info.x11.display;
  xwindow = info.info.x11.window;
  return display != nullptr;
}
}  // namespace

bool windowManagerHonoursFullscreen(SDL_Window* window) {
  Display* d = nullptr;
  ::Window w = 0;
  if (!x11Of(window, d, w)) return true;
  // An EWMH window manager announces itself on the root window; SDL's fullscreen asks one by message.
  XWindowAttributes attrs;
  if (!XGetWindowAttributes(d, w, &attrs)) return true;
  // True means the atom is looked up but not created; None shows that no client has ever named it
  // on this server.
  Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // Success alone is not enough: a property that doesn't exist also returns it, with type None.
  bool found = XGetWindowProperty(d, attrs.root, check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                                  &after, &data) == Success &&
               type == XA_WINDOW && count == 1;
  if (data) XFree(data);
  return found;
}

void placeOnBareX11(SDL_Window* window, const SDL_Rect& r) {
  Display* d = nullptr;
  ::Window w = 0;
  if (!x11Of(window, d, w) || r.w <= 0 || r.h <= 0) return;
  XMoveResizeWindow(d, w, r.x, r.y, static_cast<unsigned>(r.w), static_cast<unsigned>(r.h));
  XRaiseWindow(d, w);
  // Xlib buffers requests; this sends them now without waiting for the server to handle them.
  XFlush(d);
}
#else
bool windowManagerHonoursFullscreen(SDL_Window*) { return true; }
void placeOnBareX11(SDL_Window*, const SDL_Rect&) {}
#endif

}  // namespace tw
