#pragma once
#include "engine/core/Timers.h"
#include "engine/display/Group.h"

namespace tw::game {

/// The spin of the menu's logo wheel, one 10 ms tick at a time: a cycle of 401 ticks, 201 at 5 degrees,
/// 100 speeding up by 0.5 a tick to 55, 100 slowing back to 5.
struct WheelSpin {
  double wheelSpeed = 5;  ///< degrees a tick
  int spinTicks = 0;
  double speedBoost = 0;
  /// One tick: the degrees to turn by (clockwise).
  double tick();
};

/// The logo wheel: its picture with a kinematic body, turned by its spin every 10 ms.
class LogoWheel {
 public:
  static constexpr double kTickMs = 10;
  /// Makes the wheel in GROUP at (X, Y) from PICTURE and starts its spin.
  void build(Group* group, const std::string& picture, double x, double y);
  /// Cancels the spin; the picture and its body go with the screen's group.
  void stop();
  const ObjectPtr& picture() const { return picture_; }
  const WheelSpin& spin() const { return spin_; }

 private:
  ObjectPtr picture_;
  WheelSpin spin_;
  TimerHandle spinTimer_;
};

}  // namespace tw::game
