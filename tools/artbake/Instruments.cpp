/*
 * Builds ready-made voices as plain values: each function takes a default Instrument, sets the
 * fields that shape its sound and returns it, so a caller can adjust its copy without affecting
 * others. Some voices choose a wave and a cutoff, the rest set the FM fields instead. Fields left
 * alone keep Instrument's defaults, so changing a default alters those voices too.
 */
#include "tools/artbake/Instruments.h"

namespace tw::artbake::instruments {

Instrument chipLead() {
  Instrument i;
  i.wave = Wave::pulse;
  i.env = {0.008, 0.25, 0.55, 0.08};
  i.gain = 0.32;
  i.vibratoDepth = 0.18;
  i.vibratoRate = 5.8;
  i.cutoff = 3200;
  return i;
}

Instrument bell() {
  Instrument i;
  // A ratio that is not whole puts overtones between the note's harmonics, which gives the
  // metallic ring; the whole ratios used below stay in tune with the note.
  i.fmRatio = 3.5;
  i.fmIndex = 2.2;
  i.fmDecay = 0.35;
  i.env = {0.002, 0.9, 0.0, 0.4};
  i.gain = 0.5;
  return i;
}

Instrument marimba() {
  Instrument i;
  i.fmRatio = 4.0;
  i.fmIndex = 1.6;
  i.fmDecay = 0.04;
  i.env = {0.002, 0.35, 0.0, 0.12};
  i.gain = 0.6;
  return i;
}

Instrument ePiano() {
  Instrument i;
  i.fmRatio = 1.0;
  i.fmIndex = 1.4;
  i.fmDecay = 0.5;
  i.env = {0.004, 0.8, 0.25, 0.25};
  i.gain = 0.22;
  return i;
}

Instrument bass() {
  Instrument i;
  i.wave = Wave::triangle;
  i.env = {0.004, 0.3, 0.5, 0.08};
  i.gain = 0.55;
  i.cutoff = 900;
  return i;
}

Instrument pad() {
  Instrument i;
  i.wave = Wave::saw;
  i.detuneCents = 9;
  i.env = {1.2, 1.5, 0.8, 1.8};
  i.gain = 0.11;
  i.cutoff = 900;
  return i;
}

Instrument flute() {
  Instrument i;
  i.wave = Wave::triangle;
  i.env = {0.04, 0.3, 0.75, 0.15};
  i.gain = 0.4;
  i.vibratoDepth = 0.15;
  i.vibratoRate = 5;
  i.cutoff = 2500;
  return i;
}

Instrument brass() {
  Instrument i;
  i.wave = Wave::saw;
  i.detuneCents = 6;
  i.env = {0.03, 0.2, 0.7, 0.15};
  i.gain = 0.3;
  i.cutoff = 2400;
  i.vibratoDepth = 0.12;
  i.pitchBend = -1.0;
  i.pitchBendTime = 0.04;
  return i;
}

Instrument musicBox() {
  Instrument i;
  i.fmRatio = 5.0;
  i.fmIndex = 1.2;
  i.fmDecay = 0.15;
  i.env = {0.001, 1.2, 0.0, 0.5};
  i.gain = 0.35;
  return i;
}

}  // namespace tw::artbake::instruments
