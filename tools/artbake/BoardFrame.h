#pragma once
#include <cairo.h>

#include <vector>

#include "game/gameplay/LevelBlock.h"
#include "tools/artbake/BallArt.h"
#include "tools/artbake/Paint.h"
#include "tools/artbake/Picture.h"
#include "tools/artbake/Season.h"

namespace tw::artbake {

/// The board's rim as the player sees it: an even frame along the field's edges, broken by square-cut gaps
/// where no rim wall touches the edge. The physics keeps its own wedges; this only decides what is drawn.
class BoardFrame {
 public:
  /// The frame of BLOCK, in picture units (origin at the picture's top left).
  explicit BoardFrame(const game::LevelBlock& block);

  /// True when WALL (picture units) lies beyond the field's edge: a rim wedge, drawn as the frame instead.
  bool isRim(const std::vector<Point>& wall) const;

  /// Adds the frame's pieces to the current path.
  void path(cairo_t* cr) const;

  /// Paints the frame in the season's wall material, lit from the top left like the other walls.
  void draw(Picture& pic, const Season& season, cairo_surface_t* tile) const;

  /// Paints each exit as a goal in its own colour: a netted mouth filling its gap out to the bar.
  void drawGoals(cairo_t* cr, const game::LevelBlock& block) const;

  /// Dark plates under the exits' counts, rimmed in the exit's colour, so white digits read anywhere.
  void drawLabelPlates(cairo_t* cr, const game::LevelBlock& block, const Season& season) const;

  /// Frame thickness beyond the field's edge, in units.
  static constexpr double kDepth = 10;

 private:
  struct Rect {
    double x0, y0, x1, y1;
  };
  /// Edges 0 top, 1 right, 2 bottom, 3 left; T runs along x for top and bottom, along y for the sides.
  bool covered(int edge, double t) const;
  Point onEdge(int edge, double t) const;
  double half(int edge) const { return edge % 2 ? halfHeight_ : halfWidth_; }
  /// The open stretch of EDGE around T, as {from, to} along it; {t, t} when T is covered.
  std::pair<double, double> gapAround(int edge, double t) const;

  double ox_ = 0, oy_ = 0, halfWidth_ = 0, halfHeight_ = 0;
  std::vector<std::vector<Point>> rimWalls_;
  std::vector<Rect> pieces_;
  std::vector<bool> horizontal_;  ///< per piece: grain along x
};

}  // namespace tw::artbake
