#include <algorithm>
#include <cmath>
#include <map>

#include "engine/platform/Script.h"
#include "game/gameplay/LevelBlock.h"
#include "game/screens/MedalThresholds.h"
#include "game/shell/Settings.h"
#include "tests/game/ProgressionFixture.h"
#include "tests/support/RunGame.h"
#include "tools/leveltool/Harness.h"

namespace tw::test {
namespace {

using game::Variables;

// The road a new player takes: the first start, English, the menu, the carousel, every level that has a
// recorded plan in the catalogue's order (each won with that plan, Next from result to result), then
// back to the menu, and the settings file holding what the run earned.
struct WholeRoad : ProgressionFixture {
  struct Level {
    int world, level;
  };
  /// The catalogue's levels with a recorded plan, world by world, each world up to its first gap.
  static std::vector<Level> road() {
    std::vector<Level> all;
    for (const game::LevelBlock* b : game::allLevelBlocks())
      if (!readFile(tools::solutionPath(b->world, b->level)).empty()) all.push_back({b->world, b->level});
    std::sort(all.begin(), all.end(),
              [](Level a, Level b) { return a.world != b.world ? a.world < b.world : a.level < b.level; });
    std::vector<Level> out;
    for (Level l : all) {
      const bool follows =
          out.empty() ? l.world == 1 && l.level == 1
                      : (l.world == out.back().world && l.level == out.back().level + 1) ||
                            (l.world == out.back().world + 1 && l.level == 1 && out.back().level == 15);
      if (!follows) break;
      out.push_back(l);
    }
    return out;
  }
  /// Runs until SCENE is up and, unless it is a level, which must be played from its build, until its
  /// effect is over; the time it was built.
  double arrive(const std::string& scene) {
    for (int i = 0; i < 6000 && app->scenes.current() != scene; ++i) app->step();
    EXPECT_EQ(app->scenes.current(), scene);
    auto lines = trace.find({"\"ev\":\"scene\"", "\"to\":\"" + scene + "\""});
    if (scene != "arcade") app->advance(600);
    return lines.empty() ? -1 : timeOf(lines.back());
  }
  /// Plays the plan of W-L on the level built at BUILT, as the plan's own run (built at 100 ms) would.
  bool play(int w, int l, double built) {
    std::vector<ScriptStep> steps;
    std::string error;
    EXPECT_TRUE(loadScript(tools::solutionPath(w, l), steps, error)) << error;
    const double shift = built - 100;
    size_t next = 0;
    const double end = now() + 1000.0 * (game::findLevelBlock(w, l)->timeLimit + 5);
    while (now() < end && app->scenes.current() != "result") {
      const double tick = now() + App::kTickMs;
      for (; next < steps.size() && steps[next].t + shift <= tick + 1e-6; ++next) {
        double a = steps[next].numbers.at(0) * M_PI / 180;
        if (steps[next].verb == "tilt-angle")
          app->tilt().set(std::sin(a), std::cos(a));
        else
          app->tilt().set(steps[next].numbers.at(0), steps[next].numbers.at(1));
      }
      app->step();
    }
    return app->scenes.current() == "result";
  }
  /// The scene changes so far, for a message.
  std::string sceneChanges() const {
    std::string out;
    for (const auto& line : trace.find({"\"ev\":\"scene\""})) out += line + "\n";
    return out;
  }
  /// From the carousel into level 1 of world W, through the intro for world 1.
  double enterWorld(int w) {
    for (int k = 1; k < w; ++k) {
      drag(300, 160, 200, 160);
      app->advance(900);
    }
    tap(240, 160);
    arrive("levels");
    tap(80, 50);
    app->step();
    if (app->scenes.current() == "animation1") {
      app->advance(2100);
      tap(240, 160);
    } else if (app->scenes.current() != "arcade") {
      app->scenes.changeScene("arcade", vars().str("changeEffect"));
    }
    return arrive("arcade");
  }
};

TEST_F(WholeRoad, FromTheFirstStartThroughEveryRecordedLevelBackToTheMenu) {
  const std::vector<Level> levels = road();
  ASSERT_FALSE(levels.empty());
  shell->start();
  arrive("languages");
  tap(100, 90);  // English
  arrive("main_menu");
  EXPECT_EQ(vars().str("language"), "english");
  tap(340, 190);  // Start
  arrive("worlds");

  std::map<std::string, long long> scores;
  std::map<std::string, std::string> medals;
  double built = enterWorld(1);
  for (size_t i = 0; i < levels.size(); ++i) {
    const auto [w, l] = levels[i];
    ASSERT_EQ(vars().num("world"), w);
    ASSERT_EQ(vars().num("level"), l);
    ASSERT_TRUE(play(w, l, built)) << w << "-" << l << " was not won; " << sceneChanges();
    const long long score = vars().num("currentScore");
    const std::string medal = game::medalFor(score, game::medalThresholds(w, l));
    ASSERT_GT(score, 0) << w << "-" << l;
    scores[Variables::scoreKey(w, l)] = score;
    medals[Variables::levelKey(w, l)] = medal;
    app->advance(1100);  // past the rating prompt, which every tenth result asks
    while (app->alerts.showing()) app->alerts.press(1);  // "Later."
    const bool last = i + 1 == levels.size();
    if (last && l != 15) {
      tap(100, 270);  // Back to the grid, then the carousel
      arrive("levels");
      tap(50, 300);
      break;
    }
    tap(380, 270);  // Next
    if (l < 15) {
      built = arrive("arcade");
      continue;
    }
    if (w == 3) {
      arrive("endscreen");
      break;
    }
    arrive("worlds");
    if (!last) built = enterWorld(w + 1);
  }
  if (app->scenes.current() != "endscreen") arrive("worlds");
  tap(50, 300);  // back
  arrive("main_menu");

  EXPECT_EQ(count({"\"ev\":\"scene\"", "\"to\":\"animation1\""}), 1u) << "level 1 comes through the intro";

  app->lifeCycle("applicationExit");
  const std::string file = readFile(shell->store.path().string());
  for (const auto& [key, score] : scores)
    EXPECT_NE(file.find(key + "=" + std::to_string(score) + ","), std::string::npos) << key;
  for (const auto& [key, medal] : medals)
    if (medal != "none") {
      EXPECT_NE(file.find(key + "=" + medal + ","), std::string::npos) << key;
    }
}

TEST_F(WholeRoad, AResetFromTheMenuClearsTheProgressAndKeepsTheRestOfTheFile) {
  shell->start();
  arrive("languages");
  tap(100, 90);  // English
  arrive("main_menu");
  for (int l = 1; l <= 4; ++l) {
    vars().set(Variables::scoreKey(1, l), 1500 + l);
    vars().set(Variables::levelKey(1, l), "gold");
  }
  vars().set(Variables::scoreKey(2, 3), 900);
  shell->saveGameState();
  const std::string before = readFile(shell->store.path().string());
  ASSERT_NE(before.find("w1_lv2_score=1502,"), std::string::npos);

  app->advance(800);  // the panel's entry slide
  tap(24, 42);        // the panel's toggle
  app->advance(600);
  tap(50, 154);  // Reset Data
  ASSERT_TRUE(app->alerts.showing());
  app->alerts.press(1);
  arrive("languages");
  EXPECT_EQ(readFile(shell->store.path().string()), before) << "the reset reaches the file at its next write";
  tap(100, 90);
  arrive("main_menu");
  const Variables defaults;
  for (int w = 1; w <= 3; ++w)
    for (int l = 1; l <= 15; ++l) {
      EXPECT_EQ(vars().num(Variables::scoreKey(w, l)), 0);
      EXPECT_EQ(vars().str(Variables::levelKey(w, l)), defaults.str(Variables::levelKey(w, l)));
    }
  shell->saveGameState();
  const std::string after = readFile(shell->store.path().string());
  EXPECT_NE(after.find("w1_lv2_score=0,"), std::string::npos);
  EXPECT_NE(after.find("w2_lv3_score=0,"), std::string::npos);
  EXPECT_NE(after.find("w1_lv1=" + defaults.str(Variables::levelKey(1, 1)) + ","), std::string::npos);
  EXPECT_NE(after.find("language=english,"), std::string::npos);
  EXPECT_EQ(std::count(after.begin(), after.end(), ','), std::count(before.begin(), before.end(), ','))
      << "every key is still in the file";
}

}  // namespace
}  // namespace tw::test
