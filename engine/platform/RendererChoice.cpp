#include "engine/platform/RendererChoice.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace tw {

namespace {

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// The GL renderer string of R's context, which SDL leaves current on this thread; "" for other backends.
std::string glRendererOf(SDL_Renderer* r) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(r, &info) != 0 || !info.name) return "";
  const std::string name = info.name;
  if (name != "opengl" && name != "opengles2" && name != "opengles") return "";
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* s = getString ? getString(GL_RENDERER) : nullptr;
  return s ? reinterpret_cast<const char*>(s) : "";
}

std::string nameOf(SDL_Renderer* r) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(r, &info) == 0 && info.name ? info.name : "?";
}

// Without this SDL would present the software renderer's surface through a GL texture again. At normal
// priority: SDL_FRAMEBUFFER_ACCELERATION in the environment still wins.
void presentSoftwareDirectly() { SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0"); }

SDL_Renderer* softwareRenderer(SDL_Window* win) {
  presentSoftwareDirectly();
  return SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

bool isSoftwareRasteriser(const std::string& glRenderer) {
  const std::string s = lower(glRenderer);
  // Mesa's classic swrast calls itself "Software Rasterizer".
  for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software rasterizer"}) {
    if (s.find(cpu) != std::string::npos) return true;
  }
  return false;
}

SDL_Renderer* createWindowRenderer(SDL_Window* win) {
  const char* forced = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (forced && lower(forced) == "software") presentSoftwareDirectly();
  SDL_Renderer* r = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (r && forced && *forced) {
    if (lower(nameOf(r)) == lower(forced)) {
      logLine("renderer: " + nameOf(r) + ", as SDL_RENDER_DRIVER asks");
      return r;
    }
    // SDL passes over a name that doesn't open without a word: the choice is then made as without it.
    logLine(std::string("renderer: SDL_RENDER_DRIVER names \"") + forced + "\", which does not open here");
  }
  if (r) {
    const std::string gl = glRendererOf(r);
    if (!isSoftwareRasteriser(gl)) {
      logLine("renderer: " + nameOf(r) + (gl.empty() ? "" : " on " + gl) + ", accelerated");
      return r;
    }
    SDL_DestroyRenderer(r);
    if ((r = softwareRenderer(win))) {
      logLine("renderer: software, since the accelerated one (" + gl + ") draws on the CPU");
      return r;
    }
    logLine(std::string("renderer: software one failed (") + SDL_GetError() + "); back to " + gl);
    return SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  }
  const std::string why = SDL_GetError();
  if ((r = softwareRenderer(win))) logLine("renderer: software, since no accelerated one opens: " + why);
  return r;
}

}  // namespace tw
