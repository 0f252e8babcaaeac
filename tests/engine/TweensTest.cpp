#include <gtest/gtest.h>

#include "engine/core/Tweens.h"
#include "engine/display/Group.h"

namespace tw {
namespace {

TEST(Easing, CurvesMeetTheirEndsAndKnownPoints) {
  struct Case {
    Easing e;
    double t, expected;
  };
  // start 10, change 100, duration 1000
  for (Case c : {Case{Easing::Linear, 0, 10}, Case{Easing::Linear, 250, 35}, Case{Easing::Linear, 1000, 110},
                 Case{Easing::OutExpo, 0, 10}, Case{Easing::OutExpo, 100, 10 + 100 * (1 - 0.5)},
                 Case{Easing::OutExpo, 1000, 110}, Case{Easing::InOutQuad, 250, 10 + 12.5},
                 Case{Easing::InOutQuad, 500, 60}, Case{Easing::InOutQuad, 750, 10 + 87.5},
                 Case{Easing::InOutQuad, 1000, 110}, Case{Easing::Linear, 2000, 110}}) {
    EXPECT_NEAR(ease(c.e, c.t, 1000, 10, 100), c.expected, 1e-9) << static_cast<int>(c.e) << " at " << c.t;
  }
}

struct TweensTest : ::testing::Test {
  Tweens tw;
  GroupPtr root = newGroup();
  ObjectPtr obj = newGroup(root.get());
};

TEST_F(TweensTest, MovesOnlyTheGivenPropertiesAfterTheDelay) {
  obj->x = 0;
  obj->alpha = 1;
  obj->y = 5;
  int started = 0, completed = 0;
  TweenParams p;
  p.x = 100;
  p.alpha = 0;
  p.time = 1000;
  p.delay = 200;
  p.onStart = [&](DisplayObject&) { ++started; };
  p.onComplete = [&](DisplayObject&) { ++completed; };
  tw.to(obj, p);
  tw.advanceTo(100);
  EXPECT_EQ(started, 0);
  EXPECT_DOUBLE_EQ(obj->x, 0);
  tw.advanceTo(700);
  EXPECT_EQ(started, 1);
  EXPECT_NEAR(obj->x, 50, 1e-9);
  EXPECT_NEAR(obj->alpha, 0.5, 1e-9);
  EXPECT_DOUBLE_EQ(obj->y, 5);
  tw.advanceTo(5000);
  EXPECT_DOUBLE_EQ(obj->x, 100);
  EXPECT_EQ(completed, 1);
  tw.advanceTo(6000);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(tw.activeCount(), 0u);
}

TEST_F(TweensTest, TakesItsStartValuesWhenItStartsNotWhenMade) {
  obj->x = 0;
  TweenParams p;
  p.x = 100;
  p.time = 100;
  p.delay = 100;
  tw.to(obj, p);
  obj->x = 50;  // changed before the delay ran out
  tw.advanceTo(150);
  EXPECT_NEAR(obj->x, 75, 1e-9);
}

TEST_F(TweensTest, FromSetsNowAndReturns) {
  obj->yScale = 1;
  TweenParams p;
  p.yScale = 0.1;
  p.time = 100;
  tw.from(obj, p);
  EXPECT_DOUBLE_EQ(obj->yScale, 0.1);
  tw.advanceTo(100);
  EXPECT_DOUBLE_EQ(obj->yScale, 1);
}

TEST_F(TweensTest, CancelledOrOrphanedAnimationsEndSilently) {
  int completed = 0;
  TweenParams p;
  p.x = 100;
  p.time = 100;
  p.onComplete = [&](DisplayObject&) { ++completed; };
  auto h = tw.to(obj, p);
  tw.advanceTo(50);
  tw.cancel(h);
  tw.cancel(h);
  double x = obj->x;
  tw.advanceTo(200);
  EXPECT_DOUBLE_EQ(obj->x, x);

  auto other = newGroup(root.get());
  tw.to(other, p);
  other->removeSelf();
  other.reset();
  tw.advanceTo(400);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(tw.activeCount(), 0u);
  tw.cancel(TweenHandle());
}

TEST_F(TweensTest, ACompletionMayStartTheNextAnimation) {
  TweenParams second;
  second.x = 0;
  second.time = 100;
  TweenParams first;
  first.x = 100;
  first.time = 100;
  first.onComplete = [&](DisplayObject&) { tw.to(obj, second); };
  tw.to(obj, first);
  tw.advanceTo(100);
  EXPECT_DOUBLE_EQ(obj->x, 100);
  tw.advanceTo(150);
  EXPECT_NEAR(obj->x, 50, 1e-9);
}

}  // namespace
}  // namespace tw
