// The click of the buttons and the two menu tunes.
#include <cmath>

#include "tools/artbake/AudioFiles.h"
#include "tools/artbake/Instruments.h"
#include "tools/artbake/Registry.h"
#include "tools/artbake/Score.h"

namespace tw::artbake {
namespace {

// A soft wooden bump: a falling sine knock with a little breath of noise.
Sound bump() {
  Sound s = Sound::ofSeconds(0.12);
  Rng rng(seedOf("bump4"));
  double phase = 0, noise = 0;
  for (size_t i = 0; i < s.samples.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    // Phase counts cycles and is summed sample by sample, so the pitch can glide without jumps: it
    // starts at 440 Hz and sinks towards 180 Hz with a time constant of 12 ms.
    phase += (180 + 260 * std::exp(-t / 0.012)) / kSampleRate;
    // A one-pole smoother: each step moves 30% of the way to a new random value, which dulls the
    // hiss.
    noise += 0.3 * (rng.range(-1, 1) - noise);
    double v = std::sin(2 * M_PI * phase) * std::exp(-t / 0.03) + 0.25 * noise * std::exp(-t / 0.006);
    // The first millisecond ramps up from zero, so the noise can't start with a click.
    s.samples[i] = static_cast<float>(v * std::min(1.0, t / 0.001));
  }
  lowpass(s, 3000);
  fadeEdges(s, 0, 0.03);
  // Comes last because the filter and the fade both change the level.
  normalise(s, 0.7);
  return s;
}

// Drums over BARS bars of four beats: kick on 1 and 3, snare on 2 and 4, hats on the eighths.
void drums(Score& sc, int bars, double gain, uint64_t seed, bool light) {
  Rng rng(seed);
  for (int bar = 0; bar < bars; ++bar)
    for (int e = 0; e < 8; ++e) {
      double beat = bar * 4 + e * 0.5;
      double t = sc.at(beat);
      // The full kit adds a kick on the eighth after beat 3 in every second bar: e = 5 lands 2.5
      // beats into the bar.
      if (e == 0 || e == 4 || (!light && e == 5 && bar % 2 == 1)) kick(sc.sound(), t, gain * 0.9);
      if (e == 2 || e == 6) snare(sc.sound(), t, gain * (light ? 0.35 : 0.55), rng);
      hat(sc.sound(), t, gain * (e % 2 ? 0.5 : 0.8), rng, !light && e == 7 && bar % 4 == 3);
      // The light kit fills the sixteenths between the hats: with e = 2 in bar 0 the hat falls on
      // beat 1 and the shaker on 1.25.
      if (light) shaker(sc.sound(), sc.at(beat + 0.25), gain * 0.5, rng);
    }
}

// "Sunny Skies": C major, bouncy, 126 bpm, sixteen bars.
Sound menuTune1() {
  // One chord per bar. The sixteen entries, the 64 beats of the score and the 16 bars passed to
  // drums must change together, or the parts stop lining up.
  const std::vector<std::string> chords = {"C", "G", "Am", "F",  "C", "G", "F", "G",
                                           "F", "G", "Em", "Am", "F", "G", "C", "G"};
  const char* lead =
      "E5:0.5 G5 C6:1 B5:0.5 A5 G5:1 | D5:0.5 G5 B5:1 A5:0.5 G5 D5:1 | C5:0.5 E5 A5:1 G5:0.5 E5 C5:1 |"
      "F5:1 A5 G5 F5 | E5:0.5 G5 C6:1 B5:0.5 A5 G5:1 | D5:0.5 G5 B5:1 D6 B5 | C6:1 A5 F5 A5 | G5:2 r:1 D5:1 |"
      "A5:1.5 G5:0.5 F5:1 A5 | B5:1.5 A5:0.5 G5:1 B5 | G5:1 E5 B5 G5 | A5:2 C6 |"
      "A5:1 C6 F6 E6 | D6:1 B5 G5 D6 | C6:1 G5 E5 G5 | D5:1 G5 B5 r";
  Score sc(126, 64, true);
  Instrument chip = instruments::chipLead();
  // The gain is changed on a local instrument, so it applies to this tune alone.
  chip.gain = 0.42;
  sc.melody(chip, lead, 0, 1.0, 0.85);
  // The lead doubled an octave down on a bell, quietly, for sparkle.
  Instrument bell = instruments::bell();
  bell.gain = 0.16;
  sc.melody(bell, lead, 0, 1.0, 0.5);
  Instrument keys = instruments::ePiano();
  keys.gain = 0.13;
  for (size_t bar = 0; bar < chords.size(); ++bar) {
    std::vector<int> tones = chordNotes(chords[bar], 4);
    double b0 = bar * 4.0;
    // The chords sound on the off-beats, between the main bass notes.
    for (double off : {0.5, 1.5, 2.5, 3.5})
      for (size_t k = 0; k < tones.size(); ++k) sc.note(keys, b0 + off, 0.35, tones[k], 0.8);
    // The bass sits two octaves below the chord's root. Adding 7 semitones gives a chord tone for
    // both major and minor, the only qualities in the list.
    int root = tones[0] - 24, fifth = tones[0] - 24 + 7;
    sc.note(instruments::bass(), b0, 0.9, root, 1);
    sc.note(instruments::bass(), b0 + 1.5, 0.45, fifth, 0.8);
    sc.note(instruments::bass(), b0 + 2, 0.9, root, 1);
    sc.note(instruments::bass(), b0 + 3, 0.9, root + 12, 0.7);
  }
  drums(sc, 16, 0.42, seedOf("menu1 drums"), false);
  reverb(sc.sound(), 0.45, 0.4, 0.18);
  highpass(sc.sound(), 25);
  // Saturation depends on the level fed into it, so the mix is first brought to a known level; the
  // second normalise then sets the final loudness.
  normalise(sc.sound(), 1);
  saturate(sc.sound(), 1.4);
  normalise(sc.sound(), 0.85);
  // The accessor returns a reference, so this copies the sound out before the local score is
  // destroyed.
  return sc.sound();
}

// "Breezy Walk": F major, swung, 104 bpm, marimba over ukulele strums.
Sound menuTune2() {
  const std::vector<std::string> chords = {"F", "Dm", "Bb", "C", "F",  "Dm", "Gm", "C",
                                           "F", "Dm", "Bb", "C", "Gm", "C",  "F",  "F"};
  const char* lead =
      "C5:0.5 F5 A5 G5 F5:1 C5 | D5:0.5 F5 A5 G5 F5:1 D5 | D5:0.5 F5 Bb5:1 A5:0.5 G5 F5:1 | E5:1 G5 C6:1.5 "
      "Bb5:0.5 |"
      "A5:1 C6:0.5 A5 F5:1 A5 | F5:0.5 E5 D5:1 A5 F5 | G5:0.5 A5 Bb5:1 D6 Bb5 | C6:3 r:1 |"
      "C5:0.5 F5 A5 G5 F5:1 C5 | D5:0.5 F5 A5 G5 F5:1 D5 | D5:0.5 F5 Bb5:1 A5:0.5 G5 F5:1 | E5:1 G5 C6:1.5 "
      "Bb5:0.5 |"
      "Bb5:1 A5:0.5 G5 D6:1 Bb5 | A5:1 G5:0.5 F5 E5:1 G5 | F5:1 A5 C6 A5 | F5:2 r:1 C5:1";
  Score sc(104, 64, true);
  // In beats: 0.08 * 60 / 104 is about 46 ms. The melody calls apply it themselves; the strums and
  // the last bass pluck below add it by hand to stay in step.
  const double swing = 0.08;
  sc.melody(instruments::marimba(), lead, 0, 1.0, 0.9, swing);
  Instrument flute = instruments::flute();
  flute.gain = 0.12;
  sc.melody(flute, lead, 0, 1.0, 0.95, swing);
  Rng strum(seedOf("menu2 strum"));
  for (size_t bar = 0; bar < chords.size(); ++bar) {
    std::vector<int> tones = chordNotes(chords[bar], 4);
    double b0 = bar * 4.0;
    // Down-up strums, the strings a few milliseconds apart.
    for (double off : {0.0, 1.0, 1.5 + swing, 2.5 + swing, 3.0}) {
      // Accents the strums on the first and fourth beats.
      double gain = off == 0.0 || off == 3.0 ? 0.26 : 0.18;
      // String k starts 12 ms after the one before, so a three-note chord spreads over 24 ms.
      for (size_t k = 0; k < tones.size(); ++k)
        pluck(sc.sound(), sc.at(b0 + off) + 0.012 * k, midiFreq(tones[k]), 0.7, gain, strum, 0.45);
    }
    int root = tones[0] - 24;
    pluck(sc.sound(), sc.at(b0), midiFreq(root), 1.0, 0.6, strum, 0.25);
    pluck(sc.sound(), sc.at(b0 + 2), midiFreq(root + 7), 1.0, 0.5, strum, 0.25);
    // The root an octave up on the swung last eighth leads into the next bar.
    pluck(sc.sound(), sc.at(b0 + 3.5 + swing), midiFreq(root + 12), 0.5, 0.35, strum, 0.25);
  }
  drums(sc, 16, 0.4, seedOf("menu2 drums"), true);
  reverb(sc.sound(), 0.55, 0.35, 0.22);
  highpass(sc.sound(), 25);
  normalise(sc.sound(), 1);
  saturate(sc.sound(), 1.6);
  normalise(sc.sound(), 0.85);
  return sc.sound();
}

std::vector<BakeJob> shellSounds() {
  // The lambdas put off the synthesis until a job is run; building the list renders nothing.
  return {
      {"bump4.wav", [](Output& o) { bakeSound(o, "bump4.wav", bump()); }},
      {"menu1.mp3", [](Output& o) { bakeSound(o, "menu1.mp3", menuTune1()); }},
      {"menu2.mp3", [](Output& o) { bakeSound(o, "menu2.mp3", menuTune2()); }},
  };
}

// The initialiser registers the area at start-up, passing the function itself rather than its list
// of jobs.
const bool kRegistered = registerArea("shell sounds", &shellSounds);

}  // namespace
}  // namespace tw::artbake
