// Building and cleaning the result screen, the level grid and the world carousel, and the memory of many
// changes between them and a level.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/Log.h"
#include "game/Scenes.h"
#include "game/screens/Levels.h"
#include "game/screens/Result.h"
#include "game/screens/Worlds.h"
#include "game/shell/Shell.h"

namespace {

// A headless app with its shell in a folder of its own, removed again with the object.
struct Rig {
  std::string dir;
  std::unique_ptr<tw::App> app;
  std::unique_ptr<tw::game::Shell> shell;
  Rig() {
    char tmpl[] = "/tmp/tumblewick-bench-XXXXXX";
    dir = mkdtemp(tmpl);
    tw::setLogQuiet(true);
    tw::AppOptions o;
    o.headless = true;
    o.dataDir = dir + "/data";
    o.cacheDir = dir + "/cache";
    o.assetDir = std::string(TW_DEFAULT_ASSET_DIR);
    o.seedGiven = true;
    app = std::make_unique<tw::App>(o);
    tw::game::registerScenes(app->scenes);
    shell = std::make_unique<tw::game::Shell>(*app, tw::game::Deployment{});
    auto& v = shell->variables;
    v.set("language", "english");
    v.set("world", 1);
    v.set("level", 3);
    v.set("currentScore", 1600);
    for (int l = 1; l <= 15; ++l) {
      v.set(tw::game::Variables::scoreKey(1, l), 1000 + l);
      v.set(tw::game::Variables::levelKey(1, l), "silver");
    }
    shell->gameNetwork.init("openfeint", "key", "", "Tumblewick", "app");
    shell->ads.init("inneractive", "ads");
  }
  ~Rig() {
    app->scenes.shutdown();
    shell.reset();
    app.reset();
    std::filesystem::remove_all(dir);
  }
};

template <class S>
void buildAndClean(benchmark::State& state) {
  Rig rig;
  for (auto _ : state) {
    S screen;
    tw::GroupPtr g = screen.create();
    benchmark::DoNotOptimize(g.get());
    screen.clean();
    g->removeSelf();
    rig.app->timers.cancelAll();  // the carousel's delayed scores and the result's prompt
  }
}

void BM_LevelGridBuildAndClean(benchmark::State& s) { buildAndClean<tw::game::Levels>(s); }
void BM_WorldCarouselBuildAndClean(benchmark::State& s) { buildAndClean<tw::game::Worlds>(s); }
// The result screen's build ends with the settings file's save (written, synced and renamed).
void BM_ResultBuildAndClean(benchmark::State& s) { buildAndClean<tw::game::Result>(s); }
BENCHMARK(BM_LevelGridBuildAndClean)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldCarouselBuildAndClean)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResultBuildAndClean)->Unit(benchmark::kMicrosecond);

long residentKb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// 1,000 changes in turn between the grid, the carousel and level 1, each screen up for a few ticks.
void BM_ThousandChangesMemory(benchmark::State& state) {
  Rig rig;
  const char* road[] = {"levels", "worlds", "arcade"};
  auto cycle = [&](int changes) {
    for (int i = 0; i < changes; ++i) {
      rig.shell->variables.set("level", 1);
      rig.app->scenes.changeScene(road[i % 3], "");
      for (int t = 0; t < 3; ++t) rig.app->step();
    }
  };
  cycle(30);  // caches of pictures, fonts and sounds fill on the first visits
  long before = residentKb();
  for (auto _ : state) cycle(1000);
  long after = residentKb();
  state.counters["rss_before_kb"] = static_cast<double>(before);
  state.counters["rss_after_kb"] = static_cast<double>(after);
  state.counters["rss_growth_kb"] = static_cast<double>(after - before);
}
BENCHMARK(BM_ThousandChangesMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
