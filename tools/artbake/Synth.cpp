/*
 * Builds sounds by summing: notes, plucks and drum hits are computed sample by sample and added
 * into a Sound, so voices may overlap and a looping sound wraps them all in one place, Sound::add.
 * The filters, echo and reverb then rewrite the finished samples through process, each keeping its
 * state in a lambda that captures by reference. Nothing limits the level while voices pile up, so
 * a mix can exceed 1 until normalise scales it. Noise comes from the caller's Rng, so the order of
 * calls sharing one changes the result.
 */
#include "tools/artbake/Synth.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tw::artbake {
namespace {

constexpr double kTwoPi = 2 * M_PI;

// Rounds off a waveform's jump over one sample on either side of the phase wrap, which tames
// aliasing. T is the phase in 0..1 and DT its step per sample. The correction is -1 at phase 0 and
// nears 1 just before the wrap, so a saw's two ends, -1 and 1, both meet at 0.
double polyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

double oscillator(Wave wave, double phase, double dt, Rng& rng) {
  switch (wave) {
    case Wave::sine:
      return std::sin(kTwoPi * phase);
    case Wave::triangle:
      return 1 - 4 * std::fabs(phase - 0.5);
    case Wave::saw:
      return 2 * phase - 1 - polyBlep(phase, dt);
    case Wave::square:
      // The falling edge sits half a cycle on, so its correction uses the phase shifted by 0.5,
      // wrapped back into 0..1.
      return (phase < 0.5 ? 1 : -1) + polyBlep(phase, dt) - polyBlep(std::fmod(phase + 0.5, 1.0), dt);
    case Wave::pulse:
      // High for a quarter of the cycle, the wave averages 0.25 - 0.75 = -0.5; adding 0.5 removes
      // that offset.
      return (phase < 0.25 ? 1 : -1) + polyBlep(phase, dt) - polyBlep(std::fmod(phase + 0.75, 1.0), dt) + 0.5;
    case Wave::noise:
      return rng.range(-1, 1);
  }
  return 0;
}

long toIndex(double seconds) { return std::lround(seconds * kSampleRate); }

}  // namespace

Sound Sound::ofSeconds(double seconds, bool loop) {
  Sound s;
  // At least one sample, so the modulo in add has a non-zero divisor even for a zero length.
  s.samples.assign(static_cast<size_t>(std::max(1L, toIndex(seconds))), 0.0f);
  s.loop = loop;
  return s;
}

void Sound::add(long index, double v) {
  long n = static_cast<long>(samples.size());
  if (loop) {
    index %= n;
    // The remainder keeps the sign of a negative index: with 100 samples, -3 stays -3 and becomes
    // 97 here.
    if (index < 0) index += n;
  } else if (index < 0 || index >= n) {
    return;
  }
  samples[static_cast<size_t>(index)] += static_cast<float>(v);
}

double Envelope::at(double t, double held) const {
  auto sustained = [this](double u) {
    if (u < attack) return attack > 0 ? u / attack : 1.0;
    // After one decay time exp(-3) leaves 5% of the way to the sustain level. Without a decay, 10
    // makes the rest negligible, so the level drops straight to sustain.
    double d = decay > 0 ? (u - attack) / decay : 10;
    return sustain + (1 - sustain) * std::exp(-3 * d);
  };
  if (t < 0) return 0;
  if (t <= held) return sustained(t);
  double x = release > 0 ? (t - held) / release : 1;
  if (x >= 1) return 0;
  // The release starts from the level reached at HELD, even in mid-attack, so a short note does
  // not jump. The square makes it fall fast at first: halfway through, a quarter is left.
  return sustained(held) * (1 - x) * (1 - x);
}

double midiFreq(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Octaves start at C: "C4" gives (4 + 1) * 12 + 0 = 60 and "Bb3" gives 48 + 11 - 1 = 58. An
// accidental does not change the octave, so "Cb4" is 59.
int noteNumber(const std::string& name) {
  static const int base[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2) throw std::invalid_argument("bad note '" + name + "'");
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if (letter < 'A' || letter > 'G') throw std::invalid_argument("bad note '" + name + "'");
  int n = base[letter - 'A'];
  size_t i = 1;
  if (name[i] == '#')
    ++n, ++i;
  else if (name[i] == 'b')
    --n, ++i;
  if (i >= name.size() || !std::isdigit(static_cast<unsigned char>(name[i])))
    throw std::invalid_argument("bad note '" + name + "'");
  int octave = std::stoi(name.substr(i));
  return (octave + 1) * 12 + n;
}

// Pitch may move during the note, so phases are accumulated step by step rather than computed from
// the time, which keeps the wave continuous. They are wrapped to 0..1, the range the oscillators
// expect. With FM on, the wave shape and the detuned second oscillator are not used.
void playNote(Sound& out, double start, double held, double freq, double velocity, const Instrument& inst,
              uint64_t seed) {
  Rng rng(seed);
  double total = held + inst.env.release;
  long first = toIndex(start), count = toIndex(total);
  double phase = 0, phase2 = 0.25, modPhase = 0, lp = 0;
  // With no cutoff the coefficient is 1, so the filter passes its input unchanged.
  double lpA = inst.cutoff > 0 ? 1 - std::exp(-kTwoPi * inst.cutoff / kSampleRate) : 1;
  double detune = std::pow(2.0, inst.detuneCents / 1200.0);
  for (long i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    // The bend fades exponentially: after pitchBendTime 37% remains, so 12 semitones have shrunk
    // to about 4.4. The floor of 1e-4 avoids dividing by zero.
    double semis = inst.pitchBend * std::exp(-t / std::max(1e-4, inst.pitchBendTime));
    if (inst.vibratoDepth > 0 && t > inst.vibratoDelay)
      semis += inst.vibratoDepth * std::min(1.0, (t - inst.vibratoDelay) / 0.2) *
               std::sin(kTwoPi * inst.vibratoRate * t);
    double f = freq * std::pow(2.0, semis / 12.0);
    double dt = f / kSampleRate;
    double v;
    if (inst.fmRatio > 0) {
      double index = inst.fmIndex * std::exp(-t / std::max(1e-4, inst.fmDecay));
      v = std::sin(kTwoPi * phase + index * std::sin(kTwoPi * modPhase));
      // The modulator's step derives from dt, so it follows bend and vibrato and keeps its ratio
      // to the carrier.
      modPhase += dt * inst.fmRatio;
      modPhase -= std::floor(modPhase);
    } else {
      v = oscillator(inst.wave, phase, dt, rng);
      if (inst.detuneCents != 0) {
        v = 0.6 * (v + oscillator(inst.wave, phase2, dt * detune, rng));
        phase2 += dt * detune;
        phase2 -= std::floor(phase2);
      }
    }
    phase += dt;
    phase -= std::floor(phase);
    lp += lpA * (v - lp);
    out.add(first + i, lp * inst.env.at(t, held) * velocity * inst.gain);
  }
}

void pluck(Sound& out, double start, double freq, double decay, double gain, Rng& rng, double brightness) {
  double period = static_cast<double>(kSampleRate) / freq - 0.5;
  int n = std::max(2, static_cast<int>(std::floor(period)));
  double frac = period - n;
  double c = (1 - frac) / (1 + frac);
  std::vector<double> line(static_cast<size_t>(n));
  double smooth = 0;
  // Fills the string with low-passed noise: brightness 1 leaves it white, 0 dulls it most. This
  // draws one random number per sample of the line, so the pitch decides how far RNG advances.
  for (double& v : line) {
    smooth += (0.2 + 0.8 * brightness) * (rng.range(-1, 1) - smooth);
    v = smooth;
  }
  // The loss per trip round the string multiplies to 0.001 (-60 dB) after decay * freq trips. At
  // 440 Hz and 0.6 s that is 264 trips at about 0.974 each; the averaging makes high partials die
  // sooner still.
  double loss = std::pow(0.001, 1.0 / (decay * freq));
  long first = toIndex(start), count = toIndex(decay);
  double apX = 0, apY = 0;
  for (long i = 0; i < count; ++i) {
    size_t k = static_cast<size_t>(i % n), k1 = static_cast<size_t>((i + 1) % n);
    double y = line[k];
    double avg = 0.5 * (line[k] + line[k1]) * loss;
    double ap = c * avg + apX - c * apY;  // all-pass tunes the fractional part of the period
    apX = avg;
    apY = ap;
    line[k] = ap;
    // The last 20 ms ramp down linearly, so cutting the string off does not click.
    double fade = std::min(1.0, static_cast<double>(count - i) / (0.02 * kSampleRate));
    out.add(first + i, y * gain * fade);
  }
}

void kick(Sound& out, double start, double gain) {
  long first = toIndex(start), count = toIndex(0.35);
  double phase = 0;
  for (long i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    // The pitch drops from 158 Hz towards 48 Hz; the second, very short term below adds the click
    // of the beater.
    double f = 48 + 110 * std::exp(-t / 0.035);
    phase += f / kSampleRate;
    double v = std::sin(kTwoPi * phase) * std::exp(-t / 0.12) + 0.3 * std::exp(-t / 0.004);
    out.add(first + i, v * gain);
  }
}

void snare(Sound& out, double start, double gain, Rng& rng) {
  long first = toIndex(start), count = toIndex(0.25);
  double prev = 0, phase = 0;
  for (long i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double n = rng.range(-1, 1);
    // The difference between neighbouring noise samples favours high frequencies, leaving the low
    // end to the 185 Hz tone.
    double hp = n - prev;
    prev = n;
    phase += 185.0 / kSampleRate;
    double v = 0.55 * hp * std::exp(-t / 0.07) + 0.5 * std::sin(kTwoPi * phase) * std::exp(-t / 0.05);
    out.add(first + i, v * gain);
  }
}

void hat(Sound& out, double start, double gain, Rng& rng, bool open) {
  long first = toIndex(start), count = toIndex(open ? 0.3 : 0.06);
  double prev = 0, prev2 = 0;
  for (long i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double n = rng.range(-1, 1);
    // A second difference thins the lows more than the snare's single one. It can reach 4 in size,
    // hence the 0.3 below.
    double hp = n - 2 * prev + prev2;
    prev2 = prev;
    prev = n;
    out.add(first + i, 0.3 * hp * std::exp(-t / (open ? 0.09 : 0.014)) * gain);
  }
}

void shaker(Sound& out, double start, double gain, Rng& rng) {
  long first = toIndex(start), count = toIndex(0.09);
  double prev = 0;
  for (long i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double n = rng.range(-1, 1);
    double hp = n - prev;
    prev = n;
    double env = std::min(1.0, t / 0.012) * std::exp(-t / 0.025);
    out.add(first + i, 0.35 * hp * env * gain);
  }
}

void process(Sound& s, const std::function<double(double)>& step) {
  // The first pass discards its output and leaves the samples alone; only the state STEP holds
  // carries over. STEP thus runs twice per sample on a loop.
  if (s.loop)
    for (float v : s.samples) step(v);
  for (float& v : s.samples) v = static_cast<float>(step(v));
}

void lowpass(Sound& s, double cutoffHz) {
  double a = 1 - std::exp(-kTwoPi * cutoffHz / kSampleRate), y = 0;
  process(s, [&](double x) { return y += a * (x - y); });
}

void highpass(Sound& s, double cutoffHz) {
  double a = 1 - std::exp(-kTwoPi * cutoffHz / kSampleRate), y = 0;
  // Subtracts a low-passed copy from the input, so what is left is the highs.
  process(s, [&](double x) {
    y += a * (x - y);
    return x - y;
  });
}

void bandpass(Sound& s, double centreHz, double q) {
  double w = kTwoPi * centreHz / kSampleRate, alpha = std::sin(w) / (2 * q);
  double a0 = 1 + alpha, b0 = alpha / a0, b2 = -alpha / a0, a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  process(s, [&](double x) {
    double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  });
}

void echo(Sound& s, double delay, double feedback, double mix) {
  std::vector<double> line(static_cast<size_t>(std::max(1L, toIndex(delay))), 0.0);
  size_t pos = 0;
  process(s, [&](double x) {
    // Reading before writing makes the delay exactly the length of the line. With mix 0.5 and
    // feedback 0.4 the repeats come at 0.5, 0.2 and 0.08; feedback must stay below 1 for them to
    // die away.
    double d = line[pos];
    line[pos] = x + d * feedback;
    pos = (pos + 1) % line.size();
    return x + d * mix;
  });
}

// The combs run side by side and their sum passes through the all-passes in turn. The lengths are
// in samples, so they suit one sample rate. The sound is not lengthened: a one-shot needs silence
// at its end for the tail.
void reverb(Sound& s, double size, double damping, double mix) {
  static const int combLengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  static const int allpassLengths[] = {556, 441, 341, 225};
  struct Comb {
    std::vector<double> buf;
    size_t pos = 0;
    double store = 0;
  };
  std::vector<Comb> combs;
  for (int len : combLengths) combs.push_back({std::vector<double>(static_cast<size_t>(len), 0.0)});
  std::vector<Comb> allpasses;
  for (int len : allpassLengths) allpasses.push_back({std::vector<double>(static_cast<size_t>(len), 0.0)});
  // Clamping SIZE keeps the feedback within 0.7 to 0.98, below 1, so the tail decays.
  double feedback = 0.7 + 0.28 * std::clamp(size, 0.0, 1.0);
  double damp = 0.05 + 0.5 * std::clamp(damping, 0.0, 1.0);
  process(s, [&](double x) {
    double in = x * 0.015, wet = 0;
    for (Comb& c : combs) {
      double y = c.buf[c.pos];
      // A low-pass inside the loop: highs lose more on each trip, as DAMPING asks.
      c.store = y * (1 - damp) + c.store * damp;
      c.buf[c.pos] = in + c.store * feedback;
      c.pos = (c.pos + 1) % c.buf.size();
      wet += y;
    }
    for (Comb& a : allpasses) {
      double b = a.buf[a.pos];
      a.buf[a.pos] = wet + b * 0.5;
      a.pos = (a.pos + 1) % a.buf.size();
      wet = b - wet;
    }
    // Some dry sound remains even at full mix: 0.6 of it at 1, 0.9 at 0.25.
    return x * (1 - 0.4 * mix) + wet * 3 * mix;
  });
}

void normalise(Sound& s, double peak) {
  double most = 0;
  for (float v : s.samples) most = std::max(most, static_cast<double>(std::fabs(v)));
  // A silent sound stays as it is instead of being divided by nearly zero.
  if (most <= 1e-9) return;
  double k = peak / most;
  for (float& v : s.samples) v = static_cast<float>(v * k);
}

void fadeEdges(Sound& s, double in, double out) {
  long n = static_cast<long>(s.samples.size()), a = toIndex(in), b = toIndex(out);
  for (long i = 0; i < n; ++i) {
    double g = 1;
    if (a > 0 && i < a) g *= static_cast<double>(i) / a;
    // The last sample gets 1 / b, not quite zero. Where the two fades overlap, their gains
    // multiply.
    if (b > 0 && i > n - b) g *= static_cast<double>(n - i) / b;
    s.samples[static_cast<size_t>(i)] *= static_cast<float>(g);
  }
}

// OUT keeps its length, so a one-shot loses whatever of SRC runs past its end.
void mixInto(Sound& out, const Sound& src, double start, double gain) {
  long first = toIndex(start);
  for (size_t i = 0; i < src.samples.size(); ++i)
    out.add(first + static_cast<long>(i), src.samples[i] * gain);
}

void saturate(Sound& s, double drive) {
  // Dividing by tanh(drive) maps an input of 1 to 1, while quieter parts rise: at drive 2, 0.5
  // becomes about 0.79. DRIVE must not be 0.
  double norm = std::tanh(drive);
  for (float& v : s.samples) v = static_cast<float>(std::tanh(v * drive) / norm);
}

}  // namespace tw::artbake
