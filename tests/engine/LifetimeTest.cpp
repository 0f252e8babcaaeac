/*
 * Checks that timers, tweens and listeners started under a lifetime are cancelled when that
 * lifetime ends, while those started outside it carry on. The fixture holds the timers, the tweens
 * built on them and a listener list; callbacks append tags to a shared log, which the tests read
 * after moving the clock by hand. A test chooses the owning lifetime with a scoped Use, a scoped
 * Outliving or setAmbient. That choice is static state, so the fixture clears it after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Listeners.h"
#include "engine/core/Timers.h"
#include "engine/core/Tweens.h"
#include "engine/display/Group.h"

namespace tw {
namespace {

// A clock with its animations and one kind of listener, as the app has them.
struct LifetimeTest : ::testing::Test {
  Timers timers;
  // Takes a reference to the timers at construction, so it has to stay declared after them:
  // members are initialised in declaration order.
  Tweens tweens{timers};
  Listeners<int> listeners;
  GroupPtr object = newGroup();
  std::vector<std::string> log;
  double t = 0;

  void TearDown() override { Lifetime::setAmbient(nullptr); }
  /// Moves the clock on by MS and sends one event to the listeners.
  void run(double ms) {
    // Both clocks get the same absolute time. Listeners come last, so a timer started by a
    // listener cannot fire before the next run.
    timers.advanceTo(t += ms);
    tweens.advanceTo(t);
    listeners.dispatch(1);
  }
  size_t count(const std::string& what) const { return std::count(log.begin(), log.end(), what); }
};

// One way of starting something that fires later, logging TAG each time.
struct Kind {
  const char* name;
  // The callbacks capture the tag by copy because the reference is bound to a temporary string
  // that is gone once start returns.
  std::function<void(LifetimeTest&, const std::string& tag)> start;
};

const Kind kKinds[] = {
    {"timer",
     [](LifetimeTest& f, const std::string& tag) {
       f.timers.performWithDelay(100, [&f, tag](const TimerEvent&) { f.log.push_back(tag); });
     }},
    {"repeating timer",
     [](LifetimeTest& f, const std::string& tag) {
       f.timers.performWithDelay(
           10, [&f, tag](const TimerEvent&) { f.log.push_back(tag); }, 0);
     }},
    {"value animation",
     [](LifetimeTest& f, const std::string& tag) {
       TweenParams p;
       p.x = 10;
       p.time = 100;
       p.onComplete = [&f, tag](DisplayObject&) { f.log.push_back(tag); };
       f.tweens.to(f.object, p);
     }},
    {"delayed animation's start",
     [](LifetimeTest& f, const std::string& tag) {
       TweenParams p;
       // There is nothing to animate here; what matters is that the start itself is still 50 ms
       // away when the lifetime ends.
       p.delay = 50;
       p.onStart = [&f, tag](DisplayObject&) { f.log.push_back(tag); };
       f.tweens.to(f.object, p);
     }},
    {"listener", [](LifetimeTest& f,
                    const std::string& tag) { f.listeners.add([&f, tag](int) { f.log.push_back(tag); }); }},
};

TEST_F(LifetimeTest, WhatIsMadeUnderALifetimeGoesWhenItEndsAndNothingElseDoes) {
  for (const Kind& k : kKinds) {
    log.clear();
    auto life = Lifetime::make();
    {
      Lifetime::Use in(life);
      k.start(*this, "owned");
    }
    k.start(*this, "free");
    // Two were started but one counts: the free one was made after Use had closed.
    EXPECT_EQ(life->live(), 1u) << k.name;
    life->end();
    EXPECT_EQ(life->live(), 0u) << k.name;
    run(200);
    EXPECT_EQ(count("owned"), 0u) << k.name;
    EXPECT_GE(count("free"), 1u) << k.name;
    // The free timer, tween or listener is still around and would go on logging "free" into the
    // next kind's count.
    timers.cancelAll();
    tweens.cancelAll();
    listeners.clear();
  }
}

TEST_F(LifetimeTest, CallbacksRunInTheirOwnersLifetimeSoWhatTheyStartGoesWithIt) {
  // Each kind's callback starts a timer; ending the owner afterwards must stop that timer too, even though
  // the callback ran while another lifetime was ambient.
  struct Starter {
    const char* name;
    std::function<void(LifetimeTest&)> start;
  };
  const Starter starters[] = {
      {"timer",
       [](LifetimeTest& f) {
         f.timers.performWithDelay(10, [&f](const TimerEvent&) {
           f.timers.performWithDelay(100, [&f](const TimerEvent&) { f.log.push_back("inner"); });
         });
       }},
      {"animation",
       [](LifetimeTest& f) {
         TweenParams p;
         p.time = 10;
         p.onComplete = [&f](DisplayObject&) {
           f.timers.performWithDelay(100, [&f](const TimerEvent&) { f.log.push_back("inner"); });
         };
         f.tweens.to(f.object, p);
       }},
      {"listener",
       [](LifetimeTest& f) {
         f.listeners.add([&f](int) {
           // A listener hears each dispatch, so this marker keeps it to one inner timer, as with
           // the one-shot timer and animation.
           if (f.count("started") == 0) {
             f.log.push_back("started");
             f.timers.performWithDelay(100, [&f](const TimerEvent&) { f.log.push_back("inner"); });
           }
         });
       }},
  };
  for (const Starter& k : starters) {
    log.clear();
    auto owner = Lifetime::make(), other = Lifetime::make();
    {
      Lifetime::Use in(owner);
      k.start(*this);
    }
    // With another lifetime ambient, an inner timer that joined it instead of the owner would
    // survive owner->end() and be counted in other->live().
    Lifetime::setAmbient(other);
    run(20);  // the callback has run and started its timer
    owner->end();
    // The inner timer was due 100 ms after its start, so 200 ms is enough for it to fire if it had
    // not been cancelled.
    run(200);
    EXPECT_EQ(count("inner"), 0u) << k.name;
    EXPECT_EQ(other->live(), 0u) << k.name << ": the inner timer joined the ambient lifetime";
    Lifetime::setAmbient(nullptr);
    listeners.clear();
  }
}

TEST_F(LifetimeTest, WhatIsMadeAsOutlivingStaysAndSoDoesWhatItStarts) {
  auto screen = Lifetime::make();
  Lifetime::setAmbient(screen);
  {
    // While this guard is in scope, the ambient screen does not adopt what is made.
    Lifetime::Outliving outlives;
    timers.performWithDelay(10, [this](const TimerEvent&) {
      log.push_back("outer");
      timers.performWithDelay(10, [this](const TimerEvent&) { log.push_back("inner"); });
    });
  }
  EXPECT_EQ(screen->live(), 0u);
  screen->end();
  // The screen is still ambient here, though ended. An inner timer that joined it would be
  // cancelled at once, so the "inner" entry shows that the outer callback runs outside any
  // lifetime too.
  run(50);
  EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(LifetimeTest, WhatJoinsAnEndedLifetimeIsCancelledAtOnce) {
  auto gone = Lifetime::make();
  gone->end();
  Lifetime::Use in(gone);
  TimerHandle h = timers.performWithDelay(10, [this](const TimerEvent&) { log.push_back("fired"); });
  EXPECT_FALSE(h.pending());
  TweenParams p;
  p.x = 5;
  EXPECT_FALSE(tweens.to(object, p).active());
  listeners.add([this](int) { log.push_back("heard"); });
  EXPECT_EQ(listeners.size(), 0u);
  run(50);
  EXPECT_TRUE(log.empty());
}

TEST_F(LifetimeTest, ALifetimeThatGoesEndsWhatItMade) {
  {
    // Nobody calls end(): leaving the block drops the guard and then the last handle, and that
    // alone must cancel the timer.
    auto life = Lifetime::make();
    Lifetime::Use in(life);
    timers.performWithDelay(10, [this](const TimerEvent&) { log.push_back("fired"); });
  }
  run(50);
  EXPECT_TRUE(log.empty());
}

TEST_F(LifetimeTest, ArrivalsCountOnAndListenersHearOnlyWhatArrivedInTime) {
  // The counter is shared by the whole process, so the test measures from its present value. With
  // 7 before, first gets 8, the alert 9 and second 10.
  const uint64_t before = Lifetime::arrivals();
  auto first = Lifetime::make();
  const uint64_t alert = Lifetime::arrive();
  auto second = Lifetime::make();
  EXPECT_EQ(first->arrival(), before + 1);
  EXPECT_EQ(alert, before + 2);
  EXPECT_EQ(second->arrival(), before + 3);
  EXPECT_EQ(Lifetime::arrivals(), before + 3);

  std::vector<std::string> heard;
  // Added with no lifetime ambient, so it has no arrival of its own and hears each dispatch, even
  // one limited to before.
  listeners.add([&](int) { heard.push_back("anyone's"); });
  for (auto [life, name] : {std::pair{first, "first"}, std::pair{second, "second"}}) {
    Lifetime::Use in(life);
    listeners.add([&heard, name = std::string(name)](int) { heard.push_back(name); });
  }
  struct Case {
    // A listener hears the event if its lifetime's arrival is not above this number: before + 2
    // reaches first, at before + 1, but not second, at before + 3.
    uint64_t arrivedBy;
    std::vector<std::string> heard;
  };
  for (const Case& c : {Case{before, {"anyone's"}}, Case{before + 2, {"anyone's", "first"}},
                        Case{before + 3, {"anyone's", "first", "second"}},
                        Case{Listeners<int>::kEveryone, {"anyone's", "first", "second"}}}) {
    heard.clear();
    listeners.dispatch(0, c.arrivedBy);
    EXPECT_EQ(heard, c.heard) << c.arrivedBy - before;
  }
}

}  // namespace
}  // namespace tw
