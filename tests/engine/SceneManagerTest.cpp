/*
 * These tests drive the scene manager through requests that take effect at the end of a tick,
 * first on its own and then inside a headless App. Small scenes write to a shared log when they
 * are loaded, built, cleaned, unloaded or touched, and the tests compare that log with the
 * expected order. The usual path is a request, then process() or step() to carry it out, then an
 * advance of the clock to play the effect. The log has to outlive the scenes, since their
 * destructors write to it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/display/Shapes.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/TestApp.h"

namespace tw {
namespace {

// The constructor and destructor stand for loading and unloading a screen's module, create() and
// clean() for building and tidying it. The log is borrowed, not owned.
struct Probe : Scene {
  std::vector<std::string>* log;
  std::string name;
  Probe(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {
    log->push_back("load " + name);
  }
  ~Probe() override { log->push_back("unload " + name); }
  GroupPtr create() override {
    log->push_back("new " + name);
    auto g = newGroup();
    // This small control must stay the first child: the effects test looks at the front child's
    // onTouch to see whether a leaving screen has lost its controls.
    newRect(g.get(), 0, 0, 10, 10)->onTouch = [](const TouchEvent&) { return true; };
    // A control over the whole screen, on top.
    newRect(g.get(), 240, 160, 480, 320)->onTouch = [this](const TouchEvent& e) {
      // One entry per press, so a tap counts once. The handler reaches the log through this, so it
      // must not run once the probe is unloaded.
      if (e.phase == TouchEvent::Phase::Began) log->push_back("touch " + name);
      return true;
    };
    return g;
  }
  void clean() override { log->push_back("clean " + name); }
};

void registerProbes(SceneManager& scenes, std::vector<std::string>& log) {
  // The factory makes a new probe on each call, so entering a screen again shows as another
  // "load". It copies the pointer n, which points to a literal, and refers to the caller's log.
  for (const char* n : {"a", "b"})
    scenes.registerScene(n, [&log, n] { return std::make_unique<Probe>(&log, n); });
}

struct SceneTest : ::testing::Test {
  std::vector<std::string> log;  // outlives the screens, which write to it as they unload
  // Declared before the manager, whose initialiser uses it. Members are destroyed in reverse
  // order, so the manager goes first, then the tweens, then the log.
  Tweens tweens;
  SceneManager scenes{tweens};
  void SetUp() override { registerProbes(scenes, log); }
};

TEST_F(SceneTest, ChangeIsCarriedOutAtTheTicksEndCleaningTheOldFirst) {
  scenes.changeScene("a", "crossfade");
  // The request alone loads nothing; process() does the work.
  EXPECT_TRUE(log.empty());
  scenes.process(320);
  scenes.changeScene("b", "crossfade");
  scenes.process(320);
  // The old module is cleaned before the new one loads, but unloaded after the new one is built.
  // That happens within the same process() call, while the effect still has its full time to run,
  // so the old screen's display objects outlast its module.
  EXPECT_EQ(log, (std::vector<std::string>{"load a", "new a", "clean a", "load b", "new b", "unload a"}));
  EXPECT_EQ(scenes.current(), "b");
}

TEST_F(SceneTest, EffectsShowBothScreensThenDropTheOld) {
  struct Case {
    std::string effect;
    bool transition;
  };
  // The fixture's tweens keep one clock through all the cases, so the time has to run on instead
  // of starting again. Each case uses one and a half effect times: the second checks at 2 and 3
  // effect times.
  double t = 0;
  for (Case c : {Case{"crossfade", true}, Case{"overFromBottom", true}, Case{"", false}}) {
    scenes.changeScene("a");
    scenes.process(320);
    scenes.changeScene("b", c.effect);
    scenes.process(320);
    EXPECT_EQ(scenes.inTransition(), c.transition) << c.effect;
    EXPECT_EQ(scenes.view().numChildren(), c.transition ? 2u : 1u) << c.effect;
    if (c.effect == "overFromBottom") {
      // The arriving screen is the last child, drawn on top, and starts a full content height
      // below its place.
      EXPECT_DOUBLE_EQ(scenes.view().children().back()->y, 320);
    }
    // The screen being left is only a picture now: its controls are gone.
    EXPECT_FALSE(static_cast<Group&>(*scenes.view().children().front()).children().front()->onTouch &&
                 c.transition);
    // Halfway through, an effect must still be running; a change without one has been over since
    // process().
    tweens.advanceTo(t += SceneManager::kEffectTime / 2);
    EXPECT_EQ(scenes.inTransition(), c.transition) << c.effect;
    tweens.advanceTo(t += SceneManager::kEffectTime);
    EXPECT_FALSE(scenes.inTransition());
    EXPECT_EQ(scenes.view().numChildren(), 1u);
  }
}

// The name has to be looked up before anything is torn down: had "a" been cleaned first, the last
// entry would be "clean a".
TEST_F(SceneTest, AnUnknownNameKeepsTheCurrentScreen) {
  scenes.changeScene("a");
  scenes.process(320);
  scenes.changeScene("nowhere", "crossfade");
  scenes.process(320);
  EXPECT_EQ(scenes.current(), "a");
  EXPECT_EQ(log.back(), "new a");
}

// Asking for the current screen is not ignored. It goes through the same steps as any other
// change, so for a moment two instances of "a" exist.
TEST_F(SceneTest, AScreenMayBeEnteredAgainWithAFreshModule) {
  scenes.changeScene("a");
  scenes.process(320);
  scenes.changeScene("a", "crossfade");
  scenes.process(320);
  EXPECT_EQ(log, (std::vector<std::string>{"load a", "new a", "clean a", "load a", "new a", "unload a"}));
}

TEST_F(SceneTest, TheFirstScreenComesInWithItsEffectOverTheEmptyStage) {
  struct Case {
    std::string effect;
    double alpha, y;  // at the build; halfway they are between these and 1, 0
  };
  for (Case c : {Case{"crossfade", 0, 0}, Case{"overFromBottom", 1, 320}, Case{"", 1, 0}}) {
    std::vector<std::string> shown;
    Tweens tw;
    // The fixture's manager won't do here, as each case needs an empty stage and a clock at zero.
    SceneManager sm{tw};  // one that has shown nothing yet
    registerProbes(sm, shown);
    sm.changeScene("a", c.effect);
    sm.process(320);
    // The reference is used until the effect ends, which works because the arriving screen stays
    // in the view throughout.
    const DisplayObject& g = *sm.view().children().back();
    // One child even with an effect, as there is no old screen to show beside it.
    EXPECT_EQ(sm.view().numChildren(), 1u) << c.effect;
    EXPECT_DOUBLE_EQ(g.alpha, c.alpha) << c.effect;
    EXPECT_DOUBLE_EQ(g.y, c.y) << c.effect;
    EXPECT_EQ(sm.inTransition(), !c.effect.empty()) << c.effect;
    tw.advanceTo(SceneManager::kEffectTime / 2);
    if (c.effect == "crossfade") {
      // The fade is even, so half the time gives half the alpha.
      EXPECT_NEAR(g.alpha, 0.5, 1e-9);
    } else if (c.effect == "overFromBottom") {
      // Checks just that the slide has not arrived yet, leaving its easing open.
      EXPECT_GT(g.y, 0);
    }
    // advanceTo takes a point in time, not a step: this is one effect time from the start, not one
    // and a half.
    tw.advanceTo(SceneManager::kEffectTime);
    EXPECT_DOUBLE_EQ(g.alpha, 1) << c.effect;
    EXPECT_DOUBLE_EQ(g.y, 0) << c.effect;
    EXPECT_FALSE(sm.inTransition()) << c.effect;
  }
}

TEST_F(SceneTest, APopUpShowsOverTheScreenAndGoesWithItOrAlone) {
  using Log = std::vector<std::string>;
  struct Case {
    const char* what;
    std::function<void(SceneManager&)> after;  // what follows once "b" is shown over "a"
    Log tail;                                  // the log from there on
    std::string current, overlay;
  };
  // A pop-up that is replaced is unloaded before the next one loads, unlike a screen, which is
  // unloaded after its successor is built. Hiding twice cleans once, and an unknown name leaves
  // the present pop-up alone. In the last row the change of screen wins: pop-up "a" is asked for
  // in the same tick and never loads, so no "load a" appears.
  const Case cases[] = {
      {"hidden", [](SceneManager& s) { s.hideOverlay(); }, {"clean b", "unload b"}, "a", ""},
      {"hidden twice",
       [](SceneManager& s) {
         s.hideOverlay();
         s.hideOverlay();
       },
       {"clean b", "unload b"},
       "a",
       ""},
      {"replaced by another",
       [](SceneManager& s) { s.showOverlay("a"); },
       {"clean b", "unload b", "load a", "new a"},
       "a",
       "a"},
      {"an unknown one asked for", [](SceneManager& s) { s.showOverlay("nowhere"); }, {}, "a", "b"},
      {"a change of screen",
       [](SceneManager& s) { s.changeScene("b"); },
       {"clean b", "unload b", "clean a", "load b", "new b", "unload a"},
       "b",
       ""},
      {"shown and changed away in one tick",
       [](SceneManager& s) {
         s.hideOverlay();
         s.showOverlay("a");
         s.changeScene("b");
       },
       {"clean b", "unload b", "clean a", "load b", "new b", "unload a"},
       "b",
       ""},
  };
  for (const Case& c : cases) {
    log.clear();
    {
      // The manager lives for one case. What its screens log as they go at the end of this block
      // is cleared at the top of the next pass.
      Tweens tw;
      SceneManager sm{tw};
      registerProbes(sm, log);
      sm.changeScene("a");
      sm.process(320);
      sm.showOverlay("b");
      EXPECT_EQ(sm.overlay(), "") << c.what << ": carried out at the tick's end";
      sm.process(320);
      ASSERT_EQ(sm.overlay(), "b") << c.what;
      EXPECT_EQ(sm.current(), "a") << c.what;
      EXPECT_EQ(sm.view().numChildren(), 2u) << c.what;
      // Marks where the setup's entries end, so that the comparison covers just what the case's
      // own action caused.
      const size_t before = log.size();
      c.after(sm);
      sm.process(320);
      EXPECT_EQ(Log(log.begin() + before, log.end()), c.tail) << c.what;
      EXPECT_EQ(sm.current(), c.current) << c.what;
      EXPECT_EQ(sm.overlay(), c.overlay) << c.what;
      // The view holds the screen alone, or the screen and the pop-up; a replaced or hidden pop-up
      // must not leave its group behind.
      EXPECT_EQ(sm.view().numChildren(), c.overlay.empty() ? 1u : 2u) << c.what;
      log.clear();
    }
  }
}

// Touches through the app, as the platform delivers them, in the tick after a change of screen.
struct SceneTouchTest : test::AppFixture {
  std::vector<std::string> log;
  void SetUp() override { fresh(); }
  void TearDown() override { app.reset(); }  // before the log, which the screens write to as they go
  // The order matters: the old app's screens log their unloading as it goes, so the log is cleared
  // after that and before the new app starts. Tests call this again for each case to get an app
  // without leftovers.
  void fresh() {
    app.reset();
    log.clear();
    app = std::make_unique<App>(test::headlessOptions(dir));
    registerProbes(app->scenes, log);
  }
  // The point lies low on the screen on purpose. A screen sliding in from the bottom covers y 300
  // as soon as its offset falls below 300, long before it covers the middle.
  void tap() {
    app->touchEvent(TouchEvent::Phase::Began, 240, 300);
    app->touchEvent(TouchEvent::Phase::Ended, 240, 300);
  }
  size_t touches(const std::string& name) const {
    return std::count(log.begin(), log.end(), "touch " + name);
  }
};

TEST_F(SceneTouchTest, TheArrivingScreenTakesTouchesFromItsBuild) {
  struct Case {
    bool first;  // the first screen of the run, or one that replaces another
    std::string effect;
  };
  for (Case c :
       {Case{true, "crossfade"}, Case{false, "crossfade"}, Case{false, "overFromBottom"}, Case{false, ""}}) {
    fresh();
    if (!c.first) {
      app->scenes.changeScene("a");
      // A step runs the tick's end, where the requested change is carried out.
      app->step();
    }
    app->scenes.changeScene("b", c.effect);
    app->step();
    if (c.effect == "overFromBottom") app->advance(100);  // in from the bottom: tap where it is by then
    ASSERT_EQ(app->scenes.inTransition(), !c.effect.empty());
    tap();
    EXPECT_EQ(touches("b"), 1u) << c.effect << (c.first ? " first" : "");
    EXPECT_EQ(touches("a"), 0u) << "the leaving screen is only a picture";
  }
}

// Both controls cover the tapped point, so the counts show which one took it: first the pop-up's,
// then, once that is gone, the screen's beneath.
TEST_F(SceneTouchTest, APopUpTakesTheTouchesUntilItIsHidden) {
  app->scenes.changeScene("a");
  app->step();
  app->scenes.showOverlay("b");
  app->step();
  tap();
  EXPECT_EQ(touches("b"), 1u);
  EXPECT_EQ(touches("a"), 0u);
  app->scenes.hideOverlay();
  app->step();
  tap();
  EXPECT_EQ(touches("b"), 1u);
  EXPECT_EQ(touches("a"), 1u);
}

TEST_F(SceneTouchTest, AnAlertStillTakesEveryTouchDuringAChange) {
  app->scenes.changeScene("a");
  app->step();
  app->scenes.changeScene("b", "crossfade");
  app->step();
  // The alert spans x 190 to 290 and y 135 to 185, so the tap at (240, 300) misses it. It must
  // hold the touch back merely by being on the overlay.
  auto alert = newRect(&app->stage.overlay(), 240, 160, 100, 50);
  tap();
  EXPECT_EQ(touches("b"), 0u);
  alert->removeSelf();
  tap();
  EXPECT_EQ(touches("b"), 1u);
  // Shows that both taps fell within the effect, not after it.
  EXPECT_TRUE(app->scenes.inTransition());
}

// A screen that starts one thing in its build and forgets to stop it in clean().
struct Forgetful : Scene {
  std::function<void(App&)> start;
  // What is started runs inside create(), so it begins while the screen is being built. There is
  // no clean() here, so whatever stops it has to come from outside the scene.
  explicit Forgetful(std::function<void(App&)> s) : start(std::move(s)) {}
  GroupPtr create() override {
    start(App::current());
    return newGroup();
  }
};

TEST_F(SceneTouchTest, WhatAScreenForgetsToStopGoesWithItUnlessMadeToOutliveIt) {
  struct Case {
    const char* what;
    std::function<void(App&, std::vector<std::string>&)> start;
    bool outlives;
  };
  // The inner lambda accepts any arguments, so one callable serves as a listener for timers,
  // frames, keys, touches and the accelerometer alike.
  auto note = [](std::vector<std::string>& log) {
    return [&log](auto&&...) { log.push_back("still here"); };
  };
  const Case cases[] = {
      {"repeating timer",
       [note](App& a, auto& log) {
         a.timers.performWithDelay(
             50, [f = note(log)](const TimerEvent& e) { f(e); }, 0);
       },
       false},
      {"value animation",
       [note](App& a, auto& log) {
         TweenParams p;
         // Longer than the 100 ms the screen is shown, so the animation is still under way when
         // the screen goes.
         p.time = 400;
         p.onComplete = [f = note(log)](DisplayObject& o) { f(o); };
         // The rectangle is put on the stage, not in the screen's group, so removing that group
         // does not take the animation's target with it.
         a.tweens.to(newRect(&a.stage.topLevel(), 0, 0, 1, 1), p);
       },
       false},
      {"frame listener", [note](App& a, auto& log) { a.enterFrame.add(note(log)); }, false},
      {"accelerometer listener", [note](App& a, auto& log) { a.accelerometer.add(note(log)); }, false},
      {"screen-wide touch listener", [note](App& a, auto& log) { a.touch.add(note(log)); }, false},
      {"key listener", [note](App& a, auto& log) { a.keys.add(note(log)); }, false},
      {"a timer's timer",
       [note](App& a, auto& log) {
         // The repeating timer is made from a callback, after create() has returned. It must still
         // count as the screen's, though it was not started during the build.
         a.timers.performWithDelay(10, [&a, f = note(log)](const TimerEvent&) {
           a.timers.performWithDelay(
               50, [f](const TimerEvent& e) { f(e); }, 0);
         });
       },
       false},
      {"timer made to outlive the screen",
       [note](App& a, auto& log) {
         // A scope guard: it has to be a named local, so that it is still alive when the timer
         // below is made.
         Lifetime::Outliving outlives;
         a.timers.performWithDelay(400, [f = note(log)](const TimerEvent& e) { f(e); });
       },
       true},
  };
  for (const Case& c : cases) {
    fresh();
    app->scenes.registerScene("forgetful", [this, &c] {
      return std::make_unique<Forgetful>([this, &c](App& a) { c.start(a, log); });
    });
    app->scenes.changeScene("forgetful");
    app->step();
    app->advance(100);  // the timer's own timer is made
    app->scenes.changeScene("a");
    app->step();
    // Entries made while the screen was showing are proper and are dropped here; what counts is
    // what comes after it left.
    log.clear();
    // From here each kind of source is set off in turn: time for timers, animations and frames,
    // then a touch, the accelerometer and a key.
    app->advance(1000);
    tap();
    app->sendAccelerometer(0, 1, 0);
    app->keyEvent("Left", true);
    EXPECT_EQ(std::count(log.begin(), log.end(), "still here") > 0, c.outlives) << c.what;
  }
}

// A screen whose control covers it, and a screen-wide listener, both noting every phase they hear; its
// control may change to another screen on press.
struct Recorder : Scene {
  std::vector<std::string>* log;
  std::string name, pressTo;
  // The number touch.add returns, kept so that clean() can take the listener away again.
  int listener = 0;
  double width = 480;  ///< of the control, from the left edge
  Recorder(std::vector<std::string>* l, std::string n, std::string to = "", double w = 480)
      : log(l), name(std::move(n)), pressTo(std::move(to)), width(w) {}
  // Static, so that a handler without a Recorder can use it too. Whatever is neither began nor
  // moved reads as "ended".
  static const char* phase(const TouchEvent& e) {
    return e.phase == TouchEvent::Phase::Began   ? "began"
           : e.phase == TouchEvent::Phase::Moved ? "moved"
                                                 : "ended";
  }
  GroupPtr create() override {
    auto g = newGroup();
    // Rectangles are placed by their centre, so width / 2 puts the left edge at 0. A width of 240
    // covers x 0 to 240: a touch at 100 hits it, one at 400 passes beside it.
    newRect(g.get(), width / 2, 160, width, 320)->onTouch = [this](const TouchEvent& e) {
      log->push_back(name + " " + phase(e));
      // This is just a request, carried out at the tick's end, so the scene is not destroyed while
      // its own handler runs.
      if (!pressTo.empty() && e.phase == TouchEvent::Phase::Began) App::current().scenes.changeScene(pressTo);
      return true;
    };
    listener =
        App::current().touch.add([this](const TouchEvent& e) { log->push_back(name + " wide " + phase(e)); });
    return g;
  }
  // The listener is registered with the app and holds this, so it is removed before the scene
  // goes.
  void clean() override { App::current().touch.remove(listener); }
};

TEST_F(SceneTouchTest, ATouchBelongsToTheScreensThatWereThereWhenItBegan) {
  using Log = std::vector<std::string>;
  using Phase = TouchEvent::Phase;
  struct Case {
    const char* what;
    std::function<void(SceneTouchTest&)> run;
    Log heard;
  };
  // The helpers from here on return steps, functions run later on the fixture, so a row reads as a
  // script. The step copies its arguments, as it runs after this call has returned.
  auto touch = [](Phase p, int clicks = 1, double x = 240) {
    return [p, clicks, x](SceneTouchTest& f) { f.app->touchEvent(p, x, 160, clicks); };
  };
  auto show = [](const char* popUp) {
    return [popUp](SceneTouchTest& f) {
      f.app->scenes.showOverlay(popUp);
      f.app->step();
    };
  };
  // Needs no argument, so it is a step itself and is listed without a call.
  auto hide = [](SceneTouchTest& f) {
    f.app->scenes.hideOverlay();
    f.app->step();
  };
  auto to = [](const char* name) {
    return [name](SceneTouchTest& f) {
      f.app->scenes.changeScene(name, "crossfade");
      f.app->step();
    };
  };
  // Joins the steps into one function. The list is copied into it, since the temporary it came
  // from is gone by the time the case runs.
  auto steps = [](std::vector<std::function<void(SceneTouchTest&)>> all) {
    return [all](SceneTouchTest& f) {
      for (auto& s : all) s(f);
    };
  };
  auto tick = [](SceneTouchTest& f) { f.app->step(); };
  // Controls and screen-wide listeners differ. The control that took the press keeps the touch,
  // and no other control inherits it; listeners hear it wherever it lands, if their screen or
  // pop-up was there when it began. So when a pressed pop-up is hidden, "p wide ended" is still
  // logged but "p ended" is not. A second press, with a click count of 2, is still tied to what
  // the first press met, while a count of 1 starts afresh.
  const Case cases[] = {
      {"on one screen throughout",
       steps({to("p"), touch(Phase::Began), tick, touch(Phase::Moved), touch(Phase::Ended)}),
       {"p began", "p wide began", "p moved", "p wide moved", "p ended", "p wide ended"}},
      {"the screen changes under it: the rest reaches nothing",
       steps({to("p"), touch(Phase::Began), to("q"), touch(Phase::Moved), touch(Phase::Ended)}),
       {"p began", "p wide began"}},
      {"its own control changes the screen on press",
       steps({to("go"), touch(Phase::Began), tick, touch(Phase::Ended)}),
       {"go began", "go wide began"}},
      {"begun on the arriving screen during its effect: all of it is that screen's",
       steps({to("p"), to("q"), touch(Phase::Began), tick, touch(Phase::Moved), touch(Phase::Ended)}),
       {"q began", "q wide began", "q moved", "q wide moved", "q ended", "q wide ended"}},
      {"a pop-up shown during it: the rest goes to the screen beneath",
       steps({to("p"), touch(Phase::Began), show("pop"), touch(Phase::Ended)}),
       {"p began", "p wide began", "p ended", "p wide ended"}},
      {"begun on a pop-up that goes: the rest is the pop-up's, never the screen's beneath",
       steps({to("p"), show("pop"), touch(Phase::Began), hide, touch(Phase::Ended)}),
       {"pop began", "p wide began", "pop wide began", "p wide ended"}},
      {"begun on a pop-up's control, ended beside it: the screen beneath hears none of it",
       steps({to("p"), show("half"), touch(Phase::Began, 1, 100), touch(Phase::Moved, 1, 400),
              touch(Phase::Ended, 1, 400)}),
       {"half began", "p wide began", "half wide began", "p wide moved", "half wide moved", "p wide ended",
        "half wide ended"}},
      {"begun beside a pop-up's control, ended on it: the pop-up hears none of it",
       steps({to("p"), show("half"), touch(Phase::Began, 1, 400), touch(Phase::Moved, 1, 100),
              touch(Phase::Ended, 1, 100)}),
       {"p began", "p wide began", "half wide began", "p moved", "p wide moved", "half wide moved", "p ended",
        "p wide ended", "half wide ended"}},
      {"begun on a loose object above the screens: their controls hear none of it",
       steps({to("p"), show("pop"),
              [](SceneTouchTest& f) {
                // Covers x 0 to 100 above both screens. The press at 60 hits it; the move and
                // release at 300 are outside it, yet must not fall to the controls beneath.
                newRect(&f.app->stage.topLevel(), 50, 160, 100, 320)->onTouch = [&f](const TouchEvent& e) {
                  f.log.push_back(std::string("loose ") + Recorder::phase(e));
                  return true;
                };
              },
              touch(Phase::Began, 1, 60), touch(Phase::Moved, 1, 300), touch(Phase::Ended, 1, 300)}),
       {"loose began", "p wide began", "pop wide began", "p wide moved", "pop wide moved", "p wide ended",
        "pop wide ended"}},
      {"the second press of a double click whose first closed its pop-up",
       steps({to("p"), show("pop"), touch(Phase::Began), touch(Phase::Ended), hide, touch(Phase::Began, 2),
              touch(Phase::Ended)}),
       {"pop began", "p wide began", "pop wide began", "pop ended", "p wide ended", "pop wide ended",
        "p wide began", "p wide ended"}},
      {"a double click on a pop-up that stays",
       steps({to("p"), show("pop"), touch(Phase::Began), touch(Phase::Ended), touch(Phase::Began, 2),
              touch(Phase::Ended)}),
       {"pop began", "p wide began", "pop wide began", "pop ended", "p wide ended", "pop wide ended",
        "pop began", "p wide began", "pop wide began", "pop ended", "p wide ended", "pop wide ended"}},
      {"the second press of a double click after its first changed the screen",
       steps({to("go"), touch(Phase::Began), tick, touch(Phase::Ended), touch(Phase::Began, 2), tick,
              touch(Phase::Ended)}),
       {"go began", "go wide began"}},
      {"a double click on a screen that stays",
       steps({to("p"), touch(Phase::Began), touch(Phase::Ended), tick, touch(Phase::Began, 2),
              touch(Phase::Ended)}),
       {"p began", "p wide began", "p ended", "p wide ended", "p began", "p wide began", "p ended",
        "p wide ended"}},
      {"a deliberate click after a double click is a new touch",
       steps({to("go"), touch(Phase::Began), tick, touch(Phase::Ended), touch(Phase::Began, 2), tick,
              touch(Phase::Ended), touch(Phase::Began, 1), touch(Phase::Ended)}),
       {"go began", "go wide began", "q began", "q wide began", "q ended", "q wide ended"}},
  };
  for (const Case& c : cases) {
    // A new app also removes the loose object an earlier case may have put on the stage.
    fresh();
    for (const char* n : {"p", "q", "pop"})
      app->scenes.registerScene(n, [this, n] { return std::make_unique<Recorder>(&log, n); });
    // Registered apart from the others because its control asks for "q" when pressed.
    app->scenes.registerScene("go", [this] { return std::make_unique<Recorder>(&log, "go", "q"); });
    app->scenes.registerScene("half", [this] { return std::make_unique<Recorder>(&log, "half", "", 240); });
    c.run(*this);
    // The whole log is compared, order included: a control is heard before the wide listeners, and
    // the screen's listener before the pop-up's. Recorder logs nothing but touches, so loading and
    // unloading add no entries.
    EXPECT_EQ(log, c.heard) << c.what;
  }
}

TEST_F(SceneTouchTest, ThePressThatCarriesOnADoubleClickOntoANewScreenIsNoTilt) {
  // A Forgetful that starts nothing serves as a screen without controls, so no object takes the
  // touch.
  app->scenes.registerScene("empty", [] { return std::make_unique<Forgetful>([](App&) {}); });
  app->scenes.changeScene("empty");
  app->step();
  EXPECT_FALSE(app->touchEvent(TouchEvent::Phase::Began, 10, 10)) << "nothing took it: the board tilts";
  app->touchEvent(TouchEvent::Phase::Ended, 10, 10);
  EXPECT_FALSE(app->touchEvent(TouchEvent::Phase::Began, 10, 10, 2)) << "the same screen: tilts again";
  app->touchEvent(TouchEvent::Phase::Ended, 10, 10);
  app->scenes.changeScene("empty", "crossfade");
  app->step();
  // The same name is entered again, yet it counts as a new screen. The result turns to true
  // because the press belongs to the double click begun on the old one, not because a control took
  // it.
  EXPECT_TRUE(app->touchEvent(TouchEvent::Phase::Began, 10, 10, 2)) << "carried onto the new screen";
  app->touchEvent(TouchEvent::Phase::Ended, 10, 10);
  // A click count of 1 begins a new touch, so the new screen now answers like the first.
  EXPECT_FALSE(app->touchEvent(TouchEvent::Phase::Began, 10, 10, 1));
}

}  // namespace
}  // namespace tw
