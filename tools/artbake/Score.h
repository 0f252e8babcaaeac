#pragma once
#include <string>
#include <vector>

#include "tools/artbake/Synth.h"

namespace tw::artbake {

/// Chord tones (MIDI numbers) of a name like "C", "Am", "G7", "Fmaj7", "Dm7", "Bb", "Csus4", rooted in
/// OCTAVE; throws std::invalid_argument for a name it cannot read.
std::vector<int> chordNotes(const std::string& name, int octave);

/// Splits TEXT at spaces and bar lines ("|"), dropping empty pieces.
std::vector<std::string> words(const std::string& text);

/// A piece of music in beats, rendered into one sound. A looping score is exactly its length long and what
/// rings past its end wraps to its start, so the piece loops without a seam.
class Score {
 public:
  /// BEATS long at BPM; a one-shot gets TAIL seconds after its last beat for releases and echoes.
  Score(double bpm, double beats, bool loop, double tail = 2);

  /// Seconds at BEAT (0 is the start).
  double at(double beat) const { return beat * 60.0 / bpm_; }
  /// Seconds per beat.
  double beatSeconds() const { return 60.0 / bpm_; }
  /// The sound rendered so far.
  Sound& sound() { return sound_; }

  /// Plays NOTES from START beat: tokens are note names ("E5") or "r" for a rest, each optionally with
  /// ":beats" (default: the length of the token before, at first 1); "|" is ignored. Notes sound for LEGATO
  /// of their length; SWING delays notes on the off-beat eighth by that many beats. Returns the beat after
  /// the last.
  double melody(const Instrument& inst, const std::string& notes, double start, double velocity,
                double legato = 0.9, double swing = 0);
  /// Like melody, but each note is a plucked string lasting DECAY seconds.
  double pluckMelody(const std::string& notes, double start, double velocity, double decay, uint64_t seed,
                     double brightness = 0.5);
  /// One note of MIDI number NOTE at BEAT for BEATS.
  void note(const Instrument& inst, double beat, double beats, double note, double velocity);

 private:
  double bpm_;
  Sound sound_;
  uint64_t noteCount_ = 0;
};

}  // namespace tw::artbake
