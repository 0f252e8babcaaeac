#include "engine/platform/Window.h"

#include "engine/core/Log.h"
#include "engine/platform/App.h"
#include "engine/platform/PngFile.h"
#include "engine/platform/RendererChoice.h"
#include "engine/platform/WindowChecks.h"
#include "engine/platform/X11Placement.h"

namespace tw {

namespace {
bool savePng(SDL_Renderer* r, int w, int h, const std::string& file) {
  // No alpha channel: what a window shows is opaque, bars included.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
  if (!s) return false;
  std::string error = "can't read the window's pixels";
  bool ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGB24, s->pixels, s->pitch) == 0 &&
            savePngFile(s, file, error);
  if (!ok) logLine("can't save screenshot " + file + ": " + error);
  SDL_FreeSurface(s);
  return ok;
}

/// What a window manager's frame adds around a window, in pixels.
struct Frame {
  int top = 0, left = 0, bottom = 0, right = 0;
};

// A window of W x H in AREA with FRAME around it: centred, shrunk to fit. A window larger than the
// desktop hangs off its edges, and the controls at them with it.
SDL_Rect placeIn(const SDL_Rect& area, int w, int h, const Frame& f) {
  const int innerW = area.w - f.left - f.right, innerH = area.h - f.top - f.bottom;
  SDL_Rect r{0, 0, w, h};
  fitWindowSize(r.w, r.h, innerW, innerH);
  r.x = area.x + f.left + (innerW - r.w) / 2;
  r.y = area.y + f.top + (innerH - r.h) / 2;
  return r;
}
}  // namespace

std::unique_ptr<Window> Window::open(const std::string& title, int w, int h, bool fullscreen,
                                     std::string* why) {
  std::string ignored;
  std::string& reason = why ? *why : ignored;
  bool up = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR) == 0;
  reason = invisibleWindowReason(displaySettingFromEnvironment(), up ? SDL_GetCurrentVideoDriver() : nullptr,
                                 SDL_GetError());
  if (!reason.empty()) return nullptr;
  SDL_DisableScreenSaver();  // the screen must not dim while the player tilts
  std::unique_ptr<Window> win(new Window());
  Uint32 flags =
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // The usable area is the first display's, less its panels.
  SDL_Rect& area = win->usable_;
  if (SDL_GetDisplayUsableBounds(0, &area) != 0 || area.w <= 0 || area.h <= 0) area = {0, 0, 0, 0};
  win->askedW_ = w;
  win->askedH_ = h;
  SDL_Rect at =
      area.w > 0 ? placeIn(area, w, h, {}) : SDL_Rect{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h};
  if (at.w != w || at.h != h) win->logFit(at, "");
  win->win_ = SDL_CreateWindow(title.c_str(), at.x, at.y, at.w, at.h, flags);
  if (!win->win_) {
    reason = windowFailure(std::string("can't open a window: ") + SDL_GetError());
    return nullptr;
  }
  win->ren_ = createWindowRenderer(win->win_);
  if (!win->ren_) {
    reason = windowFailure(std::string("can't draw in the window: ") + SDL_GetError());
    return nullptr;
  }
  // The software renderer claims vsync but presents at once; the loop then paces itself.
  SDL_RendererInfo info;
  win->vsync_ = SDL_GetRendererInfo(win->ren_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) &&
                !(info.flags & SDL_RENDERER_SOFTWARE);
  win->renderer_ = std::make_unique<Renderer>(win->ren_, SDL_GetWindowPixelFormat(win->win_));
  SDL_Rect b = win->displayBounds();
  win->windowed_ = area.w > 0 ? at : SDL_Rect{b.x + (b.w - w) / 2, b.y + (b.h - h) / 2, w, h};
  if (fullscreen && !windowManagerHonoursFullscreen(win->win_)) placeOnBareX11(win->win_, b);
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
      win->accel_ = SDL_SensorOpen(i);
      break;
    }
  }
  return win;
}

Window::~Window() {
  renderer_.reset();
  if (pad_) SDL_GameControllerClose(pad_);
  if (accel_) SDL_SensorClose(accel_);
  if (ren_) SDL_DestroyRenderer(ren_);
  if (win_) SDL_DestroyWindow(win_);
}

double Window::displayScale() const {
  int pw = 0, ph = 0;
  SDL_GetRendererOutputSize(ren_, &pw, &ph);
  if (pw <= 0 || ph <= 0) return 1;
  SDL_Rect l = Renderer::letterboxIn(pw, ph);
  return l.w > 0 ? App::kContentWidth / l.w : 1;
}

SDL_Rect Window::displayBounds() const {
  SDL_Rect b{0, 0, 0, 0};
  int i = SDL_GetWindowDisplayIndex(win_);
  if (i < 0 || SDL_GetDisplayBounds(i, &b) != 0) SDL_GetWindowSize(win_, &b.w, &b.h);
  return b;
}

void Window::logFit(const SDL_Rect& at, const char* with) const {
  logLine("a " + std::to_string(askedW_) + "x" + std::to_string(askedH_) + " window" + with +
          " doesn't fit the display's usable " + std::to_string(usable_.w) + "x" + std::to_string(usable_.h) +
          ": it opens at " + std::to_string(at.w) + "x" + std::to_string(at.h));
}

void Window::fitFrame() {
  Frame f;
  if (frameFitted_ || usable_.w <= 0 || (SDL_GetWindowFlags(win_) & SDL_WINDOW_FULLSCREEN) ||
      SDL_GetWindowBordersSize(win_, &f.top, &f.left, &f.bottom, &f.right) != 0 ||
      !(f.top || f.left || f.bottom || f.right))
    return;
  frameFitted_ = true;
  SDL_Rect at = placeIn(usable_, askedW_, askedH_, f);
  int w = 0, h = 0;
  SDL_GetWindowSize(win_, &w, &h);
  if (at.w >= w && at.h >= h) return;
  logFit(at, " with its frame");
  windowed_ = at;
  SDL_SetWindowSize(win_, at.w, at.h);
  SDL_SetWindowPosition(win_, at.x, at.y);
}

void Window::toggleFullscreen() {
  setFullscreen((SDL_GetWindowFlags(win_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::setFullscreen(bool on) {
  bool full = (SDL_GetWindowFlags(win_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (on == full) return;
  if (on) {
    SDL_GetWindowPosition(win_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(win_, &windowed_.w, &windowed_.h);
  }
  if (SDL_SetWindowFullscreen(win_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    logLine(std::string("can't change fullscreen: ") + SDL_GetError());
    return;
  }
  // SDL takes the new size as granted; with no window manager to carry it out, the window is moved
  // and sized here, and the server's answer brings SDL's idea of the size back in line.
  if (!windowManagerHonoursFullscreen(win_)) placeOnBareX11(win_, on ? displayBounds() : windowed_);
}

void Window::toContent(double wx, double wy, double& x, double& y) const {
  int ww = 0, wh = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(win_, &ww, &wh);
  SDL_GetRendererOutputSize(ren_, &pw, &ph);
  // Mouse events come in window points, which are not pixels on a high-density display.
  double px = ww > 0 ? wx * pw / ww : wx, py = wh > 0 ? wy * ph / wh : wy;
  SDL_Rect l = Renderer::letterboxIn(pw, ph);
  x = l.w > 0 ? (px - l.x) * App::kContentWidth / l.w : wx;
  y = l.h > 0 ? (py - l.y) * App::kContentHeight / l.h : wy;
}

void Window::waitForEvent(int timeoutMs) { SDL_WaitEventTimeout(nullptr, timeoutMs); }

void Window::poll(App& app) {
  SDL_PumpEvents();  // once: each SDL_PollEvent would ask the display server again
  SDL_Event e;
  bool sightChanged = false;
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    switch (e.type) {
      case SDL_QUIT:
        app.requestExit();
        break;
      case SDL_WINDOWEVENT:
        sightChanged = sightChanged || e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                       e.window.event == SDL_WINDOWEVENT_HIDDEN ||
                       e.window.event == SDL_WINDOWEVENT_RESTORED ||
                       e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_MAXIMIZED;
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        if (e.key.repeat) break;
        SDL_Keycode k = e.key.keysym.sym;
        bool down = e.type == SDL_KEYDOWN;
        if (down && (k == SDLK_F11 || (k == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)))) {
          toggleFullscreen();
          break;
        }
        app.keyEvent(SDL_GetKeyName(k), down);
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
      case SDL_MOUSEMOTION: {
        double x = 0, y = 0;
        toContent(e.type == SDL_MOUSEMOTION ? e.motion.x : e.button.x,
                  e.type == SDL_MOUSEMOTION ? e.motion.y : e.button.y, x, y);
        if (e.type == SDL_MOUSEBUTTONDOWN) {
          bool taken = e.button.button == SDL_BUTTON_LEFT &&
                       app.touchEvent(TouchEvent::Phase::Began, x, y, e.button.clicks);
          // A press that no control took tilts the board, as does the right button anywhere.
          mouseTilting_ = !taken || e.button.button == SDL_BUTTON_RIGHT;
          if (mouseTilting_) app.tilt().mouse(true, x, y);
        } else if (e.type == SDL_MOUSEBUTTONUP) {
          if (e.button.button == SDL_BUTTON_LEFT) app.touchEvent(TouchEvent::Phase::Ended, x, y);
          if (mouseTilting_) app.tilt().mouse(false, x, y);
          mouseTilting_ = false;
        } else if (e.motion.state & SDL_BUTTON_LMASK || mouseTilting_) {
          if (e.motion.state & SDL_BUTTON_LMASK) app.touchEvent(TouchEvent::Phase::Moved, x, y);
          if (mouseTilting_) app.tilt().mouse(true, x, y);
        }
        break;
      }
      case SDL_CONTROLLERDEVICEADDED:
        if (!pad_) pad_ = SDL_GameControllerOpen(e.cdevice.which);
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        if (pad_ && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_)) == e.cdevice.which) {
          SDL_GameControllerClose(pad_);
          pad_ = nullptr;
        }
        break;
      case SDL_CONTROLLERAXISMOTION:
        if (pad_) {
          double ax = SDL_GameControllerGetAxis(pad_, SDL_CONTROLLER_AXIS_LEFTX) / 32767.0;
          double ay = SDL_GameControllerGetAxis(pad_, SDL_CONTROLLER_AXIS_LEFTY) / 32767.0;
          app.tilt().stick(ax, ay);
        }
        break;
      case SDL_SENSORUPDATE:
        if (accel_ && e.sensor.which == SDL_SensorGetInstanceID(accel_)) {
          // SDL reports m/s^2 along the device's axes; the game wants g.
          app.sendAccelerometer(-e.sensor.data[0] / SDL_STANDARD_GRAVITY,
                                -e.sensor.data[1] / SDL_STANDARD_GRAVITY,
                                -e.sensor.data[2] / SDL_STANDARD_GRAVITY);
        }
        break;
      default:
        break;
    }
  }
  // A window manager's frame is known only once the window is up, and must fit the desktop too.
  fitFrame();
  if (sightChanged) {
    // Out of sight (minimised or hidden) is a phone app in the background. Where the window ends up counts,
    // not each event: X11 hides and shows a new window once as it maps it. The app ignores repeats.
    bool away = SDL_GetWindowFlags(win_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED);
    app.lifeCycle(away ? "applicationSuspend" : "applicationResume");
  }
}

void Window::present(Group& root) {
  renderer_->draw(root);
  SDL_RenderPresent(ren_);
}

bool Window::screenshot(Group& root, const std::string& file) {
  renderer_->draw(root);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(ren_, &w, &h);
  return savePng(ren_, w, h, file);
}

bool renderOffscreen(Group& root, const std::string& file, int scale) {
  int w = static_cast<int>(App::kContentWidth) * scale, h = static_cast<int>(App::kContentHeight) * scale;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!s) return false;
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  bool ok = false;
  if (r) {
    {
      Renderer renderer(r, s->format->format);
      renderer.waitForPictures(true);  // one picture, taken once: what a window shows once they are ready
      renderer.draw(root);
    }
    SDL_RenderPresent(r);
    std::string error;
    ok = savePngFile(s, file, error);
    if (!ok) logLine("can't save screenshot " + file + ": " + error);
    SDL_DestroyRenderer(r);
  }
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace tw
