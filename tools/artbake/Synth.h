#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/artbake/Noise.h"

namespace tw::artbake {

/// Samples per second of every baked sound (mono).
inline constexpr int kSampleRate = 44100;

/// A mono sound, samples nominally in -1..1. A looping sound wraps: what is written past its end lands at its
/// start, and effects run on it as on an endless repetition, so it loops without a seam.
struct Sound {
  std::vector<float> samples;
  bool loop = false;

  /// A silent sound of SECONDS (LOOP: wraps).
  static Sound ofSeconds(double seconds, bool loop = false);
  /// Length in seconds.
  double seconds() const { return static_cast<double>(samples.size()) / kSampleRate; }
  /// Adds V at sample INDEX: wrapped when looping, dropped when outside otherwise.
  void add(long index, double v);
};

/// Oscillator shapes; the sharp ones are band-limited.
enum class Wave { sine, triangle, square, saw, pulse, noise };

/// Attack, decay (to SUSTAIN) and release in seconds; a note's level at a time after it starts.
struct Envelope {
  double attack = 0.005, decay = 0.15, sustain = 0.6, release = 0.12;
  /// Level 0-1 at T seconds after note-on for a note held HELD seconds.
  double at(double t, double held) const;
};

/// A voice for notes: oscillator, envelope and colour.
struct Instrument {
  Wave wave = Wave::sine;
  Envelope env;
  double gain = 1;
  double detuneCents = 0;       ///< a second oscillator this many cents up, 0 for none
  double vibratoDepth = 0;      ///< semitones
  double vibratoRate = 5.5;     ///< Hz
  double vibratoDelay = 0.15;   ///< seconds before the vibrato sets in
  double fmRatio = 0;           ///< sine FM: modulator frequency / carrier frequency (0: no FM)
  double fmIndex = 0;           ///< FM depth at note-on
  double fmDecay = 0.2;         ///< seconds for the FM depth to fall to a third
  double cutoff = 0;            ///< one-pole low-pass in Hz (0: none)
  double pitchBend = 0;         ///< semitones the note starts above (or below, negative) its pitch
  double pitchBendTime = 0.03;  ///< seconds the bend takes
};

/// The frequency in Hz of MIDI note NOTE (69 = A4 = 440 Hz).
double midiFreq(double note);
/// The MIDI number of a name like "C4", "F#5", "Bb3"; throws std::invalid_argument for anything else.
int noteNumber(const std::string& name);

/// Renders one note of FREQ Hz at START seconds, held HELD seconds (plus the release), at VELOCITY 0-1.
void playNote(Sound& out, double start, double held, double freq, double velocity, const Instrument& inst,
              uint64_t seed = 1);

/// A plucked string (Karplus-Strong) of FREQ Hz at START lasting about DECAY seconds.
void pluck(Sound& out, double start, double freq, double decay, double gain, Rng& rng,
           double brightness = 0.5);

/// Drum hits at START seconds.
void kick(Sound& out, double start, double gain);
void snare(Sound& out, double start, double gain, Rng& rng);
void hat(Sound& out, double start, double gain, Rng& rng, bool open = false);
void shaker(Sound& out, double start, double gain, Rng& rng);

/// Runs STEP over every sample in place; on a looping sound it runs the whole sound once first to settle
/// STEP's state, so the result is the steady state of an endless loop.
void process(Sound& s, const std::function<double(double)>& step);

void lowpass(Sound& s, double cutoffHz);   ///< one-pole low-pass
void highpass(Sound& s, double cutoffHz);  ///< one-pole high-pass
/// Two-pole band-pass around CENTRE Hz with quality Q.
void bandpass(Sound& s, double centreHz, double q);
/// A feedback echo of DELAY seconds, each repeat FEEDBACK times the last, mixed in at MIX.
void echo(Sound& s, double delay, double feedback, double mix);
/// A Schroeder-style room (eight damped combs and four all-passes): SIZE 0-1, DAMPING 0-1, MIX 0-1.
void reverb(Sound& s, double size, double damping, double mix);
/// Scales the sound so its loudest sample is PEAK.
void normalise(Sound& s, double peak);
/// Fades in over IN seconds and out over OUT seconds (for one-shots).
void fadeEdges(Sound& s, double in, double out);
/// Adds SRC into OUT at START seconds times GAIN (wrapping when OUT loops).
void mixInto(Sound& out, const Sound& src, double start, double gain);
/// Soft saturation (tanh) with DRIVE, keeping peaks below 1.
void saturate(Sound& s, double drive);

}  // namespace tw::artbake
