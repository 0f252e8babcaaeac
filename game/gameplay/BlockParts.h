#pragma once
#include <array>
#include <string>

#include "game/gameplay/LevelBlock.h"

namespace tw::game {

// Small builders that keep level data short.

/// An upright rectangle of wall from its left, top, right and bottom edges, listed clockwise on screen.
inline WallShape box(double left, double top, double right, double bottom) {
  return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
}

/// A row of balls of COLOUR: x = x0 + dx*i, y = y0, i = first..last.
inline SpawnSpec ballRow(const std::string& colour, double x0, double dx, double y0, int first, int last) {
  SpawnSpec s;
  s.colour = colour;
  s.x0 = x0;
  s.xi = dx;
  s.y0 = y0;
  s.i0 = first;
  s.i1 = last;
  return s;
}

/// An exit of COLOUR with the short bar, taking QUOTA balls, its label at LABEL.
inline ExitSpec shortExit(const char* colour, int quota, double x, double y, double rotation,
                          BoardPoint label) {
  return {colour, quota, ExitBar::Short, x, y, rotation, label};
}

/// A world 3 block's first values: its board "art/w3 lvPICTURE" (440 x 350; the pictures follow the world's
/// own order, not the level's), time limit in seconds and balls per colour.
inline LevelBlock world3Block(int level, int picture, int timeLimit, std::array<int, 3> balls) {
  LevelBlock b;
  b.world = 3;
  b.level = level;
  b.timeLimit = timeLimit;
  b.balls = balls;
  b.picture = "art/w3 lv" + std::to_string(picture);
  b.pictureWidth = 440;
  b.pictureHeight = 350;
  return b;
}

}  // namespace tw::game
