/*
 * Fills a group with animated physics balls and drives them by the device's tilt. The
 * accelerometer listener only stores the latest angle, and a repeating timer turns that angle into
 * a force on each ball. The balls must be made before a push has anything to move, and stop ends
 * both the listener and the timer.
 */
#include "game/screens/MenuToy.h"

#include "engine/platform/App.h"
#include "game/gameplay/ArcadeState.h"

namespace tw::game {

std::vector<FixtureDef> MenuToy::rimFixtures() {
  const std::vector<std::vector<std::pair<double, double>>> pieces = {
      {{-255, -50}, {-251, -121}, {-210, -116}}, {{-211, -118}, {-130, -191}, {-68, -191}},
      {{-67, -192}, {254, -190}, {182, -134}},   {{183, -134}, {255, -70}, {232, 37}},
      {{101, 140}, {231, 36}, {212, 141}},       {{2, 114}, {93, 143}, {-81, 185}, {-68, 137}},
      {{-190, 123}, {-72, 139}, {-149, 180}},    {{-253, -46}, {-195, 119}, {-252, 98}},
  };
  std::vector<FixtureDef> out;
  for (const auto& p : pieces) {
    FixtureDef f;
    f.points = p;
    out.push_back(f);
  }
  return out;
}

void MenuToy::makeBalls(bool suffix) {
  auto sheet = suffix ? newSpriteSheet("art/balls@2x.png", 32, 32) : newSpriteSheet("art/balls.png", 16, 16);
  // Twelve frames, four to a colour: green from 1, blue from 5, red from 9.
  set_ = newSpriteSet(sheet, 1, 12);
  // Blue and red play all four frames here, unlike the balls of a level.
  set_->add("green1", 1, 4, 4000, 0);
  // The number in the name changes the speed for green only; the three blues and the three reds
  // are alike.
  set_->add("green2", 1, 4, 3000, 0);
  set_->add("green3", 1, 4, 2500, 0);
  for (const char* n : {"1", "2", "3"}) {
    set_->add(std::string("blue") + n, 5, 4, 4000, 0);
    set_->add(std::string("red") + n, 9, 4, 4000, 0);
  }
  Random& random = App::current().random;
  FixtureDef f;
  f.radius = 7;
  f.density = 1;
  f.friction = 1;
  f.bounce = 0.1;
  for (int i = 1; i <= kBalls; ++i) {
    auto ball = newSprite(group_.get(), set_);
    // Centres run from x 95 to 305, 15 apart; with radius 7 neighbours start one unit clear of
    // each other.
    ball->x = 80 + 15 * i;
    ball->y = 50;
    ball->xScale = ball->yScale = suffix ? 0.5 : 1;
    ball->name = "menuBall";
    const int colour = random.range(0, 2);
    const int number = random.range(1, 3);
    // The name built here has to be one of the nine added to the set above.
    ball->prepare(colourName(colour) + std::to_string(number));
    ball->play();
    Physics::get().addBody(ball, BodyType::Dynamic, {f});
    balls_.push_back(ball);
  }
}

void MenuToy::start() {
  App& app = App::current();
  // The callbacks here capture this object, so stop must run before it is destroyed.
  accelListener_ = app.accelerometer.add(
      [this](const AccelerometerEvent& e) { tiltAngle_ = tiltAngleOf(e.xGravity, e.yGravity); });
  gravityBoostTimer_ = app.timers.performWithDelay(
      kPushMs, [this](const TimerEvent&) { push(); }, 0);
}

void MenuToy::stop() {
  App& app = App::current();
  app.accelerometer.remove(accelListener_);
  accelListener_ = 0;
  app.timers.cancel(gravityBoostTimer_);
}

void MenuToy::push() {
  double fx = 0, fy = 0;
  pushForce(tiltAngle_, kPushStrength, fx, fy);
  Physics& ph = Physics::get();
  // The list keeps its pointers to balls that have been removed from the display, so those are
  // passed over.
  for (const SpritePtr& ball : balls_)
    if (!ball->removed()) ph.applyForce(*ball, fx, fy, ball->x, ball->y);
}

}  // namespace tw::game
