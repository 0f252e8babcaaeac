/*
 * Plays one level under a timed script and checks that a suspend stops the game's time while the
 * run's clock goes on. start() builds a fresh app and shell and records each trace line with the
 * run's clock; the tests then advance the app and pick lines out with with(). Comparing a line's
 * run with its t() shows how long the game stood still.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "game/Scenes.h"
#include "game/gameplay/Arcade.h"
#include "game/shell/Shell.h"
#include "tests/support/TestApp.h"

namespace tw::test {
namespace {

// World 1 level 1 from the start of the app, as the command line opens it, with a timed script; every
// trace line is kept with the run's clock beside the game's own "t".
struct SuspendedLevel : ::testing::Test {
  struct Line {
    double run;
    std::string text;
    // Reads the number that follows "t": in the line, so it is meant only for lines that carry
    // that field.
    double t() const { return std::strtod(text.c_str() + text.find("\"t\":") + 4, nullptr); }
  };

  // May be called again within a test. The sink is taken off first because it holds a plain
  // pointer to the old app, and the shell goes before the app it was built on.
  void start(const std::string& script) {
    Trace::get().setSink(nullptr);
    shell.reset();
    app.reset();
    lines.clear();
    AppOptions o = headlessOptions(dir);
    // Each run gets its own data folder, data1, data2 and so on, so a second run does not load
    // what the first one saved.
    o.dataDir = dir.file("data" + std::to_string(++runs));
    std::string error;
    ASSERT_TRUE(parseScript(script, o.script, error)) << error;
    app = std::make_unique<App>(o);
    game::registerScenes(app->scenes);
    shell = std::make_unique<game::Shell>(*app, game::Deployment{});
    Trace::get().setSink([this, a = app.get()](const std::string& l) { lines.push_back({a->runTime(), l}); });
    shell->start("arcade");
    shell->variables.set("world", 1);
    shell->variables.set("level", 1);
  }
  // Same order as in start(): sink, shell, app.
  void TearDown() override {
    Trace::get().setSink(nullptr);
    shell.reset();
    app.reset();
  }
  // Gives the lines that contain all the parts, in the order they were traced; an empty list of
  // parts matches each line.
  std::vector<Line> with(std::initializer_list<std::string> parts) const {
    std::vector<Line> out;
    for (const Line& l : lines) {
      bool all = true;
      for (const auto& p : parts) all = all && l.text.find(p) != std::string::npos;
      if (all) out.push_back(l);
    }
    return out;
  }
  // Usable only while the arcade scene is the current one, as the cast's result is dereferenced at
  // once.
  game::Arcade& arcade() { return *dynamic_cast<game::Arcade*>(app->scenes.currentScene()); }
  // Where each ball is, and what the countdown says.
  std::vector<double> board() {
    std::vector<double> out;
    for (auto& b : arcade().ballGroup().children()) out.insert(out.end(), {b->x, b->y, b->rotation});
    // The countdown's text goes in as a hash so that one vector of numbers holds the whole board
    // and two boards compare with ==.
    out.push_back(static_cast<double>(std::hash<std::string>{}(arcade().countdownText()->text())));
    return out;
  }

  TempDir dir;
  int runs = 0;
  std::unique_ptr<App> app;
  std::unique_ptr<game::Shell> shell;
  std::vector<Line> lines;
};

// Each line is a time in milliseconds, a command and its argument. The lines need not be in order
// of time: the suspended run appends its 2000 after the 5000.
const char* kTilts = "0 tilt-angle 90\n1500 tilt-angle 0\n5000 tilt-angle 270\n";

TEST_F(SuspendedLevel, TenSecondsSuspendedPutTheTimeOutTenSecondsLaterOnTheRunsClockOnly) {
  start(kTilts);
  app->advance(2000);
  auto moving = board();
  app->advance(9900);
  EXPECT_NE(board(), moving) << "without a suspend the balls roll and the countdown runs";
  // 2000 + 9900 + 35100 = 47000 ms, past the level's 45 s.
  app->advance(35100);
  auto reference = with({"\"op\":\"timeOut\""});
  ASSERT_EQ(reference.size(), 1u);
  const double timeOut = reference[0].t();
  EXPECT_NEAR(timeOut, 45000, 200) << "the level's 45 s, from the start of play";

  start(std::string(kTilts) + "2000 suspend\n12000 resume\n");
  app->advance(2000);
  auto before = board();
  // Stops at 11900 on the run's clock, just before the resume at 12000.
  app->advance(9900);
  EXPECT_TRUE(app->suspended());
  EXPECT_NEAR(app->now(), 2000, 1e-6) << "the game's time stands";
  EXPECT_EQ(board(), before) << "nothing on the board moved, the countdown included";
  // Reaches 57000 on the run's clock, which is 47000 of the game's, the same as in the reference
  // run.
  app->advance(45100);

  auto timeOuts = with({"\"op\":\"timeOut\""});
  ASSERT_EQ(timeOuts.size(), 1u);
  // Compared exactly, not within a margin: the suspend must not shift the game's steps at all.
  EXPECT_EQ(timeOuts[0].t(), timeOut) << "the same moment of the game";
  EXPECT_NEAR(timeOuts[0].run, timeOut + 10000, 1e-6) << "ten seconds later on the script's clock";

  auto suspend = with({"\"ev\":\"system\"", "applicationSuspend"});
  auto resume = with({"\"ev\":\"system\"", "applicationResume"});
  ASSERT_EQ(suspend.size(), 1u);
  ASSERT_EQ(resume.size(), 1u);
  EXPECT_EQ(suspend[0].t(), 2000);
  EXPECT_EQ(resume[0].t(), 2000);
  EXPECT_NEAR(resume[0].run, 12000, 1e-6);
  auto writes = with({"\"ev\":\"settings\"", "\"op\":\"write\"", "\"result\":\"ok\""});
  ASSERT_FALSE(writes.empty());
  // A write on resume would also carry the game time 2000, so it is the count that rules it out,
  // not the time below.
  EXPECT_EQ(writes.size(), 2u) << "a write on suspend, none on resume, and the exit's is still to come";
  EXPECT_EQ(writes.back().t(), 2000);
  // Between the two life-cycle lines the game says nothing but that its sounds are held and go on.
  std::vector<std::string> between;
  // The window leaves out the lines traced at the suspend and the resume themselves.
  for (const Line& l : lines)
    if (l.run > 2001 && l.run < 11999) between.push_back(l.text);
  EXPECT_EQ(between, std::vector<std::string>{}) << "nothing fires while suspended";
  EXPECT_EQ(with({"\"op\":\"pause\""}).size(), 1u);
  EXPECT_EQ(with({"\"op\":\"resume\""}).size(), 1u);
}

// Only the first suspend and the first resume take effect, so the game stands from 1000 to 2000
// and 3000 ms of running leave its clock at 2000.
TEST_F(SuspendedLevel, RepeatedLifeCycleEventsAreOne) {
  start("1000 suspend\n1100 suspend\n2000 resume\n2100 resume\n");
  app->advance(3000);
  EXPECT_EQ(with({"applicationSuspend"}).size(), 1u);
  EXPECT_EQ(with({"applicationResume"}).size(), 1u);
  EXPECT_EQ(with({"\"op\":\"pause\""}).size(), 1u);
  EXPECT_FALSE(app->suspended());
  EXPECT_NEAR(app->now(), 2000, 1e-6);
  // An exit delivered on its own (a lost display does so) is not delivered again by the run's end.
  app->lifeCycle("applicationExit");
  // The exit is requested beforehand so that run() comes back by itself.
  app->requestExit();
  EXPECT_EQ(app->run(), 0);
  EXPECT_EQ(with({"applicationExit"}).size(), 1u);
}

}  // namespace
}  // namespace tw::test
