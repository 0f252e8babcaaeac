#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Scenes.h"
#include "game/gameplay/Arcade.h"
#include "game/shell/Shell.h"
#include "tests/support/TestApp.h"

namespace tw::test {

/// A headless app with a shell, in which the gameplay scene plays world 1 level 1 or a block of the test.
struct ArcadeFixture : ::testing::Test {
  TempDir dir;
  TraceCapture trace;
  std::unique_ptr<App> app;
  std::unique_ptr<game::Shell> shell;
  game::LevelBlock custom;  ///< played instead of the catalogue's when useCustom() was called

  void SetUp() override {
    app = std::make_unique<App>(headlessOptions(dir));
    game::registerScenes(app->scenes);
    shell = std::make_unique<game::Shell>(*app, game::Deployment{});
    shell->variables.set("language", "english");
    shell->variables.set("changeEffect", "crossfade");
  }
  void TearDown() override {
    shell.reset();
    app.reset();
  }

  /// Plays `custom` from now on (retries included).
  void useCustom() {
    app->scenes.registerScene("arcade", [this] { return std::make_unique<game::Arcade>(&custom); });
  }
  /// Enters the scene (world W level L unless `custom` is used); the visit starts at the returned time.
  game::Arcade& open(int world = 1, int level = 1) {
    shell->variables.set("world", world);
    shell->variables.set("level", level);
    app->scenes.changeScene("arcade", "");
    app->step();
    return arcade();
  }
  game::Arcade& arcade() {
    auto* a = dynamic_cast<game::Arcade*>(app->scenes.currentScene());
    EXPECT_NE(a, nullptr);
    return *a;
  }
  std::vector<ObjectPtr> balls() { return arcade().ballGroup().children(); }
  std::vector<ObjectPtr> balls(const std::string& colour) {
    std::vector<ObjectPtr> out;
    for (auto& b : balls())
      if (b->myName == colour) out.push_back(b);
    return out;
  }
  /// A contact of exit K with OBJ, as the physics delivers it.
  void touchExit(int k, const ObjectPtr& obj) {
    auto& a = arcade();
    a.exitCollision(k, game::colourIndex(a.exit(k)->myName),
                    CollisionEvent{"began", a.exit(k).get(), obj.get()});
  }
  void touchSpikes(int k, const ObjectPtr& obj) {
    arcade().hazardCollision(CollisionEvent{"began", arcade().hazard(k).get(), obj.get()});
  }
  /// Tilts the device so that the push points at ANGLE degrees (0 down the screen, 90 right, 180 up).
  void tiltTowards(double angle) {
    double a = angle * M_PI / 180;
    app->tilt().set(std::sin(a), std::cos(a));
  }
  size_t count(std::initializer_list<std::string> parts) const { return trace.find(parts).size(); }
  int settingNum(const char* key) const { return static_cast<int>(shell->variables.num(key, -1)); }
};

/// A block of one kind of ball: BALLS green balls in a row near the top of an empty walled board and one
/// green exit of QUOTA in the bottom rim.
inline game::LevelBlock plainBlock(int balls, int quota, int timeLimit = 45) {
  game::LevelBlock b;
  b.world = 1;
  b.level = 1;
  b.timeLimit = timeLimit;
  b.balls = {balls, 0, 0};
  b.picture = "art/lv1";
  b.walls = {{{{-125, -135}, {125, -135}, {125, -125}, {-125, -125}}},
             {{{125, -125}, {135, -125}, {135, 125}, {125, 125}}},
             {{{-125, 125}, {125, 125}, {125, 135}, {-125, 135}}},
             {{{-135, -125}, {-125, -125}, {-125, 125}, {-135, 125}}}};
  b.exits = {{"green", quota, game::ExitBar::Short, 0, 145, 0, {30, 132}}};
  game::SpawnSpec row;
  row.colour = "green";
  row.x0 = -100;
  row.xi = 20;
  row.y0 = -100;
  row.i0 = 1;
  row.i1 = balls;
  b.spawns = {row};
  return b;
}

}  // namespace tw::test
