#include "engine/platform/Window.h"

#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/platform/App.h"

namespace tw {

namespace {
bool savePng(SDL_Renderer* r, int w, int h, const std::string& file) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!s) return false;
  bool ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ABGR8888, s->pixels, s->pitch) == 0 &&
            IMG_SavePNG(s, file.c_str()) == 0;
  if (!ok) logLine("can't save screenshot " + file + ": " + SDL_GetError());
  SDL_FreeSurface(s);
  return ok;
}
}  // namespace

std::unique_ptr<Window> Window::open(const std::string& title, int w, int h, bool fullscreen) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR) != 0) {
    logLine(std::string("no window: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_DisableScreenSaver();  // the screen must not dim while the player tilts
  std::unique_ptr<Window> win(new Window());
  Uint32 flags =
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  win->win_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!win->win_) {
    logLine(std::string("can't open a window: ") + SDL_GetError());
    return nullptr;
  }
  win->ren_ = SDL_CreateRenderer(win->win_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!win->ren_) win->ren_ = SDL_CreateRenderer(win->win_, -1, SDL_RENDERER_SOFTWARE);
  if (!win->ren_) {
    logLine(std::string("can't draw in the window: ") + SDL_GetError());
    return nullptr;
  }
  SDL_RenderSetLogicalSize(win->ren_, static_cast<int>(App::kContentWidth),
                           static_cast<int>(App::kContentHeight));
  SDL_SetRenderDrawBlendMode(win->ren_, SDL_BLENDMODE_BLEND);
  win->renderer_ = std::make_unique<Renderer>(win->ren_);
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
  // Letterboxed: the axis that fills the window sets the scale.
  return std::max(App::kContentWidth / pw, App::kContentHeight / ph);
}

void Window::toggleFullscreen() {
  bool full = SDL_GetWindowFlags(win_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(win_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::poll(App& app) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        app.requestExit();
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED)
          app.lifeCycle("applicationSuspend");
        else if (e.window.event == SDL_WINDOWEVENT_RESTORED)
          app.lifeCycle("applicationResume");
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
        // Mouse events arrive in content units (the logical size maps them).
        double x = e.type == SDL_MOUSEMOTION ? e.motion.x : e.button.x;
        double y = e.type == SDL_MOUSEMOTION ? e.motion.y : e.button.y;
        if (e.type == SDL_MOUSEBUTTONDOWN) {
          bool taken = e.button.button == SDL_BUTTON_LEFT && app.touchEvent(TouchEvent::Phase::Began, x, y);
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
    SDL_RenderSetLogicalSize(r, static_cast<int>(App::kContentWidth), static_cast<int>(App::kContentHeight));
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    {
      Renderer renderer(r);
      renderer.draw(root);
    }
    SDL_RenderPresent(r);
    ok = IMG_SavePNG(s, file.c_str()) == 0;
    if (!ok) logLine("can't save screenshot " + file + ": " + IMG_GetError());
    SDL_DestroyRenderer(r);
  }
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace tw
