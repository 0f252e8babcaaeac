#pragma once
#include <cstdint>

namespace tw::artbake {

/// A small deterministic random source (splitmix64); every bake job seeds its own, so files never
/// depend on the order jobs run in.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}
  /// The next raw 64-bit value.
  uint64_t next();
  /// A number in [0, 1).
  double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
  /// A number in [lo, hi).
  double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
  /// A whole number in [lo, hi].
  int pick(int lo, int hi) { return lo + static_cast<int>(unit() * (hi - lo + 1)); }
  /// True with probability P.
  bool chance(double p) { return unit() < p; }

 private:
  uint64_t state_;
};

/// A stable seed from a name, so each picture or sound has its own random stream.
uint64_t seedOf(const char* name);

/// Smooth value noise in [0, 1] at (X, Y); with PERIOD > 0 it repeats every PERIOD lattice cells across, and
/// every PERIODY cells down (PERIODY < 0: the same as PERIOD).
double valueNoise(double x, double y, uint32_t seed, int period = 0, int periodY = -1);

/// Fractal sum of OCTAVES value noises, each twice the frequency and half the weight; result in [0, 1].
double fbm(double x, double y, uint32_t seed, int octaves, int period = 0, int periodY = -1);

/// Distance-to-nearest-feature cellular noise in [0, ~1]: 0 at a cell's feature point.
double cellNoise(double x, double y, uint32_t seed, int period = 0);

}  // namespace tw::artbake
