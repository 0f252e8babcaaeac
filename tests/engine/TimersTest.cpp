/*
 * Drives Timers by hand with advanceTo and checks when callbacks run and what time they see. A
 * single call may cover many due times, and each callback runs with now() set to its own due time,
 * not to the end of the tick. The later tests change the set of timers from inside a callback,
 * which must take effect within the same call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Timers.h"

namespace tw {
namespace {

TEST(Timers, FireInOrderOfDueTimeWithTheirOwnTime) {
  Timers t;
  std::vector<std::pair<int, double>> fired;
  t.performWithDelay(300, [&](const TimerEvent&) { fired.push_back({3, t.now()}); });
  t.performWithDelay(100, [&](const TimerEvent&) { fired.push_back({1, t.now()}); });
  t.performWithDelay(200, [&](const TimerEvent&) { fired.push_back({2, t.now()}); });
  t.performWithDelay(100, [&](const TimerEvent&) { fired.push_back({4, t.now()}); });  // tie: creation order
  t.advanceTo(1000.0 / 60 * 30);                                                       // one long tick
  ASSERT_EQ(fired.size(), 4u);
  EXPECT_EQ(fired[0], std::make_pair(1, 100.0));
  EXPECT_EQ(fired[1], std::make_pair(4, 100.0));
  EXPECT_EQ(fired[2], std::make_pair(2, 200.0));
  EXPECT_EQ(fired[3], std::make_pair(3, 300.0));
  // Once the callbacks are done the clock stands at the end of the tick, 1000 / 60 * 30 = 500.
  EXPECT_DOUBLE_EQ(t.now(), 500.0);
}

// Zero iterations means without end. The event's count starts at 1, so the last one seen equals
// the number of calls.
TEST(Timers, RepeatCountsAndCatchUpWithinATick) {
  struct Case {
    int iterations;
    double advanceTo;
    int expected;
  };
  // A 50 ms timer fires 20 times a second even when ticks are long.
  for (Case c : {Case{1, 1000, 1}, Case{3, 1000, 3}, Case{0, 1000, 20}, Case{0, 49.9, 0}, Case{5, 120, 2}}) {
    Timers t;
    int count = 0, lastCount = 0;
    t.performWithDelay(
        50, [&](const TimerEvent& e) { ++count, lastCount = e.count; }, c.iterations);
    for (double now = 0; now < c.advanceTo;) {
      // The last tick is cut to the target: for 120 the clock goes to 100 and then 120, and the
      // timer fires at 50 and 100, twice in all.
      now = std::min(c.advanceTo, now + 100);
      t.advanceTo(now);
    }
    EXPECT_EQ(count, c.expected) << "iterations " << c.iterations << " to " << c.advanceTo;
    EXPECT_EQ(lastCount, c.expected);
  }
}

TEST(Timers, CancelFromInsideTwiceAndAfterTheEnd) {
  Timers t;
  int count = 0;
  TimerHandle self;
  self = t.performWithDelay(
      10,
      [&](const TimerEvent& e) {
        ++count;
        if (e.count == 3) {
          // Cancels at the third call, at 30 ms, though the advance to 1000 has room for 100. The
          // second cancel must change nothing.
          t.cancel(e.source);
          t.cancel(e.source);
        }
      },
      0);
  t.advanceTo(1000);
  EXPECT_EQ(count, 3);
  EXPECT_FALSE(self.pending());
  // An ended timer and an empty handle are both accepted and leave the later timer alone.
  t.cancel(self);
  t.cancel(TimerHandle());
  auto once = t.performWithDelay(5, [&](const TimerEvent&) { ++count; });
  t.advanceTo(2000);
  t.cancel(once);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(t.pendingCount(), 0u);
}

TEST(Timers, ACallbackMayCancelAnotherDueInTheSameTick) {
  Timers t;
  bool secondFired = false;
  // Declared ahead and captured by reference, because the first callback needs a handle that is
  // filled in only after it is registered.
  TimerHandle second;
  t.performWithDelay(10, [&](const TimerEvent&) { t.cancel(second); });
  second = t.performWithDelay(20, [&](const TimerEvent&) { secondFired = true; });
  t.advanceTo(100);
  EXPECT_FALSE(secondFired);
}

TEST(Timers, ATimerStartedInACallbackCountsFromThatCallbacksTime) {
  Timers t;
  double firedAt = -1;
  t.performWithDelay(100, [&](const TimerEvent&) {
    // Due at 100 + 100 = 200, not 100 after the tick's end, and it still fires within the same
    // advance.
    t.performWithDelay(100, [&](const TimerEvent&) { firedAt = t.now(); });
  });
  t.advanceTo(1000);
  EXPECT_DOUBLE_EQ(firedAt, 200);
}

}  // namespace
}  // namespace tw
