/*
 * Turns integer lattice coordinates and a seed into repeatable pseudo-random values and blends
 * them into smooth, fractal or cellular noise. One hash feeds both the lattice values that
 * valueNoise interpolates and fbm sums, and the feature points that cellNoise measures to. Tiling
 * comes from wrapping cell indices before they are hashed, so opposite edges read the same values.
 * Only Rng carries state from call to call.
 */
#include "tools/artbake/Noise.h"

#include <algorithm>
#include <cmath>

namespace tw::artbake {
namespace {

uint32_t hash3(int x, int y, uint32_t seed) {
  uint32_t h = seed * 0x27d4eb2du;
  h ^= static_cast<uint32_t>(x) * 0x85ebca6bu;
  h = (h << 13) | (h >> 19);
  h ^= static_cast<uint32_t>(y) * 0xc2b2ae35u;
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  return h;
}

double lattice(int x, int y, uint32_t seed) { return (hash3(x, y, seed) & 0xFFFFFF) / 16777215.0; }

int wrap(int v, int period) {
  if (period <= 0) return v;
  // The % operator keeps the sign of v, so negative cells need the shift: wrap(-1, 4) gets -1 and
  // returns 3.
  int m = v % period;
  return m < 0 ? m + period : m;
}

double fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

uint64_t Rng::next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

uint64_t seedOf(const char* name) {
  uint64_t h = 1469598103934665603ull;
  for (const char* p = name; *p; ++p) h = (h ^ static_cast<unsigned char>(*p)) * 1099511628211ull;
  return h;
}

double valueNoise(double x, double y, uint32_t seed, int period, int periodY) {
  if (periodY < 0) periodY = period;
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  double fx = fade(x - x0), fy = fade(y - y0);
  int xa = wrap(x0, period), xb = wrap(x0 + 1, period);
  int ya = wrap(y0, periodY), yb = wrap(y0 + 1, periodY);
  double a = lattice(xa, ya, seed), b = lattice(xb, ya, seed);
  double c = lattice(xa, yb, seed), d = lattice(xb, yb, seed);
  return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

double fbm(double x, double y, uint32_t seed, int octaves, int period, int periodY) {
  if (periodY < 0) periodY = period;
  double sum = 0, weight = 0.5, total = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += weight * valueNoise(x, y, seed + o * 131u, period, periodY);
    total += weight;
    x *= 2;
    y *= 2;
    // The period grows with the coordinates, so each octave repeats over the same distance: 4
    // cells become 8 when x is doubled.
    if (period > 0) period *= 2;
    if (periodY > 0) periodY *= 2;
    weight *= 0.5;
  }
  // Dividing by the weights used keeps the result in range: two octaves weigh 0.5 + 0.25 = 0.75.
  // At least one octave is needed, or this is 0 / 0.
  return sum / total;
}

double cellNoise(double x, double y, uint32_t seed, int period) {
  int cx = static_cast<int>(std::floor(x)), cy = static_cast<int>(std::floor(y));
  double best = 9;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      int gx = cx + dx, gy = cy + dy;
      // Only the hash sees wrapped indices. The point itself stays at the unwrapped gx, gy, so
      // distances across a seam remain short.
      uint32_t h = hash3(wrap(gx, period), wrap(gy, period), seed);
      double px = gx + (h & 0xFFFF) / 65535.0, py = gy + (h >> 16) / 65535.0;
      best = std::min(best, std::hypot(px - x, py - y));
    }
  return std::min(best, 1.0);
}

}  // namespace tw::artbake
