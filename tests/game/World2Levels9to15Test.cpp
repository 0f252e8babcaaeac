// The level data of world 2 levels 9 to 15 against the catalogue's values and the rules every board keeps.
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
#include "tools/leveltool/Reach.h"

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

constexpr double kRimX = 150, kRimY = 135;  // the rim's inner edges
constexpr double kSpikesIntoWall = 2;       // how far a spikes circle may reach into a wall

struct Exit {
  const char* colour;
  int quota;
  double x, y, rotation;
  BoardPoint label;
  double gapFrom, gapTo;  ///< the rim's gap in front of the bar, along the rim
};
struct Spikes {
  double x, y, rotation;
};
struct Mover {
  int spikes;  ///< 0: a platform; k: spikes k riding
  double x, y;
  char axis;
  double step, travel, rotation;
  double turnsAt;  ///< where it turns on its axis, at the first tick at or past its end
};
struct Spawn {
  const char* colour;
  int i0, i1, j0, j1;
  std::function<BoardPoint(int, int)> at;  ///< the position of ball (i, j)
};
struct Walls {
  int shapes, three, four;
  double minX, maxX, minY, maxY;
};
/// One level as the catalogue gives it: green and blue balls, short bars.
struct Level {
  int level, timeLimit, green, blue;
  double push;
  std::vector<Exit> exits;
  std::vector<Spikes> spikes;
  std::vector<Mover> movers;
  std::vector<Spawn> spawns;
  Walls walls;
  int ballsInWalls;  ///< how many balls start overlapping a wall ...
  double ballDepth;  ///< ... and how deep the deepest reaches in
};

void PrintTo(const Level& l, std::ostream* os) { *os << "2-" << l.level; }

BoardPoint row(double x0, double dx, double y, int i) { return {x0 + dx * i, y}; }

// Per level: time limit, green and blue balls, push; exits (colour, quota, bar x, y, rotation, label, gap
// from, to); spikes (x, y, rotation); movers (riding spikes, x, y, axis, step, travel, rotation, turning
// point); spawns (colour, i and j ranges, position of ball i, j); walls (shapes, with 3 and 4 points, x
// from, to, y from, to); then how many balls start in a wall and how deep.
const std::vector<Level>& levelTable() {
  // clang-format off
  static const std::vector<Level> table = {
      {9, 90, 9, 5, 4,
       {{"green", 4, -103, 152, 0, {-75, 135}, -132, -82},
        {"blue", 4, -167, -78, 90, {-160, -50}, -105, -54},
        {"green", 4, -167, 90, 90, {-155, 132}, 67, 118}},
       {{-59, 113, 0}},
       {},
       {{"blue", 1, 5, 0, 0, [](int i, int) { return row(-85, 5, 66, i); }},
        {"green", 1, 4, 0, 0, [](int i, int) { return row(40, 5, -110, i); }},
        {"green", 1, 5, 0, 0, [](int i, int) { return row(-40, 5, 27, i); }}},
       {23, 7, 16, -159.5, 158.5, -144.5, 144},
       0, 0},
      {10, 100, 7, 5, 4,
       {{"green", 6, -166, 46, 90, {-155, 62}, 4, 54},
        {"blue", 4, -166, -48, 90, {-155, -63}, -56, -6}},
       {{57, -48, 0}, {-75, 77, -90}},
       {},
       {{"blue", 1, 5, 0, 0, [](int i, int) { return row(40, 5, 120, i); }},
        {"green", 1, 4, 0, 0, [](int i, int) { return row(40, 5, -110, i); }},
        {"green", 1, 3, 0, 0, [](int i, int) { return row(-90, 5, -20, i); }}},
       {23, 6, 17, -160, 158.5, -143.5, 144.5},
       0, 0},
      {11, 60, 7, 4, 4,
       {{"green", 6, -166, 32, -90, {-154, 62}, 4, 54},
        {"blue", 4, -122, -151, 0, {-155, -136}, -150, -100}},
       {{-39, 54, -90}, {15, -116, 180}},
       {{1, -39, 54, 'x', 1, 84, 0, 45}, {0, -39, 70, 'x', 1, 84, 0, 45}},
       {{"blue", 1, 4, 0, 0, [](int i, int) { return row(86, 5, 120, i); }},
        {"green", 1, 4, 0, 0, [](int i, int) { return row(40, 5, -115, i); }},
        {"green", 1, 3, 0, 0, [](int i, int) { return row(-144, 5, -23, i); }}},
       {17, 5, 12, -160, 159.5, -144.5, 144},
       0, 0},
      {12, 90, 5, 5, 4,
       {{"green", 4, 167, 114, -90, {155, 136}, 85, 135},
        {"blue", 4, -166, 18, 90, {-155, 55}, -6, 45}},
       {{15, -118, 180}, {42, 114, 0}},
       {},
       {{"blue", 1, 5, 0, 0, [](int i, int) { return row(90, 5, -115, i); }},
        {"green", 1, 5, 0, 0, [](int i, int) { return row(-170, 36, 123, i); }}},
       {24, 5, 19, -160, 159.5, -144, 144.5},
       0, 0},
      {13, 75, 10, 5, 4,
       {{"green", 8, -166, -17, -90, {-153, 13}, -45, 5},
        {"blue", 4, 167, -17, -90, {155, 13}, -45, 5}},
       {{-138, -63, 0}, {-37, -76, 0}, {139, -119, 180}},
       {},
       {{"blue", 1, 5, 0, 0, [](int i, int) { return row(-135, 5, -108, i); }},
        {"green", 1, 10, 0, 0, [](int i, int) { return row(-170, 30, 118, i); }}},
       {21, 9, 12, -160, 159.5, -144.5, 143.5},
       1, 3},
      {14, 75, 5, 6, -4,
       {{"green", 4, 168, 47, 90, {150, 74}, 19, 70},
        {"blue", 5, 86, 151, 0, {110, 140}, 60, 110}},
       {{94, 67, 0}, {61, 68, 180}, {129, -123, 90}},
       {},
       {{"blue", 1, 3, 0, 1, [](int i, int j) { return BoardPoint{-138.0 + 5 * i, -104.0 + 40 * j}; }},
        {"green", 1, 5, 0, 0, [](int i, int) { return row(40, 5, -120, i); }}},
       {21, 9, 12, -159, 159.5, -144.5, 144.5},
       0, 0},
      {15, 90, 5, 6, -4,
       {{"green", 4, 167, -20, -90, {154, 7}, -48, 2},
        {"blue", 5, -166, 73, -90, {-155, 108}, 47, 98}},
       {{-97, 66, 180}, {129, -123, 90}, {-53, 72, 270}},
       {{0, -50, 42, 'x', 1, 50, 0, 0}, {0, 102, -73, 'y', 0.9, 50, 90, -22.6}},
       {{"blue", 1, 3, 0, 1, [](int i, int j) { return BoardPoint{-144.0 + 5 * i, -55.0 + 70 * j}; }},
        {"green", 1, 5, 0, 0, [](int i, int) { return row(15, 5, -120, i); }}},
       {20, 8, 12, -159.5, 158.5, -144.5, 143.5},
       0, 0},
  };
  // clang-format on
  return table;
}

class World2Levels9to15Test : public ::testing::TestWithParam<Level> {
 protected:
  void SetUp() override {
    block = findLevelBlock(2, GetParam().level);
    ASSERT_NE(block, nullptr) << "no block for 2-" << GetParam().level;
    name = levelName(*block);
  }
  const game::LevelBlock* block = nullptr;
  std::string name;
};

TEST_P(World2Levels9to15Test, LevelValuesAreTheCatalogues) {
  const Level& want = GetParam();
  EXPECT_EQ(block->world, 2) << name;
  EXPECT_EQ(block->timeLimit, want.timeLimit) << name << ": time limit";
  EXPECT_EQ(block->balls, (std::array<int, 3>{want.green, want.blue, 0})) << name << ": balls at start";
  EXPECT_DOUBLE_EQ(block->pushStrength, want.push) << name << ": push strength";
  EXPECT_EQ(block->picture, "art/w2 lv" + std::to_string(want.level)) << name << ": board picture";
  EXPECT_DOUBLE_EQ(block->pictureWidth, 370) << name;
  EXPECT_DOUBLE_EQ(block->pictureHeight, 340) << name;
  EXPECT_TRUE(block->order.empty()) << name << ": no order of its own changes what is seen";
  EXPECT_TRUE(checkLevel(*block).empty()) << joined(checkLevel(*block));
}

TEST_P(World2Levels9to15Test, ExitsAreTheCataloguesInTheirGaps) {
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

    // The gap in front of the bar is the one the layout names, 49.5 to 51.5 wide, and the bar spans it.
    const auto [from, to] = rimGap(*block, e);
    EXPECT_NEAR(from, w.gapFrom, 1e-6) << who << ": the rim's gap starts elsewhere";
    EXPECT_NEAR(to, w.gapTo, 1e-6) << who << ": the rim's gap ends elsewhere";
    EXPECT_GE(to - from, 49.5) << who << ": gap too narrow";
    EXPECT_LE(to - from, 51.5) << who << ": gap too wide";
    const bool side = inSideRim(e, rimOf(*block));
    double barFrom = 1e300, barTo = -1e300, inner = 1e300;
    for (const BoardPoint& p : barOf(e)) {
      const double along = side ? p.y : p.x, across = std::fabs(side ? p.x : p.y);
      barFrom = std::min(barFrom, along), barTo = std::max(barTo, along), inner = std::min(inner, across);
    }
    const double line = side ? kRimX : kRimY;
    EXPECT_LE(barFrom, from) << who << ": the bar leaves the gap's start open";
    EXPECT_GE(barTo, to) << who << ": the bar leaves the gap's end open";
    EXPECT_GT(inner, line) << who << ": the bar reaches into the field";
    EXPECT_LT(inner, line + 2 * kBallRadius) << who << ": a ball fits between the rim and the bar";
  }
}

TEST_P(World2Levels9to15Test, SpikesAreTheCataloguesAndStandAgainstAWall) {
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
    const bool rides = std::any_of(block->movers.begin(), block->movers.end(),
                                   [&](const MoverSpec& m) { return m.spikes == static_cast<int>(k + 1); });
    if (rides) continue;  // it rides through open space, checked with the movers
    EXPECT_GT(wallOverlap(*block, {s.x, s.y}, kSpikesRadius + 0.5), 0) << who << ": stands against no wall";
    EXPECT_LE(wallOverlap(*block, {s.x, s.y}, kSpikesRadius), kSpikesIntoWall)
        << who << ": too deep in a wall";
  }
}

TEST_P(World2Levels9to15Test, MoversAreTheCataloguesAndPassAlongTheirTravel) {
  const Level& want = GetParam();
  ASSERT_EQ(block->movers.size(), want.movers.size()) << name << ": number of movers";
  for (size_t k = 0; k < want.movers.size(); ++k) {
    const MoverSpec& m = block->movers[k];
    const Mover& w = want.movers[k];
    const std::string who = name + " mover " + std::to_string(k + 1);
    EXPECT_EQ(m.spikes, w.spikes) << who << ": what it moves";
    EXPECT_DOUBLE_EQ(m.x, w.x) << who;
    EXPECT_DOUBLE_EQ(m.y, w.y) << who;
    EXPECT_EQ(m.axis, w.axis) << who;
    EXPECT_DOUBLE_EQ(m.step, w.step) << who << ": step";
    EXPECT_DOUBLE_EQ(m.travel, w.travel) << who << ": travel";
    EXPECT_DOUBLE_EQ(m.rotation, w.rotation) << who << ": rotation";
    EXPECT_DOUBLE_EQ(m.body.friction, 0.3) << who;
    EXPECT_DOUBLE_EQ(m.body.bounce, 0.2) << who;
    EXPECT_NEAR(moverReach(m), w.turnsAt, 1e-9) << who << ": turning point";
    if (m.spikes) {
      // Riding spikes pass through open space, reaching no more into a wall than standing spikes may.
      for (double t = 0; t <= 1 + 1e-9; t += 1.0 / 64) {
        const double along = (m.axis == 'x' ? m.x : m.y) + t * (moverReach(m) - (m.axis == 'x' ? m.x : m.y));
        const BoardPoint c = m.axis == 'x' ? BoardPoint{along, m.y} : BoardPoint{m.x, along};
        EXPECT_LE(wallOverlap(*block, c, kSpikesRadius), kSpikesIntoWall) << who << " at " << num(along);
      }
      continue;
    }
    // A platform may touch a wall, or pass 1 unit into it, at an end of its travel, and no more.
    const Polygon sweep = platformSweep(m);
    for (size_t i = 0; i < block->walls.size(); ++i)
      EXPECT_LE(overlapDepth(sweep, block->walls[i].points), 1 + 1e-9)
          << who << " slides through wall " << i + 1;
    for (const BoardPoint& p : sweep)
      EXPECT_TRUE(std::fabs(p.x) <= kRimX && std::fabs(p.y) <= kRimY) << who << ": leaves the field";
  }
}

TEST_P(World2Levels9to15Test, SpawnsFollowTheirFormulasInOrder) {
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
    EXPECT_DOUBLE_EQ(s.body.friction, 0.2) << who;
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

TEST_P(World2Levels9to15Test, WallsHaveTheCataloguesCountsAndExtent) {
  const Walls& want = GetParam().walls;
  const WallSummary got = summariseWalls(*block);
  EXPECT_EQ(got.shapes, want.shapes) << name << ": wall shapes";
  EXPECT_EQ(got.withPoints, (std::array<int, 3>{want.three, want.four, 0}))
      << name << ": shapes with 3 / 4 / 5 points";
  EXPECT_DOUBLE_EQ(got.minX, want.minX) << name << ": walls' x from";
  EXPECT_DOUBLE_EQ(got.maxX, want.maxX) << name << ": walls' x to";
  EXPECT_DOUBLE_EQ(got.minY, want.minY) << name << ": walls' y from";
  EXPECT_DOUBLE_EQ(got.maxY, want.maxY) << name << ": walls' y to";
}

TEST_P(World2Levels9to15Test, BallsStartInTheOpenFieldClearOfWallsAndSpikes) {
  const Level& want = GetParam();
  int inWalls = 0;
  double deepest = 0;
  for (size_t k = 0; k < block->spawns.size(); ++k)
    for (const BoardPoint& p : ballStarts(block->spawns[k])) {
      const std::string who =
          name + " spawn " + std::to_string(k + 1) + " ball at (" + num(p.x) + ", " + num(p.y) + ")";
      EXPECT_TRUE(std::fabs(p.x) + kBallRadius <= kRimX && std::fabs(p.y) + kBallRadius <= kRimY)
          << who << ": not inside the rim";
      const double depth = wallOverlap(*block, p, kBallRadius);
      if (depth > 1e-9) ++inWalls;
      deepest = std::max(deepest, depth);
      for (const SpikesSpec& s : block->spikes)
        EXPECT_GT(std::hypot(p.x - s.x, p.y - s.y), kBallRadius + kSpikesRadius) << who << ": on spikes";
    }
  EXPECT_EQ(inWalls, want.ballsInWalls) << name << ": balls starting in a wall";
  EXPECT_NEAR(deepest, want.ballDepth, 1e-9) << name << ": deepest start in a wall";
}

TEST_P(World2Levels9to15Test, EveryExitCanBeReachedAndNoBallCanLeaveTheBoard) {
  const Reach roomy(*block, 8);  // passages of 16 where balls must pass
  EXPECT_TRUE(roomy.stranded().empty()) << name << ": a ball starts walled in";
  for (size_t k = 1; k <= block->exits.size(); ++k)
    EXPECT_TRUE(roomy.reachesExit(static_cast<int>(k)))
        << name << ": no passage of 16 units leads to exit " << k;
  EXPECT_FALSE(Reach(*block, kBallRadius - 0.1).escapes()) << name << ": a ball can slip out past the rim";
}

std::string levelLabel(const ::testing::TestParamInfo<Level>& info) {
  return "Level" + std::to_string(info.param.level);
}

INSTANTIATE_TEST_SUITE_P(World2, World2Levels9to15Test, ::testing::ValuesIn(levelTable()), levelLabel);

TEST(World2Levels9to15Catalogue, HoldsLevelsNineToFifteenInOrderOnce) {
  const auto blocks = game::world2Levels9to15();
  ASSERT_EQ(blocks.size(), 7u);
  for (size_t k = 0; k < blocks.size(); ++k) {
    EXPECT_EQ(blocks[k]->world, 2);
    EXPECT_EQ(blocks[k]->level, static_cast<int>(9 + k));
    EXPECT_EQ(findLevelBlock(2, blocks[k]->level), blocks[k])
        << "2-" << blocks[k]->level << " is found elsewhere";
  }
}

TEST(World2Levels9to15Catalogue, RidingSpikesKeepTheirHeightAboveThePlatform) {
  const game::LevelBlock* b = findLevelBlock(2, 11);
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(b->movers.size(), 2u);
  const MoverSpec &rider = b->movers[0], &platform = b->movers[1];
  EXPECT_DOUBLE_EQ(platform.y - rider.y, 16);
  EXPECT_DOUBLE_EQ(rider.x, platform.x);
  EXPECT_DOUBLE_EQ(rider.x, b->spikes[0].x);
  EXPECT_DOUBLE_EQ(rider.y, b->spikes[0].y);
  // The platform shuttles between the uprights at x -70 and x 75, touching neither on the way.
  const Polygon sweep = platformSweep(platform);
  double left = 1e300, right = -1e300;
  for (const BoardPoint& p : sweep) left = std::min(left, p.x), right = std::max(right, p.x);
  EXPECT_GE(left, -65 - 1e-9);
  EXPECT_LE(right, 70 + 1e-9);
}

TEST(World2Levels9to15Catalogue, OnlyTheSixthGreenBallOfLevelThirteenStartsAgainstAWall) {
  const game::LevelBlock* b = findLevelBlock(2, 13);
  ASSERT_NE(b, nullptr);
  const std::vector<BoardPoint> greens = ballStarts(b->spawns[1]);
  ASSERT_EQ(greens.size(), 10u);
  for (size_t n = 0; n < greens.size(); ++n) {
    const double depth = wallOverlap(*b, greens[n], kBallRadius);
    if (n == 5)
      EXPECT_NEAR(depth, 3, 1e-9) << "4 units from the upright, 3 inside its radius";
    else
      EXPECT_DOUBLE_EQ(depth, 0) << "green ball " << n + 1;
  }
}

// The gaps and the escape check must catch the faults they are there for: break a copy and look.
TEST(World2Levels9to15Catalogue, ChecksCatchAClosedGapAndAnOpenCorner) {
  game::LevelBlock copy = *findLevelBlock(2, 11);
  ASSERT_FALSE(Reach(copy, kBallRadius - 0.1).escapes());
  // A bar set too far out leaves room for a ball between it and the rim.
  copy.exits[0].x = -175;
  EXPECT_TRUE(Reach(copy, kBallRadius - 0.1).escapes());

  copy = *findLevelBlock(2, 12);
  copy.walls.push_back(game::WallShape{{{-150, -6}, {-130, -6}, {-130, 45}, {-150, 45}}});  // over exit 2
  EXPECT_FALSE(Reach(copy, 8).reachesExit(2));
  EXPECT_TRUE(Reach(copy, 8).reachesExit(1));
}

}  // namespace
}  // namespace tw::test
