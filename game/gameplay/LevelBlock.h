#pragma once
#include <array>
#include <string>
#include <vector>

namespace tw::game {

/// A point in board units, relative to the board's centre: x right, y down.
struct BoardPoint {
  double x = 0;
  double y = 0;
};

/// Density, friction and bounce of one body.
struct BodyValues {
  double density = 1;
  double friction = 0.3;
  double bounce = 0.2;
};

/// A convex wall polygon of 3 to 5 points, clockwise on screen.
struct WallShape {
  std::vector<BoardPoint> points;
};

enum class ExitBar { Short, Long };

/// One exit: a hidden solid bar just beyond a gap of the rim, with its label.
struct ExitSpec {
  std::string colour;  ///< "green", "blue" or "red"
  int quota = 0;
  ExitBar bar = ExitBar::Short;
  double x = 0, y = 0, rotation = 0;
  BoardPoint label{};  ///< left edge and vertical centre of the label
};

/// Spikes: a static circle of radius 12 that spins and kills once armed.
struct SpikesSpec {
  double x = 0, y = 0, rotation = 0;
  BodyValues body{};
};

/// A mover: a platform, or the spikes object with index `spikes` (1-based) riding beside one. A riding
/// row makes nothing: it starts spikes k moving from the spikes' own position (x and y repeat it).
struct MoverSpec {
  int spikes = 0;       ///< 0: a platform; k: spikes k rides with the given axis, step and travel
  double x = 0, y = 0;  ///< start, board units
  char axis = 'x';
  double step = 1;         ///< units per 50 ms tick
  double travel = 0;       ///< end minus start on the mover's own axis
  double otherTravel = 0;  ///< end minus start on the other axis (set, never read)
  double rotation = 0;
  BodyValues body{};
};

/// A spawn of balls of one colour: x = x0 + xi*i + xj*j, y = y0 + yi*i + yj*j over i in [i0, i1] (outer)
/// and j in [j0, j1] (inner; a single j = 0 for rows and diagonals). The fields run in the order the
/// formula reads: {.colour = "green", .x0 = 60, .xi = 5, .y0 = 110, .i0 = 1, .i1 = 3}.
struct SpawnSpec {
  std::string colour;
  double x0 = 0, xi = 0, xj = 0;
  double y0 = 0, yi = 0, yj = 0;
  int i0 = 0, i1 = 0;
  int j0 = 0, j1 = 0;
  BodyValues body{1, 0.2, 0.1};

  int count() const { return (i1 - i0 + 1) * (j1 - j0 + 1); }
};

/// What a block makes in `boardGroup` after its board picture, for blocks whose order differs.
enum class PieceKind { Exit, Label, Spikes, Platform };

/// One made thing: exit k, the label of exit k, spikes k, or the platform of mover row k (all 1-based).
struct Piece {
  PieceKind kind = PieceKind::Exit;
  int index = 1;
};

/// One level block as data: everything the builder needs to make the level, in creation order.
struct LevelBlock {
  int world = 1;
  int level = 1;
  int timeLimit = 45;                 ///< seconds
  std::array<int, 3> balls{0, 0, 0};  ///< green, blue, red at start
  double pushStrength = 4;
  std::string picture;  ///< base name before hdSuffix and ".jpg", e.g. "art/lv1"
  double pictureWidth = 310, pictureHeight = 310;
  std::vector<WallShape> walls;
  std::vector<ExitSpec> exits;
  std::vector<SpikesSpec> spikes;  ///< hazard, hazard2, hazard3 in this order
  std::vector<MoverSpec> movers;
  std::vector<SpawnSpec> spawns;
  /// Creation order after the board picture; empty: each exit followed by its label (or preceded, below),
  /// then the spikes, then the platforms, each in table order. When given it must name every exit, label,
  /// spikes object and platform once. Balls always come last, in spawn order.
  std::vector<Piece> order;
  /// In the usual order, each exit's label is made just before its exit, so an exit that is shown when time
  /// runs out lies above its label.
  bool labelBeforeExit = false;
};

/// The block of WORLD and LEVEL, or nullptr when there is none.
const LevelBlock* findLevelBlock(int world, int level);

/// Every block there is, in world and level order (defined by the catalogue, which holds them).
std::vector<const LevelBlock*> allLevelBlocks();

}  // namespace tw::game
