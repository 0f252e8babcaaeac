// The level data of world 2 levels 9 to 15 against the catalogue's values and the rules every board keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/catalogue/Catalogue.h"
#include "game/gameplay/LevelBlock.h"
#include "tests/game/LevelChecks.h"

namespace tw::test::levelchecks {
namespace {

using namespace tools;
using game::findLevelBlock;

// Gaps 49.5 to 51.5 wide; spikes within half a unit of a wall; platforms inside the rim; whole balls start
// inside the rim.
const Rules kRules{.world = 2,
                   .rimX = 150,
                   .rimY = 135,
                   .pictureWidth = 370,
                   .pictureHeight = 340,
                   .picturePrefix = "art/w2 lv",
                   .gapWidth = true,
                   .gapMin = 49.5,
                   .gapMax = 51.5,
                   .barAcrossRim = false,
                   .spikesStandOff = 0.5,
                   .spikesIntoWall = 2,
                   .platformIntoWall = 1 + 1e-9,
                   .platformPastRim = 0,
                   .ballEdgeInsideRim = true,
                   .passage = 8};

BoardPoint row(double x0, double dx, double y, int i) { return {x0 + dx * i, y}; }

// Per level: board picture, time limit, balls, push; exits (colour, quota, bar x, y, rotation, label, gap
// from, to); spikes (x, y, rotation); movers (riding spikes, x, y, axis, step, travel, rotation, turning
// point); spawns (colour, i and j ranges, position of ball i, j); walls (shapes, with 3, 4 and 5 points, x
// from, to, y from, to); then how many balls start in a wall and how deep.
const std::vector<Level>& levelTable() {
  // clang-format off
  static const std::vector<Level> table = {
      {9, 9, 90, {9, 5, 0}, 4,
       {{"green", 4, -103, 152, 0, {-75, 135}, -132, -82},
        {"blue", 4, -167, -78, 90, {-160, -50}, -105, -54},
        {"green", 4, -167, 90, 90, {-155, 132}, 67, 118}},
       {{-59, 113, 0}},
       {},
       {{"blue", 1, 5, 0, 0, [](int i, int) { return row(-85, 5, 66, i); }},
        {"green", 1, 4, 0, 0, [](int i, int) { return row(40, 5, -110, i); }},
        {"green", 1, 5, 0, 0, [](int i, int) { return row(-40, 5, 27, i); }}},
       {23, 7, 16, 0, -159.5, 158.5, -144.5, 144},
       0, 0},
      {10, 10, 100, {7, 5, 0}, 4,
       {{"green", 6, -166, 46, 90, {-155, 62}, 4, 54},
        {"blue", 4, -166, -48, 90, {-155, -63}, -56, -6}},
       {{57, -48, 0}, {-75, 77, -90}},
       {},
       {{"blue", 1, 5, 0, 0, [](int i, int) { return row(40, 5, 120, i); }},
        {"green", 1, 4, 0, 0, [](int i, int) { return row(40, 5, -110, i); }},
        {"green", 1, 3, 0, 0, [](int i, int) { return row(-90, 5, -20, i); }}},
       {23, 6, 17, 0, -160, 158.5, -143.5, 144.5},
       0, 0},
      {11, 11, 60, {7, 4, 0}, 4,
       {{"green", 6, -166, 32, -90, {-154, 62}, 4, 54},
        {"blue", 4, -122, -151, 0, {-155, -136}, -150, -100}},
       {{-39, 54, -90}, {15, -116, 180}},
       {{1, -39, 54, 'x', 1, 84, 0, 45}, {0, -39, 70, 'x', 1, 84, 0, 45}},
       {{"blue", 1, 4, 0, 0, [](int i, int) { return row(86, 5, 120, i); }},
        {"green", 1, 4, 0, 0, [](int i, int) { return row(40, 5, -115, i); }},
        {"green", 1, 3, 0, 0, [](int i, int) { return row(-144, 5, -23, i); }}},
       {17, 5, 12, 0, -160, 159.5, -144.5, 144},
       0, 0},
      {12, 12, 90, {5, 5, 0}, 4,
       {{"green", 4, 167, 114, -90, {155, 136}, 85, 135},
        {"blue", 4, -166, 18, 90, {-155, 55}, -6, 45}},
       {{15, -118, 180}, {42, 114, 0}},
       {},
       {{"blue", 1, 5, 0, 0, [](int i, int) { return row(90, 5, -115, i); }},
        {"green", 1, 5, 0, 0, [](int i, int) { return row(-170, 36, 123, i); }}},
       {24, 5, 19, 0, -160, 159.5, -144, 144.5},
       0, 0},
      {13, 13, 75, {10, 5, 0}, 4,
       {{"green", 8, -166, -17, -90, {-153, 13}, -45, 5},
        {"blue", 4, 167, -17, -90, {155, 13}, -45, 5}},
       {{-138, -63, 0}, {-37, -76, 0}, {139, -119, 180}},
       {},
       {{"blue", 1, 5, 0, 0, [](int i, int) { return row(-135, 5, -108, i); }},
        {"green", 1, 10, 0, 0, [](int i, int) { return row(-170, 30, 118, i); }}},
       {21, 9, 12, 0, -160, 159.5, -144.5, 143.5},
       1, 3},
      {14, 14, 75, {5, 6, 0}, -4,
       {{"green", 4, 168, 47, 90, {150, 74}, 19, 70},
        {"blue", 5, 86, 151, 0, {110, 140}, 60, 110}},
       {{94, 67, 0}, {61, 68, 180}, {129, -123, 90}},
       {},
       {{"blue", 1, 3, 0, 1, [](int i, int j) { return BoardPoint{-138.0 + 5 * i, -104.0 + 40 * j}; }},
        {"green", 1, 5, 0, 0, [](int i, int) { return row(40, 5, -120, i); }}},
       {21, 9, 12, 0, -159, 159.5, -144.5, 144.5},
       0, 0},
      {15, 15, 90, {5, 6, 0}, -4,
       {{"green", 4, 167, -20, -90, {154, 7}, -48, 2},
        {"blue", 5, -166, 73, -90, {-155, 108}, 47, 98}},
       {{-97, 66, 180}, {129, -123, 90}, {-53, 72, 270}},
       {{0, -50, 42, 'x', 1, 50, 0, 0}, {0, 102, -73, 'y', 0.9, 50, 90, -22.6}},
       {{"blue", 1, 3, 0, 1, [](int i, int j) { return BoardPoint{-144.0 + 5 * i, -55.0 + 70 * j}; }},
        {"green", 1, 5, 0, 0, [](int i, int) { return row(15, 5, -120, i); }}},
       {20, 8, 12, 0, -159.5, 158.5, -144.5, 143.5},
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
  }
  const game::LevelBlock* block = nullptr;
};

TEST_P(World2Levels9to15Test, LevelValuesAreTheCatalogues) { expectLevelValues(*block, GetParam(), kRules); }
TEST_P(World2Levels9to15Test, ExitsAreTheCataloguesInTheirGaps) {
  expectExits(*block, GetParam().exits, kRules);
}
TEST_P(World2Levels9to15Test, SpikesAreTheCataloguesAndStandAgainstAWall) {
  expectSpikes(*block, GetParam().spikes, kRules);
}
TEST_P(World2Levels9to15Test, MoversAreTheCataloguesAndPassAlongTheirTravel) {
  expectMovers(*block, GetParam().movers, kRules);
}
TEST_P(World2Levels9to15Test, SpawnsFollowTheirFormulasInOrder) { expectSpawns(*block, GetParam().spawns); }
TEST_P(World2Levels9to15Test, WallsHaveTheCataloguesCountsAndExtent) {
  expectWalls(*block, GetParam().walls);
}
TEST_P(World2Levels9to15Test, BallsStartInTheOpenFieldClearOfWallsAndSpikes) {
  expectBallsInTheOpen(*block, GetParam(), kRules);
}
TEST_P(World2Levels9to15Test, EveryExitCanBeReachedAndNoBallCanLeaveTheBoard) {
  expectReachableAndClosed(*block, kRules.passage);
}

INSTANTIATE_TEST_SUITE_P(World2, World2Levels9to15Test, ::testing::ValuesIn(levelTable()), levelLabel<Level>);

TEST(World2Levels9to15Catalogue, HoldsLevelsNineToFifteenInOrderOnce) {
  expectCataloguePart(game::world2Levels9to15(), 2, 9, 7);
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
}  // namespace tw::test::levelchecks
