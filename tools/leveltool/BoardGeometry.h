#pragma once
// Plane geometry of a level block's board: wall polygons, exit bars, platform sweeps, ball starts and the
// gaps of the rim. Board units throughout, y down; shapes listed clockwise on screen have positive area.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "game/gameplay/LevelBlock.h"

namespace tw::tools {

/// A polygon's points in board units.
using Polygon = std::vector<game::BoardPoint>;

inline constexpr double kBallRadius = 7;     ///< board units
inline constexpr double kSpikesRadius = 12;  ///< board units

/// Signed area in square units; positive when the points run clockwise on screen (y down).
double signedArea(const Polygon& p);

/// What is wrong with P as a wall shape's outline, as short phrases ("not clockwise on screen", "two points
/// coincide", "not convex at point 3"); empty when it is convex, its points distinct and clockwise. The
/// count of points is not judged here. A straight corner counts as a kink.
std::vector<std::string> outlineFaults(const Polygon& p);

/// True when P has 3 points or more, distinct, convex and listed clockwise on screen.
bool convexClockwise(const Polygon& p);

/// Distance from P to the convex polygon POLY (either winding), board units; 0 inside it or on its edge.
double distanceToPolygon(game::BoardPoint p, const Polygon& poly);

/// How far two convex polygons overlap along their shallowest separating direction, board units; 0 when
/// apart or only touching.
double overlapDepth(const Polygon& a, const Polygon& b);

/// The rectangle of W x H centred at (CX, CY) turned by ROTATION degrees (clockwise on screen).
Polygon rectangle(double cx, double cy, double w, double h, double rotation);

/// Exit E's solid bar as placed: the short one is 87 x 12, the long one 10 x 100, before turning.
Polygon barOf(const game::ExitSpec& e);

/// Where a mover turns on its own axis, board units: at the first 50 ms tick at or past its end.
double moverReach(const game::MoverSpec& m);

/// The area a platform (50 x 10 before turning) covers over its whole travel.
Polygon platformSweep(const game::MoverSpec& m);

/// Where each ball of S starts, in the order they are made (outer index i, inner index j).
std::vector<game::BoardPoint> ballStarts(const game::SpawnSpec& s);

/// How deep a circle at C of radius R reaches into B's deepest wall, board units (0 when clear of all).
double wallOverlap(const game::LevelBlock& b, game::BoardPoint c, double r);

/// Where a circle of radius R starting at C ends once pushed out of B's walls the shortest way, one wall
/// at a time, deepest first, as the physics resolves a starting overlap (at most 8 pushes).
game::BoardPoint pushedOut(const game::LevelBlock& b, game::BoardPoint c, double r);

/// How many shapes with how many points, and the extent of all their points.
struct WallSummary {
  int shapes = 0;
  std::array<int, 3> withPoints{0, 0, 0};  ///< shapes with 3, 4 and 5 points
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
};

/// B's walls counted and measured.
WallSummary summariseWalls(const game::LevelBlock& b);

/// The lines the rim's inner edges run along: x = +-halfWidth, y = +-halfHeight (board units).
struct Rim {
  double halfWidth = 125;
  double halfHeight = 125;
};

/// Which rim exit E lies beyond: a side rim when its bar sits further past the side lines than past the
/// top and bottom ones.
bool inSideRim(const game::ExitSpec& e, const Rim& rim);

/// The stretch of the rim line facing exit E's bar that no wall of B touches, within the field: the gap
/// the exit lies beyond, as {from, to} along the rim (x for the top and bottom rims, y for the side ones).
/// {t, t} when a wall closes the rim right in front of the bar's centre.
std::pair<double, double> rimGap(const game::LevelBlock& b, const game::ExitSpec& e, const Rim& rim);

}  // namespace tw::tools
