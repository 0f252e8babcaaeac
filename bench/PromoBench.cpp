// The longest tick of the games list while its feed and nine thumbnails download from a loopback server:
// downloads must never hold a frame up.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>

#include "bench/FeedRig.h"
#include "engine/core/Log.h"
#include "engine/io/Download.h"
#include "game/Scenes.h"
#include "game/shell/Shell.h"
#include "tests/support/FeedServer.h"

namespace {

namespace fs = std::filesystem;

double threadCpuMs() {
  timespec ts;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// The development feed with its baked pictures, its addresses pointed at PORT.
void serveDevFeed(const std::string& root, int port) {
  fs::copy(std::string(TW_SOURCE_DIR) + "/devfeed", root, fs::copy_options::recursive);
  fs::create_directories(root + "/games/ads/pics");
  for (auto& f : fs::directory_iterator(std::string(TW_DEFAULT_ASSET_DIR) + "/devfeed"))
    fs::copy_file(f.path(), root + "/games/ads/pics/" + f.path().filename().string());
  for (const char* xml : {"/games/ads/games.xml", "/games/ads/ads/ads.xml"}) {
    std::ifstream in(root + xml);
    std::string s{std::istreambuf_iterator<char>(in), {}};
    s = std::regex_replace(s, std::regex("127\\.0\\.0\\.1:8642"), "127.0.0.1:" + std::to_string(port));
    std::ofstream(root + xml) << s;
  }
}

void BM_GamesListTickWhileDownloading(benchmark::State& state) {
  tw::bench::FeedRig rig;
  if (!rig.server->running()) {
    state.SkipWithError("python3 can't serve here");
    return;
  }
  serveDevFeed(rig.feed(), rig.server->port());
  double longest = 0, ticks = 0, runs = 0;
  for (auto _ : state) {
    tw::App app(rig.headless());
    tw::game::registerScenes(app.scenes);
    tw::game::Deployment d;
    d.set("feedHost", rig.server->base());
    tw::game::Shell shell(app, d);
    app.scenes.changeScene("more_games", "");
    app.step();
    // Real time passes between ticks as in a window, so transfers really run beside the loop.
    for (int k = 0; k < 5000 && (tw::Downloads::get().pending() > 0 || k < 2); ++k) {
      const double t = threadCpuMs();
      app.step();
      longest = std::max(longest, threadCpuMs() - t);
      ++ticks;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ++runs;
    app.scenes.shutdown();
  }
  state.counters["longest_tick_cpu_ms"] = longest;
  state.counters["ticks_per_run"] = ticks / std::max(1.0, runs);
}
BENCHMARK(BM_GamesListTickWhileDownloading)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
