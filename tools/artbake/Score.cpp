/*
 * Turns note and chord names into MIDI numbers and renders timed notes into one sound buffer owned
 * by the score. Both melody methods send their text through words and parse, then walk the tokens
 * with a running beat that at turns into seconds for the synth. Rests only move that beat on, and
 * the beat returned can start a following phrase. Notes from melody and note share one counter, so
 * the order of calls decides which number a note passes to playNote.
 */
#include "tools/artbake/Score.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace tw::artbake {

std::vector<std::string> words(const std::string& text) {
  std::string spaced = text;
  for (char& c : spaced)
    if (c == '|') c = ' ';
  std::istringstream in(spaced);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

std::vector<int> chordNotes(const std::string& name, int octave) {
  if (name.empty()) throw std::invalid_argument("empty chord");
  // The root takes one letter plus an optional accidental, so "Bbm7" splits into "Bb" and "m7";
  // whatever is left must match a listed quality exactly.
  size_t i = 1;
  if (i < name.size() && (name[i] == '#' || name[i] == 'b')) ++i;
  int root = noteNumber(name.substr(0, i) + std::to_string(octave));
  std::string q = name.substr(i);
  std::vector<int> steps;
  if (q.empty())
    steps = {0, 4, 7};
  else if (q == "m")
    steps = {0, 3, 7};
  else if (q == "7")
    steps = {0, 4, 7, 10};
  else if (q == "maj7")
    steps = {0, 4, 7, 11};
  else if (q == "m7")
    steps = {0, 3, 7, 10};
  else if (q == "sus4")
    steps = {0, 5, 7};
  else if (q == "add9")
    steps = {0, 4, 7, 14};
  else
    throw std::invalid_argument("bad chord '" + name + "'");
  std::vector<int> notes;
  for (int s : steps) notes.push_back(root + s);
  return notes;
}

Score::Score(double bpm, double beats, bool loop, double tail) : bpm_(bpm) {
  // 64 beats at 126 bpm last 64 * 60 / 126, about 30.5 seconds. A loop ignores the tail, since
  // extra time would open a gap at the seam.
  sound_ = Sound::ofSeconds(beats * 60.0 / bpm + (loop ? 0 : tail), loop);
}

namespace {

struct Token {
  bool rest;
  int note;
  double beats;
};

std::vector<Token> parse(const std::string& notes) {
  std::vector<Token> out;
  // Lives outside the loop so that a length carries over: "E5:0.5 G5 C6:1" gives 0.5, 0.5 and 1
  // beats. A length given to a rest carries on too.
  double len = 1;
  for (const std::string& w : words(notes)) {
    size_t colon = w.find(':');
    std::string name = w.substr(0, colon);
    if (colon != std::string::npos) len = std::stod(w.substr(colon + 1));
    if (name == "r")
      out.push_back({true, 0, len});
    else
      out.push_back({false, noteNumber(name), len});
  }
  return out;
}

double swung(double beat, double swing) {
  double frac = beat - std::floor(beat);
  // The tolerance absorbs rounding in summed lengths. With a swing of 0.08, beat 2.5 becomes 2.58
  // while 2 and 2.25 stay put.
  return std::fabs(frac - 0.5) < 1e-6 ? beat + swing : beat;
}

}  // namespace

double Score::melody(const Instrument& inst, const std::string& notes, double start, double velocity,
                     double legato, double swing) {
  double beat = start;
  for (const Token& t : parse(notes)) {
    if (!t.rest) {
      double b = swung(beat, swing);
      playNote(sound_, at(b), at(t.beats * legato), midiFreq(t.note), velocity, inst, ++noteCount_);
    }
    // Adds the written length, not the swung or shortened one, so delays don't pile up along the
    // line.
    beat += t.beats;
  }
  return beat;
}

double Score::pluckMelody(const std::string& notes, double start, double velocity, double decay,
                          uint64_t seed, double brightness) {
  Rng rng(seed);
  double beat = start;
  for (const Token& t : parse(notes)) {
    if (!t.rest) pluck(sound_, at(beat), midiFreq(t.note), decay, velocity, rng, brightness);
    beat += t.beats;
  }
  return beat;
}

void Score::note(const Instrument& inst, double beat, double beats, double note, double velocity) {
  playNote(sound_, at(beat), at(beats), midiFreq(note), velocity, inst, ++noteCount_);
}

}  // namespace tw::artbake
