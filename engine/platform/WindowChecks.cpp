/*
 * Works out whether a window would be visible, words the reason when it would not, and computes a
 * window size that fits an area. The functions keep no state between calls, and an empty reason
 * means the window can go ahead.
 */
#include "engine/platform/WindowChecks.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace tw {

namespace {
std::string env(const char* name) {
  // getenv gives null for an unset variable, which a std::string must not be built from.
  const char* v = std::getenv(name);
  return v ? v : "";
}
}  // namespace

std::string windowFailure(const std::string& cause) {
  return cause + "; --headless runs the game without a window";
}

DisplaySetting displaySettingFromEnvironment() {
  return {env("DISPLAY"), env("WAYLAND_DISPLAY"), env("SDL_VIDEODRIVER")};
}

std::string invisibleWindowReason(const DisplaySetting& s, const char* driver, const std::string& sdlError) {
  if (!s.videoDriver.empty()) {
    if (driver) return "";
    return windowFailure("no window: SDL_VIDEODRIVER=" + s.videoDriver + " doesn't start (" + sdlError + ")");
  }
  // With nothing it can reach, SDL falls back on drivers that draw into memory, which nobody sees.
  if (driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0) return "";
  if (s.display.empty() && s.waylandDisplay.empty())
    return windowFailure(
        "no display to show a window on: neither DISPLAY nor WAYLAND_DISPLAY is set (over ssh, log in with "
        "ssh -X, or run under xvfb-run)");
  std::string where;
  if (!s.display.empty()) where = "DISPLAY=" + s.display;
  if (!s.waylandDisplay.empty())
    where += (where.empty() ? "" : " or ") + ("WAYLAND_DISPLAY=" + s.waylandDisplay);
  // SDL's error is added only when no driver started.
  return windowFailure("can't reach the display " + where +
                       (driver || sdlError.empty() ? "" : " (" + sdlError + ")"));
}

void fitWindowSize(int& w, int& h, int areaW, int areaH) {
  if (areaW <= 0 || areaH <= 0 || (w <= areaW && h <= areaH)) return;
  // Whole multiples of 3 x 2, so the content fills the window without bars.
  int k = std::max(1, std::min(std::min(w, areaW) / 3, std::min(h, areaH) / 2));
  // For 960 x 640 in an area of 1000 x 500, k is min(960 / 3, 500 / 2) = 250, giving 750 x 500.
  // The lower bound of 1 keeps the size from reaching zero in a tiny area.
  w = 3 * k;
  h = 2 * k;
}

}  // namespace tw
