#pragma once
#include <string>

#include "game/shell/Settings.h"

namespace tw::game {

/// Reading the progress that the result screen stores, safe against a damaged settings file.
namespace progress {

/// The largest best score taken as real; no level can score near it.
constexpr long long kMaxBestScore = 999'999'999;

/// The best score of world W level L. A value that is no whole number, negative or above
/// kMaxBestScore counts as 0 (logged once per key and value): the level shows and counts as unplayed,
/// and its next win replaces the value.
long long bestScore(const Variables& v, int world, int level);

/// The state of world W level L: "locked", "none", "bronz", "silver" or "gold"; any other value counts
/// as "locked" for levels 2..15 and "none" for level 1 (logged once).
std::string levelState(const Variables& v, int world, int level);

}  // namespace progress
}  // namespace tw::game
