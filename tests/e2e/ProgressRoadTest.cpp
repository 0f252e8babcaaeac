#include <cmath>

#include "engine/display/Shapes.h"
#include "engine/platform/Script.h"
#include "game/screens/Levels.h"
#include "game/screens/MedalThresholds.h"
#include "game/screens/Result.h"
#include "game/screens/Worlds.h"
#include "game/shell/SettingsFile.h"
#include "tests/game/ProgressionFixture.h"
#include "tests/support/RunGame.h"

namespace tw::test {
namespace {

// The road a player takes: the carousel into world 1, level 1 won with its recorded plan, the result,
// Next into level 2 won with its plan, Back to the grid, and the progress in the settings file.
struct ProgressRoad : ProgressionFixture {
  /// Plays the recorded plan FILE on the level built at BUILT; a plan counts from a run whose level was
  /// built at 100 ms. Returns once the result screen is up (or after LIMIT ms).
  bool play(const std::string& file, double built, double limit = 60000) {
    std::vector<ScriptStep> steps;
    std::string error;
    EXPECT_TRUE(loadScript(file, steps, error)) << error;
    const double shift = built - 100;
    size_t next = 0;
    const double end = now() + limit;
    while (now() < end && app->scenes.current() != "result") {
      const double tick = now() + App::kTickMs;
      for (; next < steps.size() && steps[next].t + shift <= tick + 1e-6; ++next) {
        EXPECT_EQ(steps[next].verb, "tilt-angle");
        double a = steps[next].numbers.at(0) * M_PI / 180;
        app->tilt().set(std::sin(a), std::cos(a));
      }
      app->step();
    }
    return app->scenes.current() == "result";
  }
  /// Runs until SCENE is up and its effect is over; the time it was built.
  double arrive(const std::string& scene) {
    for (int i = 0; i < 600 && app->scenes.current() != scene; ++i) app->step();
    EXPECT_EQ(app->scenes.current(), scene);
    double at = lastSceneChange(scene);
    app->advance(600);
    return at;
  }
  double lastSceneChange(const std::string& scene) {
    auto lines = trace.find({"\"ev\":\"scene\"", "\"to\":\"" + scene + "\""});
    return lines.empty() ? -1 : timeOf(lines.back());
  }
};

TEST_F(ProgressRoad, FromTheCarouselThroughTwoLevelsBackToTheGrid) {
  shell->start("worlds");
  arrive("worlds");
  tap(240, 160);  // the focused summer card
  arrive("levels");
  app->touchEvent(TouchEvent::Phase::Began, 80, 50);  // level 1, which asks for the intro
  app->step();
  ASSERT_EQ(vars().num("level"), 1);
  if (!app->scenes.has("animation1")) {
    // No intro in this build: the change was logged and the grid stayed. The intro would go on to play.
    ASSERT_EQ(app->scenes.current(), "levels");
    app->scenes.changeScene("arcade", vars().str("changeEffect"));
  }
  for (int i = 0; i < 6000 && app->scenes.current() != "arcade"; ++i) app->step();
  ASSERT_EQ(app->scenes.current(), "arcade");
  const double level1 = now();
  ASSERT_TRUE(play(TW_SOURCE_DIR "/game/catalogue/solutions/1-1.txt", level1)) << "level 1 was not won";
  const long long score1 = vars().num("currentScore");
  // The plan is re-recorded whenever the board changes; what matters is the medal its score earns.
  const std::string medal1 = game::medalFor(score1, game::medalThresholds(1, 1));
  ASSERT_NE(medal1, "none") << "level 2 opens only with a medal on level 1; the plan scores " << score1;
  app->advance(600);
  auto* r1 = dynamic_cast<game::Result*>(app->scenes.currentScene());
  ASSERT_NE(r1, nullptr);
  EXPECT_EQ(r1->medal(), medal1);

  tap(380, 270);  // Next
  app->step();
  ASSERT_EQ(app->scenes.current(), "arcade");
  ASSERT_EQ(vars().num("level"), 2);
  const double level2 = lastSceneChange("arcade");
  ASSERT_TRUE(play(TW_SOURCE_DIR "/game/catalogue/solutions/1-2.txt", level2)) << "level 2 was not won";
  const long long score2 = vars().num("currentScore");
  EXPECT_GT(score2, 0);
  app->advance(600);

  app->touchEvent(TouchEvent::Phase::Began, 100, 270);  // Back
  arrive("levels");
  auto* grid = dynamic_cast<game::Levels*>(app->scenes.currentScene());
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(static_cast<Image&>(*grid->icon(1)).requested, "menu/" + medal1 + ".png");
  EXPECT_EQ(grid->scoreText(1)->text(), std::to_string(score1));
  EXPECT_TRUE(grid->scoreText(2)->isVisible);
  EXPECT_EQ(grid->scoreText(2)->text(), std::to_string(score2));
  EXPECT_EQ(grid->copy()[2].state, "none") << "a score on level 2 opens level 3";

  app->lifeCycle("applicationExit");
  const std::string file = readFile(shell->store.path().string());
  EXPECT_NE(file.find("w1_lv1_score=" + std::to_string(score1) + ","), std::string::npos);
  EXPECT_NE(file.find("w1_lv2_score=" + std::to_string(score2) + ","), std::string::npos);
  EXPECT_NE(file.find("w1_lv1=" + medal1 + ","), std::string::npos);
}

}  // namespace
}  // namespace tw::test
