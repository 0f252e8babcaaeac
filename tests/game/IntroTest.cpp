/*
 * Opens the slideshow that comes before a level and checks its timing, its tune and the ways out
 * of it. Times count from the moment the scene was built: touches and the tune start at 2000 ms,
 * the strip slides from 1500 to 23500, and the scene leaves by itself at 25500. A touch or the end
 * of the show marks the intro as left, and the next tick changes the scene, which is why the tests
 * step once more before reading the current scene.
 */
#include "game/screens/Intro.h"
#include "tests/game/ProgressionFixture.h"

namespace tw::test {
namespace {

using game::Intro;

struct IntroSlideshow : ProgressionFixture {
  /// Opens the intro as the level grid leaves it: world 1 level 1 chosen, the menu music playing.
  Intro& intro(const std::string& music = "on") {
    vars().set("world", 1);
    vars().set("level", 1);
    vars().set("music", music);
    vars().set("whatMusic", "menu");
    Intro& s = open<Intro>("animation1");
    // Read right after opening, with no tick between, so at() and the expected trace times share
    // one origin.
    built = now();
    return s;
  }
  /// Runs until MS after the build.
  void at(double ms) { runTo(built + ms); }
  std::vector<std::string> sceneChanges(const std::string& to) const {
    return trace.find({"\"ev\":\"scene\"", "\"to\":\"" + to + "\""});
  }
  // Set by intro(), which must therefore run before at().
  double built = 0;
};

TEST_F(IntroSlideshow, TouchesBeforeTwoSecondsAreIgnoredAndTheFirstOneAfterLeadsIntoTheLevel) {
  struct Case {
    const char* what;
    std::vector<double> touches;  // ms after the build
    double leavesAt;              // -1: still shown after the last touch
  };
  // Time moves in whole ticks, so one tick less than 2000 is the last moment at which a touch is
  // still ignored.
  const double tick = App::kTickMs;
  const Case cases[] = {
      {"a touch at once", {0}, -1},
      {"a touch on the last tick before arming", {2000 - tick}, -1},
      {"a touch as it is armed", {2000}, 2000},
      {"early touches, then one once armed", {100, 1000, 1950, 2500}, 2500},
      {"a touch long after", {20000}, 20000},
  };
  for (const Case& c : cases) {
    // The cases share one app, so the trace is emptied to let the count of scene changes start
    // from zero.
    trace.lines.clear();
    Intro& s = intro();
    for (double t : c.touches) {
      at(t);
      tap(240, 160);  // on the first picture, which lets touches through to the area beneath
      // In the fourth case leavesAt is 2500, so left() must be false after the touches at 100,
      // 1000 and 1950 and true after the one at 2500.
      EXPECT_EQ(s.left(), c.leavesAt >= 0 && t >= c.leavesAt) << c.what << ", touch at " << t;
    }
    app->step();
    if (c.leavesAt < 0) {
      EXPECT_EQ(app->scenes.current(), "animation1") << c.what;
    } else {
      EXPECT_EQ(app->scenes.current(), "arcade") << c.what;
      EXPECT_EQ(sceneChanges("arcade").size(), 1u) << c.what;
    }
    leave();
  }
}

TEST_F(IntroSlideshow, SlidesFromTheSecondAndAHalfSecondAndLeavesTwoSecondsAfterTheSlideEnds) {
  Intro& s = intro();
  const auto strip = s.strip();
  EXPECT_EQ(strip->x, 60);
  struct Point {
    double ms, x;
  };
  // The strip covers 1360 in 22000 ms, from 60 to -1300. At 12500 it is halfway, 60 - 680 = -620,
  // and at 25000 it has been at rest since 23500.
  for (Point p : {Point{1000, 60}, {1500, 60}, {12500, -620}, {23500, -1300}, {25000, -1300}}) {
    at(p.ms);
    EXPECT_NEAR(strip->x, p.x, 1e-6) << "at " << p.ms << " ms";
  }
  // Stopping one tick short makes the next step land on 25500, which is 2000 after the slide's
  // end.
  at(25500 - App::kTickMs);
  app->step();
  EXPECT_EQ(app->scenes.current(), "arcade");
  auto changes = sceneChanges("arcade");
  ASSERT_EQ(changes.size(), 1u);
  // The trace holds whole milliseconds, while a build time made of ticks may have a fraction.
  EXPECT_EQ(timeOf(changes[0]), std::round(built + 25500));
  EXPECT_NE(changes[0].find("\"effect\":\"crossfade\""), std::string::npos) << changes[0];
}

TEST_F(IntroSlideshow, PlaysItsTuneOnceOnChannelThreeFromTwoSecondsAndStopsItWhenLeft) {
  Intro& s = intro();
  EXPECT_EQ(vars().str("whatScreen"), "animation1");
  // One tick before its start the tune isn't even loaded, and the menu's music is still the
  // current one.
  at(2000 - App::kTickMs);
  EXPECT_EQ(count({"\"op\":\"load\"", "slide3.mp3"}), 0u);
  EXPECT_EQ(vars().str("whatMusic"), "menu");
  at(2000);
  // The comma after the 3 keeps a longer number that begins with 3 from matching.
  auto plays = trace.find({"\"op\":\"play\"", "\"channel\":3,"});
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(timeOf(plays[0]), std::round(built + 2000));
  EXPECT_NE(plays[0].find("\"file\":\"slide3.mp3\""), std::string::npos) << plays[0];
  EXPECT_NE(plays[0].find("\"loops\":0,"), std::string::npos) << plays[0];
  EXPECT_NE(plays[0].find("\"fadeIn\":1000"), std::string::npos) << plays[0];
  EXPECT_EQ(vars().str("whatMusic"), "intro");
  EXPECT_TRUE(app->audio().isPlaying(3));

  at(5000);
  tap(10, 10);
  EXPECT_TRUE(s.left());
  // The tune ends with the touch itself, before the tick that changes the scene.
  EXPECT_FALSE(app->audio().isPlaying(3));
  auto stops = trace.find({"\"op\":\"stop\"", "\"channel\":3"});
  ASSERT_EQ(stops.size(), 1u);
  EXPECT_EQ(timeOf(stops[0]), std::round(built + 5000));
  EXPECT_EQ(count({"\"op\":\"dispose\"", "slide3.mp3"}), 1u);
  app->step();
  EXPECT_EQ(vars().str("whatMusic"), "intro") << "so the level grid restarts the menu music";
}

TEST_F(IntroSlideshow, WithMusicOffItIsSilentAndLeavingStopsNothing) {
  intro("off");
  // With no touch, the show runs to its own end, so this covers the other way out.
  at(25500);
  app->step();
  EXPECT_EQ(app->scenes.current(), "arcade");
  EXPECT_EQ(count({"slide3.mp3"}), 0u);
  EXPECT_EQ(count({"\"op\":\"stop\"", "\"channel\":3"}), 0u);
  EXPECT_EQ(vars().str("whatMusic"), "menu");
}

TEST_F(IntroSlideshow, LeavesOnceWhenTouchedTwiceInOneTick) {
  Intro& s = intro();
  at(3000);
  tap(240, 160);
  // No tick passes between the two taps, so the first must already have taken the handler away.
  // Otherwise the tune would be stopped twice.
  tap(400, 300);
  EXPECT_TRUE(s.left());
  EXPECT_EQ(s.touchArea()->onTouch, nullptr);
  EXPECT_EQ(count({"\"op\":\"stop\"", "\"channel\":3"}), 1u);
  app->step();
  EXPECT_EQ(sceneChanges("arcade").size(), 1u);
}

TEST_F(IntroSlideshow, ShowsTheLargePicturesOnAndroid) {
  // Set before the scene is built, since the build picks the names of the pictures.
  shell->onlineStuff.os = "android";
  Intro& s = intro();
  std::vector<std::string> names;
  for (auto& c : s.strip()->children())
    if (auto* img = dynamic_cast<Image*>(c.get())) names.push_back(img->requested);
  EXPECT_EQ(names, (std::vector<std::string>{"art/intro1@2.jpg", "art/intro2@2.jpg", "art/intro3@2.jpg"}));
}

}  // namespace
}  // namespace tw::test
