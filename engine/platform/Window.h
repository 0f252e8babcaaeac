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
  /// Opens the window, shrunk to fit the display's usable area; nullptr when no window the player could
  /// see opens, with the reason (naming --headless) in WHY.
  static std::unique_ptr<Window> open(const std::string& title, int w, int h, bool fullscreen,
                                      std::string* why = nullptr);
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
  /// Shrinks the window once a window manager's frame around it shows that it doesn't fit.
  void fitFrame();
  void logFit(const SDL_Rect& at, const char* with) const;
  SDL_Window* win_ = nullptr;
  SDL_Renderer* ren_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  SDL_GameController* pad_ = nullptr;
  SDL_Sensor* accel_ = nullptr;
  bool mouseTilting_ = false;
  bool vsync_ = false;
  SDL_Rect windowed_{0, 0, 0, 0};  ///< where the window goes when fullscreen ends, in desktop pixels
  SDL_Rect usable_{0, 0, 0, 0};    ///< the display's usable area (less its panels); empty when unknown
  int askedW_ = 0, askedH_ = 0;    ///< the size asked for
  bool frameFitted_ = false;
};

/// Draws ROOT with a software renderer at SCALE pixels per content unit and saves it as a PNG.
bool renderOffscreen(Group& root, const std::string& file, int scale = 2);

}  // namespace tw
