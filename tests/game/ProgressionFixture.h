#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "game/Scenes.h"
#include "game/shell/Shell.h"
#include "tests/support/TestApp.h"

namespace tw::test {

/// A screen that shows nothing.
struct Blank : Scene {
  GroupPtr create() override { return newGroup(); }
};

/// A headless app with the game's shell and its services started, for the progression screens.
struct ProgressionFixture : ::testing::Test {
  TempDir dir;
  TraceCapture trace;
  std::unique_ptr<App> app;
  std::unique_ptr<game::Shell> shell;

  void SetUp() override { make(); }
  /// Leaves the screen for an empty one, so its clean-up runs while the shell is still there.
  void leave() {
    if (!app) return;
    app->scenes.changeScene("blank", "");
    app->step();
  }
  void TearDown() override {
    leave();
    shell.reset();
    app.reset();
    for (const char* v : {"TUMBLEWICK_PLATFORM", "TUMBLEWICK_MODEL", "TUMBLEWICK_SOCIAL"}) unsetenv(v);
  }
  /// A fresh app and shell (the settings table at its defaults, in English).
  void make() {
    leave();
    shell.reset();
    app.reset();
    trace.lines.clear();
    app = std::make_unique<App>(headlessOptions(dir));
    game::registerScenes(app->scenes);
    app->scenes.registerScene("blank", [] { return std::make_unique<Blank>(); });
    shell = std::make_unique<game::Shell>(*app, game::Deployment{});
    vars().set("language", "english");
    shell->analytics.init("key");
    shell->gameNetwork.init("openfeint", "key", "", "Tumblewick", "app");
    shell->ads.init("inneractive", "ads");
  }
  game::Variables& vars() { return shell->variables; }
  /// Changes to SCENE with no effect and runs the tick that builds it; the build's time is now().
  template <class S>
  S& open(const std::string& scene) {
    app->scenes.changeScene(scene, "");
    app->step();
    auto* s = dynamic_cast<S*>(app->scenes.currentScene());
    EXPECT_NE(s, nullptr) << scene;
    return *s;
  }
  double now() const { return app->now(); }
  /// Runs ticks until virtual time T (ms).
  void runTo(double t) { app->advance(t - now()); }
  void tap(double x, double y) {
    app->touchEvent(TouchEvent::Phase::Began, x, y);
    app->touchEvent(TouchEvent::Phase::Ended, x, y);
  }
  void drag(double x0, double y0, double x1, double y1) {
    app->touchEvent(TouchEvent::Phase::Began, x0, y0);
    app->touchEvent(TouchEvent::Phase::Moved, x1, y1);
    app->touchEvent(TouchEvent::Phase::Ended, x1, y1);
  }
  /// The centre of OBJ in content units.
  static std::pair<double, double> centre(const ObjectPtr& obj) {
    double x, y;
    obj->contentPosition(x, y);
    return {x, y};
  }
  void tapOn(const ObjectPtr& obj) {
    auto [x, y] = centre(obj);
    tap(x, y);
  }
  size_t count(std::initializer_list<std::string> parts) const { return trace.find(parts).size(); }
  /// The trace's time "t" of LINE.
  static double timeOf(const std::string& line) {
    auto at = line.find("\"t\":");
    return at == std::string::npos ? -1 : std::strtod(line.c_str() + at + 4, nullptr);
  }
  /// Game-network calls in the order they went out, as "call args...".
  std::vector<std::string> gameNetworkCalls() const {
    std::vector<std::string> out;
    for (auto& l : trace.find({"\"service\":\"gameNetwork\""}))
      if (l.find("\"call\":\"init\"") == std::string::npos) out.push_back(l);
    return out;
  }
  /// Sets the best score of every level of world W to SCORE for its first N levels.
  void score(int w, int n, long long s = 100) {
    for (int l = 1; l <= n; ++l) vars().set(game::Variables::scoreKey(w, l), s);
  }
};

}  // namespace tw::test
