#pragma once
#include "game/Scenes.h"
#include "game/shell/Shell.h"
#include "tests/support/TestApp.h"

namespace tw::test {

/// A headless app with the game's shell, not yet started.
struct ShellFixture : ::testing::Test {
  TempDir dir;
  std::unique_ptr<App> app;
  std::unique_ptr<game::Shell> shell;
  TraceCapture trace;

  void SetUp() override { make(headlessOptions(dir)); }
  void make(AppOptions o) {
    shell.reset();
    app.reset();
    app = std::make_unique<App>(std::move(o));
    game::registerScenes(app->scenes);
    shell = std::make_unique<game::Shell>(
        *app, game::Deployment::load(std::string(TW_SOURCE_DIR) + "/config/deployment.ini"));
  }
  void TearDown() override {
    shell.reset();
    app.reset();
  }
  /// Sound trace lines of OP on CHANNEL.
  size_t sounds(const std::string& op, int channel) const {
    return trace
        .find({"\"ev\":\"sound\"", "\"op\":\"" + op + "\"", "\"channel\":" + std::to_string(channel) + ","})
        .size();
  }
};

}  // namespace tw::test
