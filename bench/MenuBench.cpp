// The main menu: building it (rim, wheel, fifteen toy balls) with one second of its play at 60 ticks,
// the CPU of one tick of its play headless, and one frame of it in the software renderer.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchRig.h"
#include "engine/display/Renderer.h"

namespace {

struct Blank : tw::Scene {
  tw::GroupPtr create() override { return tw::newGroup(); }
};

// The shared rig on the menu's road, with a blank scene to leave the menu for.
struct MenuRig : tw::bench::BenchRig {
  explicit MenuRig(double displayScale = 1) : BenchRig(displayScale) {
    app->scenes.registerScene("blank", [] { return std::make_unique<Blank>(); });
  }
};

void BM_MenuBuildAndOneSecond(benchmark::State& state) {
  MenuRig rig;
  for (auto _ : state) {
    rig.open("main_menu");
    for (int t = 0; t < 59; ++t) rig.app->step();
    rig.open("blank");
  }
}
BENCHMARK(BM_MenuBuildAndOneSecond)->Unit(benchmark::kMillisecond);

// One tick of the menu's play: the wheel's spin, the push and the physics of fifteen balls.
void BM_MenuTick(benchmark::State& state) {
  MenuRig rig;
  rig.open("main_menu");
  rig.app->advance(2000);  // the panel in, the balls settled on the rim
  for (auto _ : state) rig.app->step();
}
BENCHMARK(BM_MenuTick)->Unit(benchmark::kMicrosecond);

void BM_MenuFrame(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  MenuRig rig(tw::App::kContentWidth / tw::Renderer::letterboxIn(w, h).w);
  rig.open("main_menu");
  rig.app->advance(2000);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  {
    tw::Renderer renderer(r, surface->format->format);
    renderer.draw(rig.app->stage.root());  // pictures and texts load once, outside the measure
    for (auto _ : state) {
      renderer.draw(rig.app->stage.root());
      SDL_RenderPresent(r);
    }
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_MenuFrame)
    ->Args({480, 320})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

}  // namespace
