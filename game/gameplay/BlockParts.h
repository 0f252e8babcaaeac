#pragma once
// The builders every level block is written with. Exits, spikes, movers and spawns are plain records,
// written with designated initializers; these make the rest.
#include <array>
#include <cassert>
#include <string>

#include "game/gameplay/LevelBlock.h"
#include "game/gameplay/LevelWorld.h"

namespace tw::game {

/// A block's first values: WORLD and LEVEL with the board picture its world shows for that level, at the
/// world's picture size; the time limit in seconds, the balls of each colour at start and the push.
inline LevelBlock levelBlock(int world, int level, int timeLimit, std::array<int, 3> balls, double push = 4) {
  const LevelWorld* w = levelWorld(world);
  assert(w && level >= 1 && level <= kLevelsPerWorld);
  LevelBlock b;
  b.world = world;
  b.level = level;
  b.timeLimit = timeLimit;
  b.balls = balls;
  b.pushStrength = push;
  b.picture = w->pictureStem + std::to_string(w->pictureNumbers[static_cast<size_t>(level - 1)]);
  b.pictureWidth = w->pictureWidth;
  b.pictureHeight = w->pictureHeight;
  return b;
}

/// An upright rectangle of wall from its left, top, right and bottom edges, listed clockwise on screen.
inline WallShape box(double left, double top, double right, double bottom) {
  return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
}

/// A triangle of wall, its points put clockwise on screen whatever order they come in.
inline WallShape wedge(BoardPoint a, BoardPoint b, BoardPoint c) {
  const double turn = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  return turn > 0 ? WallShape{{a, b, c}} : WallShape{{a, c, b}};
}

}  // namespace tw::game
