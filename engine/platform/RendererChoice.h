#pragma once
#include <SDL.h>

#include <string>

namespace tw {

/// Whether a GL renderer string names a rasteriser that draws on the CPU (Mesa's llvmpipe, softpipe,
/// swrast), where SDL's own software renderer is several times cheaper.
bool isSoftwareRasteriser(const std::string& glRenderer);

/// The window's renderer: an accelerated one with vsync, unless it turns out to rasterise on the CPU, in
/// which case SDL's software renderer (presenting straight to the window, not through GL); SDL's own
/// software renderer when nothing accelerated opens. SDL_RENDER_DRIVER, when set, is taken as it is (its
/// "software" presenting straight to the window too); a name that does not open is logged and passed over.
/// Logs which renderer it chose and why; nullptr when none opens.
SDL_Renderer* createWindowRenderer(SDL_Window* win);

}  // namespace tw
