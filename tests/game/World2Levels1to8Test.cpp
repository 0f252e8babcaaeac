// The level data of world 2 levels 1 to 8 against the catalogue's values and the rules every board keeps:
// exits in 50-unit gaps, spikes against their walls, platforms clear of every wall, balls in the open,
// every exit reachable and no way off the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/catalogue/Catalogue.h"
#include "game/gameplay/LevelBlock.h"
#include "tools/leveltool/LevelRules.h"

namespace tw::test {
namespace {

using namespace tools;
using game::BoardPoint;
using game::ExitBar;
using game::ExitSpec;
using game::findLevelBlock;
using game::MoverSpec;
using game::SpawnSpec;
using game::SpikesSpec;

struct Exit {
  std::string colour;
  int quota;
  double x, y, rotation;
  BoardPoint label;
  double gapFrom, gapTo;  ///< the rim's gap in front of the bar, along the rim
};
struct Spikes {
  double x, y, rotation;
};
struct Mover {
  double x, y;
  char axis;
  double step, travel;
  double turnsAt;  ///< where it turns on its axis, at the first tick at or past its end
};
struct Spawn {
  std::string colour;
  int i0, i1, j0, j1;
  std::function<BoardPoint(int, int)> at;  ///< the position of ball (i, j)
  double friction;
};
struct Walls {
  int shapes, three, four, five;
  double minX, maxX, minY, maxY;
};
struct Level {
  int level, timeLimit;
  std::array<int, 3> balls;
  double push;
  std::vector<Exit> exits;
  std::vector<Spikes> spikes;
  std::vector<Mover> movers;
  std::vector<Spawn> spawns;
  Walls walls;
};

void PrintTo(const Level& l, std::ostream* os) { *os << "2-" << l.level; }

BoardPoint at(double x, double y) { return {x, y}; }

// Per level: time limit, balls, push; exits (colour, quota, bar x, y, rotation, label, gap from, to); spikes
// (x, y, rotation); platforms (x, y, axis, step, travel, turning point); spawns (colour, i and j ranges,
// position of ball i, j, friction); walls (shapes, with 3, 4 and 5 points, x from, to, y from, to).
const std::vector<Level>& levelTable() {
  // clang-format off
  static const std::vector<Level> table = {
      {1, 60, {4, 4, 0}, 4,
       {{"green", 4, 113, -151, 0, {146, -140}, 100, 150}, {"blue", 4, 116, 154, 0, {140, 140}, 100, 150}},
       {},
       {},
       {{"blue", 1, 4, 0, 0, [](int i, int) { return at(76 + 5 * i, -20); }, 0.2},
        {"green", 1, 2, 1, 2, [](int i, int j) { return at(108 + 5 * i, 50 + 8 * j); }, 0.2}},
       {29, 14, 15, 0, -159, 159, -145, 144}},
      {2, 60, {5, 5, 0}, 4,
       {{"green", 4, 0, -151, 0, {20, -140}, -25, 25}, {"blue", 4, 0, 153, 0, {20, 140}, -25, 25}},
       {},
       {},
       {{"blue", 1, 5, 0, 0, [](int i, int) { return at(-100 + 5 * i, -108); }, 0.2},
        {"green", 1, 5, 0, 0, [](int i, int) { return at(44 + 5 * i, -108); }, 0.2}},
       {31, 6, 25, 0, -159.5, 158.5, -144.5, 144.5}},
      {3, 60, {6, 6, 0}, 4,
       {{"green", 4, -126, -151, 0, {-160, -140}, -150, -100}, {"blue", 4, 129, 152, 0, {148, 142}, 100, 150}},
       {{42, -8, -90}, {-26, 119, 0}},
       {},
       {{"blue", 1, 3, 1, 2, [](int i, int j) { return at(-34 + 5 * i, -52 + 8 * j); }, 0.2},
        {"green", 1, 6, 0, 0, [](int i, int) { return at(80 + 5 * i, -100); }, 0.2}},
       {18, 4, 14, 0, -159, 159.5, -145, 144.5}},
      {4, 90, {5, 5, 0}, 4,
       {{"green", 4, -122, -153, 0, {-92, -140}, -150, -100}, {"blue", 4, 115, 153, 0, {150, 140}, 100, 150}},
       {{-74, 123, 270}, {63, 122, 270}},
       {{0, -90, 'x', 0.7, 60, 60.2}},
       {{"blue", 1, 5, 0, 0, [](int i, int) { return at(-78 + 5 * i, -108); }, 0.2},
        {"green", 1, 5, 0, 0, [](int i, int) { return at(70 + 5 * i, -108); }, 0.2}},
       {24, 4, 20, 0, -159.5, 159.5, -144.5, 144.5}},
      {5, 90, {5, 5, 0}, 4,
       {{"green", 4, -167, 107, 90, {-155, 135}, 85, 135}, {"blue", 4, 167, 112, 90, {155, 135}, 85, 135}},
       {{-25, 123, -90}, {139, 61, 180}},
       {{-125, -90, 'y', 1, 90, 0}},
       {{"blue", 1, 5, 0, 0, [](int i, int) { return at(-78 + 5 * i, -110); }, 0.2},
        {"green", 1, 5, 0, 0, [](int i, int) { return at(78 + 5 * i, 22); }, 0.2}},
       {23, 6, 16, 1, -159.5, 159.5, -144.5, 144.5}},
      {6, 90, {9, 0, 0}, -4,
       {{"green", 4, 16, -151, 0, {0, -140}, 0, 50}, {"green", 4, 167, 106, -90, {150, 135}, 85, 135}},
       {{79, -68, 180}, {126, 28, 90}},
       {},
       {{"green", 1, 2, 1, 2, [](int i, int j) { return at(-140 + 5 * i, -115 + 8 * j); }, 0},
        {"green", 1, 5, 0, 0, [](int i, int) { return at(-82 + 5 * i, -124); }, 0.2}},
       {23, 6, 16, 1, -159, 159.5, -145, 144}},
      {7, 90, {3, 6, 0}, 4,
       {{"green", 3, 168, 112, 90, {146, 140}, 85, 135}, {"blue", 5, 168, -110, 90, {146, -140}, -135, -85}},
       {{48, -70, 180}, {125, 28, 90}},
       {},
       {{"blue", 1, 3, 0, 0, [](int i, int) { return at(104 + 5 * i, -10); }, 0.2},
        {"green", 1, 3, 0, 0, [](int i, int) { return at(-145 + 5 * i, 125); }, 0.2},
        {"blue", 1, 3, 0, 0, [](int i, int) { return at(-36 + 5 * i, 125); }, 0.2}},
       {21, 6, 14, 1, -159.5, 159.5, -144.5, 144.5}},
      {8, 90, {4, 5, 0}, 4,
       {{"green", 4, -166, 7, -90, {-155, 33}, -24, 27}, {"blue", 4, 168, -3, -90, {155, 45}, -24, 27.5}},
       {{-90, 12, 0}},
       {},
       {{"blue", 1, 5, 0, 0, [](int i, int) { return at(-100 + 5 * i, -70); }, 0.2},
        {"green", 1, 4, 0, 0, [](int i, int) { return at(55 + 5 * i, -120); }, 0.2}},
       {22, 11, 11, 0, -160, 159.5, -144, 143}},
  };
  // clang-format on
  return table;
}

class World2Levels1to8Test : public ::testing::TestWithParam<Level> {
 protected:
  void SetUp() override {
    block = findLevelBlock(2, GetParam().level);
    ASSERT_NE(block, nullptr) << "no block for 2-" << GetParam().level;
    name = levelName(*block);
    rim = rimOf(*block);
  }
  const game::LevelBlock* block = nullptr;
  std::string name;
  Rim rim;
};

TEST_P(World2Levels1to8Test, LevelValuesAreTheCatalogues) {
  const Level& want = GetParam();
  EXPECT_EQ(block->timeLimit, want.timeLimit) << name << ": time limit";
  EXPECT_EQ(block->balls, want.balls) << name << ": balls at start";
  EXPECT_DOUBLE_EQ(block->pushStrength, want.push) << name << ": push strength";
  EXPECT_EQ(block->picture, "art/w2 lv" + std::to_string(want.level)) << name << ": board picture";
  EXPECT_DOUBLE_EQ(block->pictureWidth, 370) << name;
  EXPECT_DOUBLE_EQ(block->pictureHeight, 340) << name;
  EXPECT_DOUBLE_EQ(rim.halfWidth, 150) << name;
  EXPECT_DOUBLE_EQ(rim.halfHeight, 135) << name;
  EXPECT_TRUE(block->order.empty()) << name << ": the catalogue gives no order of its own";
  EXPECT_TRUE(checkLevel(*block).empty()) << joined(checkLevel(*block));
}

TEST_P(World2Levels1to8Test, ExitsAreTheCataloguesInTheirGaps) {
  const Level& want = GetParam();
  ASSERT_EQ(block->exits.size(), want.exits.size()) << name << ": number of exits";
  for (size_t k = 0; k < want.exits.size(); ++k) {
    const ExitSpec& e = block->exits[k];
    const Exit& w = want.exits[k];
    const std::string who = name + " exit " + std::to_string(k + 1);
    EXPECT_EQ(e.colour, w.colour) << who;
    EXPECT_EQ(e.quota, w.quota) << who << ": quota";
    EXPECT_EQ(e.bar, ExitBar::Short) << who << ": bar";
    EXPECT_DOUBLE_EQ(e.x, w.x) << who;
    EXPECT_DOUBLE_EQ(e.y, w.y) << who;
    EXPECT_DOUBLE_EQ(e.rotation, w.rotation) << who << ": rotation";
    EXPECT_DOUBLE_EQ(e.label.x, w.label.x) << who << ": label";
    EXPECT_DOUBLE_EQ(e.label.y, w.label.y) << who << ": label";

    const auto [from, to] = rimGap(*block, e);
    EXPECT_NEAR(from, w.gapFrom, 1e-6) << who << ": the rim's gap starts elsewhere";
    EXPECT_NEAR(to, w.gapTo, 1e-6) << who << ": the rim's gap ends elsewhere";
    EXPECT_GE(to - from, 49.5 - 1e-9) << who << ": gap too narrow";
    EXPECT_LE(to - from, 51.5 + 1e-9) << who << ": gap too wide";
    const bool side = inSideRim(e, rim);
    const double line = side ? rim.halfWidth : rim.halfHeight;
    double barFrom = 1e300, barTo = -1e300, inner = 1e300;
    for (const BoardPoint& p : barOf(e)) {
      const double along = side ? p.y : p.x, across = std::fabs(side ? p.x : p.y);
      barFrom = std::min(barFrom, along), barTo = std::max(barTo, along), inner = std::min(inner, across);
    }
    EXPECT_LE(barFrom, from) << who << ": the bar leaves the gap's start open";
    EXPECT_GE(barTo, to) << who << ": the bar leaves the gap's end open";
    EXPECT_GT(inner, line) << who << ": the bar reaches into the field";
    EXPECT_LT(inner, line + 2 * kBallRadius) << who << ": a ball could pass between the rim and the bar";
    EXPECT_NEAR(std::fmod(std::fabs(e.rotation), 180), side ? 90 : 0, 1e-9)
        << who << ": the bar lies across its rim";
  }
}

TEST_P(World2Levels1to8Test, SpikesAreTheCataloguesAndStandAgainstAWall) {
  const Level& want = GetParam();
  ASSERT_EQ(block->spikes.size(), want.spikes.size()) << name << ": number of spikes";
  for (size_t k = 0; k < want.spikes.size(); ++k) {
    const SpikesSpec& s = block->spikes[k];
    const Spikes& w = want.spikes[k];
    const std::string who = name + " spikes " + std::to_string(k + 1);
    EXPECT_DOUBLE_EQ(s.x, w.x) << who;
    EXPECT_DOUBLE_EQ(s.y, w.y) << who;
    EXPECT_DOUBLE_EQ(s.rotation, w.rotation) << who << ": rotation";
    EXPECT_DOUBLE_EQ(s.body.density, 1) << who;
    EXPECT_DOUBLE_EQ(s.body.friction, 0.3) << who;
    EXPECT_DOUBLE_EQ(s.body.bounce, 0.2) << who;
    double nearest = 1e300;
    for (const game::WallShape& wall : block->walls)
      nearest = std::min(nearest, distanceToPolygon({s.x, s.y}, wall.points));
    EXPECT_LE(nearest, kSpikesRadius + 1 + 1e-9) << who << ": stands free of every wall";
    EXPECT_LE(wallOverlap(*block, {s.x, s.y}, kSpikesRadius), 1 + 1e-9) << who << ": sits too deep in a wall";
  }
}

TEST_P(World2Levels1to8Test, PlatformsAreTheCataloguesAndSlideInOpenSpace) {
  const Level& want = GetParam();
  ASSERT_EQ(block->movers.size(), want.movers.size()) << name << ": number of movers";
  for (size_t k = 0; k < want.movers.size(); ++k) {
    const MoverSpec& m = block->movers[k];
    const Mover& w = want.movers[k];
    const std::string who = name + " mover " + std::to_string(k + 1);
    EXPECT_EQ(m.spikes, 0) << who << ": a platform";
    EXPECT_DOUBLE_EQ(m.x, w.x) << who;
    EXPECT_DOUBLE_EQ(m.y, w.y) << who;
    EXPECT_EQ(m.axis, w.axis) << who;
    EXPECT_DOUBLE_EQ(m.step, w.step) << who << ": step";
    EXPECT_DOUBLE_EQ(m.travel, w.travel) << who << ": travel";
    EXPECT_DOUBLE_EQ(m.rotation, 0) << who;
    EXPECT_DOUBLE_EQ(m.body.density, 1) << who;
    EXPECT_DOUBLE_EQ(m.body.friction, 0.3) << who;
    EXPECT_DOUBLE_EQ(m.body.bounce, 0.2) << who;
    EXPECT_NEAR(moverReach(m), w.turnsAt, 1e-9) << who << ": turning point";

    const Polygon sweep = platformSweep(m);
    for (size_t i = 0; i < block->walls.size(); ++i)
      EXPECT_LE(overlapDepth(sweep, block->walls[i].points), 1e-9) << who << " slides through wall " << i + 1;
    for (const BoardPoint& p : sweep)
      EXPECT_TRUE(std::fabs(p.x) <= rim.halfWidth + 1e-9 && std::fabs(p.y) <= rim.halfHeight)
          << who << ": leaves the field";
  }
}

TEST_P(World2Levels1to8Test, SpawnsFollowTheirFormulasInOrder) {
  const Level& want = GetParam();
  ASSERT_EQ(block->spawns.size(), want.spawns.size()) << name << ": number of spawns";
  for (size_t k = 0; k < want.spawns.size(); ++k) {
    const SpawnSpec& s = block->spawns[k];
    const Spawn& w = want.spawns[k];
    const std::string who = name + " spawn " + std::to_string(k + 1);
    EXPECT_EQ(s.colour, w.colour) << who;
    EXPECT_EQ(s.i0, w.i0) << who << ": outer range";
    EXPECT_EQ(s.i1, w.i1) << who << ": outer range";
    EXPECT_EQ(s.j0, w.j0) << who << ": inner range";
    EXPECT_EQ(s.j1, w.j1) << who << ": inner range";
    EXPECT_DOUBLE_EQ(s.body.density, 1) << who;
    EXPECT_DOUBLE_EQ(s.body.friction, w.friction) << who << ": friction";
    EXPECT_DOUBLE_EQ(s.body.bounce, 0.1) << who;
    std::vector<BoardPoint> expected;
    for (int i = w.i0; i <= w.i1; ++i)
      for (int j = w.j0; j <= w.j1; ++j) expected.push_back(w.at(i, j));
    const std::vector<BoardPoint> got = ballStarts(s);
    ASSERT_EQ(got.size(), expected.size()) << who << ": count";
    for (size_t n = 0; n < got.size(); ++n) {
      EXPECT_DOUBLE_EQ(got[n].x, expected[n].x) << who << " ball " << n + 1;
      EXPECT_DOUBLE_EQ(got[n].y, expected[n].y) << who << " ball " << n + 1;
    }
  }
}

TEST_P(World2Levels1to8Test, WallsHaveTheCataloguesCountsAndExtent) {
  const Walls& want = GetParam().walls;
  const WallSummary got = summariseWalls(*block);
  EXPECT_EQ(got.shapes, want.shapes) << name << ": wall shapes";
  EXPECT_EQ(got.withPoints, (std::array<int, 3>{want.three, want.four, want.five}))
      << name << ": shapes with 3 / 4 / 5 points";
  EXPECT_DOUBLE_EQ(got.minX, want.minX) << name << ": walls' x from";
  EXPECT_DOUBLE_EQ(got.maxX, want.maxX) << name << ": walls' x to";
  EXPECT_DOUBLE_EQ(got.minY, want.minY) << name << ": walls' y from";
  EXPECT_DOUBLE_EQ(got.maxY, want.maxY) << name << ": walls' y to";
}

TEST_P(World2Levels1to8Test, NoBallStartsInAWall) {
  for (size_t k = 0; k < block->spawns.size(); ++k)
    for (const BoardPoint& p : ballStarts(block->spawns[k])) {
      const std::string who =
          name + " spawn " + std::to_string(k + 1) + " ball at (" + num(p.x) + ", " + num(p.y) + ")";
      EXPECT_TRUE(std::fabs(p.x) < rim.halfWidth && std::fabs(p.y) < rim.halfHeight) << who << ": outside";
      EXPECT_LE(wallOverlap(*block, p, kBallRadius), 1e-9) << who << ": starts in a wall";
    }
}

TEST_P(World2Levels1to8Test, EveryExitCanBeReachedAndNoBallCanLeaveTheBoard) {
  const Reach roomy(*block, 9);  // passages of 18 where balls must pass
  EXPECT_TRUE(roomy.stranded().empty()) << name << ": a ball starts walled in";
  for (size_t k = 1; k <= block->exits.size(); ++k)
    EXPECT_TRUE(roomy.reachesExit(static_cast<int>(k)))
        << name << ": no passage of 18 units leads to exit " << k;
  EXPECT_FALSE(Reach(*block, kBallRadius - 0.1).escapes()) << name << ": a ball can slip out past the rim";
}

std::string levelLabel(const ::testing::TestParamInfo<Level>& info) {
  return "Level" + std::to_string(info.param.level);
}

INSTANTIATE_TEST_SUITE_P(World2, World2Levels1to8Test, ::testing::ValuesIn(levelTable()), levelLabel);

TEST(World2Levels1to8Catalogue, HoldsLevelsOneToEightInOrderOnce) {
  const auto blocks = game::world2Levels1to8();
  ASSERT_EQ(blocks.size(), 8u);
  for (size_t k = 0; k < blocks.size(); ++k) {
    EXPECT_EQ(blocks[k]->world, 2);
    EXPECT_EQ(blocks[k]->level, static_cast<int>(1 + k));
    EXPECT_EQ(findLevelBlock(2, blocks[k]->level), blocks[k])
        << "2-" << blocks[k]->level << " found elsewhere";
  }
}

// A bar lying more than a ball's width beyond its gap leaves room to slip out sideways over the rim's
// thin end: move one out and look.
TEST(World2Levels1to8Escape, ABarMovedOutLetsABallSlipOffTheBoard) {
  struct Case {
    int level;
    size_t exit;
    double x, y;
  };
  const std::vector<Case> cases = {
      {1, 0, 113, -161},  // top rim: its inner edge 20 beyond the rim line
      {5, 1, 176, 112},   // right rim
      {8, 0, -175, 7},    // left rim
  };
  for (const Case& c : cases) {
    game::LevelBlock copy = *findLevelBlock(2, c.level);
    ASSERT_FALSE(Reach(copy, kBallRadius - 0.1).escapes()) << "2-" << c.level;
    copy.exits[c.exit].x = c.x;
    copy.exits[c.exit].y = c.y;
    EXPECT_TRUE(Reach(copy, kBallRadius - 0.1).escapes()) << "2-" << c.level << " exit " << c.exit + 1;
  }
}

}  // namespace
}  // namespace tw::test
