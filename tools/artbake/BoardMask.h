#pragma once
#include <cstdint>
#include <vector>

#include "tools/artbake/Paint.h"

namespace tw::artbake {

/// A board's solid shapes and ball starts, in picture units (origin at the picture's top left, y down).
struct BoardGeometry {
  double width = 0, height = 0;
  std::vector<std::vector<Point>> walls;  ///< drawn as walls
  std::vector<std::vector<Point>> bars;   ///< exit bars: solid for the balls, not drawn as walls
  std::vector<Point> ballStarts;
};

/// Per-pixel facts about a board at a given scale (row-major, pixel centres).
struct BoardFields {
  int width = 0, height = 0;        ///< pixels
  int scale = 1;                    ///< pixels per unit
  std::vector<float> wallDistance;  ///< units from the pixel to the nearest wall or bar (0 inside one)
  std::vector<uint8_t> floor;       ///< 1 where the floor shows: what a ball can touch, up to the walls
  bool leaked = false;  ///< no start, or the balls could leave the picture: the floor is the walls' outline
};

/// Works out where the balls can go: the places a ball of BALLRADIUS can reach from its starts without
/// crossing a wall or an exit bar, widened to the ball's size and into the corners up to the walls.
/// Without a usable start, or when the walls let the balls out of the picture, the floor is every place
/// inside the outline of the walls and outside the shapes.
BoardFields computeBoardFields(const BoardGeometry& board, int scale, double ballRadius);

/// The convex hull of PTS, counter-clockwise in y-up terms (clockwise on screen).
std::vector<Point> convexHull(std::vector<Point> pts);

/// True when P lies inside POLYGON (any winding).
bool insidePolygon(const std::vector<Point>& polygon, Point p);

}  // namespace tw::artbake
