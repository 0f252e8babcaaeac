/*
 * Turns a world and level into three medal scores and a best score into a medal word. The table
 * lookup and the comparison keep no state between calls; the thresholds that the first returns are
 * the second's input.
 */
#include "game/screens/MedalThresholds.h"

#include <limits>

namespace tw::game {

namespace {
// Bronze, silver and gold of each level, world by world.
constexpr long long kThresholds[3][15][3] = {
    {{700, 750, 800},
     {800, 880, 940},
     {1300, 1450, 1550},
     {900, 1000, 1050},
     {1400, 1550, 1700},
     {1250, 1450, 1700},
     {700, 800, 900},
     {1250, 1350, 1450},
     {1100, 1250, 1350},
     {1250, 1350, 1550},
     {1200, 1300, 1450},
     {1300, 1450, 1600},
     {1250, 1350, 1450},
     {1250, 1350, 1400},
     {1400, 1500, 1650}},
    {{700, 800, 900},
     {1000, 1100, 1200},
     {1250, 1350, 1450},
     {1000, 1200, 1400},
     {1100, 1300, 1450},
     {950, 1100, 1250},
     {900, 1050, 1300},
     {950, 1150, 1350},
     {1550, 1650, 1800},
     {1000, 1150, 1250},
     {1100, 1200, 1350},
     {1000, 1150, 1350},
     {1500, 1600, 1700},
     {1150, 1250, 1450},
     {1000, 1200, 1350}},
    {{900, 1000, 1100},
     {1300, 1400, 1500},
     {1300, 1500, 1650},
     {1200, 1300, 1450},
     {1400, 1550, 1700},
     {1150, 1250, 1400},
     {1100, 1250, 1400},
     {1400, 1500, 1600},
     {1150, 1250, 1350},
     {1350, 1500, 1700},
     {1200, 1400, 1500},
     {1250, 1350, 1450},
     {1350, 1450, 1550},
     {1350, 1450, 1600},
     {2450, 2550, 2650}},
};
}  // namespace

Thresholds medalThresholds(int world, int level) {
  // World and level count from 1 and the table from 0, so the check must come before the
  // subtraction.
  if (world < 1 || world > 3 || level < 1 || level > 15) {
    constexpr long long never = std::numeric_limits<long long>::max();
    return {never, never, never};
  }
  // World 2, level 3 reads kThresholds[1][2], which is 1250, 1350, 1450.
  const long long* t = kThresholds[world - 1][level - 1];
  return {t[0], t[1], t[2]};
}

std::string medalFor(long long best, const Thresholds& t) {
  // The highest threshold is tested first: 1400 against 1250, 1350, 1450 misses gold and returns
  // "silver".
  if (best >= t.gold) return "gold";
  if (best >= t.silver) return "silver";
  // The result screen's table and the level states compare against this exact spelling.
  if (best >= t.bronze) return "bronz";
  return "none";
}

}  // namespace tw::game
