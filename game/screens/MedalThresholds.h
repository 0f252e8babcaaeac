#pragma once
#include <string>

namespace tw::game {

/// The three scores a level's best score is measured against.
struct Thresholds {
  long long bronze = 0, silver = 0, gold = 0;
};

/// The thresholds of world W (1..3), level L (1..15); out of range: unreachable ones (no medal).
Thresholds medalThresholds(int world, int level);

/// The medal a best score earns: "gold", "silver", "bronz" or "none". A score exactly on a threshold
/// earns that threshold's medal.
std::string medalFor(long long best, const Thresholds& t);

}  // namespace tw::game
