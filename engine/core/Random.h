#pragma once
#include <cstdint>
#include <random>

namespace tw {

/// The run's one random source; the same seed gives the same run.
class Random {
 public:
  explicit Random(uint64_t seed = 1) : gen_(seed) {}
  void seed(uint64_t s) { gen_.seed(s); }
  /// A whole number in [lo, hi].
  int range(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen_); }
  /// A number in [0, 1).
  double unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }

 private:
  std::mt19937_64 gen_;
};

}  // namespace tw
