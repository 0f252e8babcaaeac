// A whole level headless: world 1 level 1 played for its full 45 s with the balls kept in play, so the
// figure is virtual seconds of game per CPU second with every object of the level alive.
#include <benchmark/benchmark.h>

#include "bench/BenchRig.h"

namespace {

void WholeLevelHeadless(benchmark::State& state) {
  double virtualMs = 0;
  for (auto _ : state) {
    tw::bench::BenchRig rig(-1, 1);
    rig.openLevel(1, 1);
    rig.app->tilt().set(0, -1);  // up: nothing leaves, so the whole countdown runs with five balls
    rig.app->advance(45000 + 100);
    virtualMs += 45100;
  }
  state.counters["virtual_s_per_cpu_s"] = benchmark::Counter(virtualMs / 1000, benchmark::Counter::kIsRate);
}
BENCHMARK(WholeLevelHeadless)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// One tick of a level in play, headless: timers, the push, the physics step with every ball, wall and
// falling particle, and the contacts. From 6 s to 46 s, with the balls pushed to the right; levels 1-1,
// 1-15, 2-15 and 3-15.
void TickOfALevel(benchmark::State& state) {
  tw::bench::BenchRig rig(-1, 7);
  rig.openLevel(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  rig.app->tilt().set(1, 0);
  rig.app->advance(6000);
  for (auto _ : state) rig.app->step();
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
