// The medal stings of the result screen and the slide of the world carousel.
#include <cmath>

#include "tools/artbake/AudioFiles.h"
#include "tools/artbake/Instruments.h"
#include "tools/artbake/Registry.h"
#include "tools/artbake/Score.h"

namespace tw::artbake {
namespace {

// A rising bell arpeggio: the better the medal, the longer and higher it climbs.
Sound sting(const char* notes, double bpm, double sparkle) {
  Score sc(bpm, 8, false, 1.5);
  Instrument bell = instruments::bell();
  bell.gain = 0.5;
  sc.melody(bell, notes, 0, 1.0, 0.9);
  Instrument box = instruments::musicBox();
  box.gain = 0.25 * sparkle;
  sc.melody(box, notes, 0.25, 0.8, 0.6);
  Sound s = sc.sound();
  reverb(s, 0.5, 0.4, 0.25);
  fadeEdges(s, 0, 0.3);
  normalise(s, 0.8);
  return s;
}

// A soft airy whoosh: band-passed noise sweeping upwards.
Sound slide() {
  Sound s = Sound::ofSeconds(0.35);
  Rng rng(seedOf("next3"));
  for (size_t i = 0; i < s.samples.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double env = std::sin(M_PI * std::min(1.0, t / 0.35));
    s.samples[i] = static_cast<float>(rng.range(-1, 1) * env * env);
  }
  bandpass(s, 1400, 0.8);
  lowpass(s, 5000);
  fadeEdges(s, 0.01, 0.08);
  normalise(s, 0.5);
  return s;
}

std::vector<BakeJob> progressionSounds() {
  return {
      {"winbronze.mp3", [](Output& o) { bakeSound(o, "winbronze.mp3", sting("C5:0.5 E5 G5:2", 150, 0.3)); }},
      {"winsilver.mp3",
       [](Output& o) { bakeSound(o, "winsilver.mp3", sting("C5:0.5 E5 G5 C6:2", 160, 0.6)); }},
      {"wingold.mp3",
       [](Output& o) { bakeSound(o, "wingold.mp3", sting("C5:0.5 E5 G5 C6 E6 G6:2", 170, 1.0)); }},
      {"next3.wav", [](Output& o) { bakeSound(o, "next3.wav", slide()); }},
  };
}

const bool kRegistered = registerArea("progression sounds", &progressionSounds);

}  // namespace
}  // namespace tw::artbake
