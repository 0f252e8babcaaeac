#pragma once
#include <vector>

#include "game/gameplay/LevelBlock.h"

namespace tw::tools {

/// How far a ball's centre is from one exit, walking round the walls: a grid over the board where a cell
/// is open when a ball centred there touches no wall, spikes or exit of another colour, and lies inside
/// the rim or close to that exit's bar; each open cell holds the length of the shortest open path to a
/// point beside that exit.
class FlowField {
 public:
  static constexpr double kCell = 2;        ///< board units a cell
  static constexpr double kBeyondRim = 20;  ///< board units from its bar the field reaches past the rim

  /// The field of exit EXIT (0-based) of BLOCK.
  FlowField(const game::LevelBlock& block, size_t exit);
  /// Path length from a board point to the exit; large where nothing leads there.
  double distance(double x, double y) const;
  static constexpr double kUnreachable = 1e6;

 private:
  int index(int cx, int cy) const { return cy * w_ + cx; }
  double x0_, y0_;
  int w_, h_;
  std::vector<double> dist_;
};

}  // namespace tw::tools
