// Wrapping and fitting 64 KiB of text, the longest value the feed reader lets through: the cost must grow
// with the text's length, not with its square.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/display/Fonts.h"
#include "engine/display/Text.h"

namespace {

constexpr std::size_t kFeedValue = 64u << 10;

// ARG: 0 words, 1 one endless word, 2 one endless word of two-byte letters.
std::string hostileText(std::int64_t kind, std::size_t bytes) {
  std::string s;
  while (s.size() < bytes) s += kind == 0 ? "Tumblewick rolls " : kind == 1 ? "w" : "\xC3\xBC";
  return s;
}

// Every line of the text at the games page's size and width, no matter how many.
void BM_WrapWholeText(benchmark::State& state) {
  tw::setLogQuiet(true);
  const std::string text = hostileText(state.range(0), static_cast<std::size_t>(state.range(1)));
  tw::Fonts& fonts = tw::Fonts::get();
  std::size_t lines = 0;
  for (auto _ : state) lines = fonts.wrap("Helvetica", 28, text, 600).size();
  state.counters["lines"] = static_cast<double>(lines);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_WrapWholeText)->ArgsProduct({{0, 1, 2}, {16u << 10, kFeedValue}})->Unit(benchmark::kMillisecond);

// The games page's description box: only the lines it holds are wrapped.
void BM_DescriptionBox(benchmark::State& state) {
  tw::setLogQuiet(true);
  const std::string text = hostileText(state.range(0), kFeedValue);
  for (auto _ : state) {
    tw::TextBox box(text, "Helvetica", 28, 600, 250);
    benchmark::DoNotOptimize(box.lines().size());
  }
}
BENCHMARK(BM_DescriptionBox)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// A title cut to one line that fits its place.
void BM_TitleToOneLine(benchmark::State& state) {
  tw::setLogQuiet(true);
  const std::string text = hostileText(state.range(0), kFeedValue);
  for (auto _ : state) {
    tw::Text title(text, "Helvetica", 60);
    title.fitBox = tw::Box{168, 100, 472, 320};
    title.minScale = 0.3;
    title.place(376, 135, tw::Align::Center, 0.5);
    benchmark::DoNotOptimize(title.text().size());
  }
}
BENCHMARK(BM_TitleToOneLine)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
