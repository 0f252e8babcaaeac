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
  /// Sleeps until an event arrives or TIMEOUTMS ms have passed; the event stays for poll().
  void waitForEvent(int timeoutMs);
  /// Whether present() waits for the display's refresh.
  bool vsync() const { return vsync_; }
  /// Draws ROOT and shows it.
  void present(Group& root);
  /// Draws ROOT and saves the window's pixels as a PNG.
  bool screenshot(Group& root, const std::string& file);
  /// Content units per pixel of the window as it is now.
  double displayScale() const;
  /// Fullscreen on the window's display (the desktop's own mode) and back to the window it was.
  void toggleFullscreen();
  void setFullscreen(bool on);
  /// A point of the window (as mouse events give it) in content units; outside 0..480 x 0..320 on the bars.
  void toContent(double wx, double wy, double& x, double& y) const;

 private:
  Window() = default;
  SDL_Rect displayBounds() const;
  SDL_Window* win_ = nullptr;
  SDL_Renderer* ren_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  SDL_GameController* pad_ = nullptr;
  SDL_Sensor* accel_ = nullptr;
  bool mouseTilting_ = false;
  bool vsync_ = false;
  SDL_Rect windowed_{0, 0, 0, 0};  ///< where the window goes when fullscreen ends, in desktop pixels
};

/// Draws ROOT with a software renderer at SCALE pixels per content unit and saves it as a PNG.
bool renderOffscreen(Group& root, const std::string& file, int scale = 2);

}  // namespace tw
