// CPU time of drawing one frame of a level with the software renderer: at the content size, and at a
// 1920 x 1080 window's size (what a window under Xvfb draws with SDL_RENDER_DRIVER=software).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/display/Renderer.h"
#include "engine/platform/App.h"
#include "game/Scenes.h"
#include "game/shell/Shell.h"

namespace {

void FrameOfALevel(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  char tmpl[] = "/tmp/tumblewick-bench-XXXXXX";
  const std::string dir = mkdtemp(tmpl);
  tw::setLogQuiet(true);
  tw::AppOptions o;
  o.headless = true;
  o.dataDir = dir + "/data";
  o.cacheDir = dir + "/cache";
  o.assetDir = TW_DEFAULT_ASSET_DIR;
  o.seedGiven = true;
  tw::App app(o);
  tw::game::registerScenes(app.scenes);
  tw::game::Shell shell(app, tw::game::Deployment{});
  shell.variables.set("language", "english");
  shell.variables.set("world", 1);
  shell.variables.set("level", 1);
  app.scenes.changeScene("arcade", "");
  app.advance(6000);  // balls rolling, particles falling, the board and side bar up

  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  SDL_RenderSetLogicalSize(r, 480, 320);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  {
    tw::Renderer renderer(r);
    renderer.draw(app.stage.root());  // pictures and texts are loaded once, outside the measure
    for (auto _ : state) {
      renderer.draw(app.stage.root());
      SDL_RenderPresent(r);
    }
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
  tw::setLogQuiet(false);
  std::filesystem::remove_all(dir);
}
BENCHMARK(FrameOfALevel)
    ->Args({480, 320})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

}  // namespace
