// The tune of the intro slideshow.
#include <cmath>

#include "tools/artbake/AudioFiles.h"
#include "tools/artbake/Instruments.h"
#include "tools/artbake/Registry.h"
#include "tools/artbake/Score.h"

namespace tw::artbake {
namespace {

// "Once Upon a Tilt": a music-box lullaby in G that swells as the pictures go by and settles on the
// tonic just before the slide stops, about 23 seconds long; it plays once.
Sound introTune() {
  const std::vector<std::string> chords = {"G", "Em", "C", "D", "G", "Em", "Am", "D", "C", "D", "G", "G"};
  const char* lead =
      "D5:1 G5 B5 | A5:1.5 G5:0.5 E5:1 | E5:1 G5 C6 | B5:2 A5:1 |"
      "D5:1 G5 B5 | D6:1.5 C6:0.5 B5:1 | A5:1 C6 E6 | D6:2 F#5:1 |"
      "E5:1 G5 C6 | D5:1 F#5 A5 | G5:3 | G5:3";
  Score sc(92, 36, false, 3);
  Instrument box = instruments::musicBox();
  box.gain = 0.5;
  sc.melody(box, lead, 0, 1.0, 0.9);
  Instrument bell = instruments::bell();
  bell.gain = 0.12;
  sc.melody(bell, lead, 0, 0.8, 0.6);
  Instrument pad = instruments::pad();
  Instrument flute = instruments::flute();
  flute.gain = 0.1;
  Rng strum(seedOf("slide3 strum"));
  for (size_t bar = 0; bar < chords.size(); ++bar) {
    std::vector<int> tones = chordNotes(chords[bar], 4);
    double b0 = bar * 3.0;
    double swell = 0.5 + 0.5 * std::min(1.0, bar / 6.0);
    for (size_t k = 0; k < tones.size(); ++k) sc.note(pad, b0, 3, tones[k] - 12, 0.35 * swell);
    // A waltz: the root on one, the chord on two and three.
    pluck(sc.sound(), sc.at(b0), midiFreq(tones[0] - 24), 1.2, 0.5, strum, 0.3);
    for (double off : {1.0, 2.0})
      for (size_t k = 0; k < tones.size(); ++k)
        pluck(sc.sound(), sc.at(b0 + off) + 0.01 * k, midiFreq(tones[k]), 0.6, 0.14 * swell, strum, 0.5);
    if (bar >= 4 && bar < 10) sc.note(flute, b0, 2.8, tones[tones.size() - 1] + 12, 0.6);
  }
  reverb(sc.sound(), 0.6, 0.35, 0.25);
  highpass(sc.sound(), 25);
  fadeEdges(sc.sound(), 0, 2.5);
  normalise(sc.sound(), 0.85);
  return sc.sound();
}

std::vector<BakeJob> storySounds() {
  return {{"slide3.mp3", [](Output& o) { bakeSound(o, "slide3.mp3", introTune()); }}};
}

const bool kRegistered = registerArea("story sounds", &storySounds);

}  // namespace
}  // namespace tw::artbake
