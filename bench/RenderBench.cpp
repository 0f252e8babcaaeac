// CPU time of drawing one frame of a level with the software renderer, on a surface of the window
// surface's format under X (what a window under Xvfb draws with SDL_RENDER_DRIVER=software): at the
// content size, at twice it, at a full-HD window's size and at a tall phone-like one; world 1 level 1,
// and world 3 level 15, the level with the most balls and bodies.
#include <SDL.h>
#include <benchmark/benchmark.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif

#include "bench/BenchRig.h"
#include "engine/display/Renderer.h"

namespace {

// Under `valgrind --tool=callgrind --instr-atstart=no`, only the frames drawn in the measure count.
void countInstructions(bool on) {
#if __has_include(<valgrind/callgrind.h>)
  if (on)
    CALLGRIND_START_INSTRUMENTATION;
  else
    CALLGRIND_STOP_INSTRUMENTATION;
#else
  (void)on;
#endif
}

// Draws frames of world W level L at OUTPUT's size, TICKS ticks of play apart (outside the measure).
void framesOfALevel(benchmark::State& state, int w, int h, int world, int level, int ticks) {
  // The pictures a window of this size would load: "@2" from twice the content's size up.
  tw::bench::BenchRig rig(tw::App::kContentWidth / tw::Renderer::letterboxIn(w, h).w);
  rig.openLevel(world, level);
  rig.app->advance(6000);  // balls rolling, particles falling, the board and side bar up

  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  {
    tw::Renderer renderer(r, surface->format->format);
    renderer.draw(rig.app->stage.root());  // pictures and texts are loaded once, outside the measure
    for (auto _ : state) {
      if (ticks > 0) {
        state.PauseTiming();
        for (int t = 0; t < ticks; ++t) rig.app->step();
        state.ResumeTiming();
      }
      countInstructions(true);
      renderer.draw(rig.app->stage.root());
      SDL_RenderPresent(r);
      countInstructions(false);
    }
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
}

void FrameOfALevel(benchmark::State& state) {
  framesOfALevel(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                 static_cast<int>(state.range(2)), static_cast<int>(state.range(3)), 0);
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

// The same in play: one tick between frames, so balls roll and turn, particles fall and spikes spin as
// in a window at 60 frames a second (world 3 level 15).
void FrameOfALevelInPlay(benchmark::State& state) {
  framesOfALevel(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 3, 15, 1);
}
BENCHMARK(FrameOfALevelInPlay)
    ->Args({480, 320})
    ->Args({960, 640})
    ->Args({1920, 1080})
    ->Iterations(120)  // two seconds of play: the same frames in every run
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

}  // namespace
