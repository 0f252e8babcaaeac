// Pictures from outside. The decode of hostile ones, bounded by the scan cap and the size asked for; and
// the longest frame of the game, drawn as a 960 x 640 window draws it, while the promo banner, the games
// list and a game's page each get a 4096 x 4096 progressive JPEG whose last scan repeats 5,000 times
// (decoded in full at its first draw, it once held a window's frame for a minute).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "bench/FeedRig.h"
#include "engine/core/Log.h"
#include "engine/display/Renderer.h"
#include "engine/io/Download.h"
#include "engine/io/PictureDecode.h"
#include "engine/io/PictureWorker.h"
#include "game/Scenes.h"
#include "game/shell/Shell.h"
#include "tests/support/FeedServer.h"
#include "tests/support/PictureFiles.h"

namespace {

namespace fs = std::filesystem;
using tw::test::writeFile;

double threadCpuMs() {
  timespec ts;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

const std::string& scanBomb() {
  static const std::string bytes = tw::test::scanBombJpeg(4096, 4096, 5000);
  return bytes;
}

void decodeEach(benchmark::State& state, const std::string& bytes, int w, int h) {
  bool ok = false;
  for (auto _ : state) {
    tw::DecodedPicture p;
    std::string why;
    ok = tw::decodePicture(bytes, w, h, p, why);
    benchmark::DoNotOptimize(p.rgba.data());
  }
  state.counters["decoded"] = ok;
  state.counters["file_kb"] = bytes.size() / 1024.0;
}

void BM_DecodeScanBombJpeg(benchmark::State& state) { decodeEach(state, scanBomb(), 446, 246); }
BENCHMARK(BM_DecodeScanBombJpeg)->Unit(benchmark::kMillisecond);

void BM_DecodeHugePngAsThumbnail(benchmark::State& state) {
  static const std::string png = tw::test::pngOf(4096, 4096, 200, 90, 40);
  decodeEach(state, png, 446, 246);
}
BENCHMARK(BM_DecodeHugePngAsThumbnail)->Unit(benchmark::kMillisecond);

void BM_DecodeHugeJpegAsPagePicture(benchmark::State& state) {
  static const std::string jpeg = tw::test::jpegOf(4096, 4096, 30, 200, 90, false, true);
  decodeEach(state, jpeg, 960, 640);
}
BENCHMARK(BM_DecodeHugeJpegAsPagePicture)->Unit(benchmark::kMillisecond);

// A feed of four games whose first has the scan bomb for its thumbnail and its page's picture, and a promo
// feed whose banner is the scan bomb too.
void serveHostileFeed(const std::string& root, const tw::test::FeedServer& server) {
  fs::create_directories(root + "/games/ads/ads");
  fs::create_directories(root + "/pics");
  writeFile(root + "/pics/bomb.jpg", scanBomb());
  writeFile(root + "/pics/thumb.png", tw::test::pngOf(223, 123, 240, 180, 40));
  writeFile(root + "/pics/icon.png", tw::test::pngOf(100, 100, 40, 180, 240));
  const std::string pics = server.url("/pics/");
  std::string x = "<games>";
  for (int i = 1; i <= 4; ++i)
    x += "<game><t>" + pics + (i == 1 ? "bomb.jpg" : "thumb.png") + "</t><p>" + pics + "bomb.jpg</p><i>" +
         pics + "icon.png</i><d>About</d><n>Game</n><s/><a/></game>";
  writeFile(root + "/games/ads/games.xml", x + "</games>");
  writeFile(root + "/games/ads/ads/ads.xml",
            "<promo><p>" + pics +
                "bomb.jpg</p><i>https://a.example/</i><o>https://b.example/</o>"
                "<t>other</t></promo>");
}

void BM_LongestFrameWhileHostilePicturesLoad(benchmark::State& state) {
  tw::bench::FeedRig rig;
  if (!rig.server->running()) {
    state.SkipWithError("python3 can't serve here");
    return;
  }
  serveHostileFeed(rig.feed(), *rig.server);
  double longest = 0, longestCpu = 0, frames = 0;
  for (auto _ : state) {
    tw::AppOptions o = rig.headless();
    o.displayScale = 0.5;  // the "@2" pictures, as a 960 x 640 window loads them
    tw::App app(o);
    tw::game::registerScenes(app.scenes);
    tw::game::Deployment d;
    d.set("feedHost", rig.server->base());
    tw::game::Shell shell(app, d);
    shell.variables.set("language", "english");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    {
      tw::Renderer renderer(r, surface->format->format);
      // Frames at 60 a second in real time, as a window runs them, until downloads and decodes are done and
      // MS more have passed.
      auto frames60 = [&](double ms) {
        auto next = std::chrono::steady_clock::now();
        double quietSince = -1;
        for (int k = 0; k < 60 * 30; ++k) {
          const auto t0 = std::chrono::steady_clock::now();
          const double c0 = threadCpuMs();
          app.step();
          renderer.draw(app.stage.root());
          SDL_RenderPresent(r);
          longest = std::max(
              longest,
              std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
          longestCpu = std::max(longestCpu, threadCpuMs() - c0);
          ++frames;
          const bool busy = tw::Downloads::get().pending() > 0 || tw::PictureWorker::get().pending() > 0;
          if (busy)
            quietSince = -1;
          else if (quietSince < 0)
            quietSince = app.now();
          if (quietSince >= 0 && app.now() - quietSince >= ms) return;
          next += std::chrono::microseconds(16667);
          std::this_thread::sleep_until(next);
        }
      };
      app.scenes.changeScene("main_menu", "");
      frames60(1000);
      app.scenes.changeScene("more_games", "");
      frames60(1000);
      shell.onlineStuff.games = "1";
      app.scenes.changeScene("games", "");
      frames60(1500);
      app.scenes.shutdown();
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
  }
  state.counters["longest_frame_ms"] = longest;
  state.counters["longest_frame_cpu_ms"] = longestCpu;
  state.counters["frames"] = frames / std::max<double>(1, state.iterations());
}
BENCHMARK(BM_LongestFrameWhileHostilePicturesLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
