// What the silent backend pays to learn the lengths of a level's sounds: from the baked table, or by
// decoding each file as it did before there was one; and what a decode on a thread of its own costs the
// game's thread.
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/MixerDevice.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

// The sounds the gameplay scene loads as it is built, and its ambience.
const std::vector<std::string>& levelSounds() {
  static const std::vector<std::string> files = [] {
    std::vector<std::string> f = {"correct1.wav", "fail1.wav",  "death2.wav",   "win1.mp3",
                                  "tonetick.mp3", "failn2.mp3", "ambiance1.mp3"};
    for (int i = 1; i <= 9; ++i) f.push_back("voice" + std::to_string(i) + ".mp3");
    return f;
  }();
  return files;
}

void loadAll(const std::string& dir) {
  auto audio = tw::makeSilentAudio(dir);
  for (const auto& f : levelSounds()) benchmark::DoNotOptimize(audio->loadStream(f));
  audio->update(0);
}

void BM_SilentLengthsFromTheTable(benchmark::State& state) {
  tw::setLogQuiet(true);
  for (auto _ : state) loadAll(TW_DEFAULT_ASSET_DIR);
}
BENCHMARK(BM_SilentLengthsFromTheTable)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_SilentLengthsByDecoding(benchmark::State& state) {
  tw::setLogQuiet(true);
  char tmpl[] = "/tmp/tumblewick-bench-XXXXXX";
  const fs::path root = mkdtemp(tmpl);
  int round = 0;
  for (auto _ : state) {
    // Lengths once decoded are remembered by path: a fresh folder each round decodes again.
    state.PauseTiming();
    fs::path dir = root / std::to_string(round++);
    fs::create_directories(dir);
    for (const auto& f : levelSounds()) fs::copy_file(fs::path(TW_DEFAULT_ASSET_DIR) / f, dir / f);
    state.ResumeTiming();
    loadAll(dir.string());
  }
  fs::remove_all(root);
}
BENCHMARK(BM_SilentLengthsByDecoding)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

namespace {

// How long a stop on the game's thread waits while a tune decodes on another: SDL_mixer's own loader
// (argument 0) holds the device's lock while it decodes, the game's (1) takes none. The figure is the
// longest stop, "longest_stop_ms"; the time is that of one whole decode.
void BM_StopWhileATuneDecodes(benchmark::State& state) {
  tw::setLogQuiet(true);
  std::string why;
  auto device = tw::MixerDevice::acquire(tw::MixerDevice::Driver::dummy, &why);
  if (!device) {
    state.SkipWithError(("no dummy sound device: " + why).c_str());
    return;
  }
  const std::string tune = std::string(TW_DEFAULT_ASSET_DIR) + "/ambiance1.mp3";
  double longest = 0;
  for (auto _ : state) {
    std::atomic<bool> done{false};
    std::thread decoder([&] {
      Mix_Chunk* c = state.range(0) == 0 ? Mix_LoadWAV(tune.c_str()) : device->loadChunk(tune, nullptr);
      done = true;
      Mix_FreeChunk(c);
    });
    while (!done) {
      auto before = std::chrono::steady_clock::now();
      Mix_HaltChannel(3);
      longest = std::max(
          longest,
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count());
    }
    decoder.join();
  }
  state.counters["longest_stop_ms"] = longest;
}
BENCHMARK(BM_StopWhileATuneDecodes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
