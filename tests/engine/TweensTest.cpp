/*
 * Checks the easing curves and the animation engine by setting an object's properties, moving a
 * clock by hand and comparing the values and callbacks that result. Tests on the first fixture
 * pass absolute times straight to the animations. Those on the second share one clock between
 * timers and animations and step it in ticks of 1/60 s. Event times that fall between two ticks
 * can then be checked exactly, along with what a callback sees or starts while the animations are
 * being walked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Timers.h"
#include "engine/core/Tweens.h"
#include "engine/display/Group.h"

namespace tw {
namespace {

// OutExpo at a tenth of its time has covered 1 - 2^-1, so half the way. InOutQuad covers 2 *
// 0.25^2 = 0.125 at a quarter and mirrors that to 0.875 at three quarters. The bare OutExpo
// formula stops at 1 - 2^-10 of the change, about 109.9, so the expected 110 needs an exact end. A
// time past the duration, 2000 of 1000, holds the end value.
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

// These animations have no timers behind them: time is whatever a test passes to advanceTo,
// counted from 0.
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
  // The delay takes 200 of the 700 ms, which leaves 500 of 1000: half way for both properties. y
  // was not given, so it must not be written at all.
  tw.advanceTo(700);
  EXPECT_EQ(started, 1);
  EXPECT_NEAR(obj->x, 50, 1e-9);
  EXPECT_NEAR(obj->alpha, 0.5, 1e-9);
  EXPECT_DOUBLE_EQ(obj->y, 5);
  // One step far past the end at 1200 ms must land on the target itself, not beyond it, and
  // complete once. The later step shows that the completion is not repeated.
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
  // 50 of the 100 ms have run, from the 50 found at the start towards 100, so x is 75. A start
  // value taken when to() was called would give 50.
  tw.advanceTo(150);
  EXPECT_NEAR(obj->x, 75, 1e-9);
}

TEST_F(TweensTest, FromSetsNowAndReturns) {
  obj->yScale = 1;
  TweenParams p;
  p.yScale = 0.1;
  p.time = 100;
  // from() writes the given value at once, before any advance, and takes the value it replaced,
  // here 1, as the target.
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
  // Cancelling the same handle again must do no harm, as must cancelling an empty handle at the
  // end of this test.
  tw.cancel(h);
  double x = obj->x;
  tw.advanceTo(200);
  EXPECT_DOUBLE_EQ(obj->x, x);

  auto other = newGroup(root.get());
  tw.to(other, p);
  other->removeSelf();
  // The object has left its group and the test has dropped its own pointer while the animation is
  // still pending. It must end without a call to onComplete, which p still carries.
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
  // This adds an animation while advanceTo is still walking the others. It starts at 100 ms with x
  // at 100, so x is unchanged after that step and half way back to 0 at 150 ms.
  first.onComplete = [&](DisplayObject&) { tw.to(obj, second); };
  tw.to(obj, first);
  tw.advanceTo(100);
  EXPECT_DOUBLE_EQ(obj->x, 100);
  tw.advanceTo(150);
  EXPECT_NEAR(obj->x, 50, 1e-9);
}

// Animations on the timers' clock, advanced as the app does within a tick: timers fire, then animations.
struct ClockedTweensTest : ::testing::Test {
  static constexpr double kTick = 1000.0 / 60;
  Timers timers;
  Tweens tw{timers};
  GroupPtr root = newGroup();
  ObjectPtr obj = newGroup(root.get());
  double now = 0;
  std::function<void()> pulse;

  // Timers go first, so an animation begun by a timer already moves in the same tick. A timer due
  // at 110 ms fires in the tick at 116.67 ms, and x must then read 6.67. With the animations first
  // it would still be 0.
  void tick() {
    now += kTick;
    timers.setTime(now);
    timers.advanceTo(now);
    tw.advanceTo(now);
  }
  /// A 100 ms linear move of x from 0 to 100, noting the clock its completion sees.
  TweenParams move(double* completedAt) {
    TweenParams p;
    p.x = 100;
    p.time = 100;
    // The clock is read inside the callback, where it has to show the moment the animation ended
    // and not the time of the tick that noticed it.
    p.onComplete = [this, completedAt](DisplayObject&) { *completedAt = timers.now(); };
    return p;
  }
};

TEST_F(ClockedTweensTest, AnAnimationStartsAtTheTimeOfTheEventThatStartedIt) {
  struct Case {
    const char* startedBy;
    double start;  ///< ms
    std::function<void(ClockedTweensTest&, double*)> begin;
  };
  const std::vector<Case> cases = {
      {"a timer between ticks", 110,
       [](ClockedTweensTest& f, double* done) {
         f.timers.performWithDelay(110, [&f, done](const TimerEvent&) { f.tw.to(f.obj, f.move(done)); });
       }},
      {"a timer on a tick", 100,
       [](ClockedTweensTest& f, double* done) {
         f.timers.performWithDelay(100, [&f, done](const TimerEvent&) { f.tw.to(f.obj, f.move(done)); });
       }},
      {"the end of another animation", 110,
       [](ClockedTweensTest& f, double* done) {
         // The leading animation moves y only, so x belongs to the animation under test alone.
         TweenParams first;
         first.y = 50;
         first.time = 110;
         first.onComplete = [&f, done](DisplayObject&) { f.tw.to(f.obj, f.move(done)); };
         f.tw.to(f.obj, first);
       }},
      {"the start of a delayed animation", 90,
       [](ClockedTweensTest& f, double* done) {
         TweenParams first;
         first.y = 50;
         first.delay = 90;
         first.onStart = [&f, done](DisplayObject&) { f.tw.to(f.obj, f.move(done)); };
         f.tw.to(f.obj, first);
       }},
  };
  for (const Case& c : cases) {
    // All cases run on one fixture, so leftovers of the last one are cleared and the clock is put
    // back to 0 before the next begins.
    timers.cancelAll();
    timers.setTime(0);
    tw.cancelAll();
    now = 0;
    obj->x = 0;
    double completedAt = -1;
    c.begin(*this, &completedAt);
    while (now < c.start + 200) {
      tick();
      // x equals the milliseconds since the start, held between 0 and 100. It is compared on every
      // tick, so an animation that counted from the tick instead of the event would be off by the
      // gap between them.
      const double expected = std::clamp(now - c.start, 0.0, 100.0);
      ASSERT_NEAR(obj->x, expected, 1e-6) << c.startedBy << " at " << now;
    }
    // For a start at 110 the end is 210 ms, although the ticks around it fall at 200 and 216.67.
    EXPECT_NEAR(completedAt, c.start + 100, 1e-6) << c.startedBy;
  }
}

TEST_F(ClockedTweensTest, WhatACompletionStartsCountsFromTheAnimationsEnd) {
  // As the completed sign does: a 1500 ms animation from a timer, then a 2000 ms timer from its end.
  double signIn = -1, result = -1;
  // The timer fires at 150, the animation ends at 150 + 1500 = 1650, and the timer set from there
  // is due at 1650 + 2000 = 3650.
  timers.performWithDelay(150, [&](const TimerEvent&) {
    TweenParams p;
    p.x = 240;
    p.time = 1500;
    p.easing = Easing::OutExpo;
    p.onComplete = [&](DisplayObject&) {
      signIn = timers.now();
      timers.performWithDelay(2000, [&](const TimerEvent&) { result = timers.now(); });
    };
    tw.to(obj, p);
  });
  while (now < 4000) tick();
  EXPECT_NEAR(signIn, 1650, 1e-6);
  EXPECT_NEAR(result, 3650, 1e-6);
  EXPECT_NEAR(timers.now(), now, 1e-9) << "the clock is back at the tick's time";
}

TEST_F(ClockedTweensTest, ZeroTimeDelayedAndCancelledAnimationsBehave) {
  struct Case {
    const char* what;
    std::function<void(ClockedTweensTest&, std::vector<std::string>&)> begin;
    double x;  ///< obj->x after 500 ms
    std::vector<std::string> calls;
  };
  // The callbacks keep the name by value because they run after this helper has returned. They
  // hold the list by reference, so it has to outlive the ticks.
  auto params = [](std::vector<std::string>& calls, const std::string& name, double x, double time) {
    TweenParams p;
    p.x = x;
    p.time = time;
    p.onStart = [&calls, name](DisplayObject&) { calls.push_back("start " + name); };
    p.onComplete = [&calls, name](DisplayObject&) { calls.push_back("end " + name); };
    return p;
  };
  const std::vector<Case> cases = {
      {"0 ms",
       [&](ClockedTweensTest& f, auto& calls) { f.tw.to(f.obj, params(calls, "a", 70, 0)); },
       70,
       {"start a", "end a"}},
      {"0 ms after a delay",
       [&](ClockedTweensTest& f, auto& calls) {
         auto p = params(calls, "a", 70, 0);
         p.delay = 200;
         f.tw.to(f.obj, p);
         f.obj->x = 5;
       },
       70,
       {"start a", "end a"}},
      {"cancelled by its own start",
       [&](ClockedTweensTest& f, auto& calls) {
         auto p = params(calls, "a", 70, 100);
         // The handle is known only once to() has returned, but the callback must be set before
         // that. Both share this cell, which also outlives begin().
         auto h = std::make_shared<TweenHandle>();
         p.onStart = [&f, &calls, h](DisplayObject&) {
           calls.push_back("start a");
           f.tw.cancel(*h);
         };
         *h = f.tw.to(f.obj, p);
       },
       0,
       {"start a"}},
      {"a completion cancels another",
       [&](ClockedTweensTest& f, auto& calls) {
         auto other = std::make_shared<TweenHandle>();
         auto p = params(calls, "a", 0, 50);
         p.onComplete = [&f, &calls, other](DisplayObject&) {
           calls.push_back("end a");
           f.tw.cancel(*other);
         };
         f.tw.to(f.obj, p);
         TweenParams slow = params(calls, "b", 0, 1000);
         // Without x this animation moves y alone. It would still be running after 500 ms, so the
         // count of zero active animations is what shows that it was cancelled.
         slow.x.reset();
         slow.y = 100;
         *other = f.tw.to(f.obj, slow);
       },
       0,
       {"start a", "start b", "end a"}},
      {"a completion cancels all and starts anew",
       [&](ClockedTweensTest& f, auto& calls) {
         auto p = params(calls, "a", 0, 50);
         p.onComplete = [&f, &calls, params](DisplayObject&) {
           calls.push_back("end a");
           // The list is emptied and refilled from inside a callback. "b" must end without its
           // completion and stop pulling x to 100, while "c" still runs its 100 ms to 30.
           f.tw.cancelAll();
           f.tw.to(f.obj, params(calls, "c", 30, 100));
         };
         f.tw.to(f.obj, p);
         f.tw.to(f.obj, params(calls, "b", 100, 1000));
       },
       30,
       {"start a", "start b", "end a", "start c", "end c"}},
      {"a 0 ms animation restarting itself ends each walk",
       [&](ClockedTweensTest& f, auto& calls) {
         // Each completion starts the next 0 ms animation until three calls are noted. That makes
         // four animations of one unit each, so x ends at 4. The function is kept in the fixture
         // so that the callback can reach it after begin() has returned.
         f.pulse = [&f, &calls] {
           TweenParams p;
           p.x = f.obj->x + 1;
           p.time = 0;
           p.onComplete = [&f, &calls](DisplayObject&) {
             if (calls.size() < 3) calls.push_back("pulse"), f.pulse();
           };
           f.tw.to(f.obj, p);
         };
         f.pulse();
       },
       4,
       {"pulse", "pulse", "pulse"}},
  };
  for (const Case& c : cases) {
    tw.cancelAll();
    obj->x = obj->y = 0;
    std::vector<std::string> calls;
    c.begin(*this, calls);
    // 30 ticks of 16.67 ms make the 500 ms. The clock is not reset between cases, so each one
    // starts wherever the last one left it.
    for (int i = 0; i < 30; ++i) tick();
    EXPECT_NEAR(obj->x, c.x, 1e-9) << c.what;
    EXPECT_EQ(calls, c.calls) << c.what;
    EXPECT_EQ(tw.activeCount(), 0u) << c.what;
  }
}

}  // namespace
}  // namespace tw
