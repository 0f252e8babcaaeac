#pragma once
#include <string>

namespace tw {

/// Turns desktop input into the direction the player tilts the board towards, in screen terms
/// (x right, y down, length at most 1). Arrow keys or WASD, the mouse held away from the tilt centre, a
/// gamepad's left stick, or a scripted direction; with no input the last direction stays.
class TiltInput {
 public:
  /// Returns true when the key is one of the tilt keys.
  bool key(const std::string& name, bool down);
  void mouse(bool held, double x, double y);
  /// Left stick, each axis -1..1.
  void stick(double ax, double ay);
  /// A direction set by a script or a test.
  void set(double dx, double dy);
  void setCentre(double cx, double cy) {
    cx_ = cx;
    cy_ = cy;
  }
  /// True once any tilt input has come.
  bool active() const { return active_; }
  double dx() const { return dx_; }
  double dy() const { return dy_; }

 private:
  void update();
  bool left_ = false, right_ = false, up_ = false, down_ = false;
  bool mouseHeld_ = false;
  double mx_ = 0, my_ = 0;
  double sx_ = 0, sy_ = 0;
  double cx_ = 240, cy_ = 160;
  double dx_ = 0, dy_ = 0;
  bool active_ = false;
};

}  // namespace tw
