#include "game/gameplay/BlockParts.h"
#include "game/gameplay/LevelCatalogue.h"

namespace tw::game {

// World 1 level 1: a single green exit in the bottom rim; five green balls start in the top corridor and
// zig-zag down through alternating gaps in four bars.
const LevelBlock kWorld1Level1 = [] {
  LevelBlock b;
  b.world = 1;
  b.level = 1;
  b.timeLimit = 45;
  b.balls = {5, 0, 0};
  b.pushStrength = 4;
  b.picture = "art/lv1";
  b.pictureWidth = 310;
  b.pictureHeight = 310;
  b.walls = {
      {{{-125, -125.5}, {3, -135}, {124, -125}}},
      {{{125, -125}, {134.5, 0}, {124.5, 124}}},
      {{{23.5, 125}, {124.5, 124}, {68, 134.5}}},
      {{{-125, 124.5}, {-15, 125}, {-72.5, 134.5}}},
      {{{-125.5, -125.5}, {-125.5, 124.5}, {-134.5, -12.5}}},
      {{{-125, -79.5}, {-25.5, -79}, {-25.5, -69.5}, {-125, -69.5}}},
      {{{25, -79}, {124, -79.5}, {124.5, -69.5}, {25, -69.5}}},
      {{{-51, -31}, {48.5, -31}, {48.5, -21.5}, {-51.5, -22}}},
      {{{-125, 21}, {74.5, 22}, {74.5, 30.5}, {-125, 30.5}}},
      {{{-75, 73}, {124, 73}, {124, 82}, {-74, 81.5}}},
  };
  b.exits = {{"green", 5, ExitBar::Long, -3, 138, 90, {29, 132}}};
  b.spawns = {ballRow("green", -52, 2, -93, 1, 5)};
  return b;
}();

}  // namespace tw::game
