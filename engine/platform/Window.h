#pragma once
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/display/Renderer.h"

namespace tw {

class App;

/// The real window: letterboxed content, input, gamepads, the accelerometer sensor where there is one.
class Window {
 public:
  /// Opens the window; nullptr (with one log line) when no video device is there.
  static std::unique_ptr<Window> open(const std::string& title, int w, int h, bool fullscreen);
  ~Window();
  /// Delivers pending input to APP.
  void poll(App& app);
  /// Draws ROOT and shows it.
  void present(Group& root);
  /// Draws ROOT and saves the window's pixels as a PNG.
  bool screenshot(Group& root, const std::string& file);
  /// Content units per pixel of the window as it is now.
  double displayScale() const;
  void toggleFullscreen();

 private:
  Window() = default;
  SDL_Window* win_ = nullptr;
  SDL_Renderer* ren_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  SDL_GameController* pad_ = nullptr;
  SDL_Sensor* accel_ = nullptr;
  bool mouseTilting_ = false;
};

/// Draws ROOT with a software renderer at SCALE pixels per content unit and saves it as a PNG.
bool renderOffscreen(Group& root, const std::string& file, int scale = 2);

}  // namespace tw
