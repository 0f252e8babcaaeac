#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Timers.h"
#include "engine/display/Sprite.h"
#include "engine/physics/Physics.h"

namespace tw::game {

/// The menu's tilt toy: fifteen coloured balls in a group of their own, pushed every 50 ms towards the
/// device's tilt, with no gravity, inside the rim of the menu picture.
class MenuToy {
 public:
  static constexpr int kBalls = 15;
  static constexpr double kPushMs = 50, kPushStrength = 4;
  /// The rim of the menu picture, in units from its centre: pieces that keep the balls inside it.
  static std::vector<FixtureDef> rimFixtures();

  /// Makes the ball set and the fifteen balls, each of a random colour and number, into their group.
  /// SUFFIX picks the double-size sheet shown at half scale.
  void makeBalls(bool suffix);
  /// Listens to the accelerometer and starts the push.
  void start();
  /// Removes the listener and cancels the push; the balls go with their group.
  void stop();
  /// One push of every ball.
  void push();

  const GroupPtr& group() const { return group_; }
  double tiltAngle() const { return tiltAngle_; }
  const std::vector<SpritePtr>& balls() const { return balls_; }

 private:
  GroupPtr group_ = newGroup();
  std::shared_ptr<SpriteSet> set_;
  std::vector<SpritePtr> balls_;
  double tiltAngle_ = 0;
  int accelListener_ = 0;
  TimerHandle gravityBoostTimer_;
};

}  // namespace tw::game
