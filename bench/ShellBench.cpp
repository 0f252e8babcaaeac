// Virtual time per CPU time of the headless loop on the first screens.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "game/Scenes.h"
#include "game/shell/Shell.h"

namespace {

void BM_HeadlessSplashAndLanguages(benchmark::State& state) {
  char tmpl[] = "/tmp/tumblewick-bench-XXXXXX";
  std::string dir = mkdtemp(tmpl);
  tw::setLogQuiet(true);
  tw::AppOptions o;
  o.headless = true;
  o.dataDir = dir + "/data";
  o.cacheDir = dir + "/cache";
  o.assetDir = std::string(TW_DEFAULT_ASSET_DIR);
  o.seedGiven = true;
  tw::App app(o);
  tw::game::registerScenes(app.scenes);
  tw::game::Shell shell(app,
                        tw::game::Deployment::load(std::string(TW_SOURCE_DIR) + "/config/deployment.ini"));
  shell.start();
  for (auto _ : state) app.advance(1000);  // one virtual second: splash, then the language screen
  state.counters["virtual_s_per_cpu_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HeadlessSplashAndLanguages)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
