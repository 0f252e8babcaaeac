#pragma once
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/App.h"
#include "game/Scenes.h"
#include "game/shell/Shell.h"

namespace tw::bench {

/// A headless run with the baked assets and SEED, its folders in DIR.
inline AppOptions headlessIn(const std::string& dir, uint64_t seed = 0) {
  AppOptions o;
  o.headless = true;
  o.dataDir = dir + "/data";
  o.cacheDir = dir + "/cache";
  o.assetDir = TW_DEFAULT_ASSET_DIR;
  o.seedGiven = true;
  o.seed = seed;
  return o;
}

/// A headless app with its shell, in a folder of its own, in English, the log quiet; no promo download.
struct BenchRig {
  std::string dir;
  std::unique_ptr<App> app;
  std::unique_ptr<game::Shell> shell;

  /// DISPLAYSCALE picks the pictures a window of that scale loads ("@2" at 0.5 and below; negative: the
  /// headless default).
  explicit BenchRig(double displayScale = 1, uint64_t seed = 0) {
    char tmpl[] = "/tmp/tumblewick-bench-XXXXXX";
    dir = mkdtemp(tmpl);
    setLogQuiet(true);
    AppOptions o = headlessIn(dir, seed);
    o.displayScale = displayScale;
    app = std::make_unique<App>(o);
    game::registerScenes(app->scenes);
    shell = std::make_unique<game::Shell>(*app, game::Deployment{});
    shell->variables.set("language", "english");
    shell->onlineStuff.promoOn = false;  // no feed download inside the measure
  }
  ~BenchRig() {
    app->scenes.shutdown();
    shell.reset();
    app.reset();
    setLogQuiet(false);
    std::filesystem::remove_all(dir);
  }
  BenchRig(const BenchRig&) = delete;
  BenchRig& operator=(const BenchRig&) = delete;

  /// Changes to SCENE and runs one tick.
  void open(const char* scene) {
    app->scenes.changeScene(scene, "");
    app->step();
  }
  /// Enters world W level L of the gameplay scene (the change is made in the next tick).
  void openLevel(int world, int level) {
    shell->variables.set("world", world);
    shell->variables.set("level", level);
    app->scenes.changeScene("arcade", "");
  }
};

}  // namespace tw::bench
