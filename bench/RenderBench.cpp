// CPU time of drawing one frame of a level with the software renderer, on a surface of the window
// surface's format under X (what a window under Xvfb draws with SDL_RENDER_DRIVER=software): at the
// content size, at twice it, at a full-HD window's size and at a tall phone-like one; world 1 level 1,
// and world 3 level 15, the level with the most balls and bodies.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench/BenchRig.h"
#include "engine/display/Renderer.h"

namespace {

void FrameOfALevel(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  // The pictures a window of this size would load: "@2" from twice the content's size up.
  tw::bench::BenchRig rig(tw::App::kContentWidth / tw::Renderer::letterboxIn(w, h).w);
  rig.openLevel(static_cast<int>(state.range(2)), static_cast<int>(state.range(3)));
  rig.app->advance(6000);  // balls rolling, particles falling, the board and side bar up

  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  {
    tw::Renderer renderer(r, surface->format->format);
    renderer.draw(rig.app->stage.root());  // pictures and texts are loaded once, outside the measure
    for (auto _ : state) {
      renderer.draw(rig.app->stage.root());
      SDL_RenderPresent(r);
    }
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
}
BENCHMARK(FrameOfALevel)
    ->Args({480, 320, 1, 1})
    ->Args({960, 640, 1, 1})
    ->Args({1920, 1080, 1, 1})
    ->Args({400, 700, 1, 1})
    ->Args({480, 320, 3, 15})
    ->Args({1920, 1080, 3, 15})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

}  // namespace
