// Effects and jingles of the gameplay scene.
#include <cmath>

#include "tools/artbake/AudioFiles.h"
#include "tools/artbake/Instruments.h"
#include "tools/artbake/Registry.h"
#include "tools/artbake/Score.h"

namespace tw::artbake {
namespace {

// A ball home: two bright bell notes up a fifth, with a sparkle.
Sound correct() {
  Score sc(240, 2, false, 0.6);
  Instrument bell = instruments::bell();
  bell.env.decay = 0.5;
  sc.note(bell, 0, 0.3, noteNumber("E6"), 0.9);
  sc.note(bell, 0.3, 0.5, noteNumber("B6"), 1.0);
  Instrument box = instruments::musicBox();
  sc.note(box, 0.6, 0.3, noteNumber("E7"), 0.5);
  reverb(sc.sound(), 0.3, 0.4, 0.2);
  fadeEdges(sc.sound(), 0, 0.05);
  normalise(sc.sound(), 0.75);
  return sc.sound();
}

// A ball in the wrong exit: a falling, buzzy "bwomp".
Sound wrong() {
  Sound s = Sound::ofSeconds(0.5);
  for (int voice = 0; voice < 2; ++voice) {
    Instrument buzz;
    buzz.wave = Wave::square;
    buzz.env = {0.005, 0.2, 0.6, 0.08};
    buzz.gain = 0.4;
    buzz.cutoff = 1400;
    buzz.pitchBend = 5;
    buzz.pitchBendTime = 0.12;
    double start = voice * 0.17;
    playNote(s, start, 0.16, voice ? 155 : 210, 1, buzz, 3 + voice);
  }
  fadeEdges(s, 0, 0.05);
  normalise(s, 0.7);
  return s;
}

// A ball on spikes: a pop, a crunch of noise closing down, and a low thump.
Sound death() {
  Sound s = Sound::ofSeconds(0.6);
  Rng rng(seedOf("death2"));
  double lp = 0, phase = 0;
  for (size_t i = 0; i < s.samples.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double cutoff = 300 + 5000 * std::exp(-t / 0.06);
    double a = 1 - std::exp(-2 * M_PI * cutoff / kSampleRate);
    lp += a * (rng.range(-1, 1) - lp);
    phase += (45 + 140 * std::exp(-t / 0.04)) / kSampleRate;
    double thump = std::sin(2 * M_PI * phase) * std::exp(-t / 0.12);
    double pop = std::exp(-t / 0.003);
    double v = 1.2 * lp * std::exp(-t / 0.13) + 0.8 * thump + 0.5 * pop;
    s.samples[i] = static_cast<float>(v);
  }
  saturate(s, 1.5);
  fadeEdges(s, 0.001, 0.08);
  normalise(s, 0.8);
  return s;
}

// The win: a brass arpeggio up to a held major chord, with bells and a drum roll.
Sound winJingle() {
  Score sc(132, 5, false, 1.4);
  Instrument brass = instruments::brass();
  sc.melody(brass, "C5:0.333 E5 G5 C6:0.5 G5:0.25 C6:2.5", 0, 1.0, 0.95);
  Instrument low = instruments::brass();
  low.gain = 0.22;
  for (const char* n : {"E4", "G4", "C5"}) sc.note(low, 1.75, 2.5, noteNumber(n), 0.9);
  sc.note(instruments::bass(), 1.75, 2.5, noteNumber("C3"), 1);
  Instrument bell = instruments::bell();
  bell.gain = 0.3;
  sc.melody(bell, "r:1.75 G6:0.25 C7:0.25 E7:0.25 G7:1", 0, 0.8, 0.6);
  Rng rng(seedOf("win1"));
  for (int i = 0; i < 10; ++i) snare(sc.sound(), sc.at(1.0 + i * 0.075), 0.12 + i * 0.02, rng);
  kick(sc.sound(), sc.at(1.75), 0.8);
  hat(sc.sound(), sc.at(1.75), 0.6, rng, true);
  reverb(sc.sound(), 0.5, 0.35, 0.22);
  fadeEdges(sc.sound(), 0, 0.3);
  normalise(sc.sound(), 0.85);
  return sc.sound();
}

// The last three seconds: a tick on each of them and a higher tock as time runs out.
Sound countdownTicks() {
  Sound s = Sound::ofSeconds(3.6);
  Instrument block = instruments::marimba();
  block.fmRatio = 2.7;
  block.fmIndex = 2.5;
  block.env = {0.001, 0.08, 0, 0.04};
  for (int i = 0; i < 3; ++i) playNote(s, i * 1.0, 0.06, 1320, 0.9, block, 7 + i);
  Instrument bell = instruments::bell();
  playNote(s, 3.0, 0.2, 1760, 0.8, bell, 11);
  fadeEdges(s, 0, 0.1);
  normalise(s, 0.7);
  return s;
}

// Time out or too few balls: a sad muted trombone, "wah wah wah waaah".
Sound failJingle() {
  Score sc(100, 6, false, 1.0);
  Instrument horn;
  horn.wave = Wave::saw;
  horn.env = {0.04, 0.2, 0.8, 0.12};
  horn.gain = 0.4;
  horn.cutoff = 1100;
  horn.pitchBend = -0.6;
  horn.pitchBendTime = 0.06;
  sc.melody(horn, "G4:0.9 F#4 F4", 0, 1.0, 0.8);
  horn.vibratoDepth = 0.6;
  horn.vibratoRate = 6;
  horn.vibratoDelay = 0.2;
  sc.note(horn, 2.7, 2.2, noteNumber("E4"), 1.0);
  sc.note(instruments::bass(), 2.7, 2.2, noteNumber("E2"), 0.7);
  // The "wah": a slow band-pass sweep over the whole phrase.
  Sound wah = sc.sound();
  bandpass(wah, 900, 1.2);
  mixInto(sc.sound(), wah, 0, 0.6);
  reverb(sc.sound(), 0.35, 0.5, 0.15);
  fadeEdges(sc.sound(), 0, 0.3);
  normalise(sc.sound(), 0.8);
  return sc.sound();
}

std::vector<BakeJob> effects() {
  return {
      {"correct1.wav", [](Output& o) { bakeSound(o, "correct1.wav", correct()); }},
      {"fail1.wav", [](Output& o) { bakeSound(o, "fail1.wav", wrong()); }},
      {"death2.wav", [](Output& o) { bakeSound(o, "death2.wav", death()); }},
      {"win1.mp3", [](Output& o) { bakeSound(o, "win1.mp3", winJingle()); }},
      {"tonetick.mp3", [](Output& o) { bakeSound(o, "tonetick.mp3", countdownTicks()); }},
      {"failn2.mp3", [](Output& o) { bakeSound(o, "failn2.mp3", failJingle()); }},
  };
}

const bool kRegistered = registerArea("gameplay sounds", &effects);

}  // namespace
}  // namespace tw::artbake
