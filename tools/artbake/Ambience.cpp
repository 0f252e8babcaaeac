// Four level ambiences: soft looping pads under nature sounds, each 32 s and seamless.
#include <cmath>
#include <string>

#include "tools/artbake/AudioFiles.h"
#include "tools/artbake/Instruments.h"
#include "tools/artbake/Registry.h"
#include "tools/artbake/Score.h"

namespace tw::artbake {
namespace {

// The chords change every 8 s and the noise swells use periods of 4, 8 and 16 s. All of these
// divide 32, so each cycle ends where it began; a period such as 5 s would jump at the seam.
constexpr double kLoopSeconds = 32;
constexpr double kBpm = 60;  // one beat a second keeps the arithmetic plain

// Slow chords, one every eight seconds, wrapping round the loop.
void padChords(Score& sc, const std::vector<std::string>& chords, double gain) {
  // Each chord sounds for 8.5 s of its 8 s slot, so neighbours overlap by half a second. The
  // fourth starts at 24 and ends at 32.5, past the loop point, which is why the score has to be a
  // looping one. Notes are dropped an octave.
  Instrument pad = instruments::pad();
  pad.gain *= gain;
  for (size_t i = 0; i < chords.size(); ++i)
    for (int n : chordNotes(chords[i], 4)) sc.note(pad, i * 8.0, 8.5, n - 12, 1);
}

// Noise shaped by LFO(t) (0-1), filtered into a bed; periodic because the LFO is.
Sound noiseBed(Rng& rng, double lowpassHz, double highpassHz, const std::function<double(double)>& lfo) {
  Sound s = Sound::ofSeconds(kLoopSeconds, true);
  for (float& v : s.samples) v = static_cast<float>(rng.range(-1, 1));
  lowpass(s, lowpassHz);
  // The second pass of the same filter steepens the roll-off above the cutoff.
  lowpass(s, lowpassHz);
  if (highpassHz > 0) highpass(s, highpassHz);
  for (size_t i = 0; i < s.samples.size(); ++i)
    s.samples[i] *= static_cast<float>(lfo(double(i) / kSampleRate));
  // Filtering and the LFO both change the peak, so levelling comes last. Callers can then set
  // loudness by the mix gain alone.
  normalise(s, 1);
  return s;
}

// Writes 2 or more short sine chirps that share one base pitch. Each glides 35% up or down: from
// 3000 Hz it ends near 4050 or 1950, with a 4% wobble at 60 Hz. The half-sine envelope starts and
// ends at zero, which avoids clicks.
void birdCall(Sound& s, double start, Rng& rng) {
  int chirps = rng.pick(2, 5);
  double base = rng.range(2600, 4200), t0 = start;
  for (int c = 0; c < chirps; ++c) {
    double len = rng.range(0.04, 0.09), up = rng.chance(0.6) ? 1 : -1, phase = 0;
    long first = std::lround(t0 * kSampleRate), count = std::lround(len * kSampleRate);
    for (long i = 0; i < count; ++i) {
      double u = static_cast<double>(i) / count;
      double f = base * (1 + up * 0.35 * u) * (1 + 0.04 * std::sin(2 * M_PI * 60 * u * len));
      // Phase is summed in cycles because the pitch moves; multiplying the current pitch by
      // elapsed time would bend the glide.
      phase += f / kSampleRate;
      s.add(first + i, 0.25 * std::sin(2 * M_PI * phase) * std::sin(M_PI * u));
    }
    t0 += len + rng.range(0.03, 0.08);
  }
}

// Two cries start 0.45 s apart and last 0.35 s, leaving a 0.1 s gap. With f0 at 1200 the pitch
// falls from 1380 to 900 Hz, and two weaker harmonics roughen the tone.
void gullCry(Sound& s, double start, Rng& rng) {
  for (int c = 0; c < 2; ++c) {
    double len = 0.35, phase = 0, f0 = rng.range(1100, 1400);
    long first = std::lround((start + c * 0.45) * kSampleRate), count = std::lround(len * kSampleRate);
    for (long i = 0; i < count; ++i) {
      double u = static_cast<double>(i) / count;
      double f = f0 * (1.15 - 0.4 * u) * (1 + 0.02 * std::sin(2 * M_PI * 28 * u * len));
      phase += f / kSampleRate;
      double p = 2 * M_PI * phase;
      double v = std::sin(p) + 0.4 * std::sin(2 * p) + 0.2 * std::sin(3 * p);
      s.add(first + i, 0.06 * v * std::sin(M_PI * u) * (1 - 0.5 * u));
    }
  }
}

// One pitch serves the whole train. Pulses of 16 ms start every 28 ms, so 12 ms of silence
// separates them. The pitch is constant, so phase can come straight from the sample index.
void cricketTrain(Sound& s, double start, Rng& rng) {
  int pulses = rng.pick(3, 5);
  double f = rng.range(4300, 4900);
  for (int p = 0; p < pulses; ++p) {
    long first = std::lround((start + p * 0.028) * kSampleRate), count = std::lround(0.016 * kSampleRate);
    for (long i = 0; i < count; ++i) {
      double u = static_cast<double>(i) / count;
      s.add(first + i, 0.05 * std::sin(2 * M_PI * f * i / kSampleRate) * std::sin(M_PI * u));
    }
  }
}

// Returns 0 to 1. Squaring narrows the crests and lengthens the lulls: the midpoint 0.5 becomes
// 0.25. The offset counts in cycles, not seconds.
double swell(double t, double period, double offset) {
  double x = 0.5 + 0.5 * std::sin(2 * M_PI * (t / period + offset));
  return x * x;
}

// 1: a spring meadow, birds over a warm pad.
Sound meadow() {
  Score sc(kBpm, kLoopSeconds, true);
  padChords(sc, {"Cmaj7", "Fmaj7", "Am7", "G"}, 1);
  // One generator feeds the breeze first and the birds after it, so an extra draw early on changes
  // everything that follows.
  Rng rng(seedOf("ambiance1"));
  Sound breeze = noiseBed(rng, 500, 80, [](double t) { return 0.4 + 0.6 * swell(t, 16, 0); });
  mixInto(sc.sound(), breeze, 0, 0.05);
  for (double t = 0.5; t < kLoopSeconds; t += rng.range(1.5, 4)) birdCall(sc.sound(), t, rng);
  Instrument flute = instruments::flute();
  flute.gain = 0.12;
  sc.melody(flute, "r:2 E5:2 G5:2 C6:4 | r:4 A5:2 G5:2 F5:4 | r:4 E5:2 C5:2 A4:4 | r:2 B4:2 D5:4", 0, 1, 0.9);
  echo(sc.sound(), 0.5, 0.35, 0.3);
  return sc.sound();
}

// 2: the seaside, waves rolling in with gulls far off.
Sound seaside() {
  Score sc(kBpm, kLoopSeconds, true);
  padChords(sc, {"Am7", "Fmaj7", "C", "G"}, 0.8);
  Rng rng(seedOf("ambiance2"));
  Sound surf = noiseBed(rng, 700, 60, [](double t) { return 0.15 + 0.85 * swell(t, 8, 0); });
  // The offset of -0.08 of an 8 s cycle puts the foam's crest 0.64 s after the surf's, at 2.64 s
  // against 2 s. Multiplying the swell by itself makes the foam's burst shorter than the wave.
  Sound foam = noiseBed(rng, 4000, 1500,
                        [](double t) { return 0.05 + 0.95 * swell(t, 8, -0.08) * swell(t, 8, -0.08); });
  mixInto(sc.sound(), surf, 0, 0.22);
  mixInto(sc.sound(), foam, 0, 0.05);
  for (double t : {3.0, 13.5, 22.0}) gullCry(sc.sound(), t, rng);
  Instrument box = instruments::marimba();
  box.gain = 0.2;
  // The lengths in each bar add up to eight, as 1+3+1+3 does in the first, so bars change together
  // with the pad chords.
  sc.melody(box, "A5:1 r:3 C6:1 r:3 | E5:1 r:1 G5:1 r:5 | C6:1 r:3 E6:1 r:3 | D6:1 r:1 B5:1 r:5", 0, 1);
  return sc.sound();
}

// 3: a snowy hush: wind gusts, soft bells and a cold pad.
Sound snowfall() {
  Score sc(kBpm, kLoopSeconds, true);
  padChords(sc, {"Dm7", "Bb", "F", "C"}, 0.9);
  Rng rng(seedOf("ambiance3"));
  Sound wind =
      noiseBed(rng, 900, 150, [](double t) { return 0.2 + 0.5 * swell(t, 16, 0.1) + 0.3 * swell(t, 4, 0); });
  bandpass(wind, 700, 0.8);
  // The bandpass has altered the peak that the noise bed was levelled to, so it is set again
  // before mixing.
  normalise(wind, 1);
  mixInto(sc.sound(), wind, 0, 0.1);
  Instrument bell = instruments::bell();
  bell.gain = 0.14;
  // The pick below runs from 0 to 7 and must follow the size of this table. Bells step by whole
  // seconds from 0.5, so they stay off the beat.
  const int pentatonic[] = {62, 65, 67, 69, 72, 74, 77, 79};
  for (double t = 0.5; t < kLoopSeconds - 1; t += rng.pick(1, 3))
    sc.note(bell, t, 0.5, pentatonic[rng.pick(0, 7)] + 12, rng.range(0.5, 1));
  echo(sc.sound(), 0.75, 0.4, 0.35);
  return sc.sound();
}

// 4: a warm evening: crickets, a music box and a gentle pad.
Sound evening() {
  Score sc(kBpm, kLoopSeconds, true);
  padChords(sc, {"Fmaj7", "Em", "Dm7", "Csus4"}, 0.9);
  Rng rng(seedOf("ambiance4"));
  for (double t = 0.2; t < kLoopSeconds; t += rng.range(0.3, 0.9)) cricketTrain(sc.sound(), t, rng);
  Instrument box = instruments::musicBox();
  box.gain = 0.18;
  sc.melody(
      box,
      "A5:1 C6 E6 C6 | A5:2 G5:2 | r:4 | G5:1 B5 D6 B5 | G5:2 E5:2 | r:4 | F5:1 A5 C6 A5 | F5:2 E5:2 | r:4 |"
      "E5:1 G5 C6 G5 | E5:2 r:2",
      0, 1, 0.9);
  echo(sc.sound(), 0.5, 0.3, 0.25);
  return sc.sound();
}

// Levelling has to be last, since reverb and the 25 Hz highpass both shift the peak. It leaves
// headroom at 0.55.
Sound finish(Sound s) {
  reverb(s, 0.6, 0.4, 0.25);
  highpass(s, 25);
  normalise(s, 0.55);
  return s;
}

// A maker's position decides its file: meadow, at index 0, becomes ambiance1.mp3. Jobs copy the
// name and function pointer because they run after the loop's variables are gone, and no sound is
// rendered until then.
std::vector<BakeJob> ambiences() {
  Sound (*makers[4])() = {meadow, seaside, snowfall, evening};
  std::vector<BakeJob> jobs;
  for (int i = 0; i < 4; ++i) {
    std::string name = "ambiance" + std::to_string(i + 1) + ".mp3";
    auto make = makers[i];
    jobs.push_back({name, [=](Output& o) { bakeSound(o, name, finish(make())); }});
  }
  return jobs;
}

// Initialising this constant is what registers the area, before main uses the registry.
const bool kRegistered = registerArea("gameplay ambience", &ambiences);

}  // namespace
}  // namespace tw::artbake
