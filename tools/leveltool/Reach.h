#pragma once
#include <vector>

#include "game/gameplay/LevelBlock.h"
#include "tools/leveltool/BoardGeometry.h"

namespace tw::tools {

/// The places a ball's centre can reach from a block's ball starts, on a grid of 1-unit cells over the
/// board and a margin of 40 units beyond its rim. Walls, exit bars and spikes block; platforms are left
/// out, since they move away again. A cell is open when a ball centred on it stays CLEARANCE units from
/// every obstacle (a clearance of 9 asks for passages 18 units wide; just under 7 lets a ball through any
/// slit it fits).
class Reach {
 public:
  /// Floods B from its ball starts with CLEARANCE in board units; the rim is RIM.
  Reach(const game::LevelBlock& b, double clearance, const Rim& rim);
  /// The same with the rim of B's world and picture.
  Reach(const game::LevelBlock& b, double clearance);

  /// True when a ball can roll from some start up against exit K's bar (1-based).
  bool reachesExit(int k) const;
  /// True when a ball centre can get to P.
  bool reaches(game::BoardPoint p) const;
  /// True when a ball can roll past the rim and the bars out of the board.
  bool escapes() const { return escapes_; }
  /// Ball starts with no open cell near them: walled in.
  const std::vector<game::BoardPoint>& stranded() const { return stranded_; }

 private:
  struct Box {
    double minX, minY, maxX, maxY;
  };
  void addObstacle(const Polygon& p);
  int index(int gx, int gy) const { return gy * size_ + gx; }
  game::BoardPoint centre(int gx, int gy) const { return {gx + 0.5 - extent_, gy + 0.5 - extent_}; }
  bool clearAt(game::BoardPoint p) const;
  int nearestOpen(game::BoardPoint p, double within) const;

  double clearance_ = 0, extent_ = 0;
  int size_ = 0;
  std::vector<std::pair<Polygon, Box>> obstacles_;
  std::vector<Polygon> bars_;
  std::vector<game::BoardPoint> spikes_;
  std::vector<char> open_, seen_;
  std::vector<game::BoardPoint> stranded_;
  bool escapes_ = false;
};

}  // namespace tw::tools
