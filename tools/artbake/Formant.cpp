/*
 * Turns a list of phones into sound, one sample at a time. A table gives each phone its formant
 * frequencies, voice and noise levels. The main loop glides from the previous phone's values to
 * the current ones, sends a buzz plus breath noise through three resonators in series, and adds
 * hiss from a fourth. Phase, levels and resonator memory run on across phone borders, which joins
 * the phones smoothly, so none of them may be reset per segment.
 */
#include "tools/artbake/Formant.h"

#include <cmath>
#include <map>
#include <stdexcept>

namespace tw::artbake {
namespace {

struct Phone {
  double f1, f2, f3;
  double voice;   // level of the buzz
  double breath;  // level of aspiration noise through the formants
  double hiss;    // level of fricative noise
  double hissHz;  // centre of the fricative noise
  double burst;   // a stop: a short noise burst at its end, at hissHz
};

const std::map<std::string, Phone>& phones() {
  static const std::map<std::string, Phone> table = {
      {"a", {850, 1250, 2900, 1, 0.02, 0, 0, 0}},      {"e", {600, 2050, 2900, 1, 0.02, 0, 0, 0}},
      {"i", {330, 2500, 3300, 1, 0.02, 0, 0, 0}},      {"o", {520, 900, 2800, 1, 0.02, 0, 0, 0}},
      {"u", {360, 820, 2600, 1, 0.02, 0, 0, 0}},       {"ae", {760, 1850, 2900, 1, 0.02, 0, 0, 0}},
      {"y", {300, 2600, 3300, 0.7, 0.02, 0, 0, 0}},    {"w", {320, 650, 2500, 0.6, 0.02, 0, 0, 0}},
      {"r", {460, 1250, 1700, 0.8, 0.02, 0, 0, 0}},    {"l", {400, 1100, 2700, 0.6, 0.02, 0, 0, 0}},
      {"m", {280, 1100, 2500, 0.35, 0, 0, 0, 0}},      {"n", {280, 1600, 2600, 0.35, 0, 0, 0, 0}},
      {"h", {700, 1500, 2800, 0, 0.7, 0, 0, 0}},       {"s", {500, 1800, 2800, 0, 0, 0.5, 6200, 0}},
      {"sh", {500, 1800, 2800, 0, 0, 0.5, 3200, 0}},   {"p", {400, 1000, 2500, 0, 0, 0, 900, 0.6}},
      {"t", {400, 1800, 2800, 0, 0, 0, 4200, 0.5}},    {"k", {400, 1800, 2800, 0, 0, 0, 2200, 0.6}},
      {"g", {300, 1800, 2600, 0.25, 0, 0, 1800, 0.4}}, {"-", {500, 1500, 2500, 0, 0, 0, 0, 0}},
  };
  return table;
}

// A Klatt-style two-pole resonator, unity gain at 0 Hz.
struct Resonator {
  double y1 = 0, y2 = 0, a = 1, b = 0, c = 0;
  void tune(double freq, double bandwidth) {
    double t = 1.0 / kSampleRate;
    // A wider bandwidth pulls the poles inwards, so the ringing dies sooner. Only the coefficients
    // change here; y1 and y2 stay, so retuning in mid-sound does not restart the resonator.
    c = -std::exp(-2 * M_PI * bandwidth * t);
    b = 2 * std::exp(-M_PI * bandwidth * t) * std::cos(2 * M_PI * freq * t);
    a = 1 - b - c;
  }
  double step(double x) {
    double y = a * x + b * y1 + c * y2;
    y2 = y1;
    y1 = y;
    return y;
  }
};

double lerp(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace

Sound speak(const std::vector<SpeechSegment>& segments, uint64_t seed, double formantScale) {
  // The 0.3 s holds the 0.12 s closing pause added below and leaves about 0.18 s spare.
  double total = 0.3;
  for (const auto& s : segments) total += s.seconds;
  Sound out = Sound::ofSeconds(total);
  Rng rng(seed);
  Resonator r1, r2, r3, hiss;
  // Starting from the first phone itself keeps its formants still, while prevLoud = 0 makes the
  // voice fade in.
  Phone prev = phones().at(segments.empty() ? "-" : segments.front().phone);
  double prevPitch = segments.empty() ? 300 : segments.front().pitch, prevLoud = 0;
  double phase = 0, level = 0, hissLevel = 0;
  long at = 0;
  // A closing pause lets the voice and the resonators die away instead of stopping dead.
  std::vector<SpeechSegment> all = segments;
  if (!all.empty()) all.push_back({"-", 0.12, all.back().pitch * 0.9, 0});
  for (const auto& seg : all) {
    auto found = phones().find(seg.phone);
    if (found == phones().end()) throw std::invalid_argument("unknown phone '" + seg.phone + "'");
    const Phone& ph = found->second;
    long count = std::lround(seg.seconds * kSampleRate);
    for (long i = 0; i < count; ++i, ++at) {
      double u = static_cast<double>(i) / std::max(1L, count);
      double glide = std::min(1.0, u / 0.35);  // formants move over the first third of the phone
      double t = static_cast<double>(at) / kSampleRate;
      // Retuning costs exp and cos calls, so it runs on every 16th sample. i = 0 qualifies, so
      // hiss is tuned before a new fricative or stop uses it; a phone with hissHz 0 keeps the old
      // tuning for the last hiss's tail.
      if (i % 16 == 0) {
        r1.tune(lerp(prev.f1, ph.f1, glide) * formantScale, 80);
        r2.tune(lerp(prev.f2, ph.f2, glide) * formantScale, 100);
        r3.tune(lerp(prev.f3, ph.f3, glide) * formantScale, 150);
        if (ph.hissHz > 0) hiss.tune(ph.hissHz, ph.hissHz * 0.3);
      }
      double pitch = lerp(prevPitch, seg.pitch, u) * std::pow(2.0, 0.25 / 12 * std::sin(2 * M_PI * 5.5 * t));
      double dt = pitch / kSampleRate;
      phase += dt * (1 + 0.004 * rng.range(-1, 1));
      phase -= std::floor(phase);
      // Falling saw: the buzz of a glottal pulse, brightness rolling off like a voice.
      double blep = 0;
      // Rounds off the saw's jump at the wrap: blep is -1 at phase 0 and nears 1 just before phase
      // 1, so buzz passes through 0 instead of leaping from -1 to 1.
      if (phase < dt) {
        double x = phase / dt;
        blep = x + x - x * x - 1;
      } else if (phase > 1 - dt) {
        double x = (phase - 1) / dt;
        blep = x * x + x + x + 1;
      }
      double buzz = 1 - 2 * phase + blep;
      double targetVoice = lerp(prev.voice * prevLoud, ph.voice * seg.loudness, glide);
      level += 0.004 * (targetVoice - level);
      double noise = rng.range(-1, 1);
      double source = buzz * level + noise * lerp(prev.breath, ph.breath, glide) * seg.loudness;
      double v = r3.step(r2.step(r1.step(source)));
      // A stop sounds only in its last 30%: for "t" (burst 0.5) the target jumps to about 0.45
      // just after u = 0.7 and falls towards 0 at the end.
      double hissTarget = ph.hiss * seg.loudness + (ph.burst > 0 && u > 0.7 ? ph.burst * (1 - u) * 3 : 0);
      hissLevel += 0.01 * (hissTarget - hissLevel);
      if (ph.hissHz > 0 || hissLevel > 1e-4) v += hiss.step(noise) * hissLevel * 4;
      out.add(at, v);
    }
    prev = ph;
    prevPitch = seg.pitch;
    prevLoud = seg.loudness;
  }
  highpass(out, 90);
  return out;
}

}  // namespace tw::artbake
