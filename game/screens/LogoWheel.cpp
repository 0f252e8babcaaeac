/*
 * Turns a picture and its kinematic body by a timer: build() makes both and starts the timer, and
 * each firing adds the degrees from WheelSpin::tick(). The timer callback uses this, so stop() has
 * to be called before the wheel object goes.
 */
#include "game/screens/LogoWheel.h"

#include "engine/display/Shapes.h"
#include "engine/physics/Physics.h"
#include "engine/platform/App.h"

namespace tw::game {

double WheelSpin::tick() {
  if (spinTicks <= 100) {
    wheelSpeed = 5;
  } else if (spinTicks > 200 && spinTicks <= 300) {
    // Ticks 201 to 300 raise the boost to 50, ticks 301 to 400 bring it back to exactly 0, so
    // rounds do not drift. Ticks 101 to 200 match no branch and keep the speed of 5.
    speedBoost += 0.5;
    wheelSpeed = 5 + speedBoost;
  } else if (spinTicks > 300 && spinTicks <= 400) {
    speedBoost -= 0.5;
    wheelSpeed = 5 + speedBoost;
  } else if (spinTicks > 400) {
    spinTicks = 0;  // the tick that starts over still turns at the speed it had
  }
  ++spinTicks;
  return wheelSpeed;
}

void LogoWheel::build(Group* group, const std::string& picture, double x, double y) {
  picture_ = newImage(group, picture, 80, 80, x, y);
  picture_->name = "logoWheel";
  FixtureDef f;
  f.radius = 38;
  f.density = 1;
  f.friction = 1;
  f.bounce = 1;
  Physics::get().addBody(picture_, BodyType::Kinematic, {f});
  ObjectWeak weak = picture_;
  spinTimer_ = App::current().timers.performWithDelay(
      kTickMs,
      [this, weak](const TimerEvent&) {
        auto p = weak.lock();
        // The picture can leave the display before the timer is stopped.
        if (!p || p->removed()) return;
        p->rotation += spin_.tick();  // setting the rotation turns the body with it
      },
      0);
}

void LogoWheel::stop() { App::current().timers.cancel(spinTimer_); }

}  // namespace tw::game
