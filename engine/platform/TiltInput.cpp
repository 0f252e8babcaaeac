/*
 * Merges keys, stick and mouse into one tilt direction. Each input stores its raw state and calls
 * update(), which takes the first source in use: keys, then stick, then mouse. set() stores the
 * result, and a scripted direction lasts until a later input yields another.
 */
#include "engine/platform/TiltInput.h"

#include <cmath>

namespace tw {

namespace {
constexpr double kStickDeadZone = 0.2;
constexpr double kMouseDeadZone = 8;   // content units around the centre
constexpr double kMouseFullTilt = 60;  // content units from the centre for a full tilt
}  // namespace

bool TiltInput::key(const std::string& n, bool down) {
  if (n == "Left" || n == "A")
    left_ = down;
  else if (n == "Right" || n == "D")
    right_ = down;
  else if (n == "Up" || n == "W")
    up_ = down;
  else if (n == "Down" || n == "S")
    down_ = down;
  else
    return false;
  update();
  return true;
}

void TiltInput::mouse(bool held, double x, double y) {
  mouseHeld_ = held;
  mx_ = x;
  my_ = y;
  update();
}

void TiltInput::stick(double ax, double ay) {
  sx_ = ax;
  sy_ = ay;
  update();
}

void TiltInput::set(double dx, double dy) {
  double len = std::hypot(dx, dy);
  // Right and Down together give (1, 1), which becomes about (0.71, 0.71); shorter vectors keep
  // their partial tilt.
  if (len > 1) {
    dx /= len;
    dy /= len;
  }
  dx_ = dx;
  dy_ = dy;
  active_ = true;
}

void TiltInput::update() {
  // Opposite keys cancel out, which lets the stick or mouse decide.
  double kx = (right_ ? 1 : 0) - (left_ ? 1 : 0), ky = (down_ ? 1 : 0) - (up_ ? 1 : 0);
  if (kx != 0 || ky != 0) {
    set(kx, ky);
    return;
  }
  if (std::hypot(sx_, sy_) > kStickDeadZone) {
    set(sx_, sy_);
    return;
  }
  if (mouseHeld_) {
    double ox = mx_ - cx_, oy = my_ - cy_, d = std::hypot(ox, oy);
    if (d > kMouseDeadZone) {
      // Held 30 units right of the centre, the mouse gives half a tilt, (0.5, 0).
      double m = std::min(1.0, d / kMouseFullTilt);
      set(ox / d * m, oy / d * m);
    }
  }
}

}  // namespace tw
