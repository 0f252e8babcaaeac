// A whole level headless: world 1 level 1 played for its full 45 s with the balls kept in play, so the
// figure is virtual seconds of game per CPU second with every object of the level alive.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/App.h"
#include "game/Scenes.h"
#include "game/shell/Shell.h"

namespace {

void WholeLevelHeadless(benchmark::State& state) {
  char tmpl[] = "/tmp/tumblewick-bench-XXXXXX";
  const std::string dir = mkdtemp(tmpl);
  tw::setLogQuiet(true);
  double virtualMs = 0;
  for (auto _ : state) {
    tw::AppOptions o;
    o.headless = true;
    o.dataDir = dir + "/data";
    o.cacheDir = dir + "/cache";
    o.assetDir = TW_DEFAULT_ASSET_DIR;
    o.seedGiven = true;
    o.seed = 1;
    tw::App app(o);
    tw::game::registerScenes(app.scenes);
    tw::game::Shell shell(app, tw::game::Deployment{});
    shell.variables.set("world", 1);
    shell.variables.set("level", 1);
    app.scenes.changeScene("arcade", "");
    app.tilt().set(0, -1);  // up: nothing leaves, so the whole countdown runs with five balls
    app.advance(45000 + 100);
    virtualMs += 45100;
  }
  tw::setLogQuiet(false);
  std::filesystem::remove_all(dir);
  state.counters["virtual_s_per_cpu_s"] = benchmark::Counter(virtualMs / 1000, benchmark::Counter::kIsRate);
}
BENCHMARK(WholeLevelHeadless)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// One tick of a level in play, headless: timers, the push, the physics step with every ball, wall and
// falling particle, and the contacts. From 6 s to 46 s, with the balls pushed to the right; levels 1-1, 1-15,
// 2-15 and 3-15.
void TickOfALevel(benchmark::State& state) {
  char tmpl[] = "/tmp/tumblewick-bench-XXXXXX";
  const std::string dir = mkdtemp(tmpl);
  tw::setLogQuiet(true);
  {
    tw::AppOptions o;
    o.headless = true;
    o.dataDir = dir + "/data";
    o.cacheDir = dir + "/cache";
    o.assetDir = TW_DEFAULT_ASSET_DIR;
    o.seedGiven = true;
    o.seed = 7;
    tw::App app(o);
    tw::game::registerScenes(app.scenes);
    tw::game::Shell shell(app, tw::game::Deployment{});
    shell.variables.set("world", static_cast<int>(state.range(0)));
    shell.variables.set("level", static_cast<int>(state.range(1)));
    app.scenes.changeScene("arcade", "");
    app.tilt().set(1, 0);
    app.advance(6000);
    for (auto _ : state) app.step();
  }
  tw::setLogQuiet(false);
  std::filesystem::remove_all(dir);
}
BENCHMARK(TickOfALevel)
    ->Args({1, 1})
    ->Args({1, 15})
    ->Args({2, 15})
    ->Args({3, 15})
    ->Iterations(2400)  // 40 s of play, the same ticks in every run
    ->Repetitions(5)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime();

}  // namespace
