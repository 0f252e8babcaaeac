// A touch belongs to the screen it began on: roads through the game's screens where a press changes the
// screen and the rest of the touch, or the second press of a double click, lands on the next one.
#include <functional>

#include "game/screens/Levels.h"
#include "game/screens/MainMenu.h"
#include "game/screens/Worlds.h"
#include "tests/game/ProgressionFixture.h"

namespace tw::test {
namespace {

using game::Variables;
using Phase = TouchEvent::Phase;

struct ScreenTouches : ProgressionFixture {
  void SetUp() override {
    ProgressionFixture::SetUp();
    shell->start("blank");  // the click is loaded
    app->advance(200);
    vars().set("language", "english");
    // World 1's first eight levels are open, so the grid's level 8 starts when it is tapped.
    vars().set(Variables::levelKey(1, 1), "gold");
    score(1, 7, 900);
  }
  void touch(Phase p, double x, double y, int clicks = 1) { app->touchEvent(p, x, y, clicks); }
  /// Carries out what the touch asked for and lets the arriving screen's effect run a while.
  void settle(double ms = 80) {
    app->step();
    app->advance(ms);
  }
  size_t logins() const { return count({"\"service\":\"social\"", "\"call\":\"login\""}); }
  size_t changesTo(const std::string& scene) const {
    return count({"\"ev\":\"scene\"", "\"to\":\"" + scene + "\""});
  }
};

struct Road {
  const char* what;
  std::function<void(ScreenTouches&)> run;
  const char* endsOn;
  std::function<void(ScreenTouches&)> also;  ///< further checks, may be empty
};

const Road kRoads[] = {
    {"Start pressed, released 80 ms later on the carousel",
     [](ScreenTouches& f) {
       f.open<game::MainMenu>("main_menu");
       f.touch(Phase::Began, 300, 190);
       f.settle();
       f.touch(Phase::Ended, 300, 190);
       f.settle(200);
     },
     "worlds", [](ScreenTouches& f) { EXPECT_EQ(f.changesTo("levels"), 0u); }},
    {"Start pressed, dragged and released on the carousel: no swipe either",
     [](ScreenTouches& f) {
       f.open<game::MainMenu>("main_menu");
       f.touch(Phase::Began, 340, 190);
       f.settle();
       f.touch(Phase::Moved, 200, 190);
       f.touch(Phase::Ended, 200, 190);
       f.settle(900);
     },
     "worlds",
     [](ScreenTouches& f) {
       auto& w = dynamic_cast<game::Worlds&>(*f.app->scenes.currentScene());
       EXPECT_EQ(w.focusedWorld(), 1);
     }},
    {"a touch held from play released over the result's share icon",
     [](ScreenTouches& f) {
       f.vars().set("world", 1);
       f.vars().set("level", 1);
       f.open<Scene>("arcade");
       f.touch(Phase::Began, 356, 210);
       f.app->advance(500);
       f.vars().set("currentScore", 800);
       f.vars().set("currentTime", 30);
       f.vars().set("timeLimit", 45);
       f.app->scenes.changeScene("result", "overFromBottom");
       f.settle(600);
       f.touch(Phase::Ended, 356, 210);
       f.settle(300);
     },
     "result", [](ScreenTouches& f) { EXPECT_EQ(f.logins(), 0u); }},
    {"a double click on a world card",
     [](ScreenTouches& f) {
       f.open<game::Worlds>("worlds");
       f.touch(Phase::Began, 240, 160);
       f.settle();
       f.touch(Phase::Ended, 240, 160);
       f.settle();
       f.touch(Phase::Began, 240, 160, 2);
       f.settle();
       f.touch(Phase::Ended, 240, 160);
       f.settle();
     },
     "levels", [](ScreenTouches& f) { EXPECT_EQ(f.changesTo("arcade"), 0u); }},
    {"a double click on the grid's back",
     [](ScreenTouches& f) {
       f.vars().set("world", 1);
       f.open<game::Levels>("levels");
       f.touch(Phase::Began, 50, 300);
       f.settle();
       f.touch(Phase::Ended, 50, 300);
       f.touch(Phase::Began, 50, 300, 2);
       f.settle();
       f.touch(Phase::Ended, 50, 300);
       f.settle();
     },
     "worlds", [](ScreenTouches& f) { EXPECT_EQ(f.changesTo("main_menu"), 0u); }},
    {"a deliberate click after the double click is a new touch",
     [](ScreenTouches& f) {
       f.open<game::Worlds>("worlds");
       for (int clicks : {1, 2}) {
         f.touch(Phase::Began, 240, 160, clicks);
         f.settle();
         f.touch(Phase::Ended, 240, 160);
         f.settle();
       }
       f.app->advance(600);
       f.touch(Phase::Began, 240, 160);
       f.settle();
       f.touch(Phase::Ended, 240, 160);
     },
     "arcade", [](ScreenTouches& f) { EXPECT_EQ(f.vars().num("level"), 8); }},
};

TEST_F(ScreenTouches, TheRestOfATouchAndADoubleClicksSecondPressStayOnTheScreenItBeganOn) {
  for (const Road& r : kRoads) {
    SCOPED_TRACE(r.what);
    SetUp();  // a fresh app for each road
    r.run(*this);
    EXPECT_EQ(app->scenes.current(), r.endsOn);
    if (r.also) r.also(*this);
  }
}

}  // namespace
}  // namespace tw::test
