// The level data of world 3 levels 8 to 15 against the catalogue's values and the rules every board keeps:
// three exits in 50-unit gaps, spikes against their walls, platforms clear of every wall, balls in the
// open, every exit reachable and no way off the board.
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

// Gaps 48.5 to 52 wide; spikes within half a unit of a wall; the overshoot of a last step may carry a
// platform that starts against the rim up to 1 into it; whole balls start inside the rim.
const Rules kRules{.world = 3,
                   .rimX = 190,
                   .rimY = 145,
                   .pictureWidth = 440,
                   .pictureHeight = 350,
                   .picturePrefix = "art/w3 lv",
                   .gapWidth = true,
                   .gapMin = 48.5 - 1e-6,
                   .gapMax = 52,
                   .barAcrossRim = false,
                   .spikesStandOff = 0.5,
                   .spikesIntoWall = 2,
                   .platformIntoWall = 1 + 1e-9,
                   .platformPastRim = 1 + 1e-9,
                   .ballEdgeInsideRim = true,
                   .passage = 8};

BoardPoint row(double x0, double dx, double y, int i) { return {x0 + dx * i, y}; }

// Per level: board picture, time limit, green, blue and red balls, push; exits (colour, quota, bar x, y,
// rotation, label, gap from, to); spikes (x, y, rotation); movers (riding spikes, x, y, axis, step,
// travel, rotation, turning point); spawns (colour, i and j ranges, position of ball i, j); walls
// (shapes, with 3, 4 and 5 points, x from, to, y from, to); then how many balls start in a wall and how deep.
const std::vector<Level>& levelTable() {
  // clang-format off
  static const std::vector<Level> table = {
      {8, 11, 75, {4, 4, 4}, 4,
       {{"green", 3, -206, 77, 90, {-194, 110}, 50.5, 102},
        {"blue", 3, 207, 6, -90, {195, 36}, -23.5, 28},
        {"red", 3, -3, 161, 0, {35, 150}, -27, 24.5}},
       {{-59, 84, 0}, {174, 100, -90}},
       {{0, 27, -110, 'x', 0.9, 50, 0, 77.4}, {0, -87, -110, 'x', 0.8, 50, 0, -36.6}},
       {{"blue", 1, 4, 0, 0, [](int i, int) { return row(-185, 5, -75, i); }},
        {"green", 1, 4, 0, 0, [](int i, int) { return row(115, 5, -128, i); }},
        {"red", 1, 4, 0, 0, [](int i, int) { return row(-185, 5, -130, i); }}},
       {32, 10, 22, 0, -199.5, 199.5, -154, 152},
       0, 0},
      {9, 12, 60, {4, 4, 4}, 4,
       {{"green", 4, 207, 109, -90, {190, 86}, 95, 145},
        {"blue", 3, -206, 77, 90, {-200, 114}, 50.5, 101},
        {"red", 4, -65, -161, 0, {-100, -150}, -94, -44}},
       {{-178, 128, 0}},
       {},
       {{"blue", 1, 4, 0, 0, [](int i, int) { return row(-14, 15, -136, i); }},
        {"green", 1, 4, 0, 0, [](int i, int) { return row(73, 10, -100, i); }},
        {"red", 0, 3, 0, 0, [](int i, int) { return row(-180, 35, -82, i); }}},
       {27, 9, 18, 0, -200, 199, -155, 152.5},
       2, 2},
      {10, 3, 120, {5, 3, 5}, 4,
       {{"green", 4, -206, 112, 90, {-194, 152}, 94, 145},
        {"blue", 3, -5, 161, 0, {36, 152}, -26.5, 24},
        {"red", 4, 207, 104, -90, {190, 152}, 95, 145}},
       {{-120, -44, -90}, {176, -84, -90}},
       {{0, 115, -110, 'x', 0.8, 50, 0, 165.4}, {0, -16, -68, 'x', 0.9, 50, 0, 34.4}},
       {{"blue", 1, 3, 0, 0, [](int i, int) { return row(-183, 5, -125, i); }},
        {"green", 1, 5, 0, 0, [](int i, int) { return row(-29, 5, -128, i); }},
        {"red", 1, 5, 0, 0, [](int i, int) { return row(-183, 5, 45, i); }}},
       {25, 10, 15, 0, -200, 199.5, -155, 154},
       0, 0},
      {11, 4, 75, {4, 4, 4}, 4,
       {{"green", 3, -206, -19, -90, {-197, 13}, -44.5, 6},
        {"blue", 3, 83, 161, 0, {112, 148}, 57.5, 108.5},
        {"red", 3, 207, -117, 90, {194, -83}, -145, -95}},
       {{-17, -90, 180}, {180, 125, 180}},
       {{0, -165, 11, 'x', 0.8, 50, 0, -114.6}},
       {{"blue", 1, 4, 0, 0, [](int i, int) { return row(-128, 5, 76, i); }},
        {"green", 1, 4, 0, 0, [](int i, int) { return row(77, 5, -54, i); }},
        {"red", 1, 4, 0, 0, [](int i, int) { return row(-90, 5, -50, i); }}},
       {23, 10, 13, 0, -199.5, 199.5, -154.5, 154.5},
       0, 0},
      {12, 2, 90, {6, 3, 4}, 4,
       {{"green", 5, -206, 112, 90, {-188, 152}, 94.5, 145},
        {"blue", 3, -5, 161, 0, {31, 152}, -26.5, 24},
        {"red", 3, 206, 113, -90, {193, 152}, 95, 145}},
       {{180, -85, -180}, {-178, -3, 0}},
       {},
       {{"blue", 1, 3, 0, 0, [](int i, int) { return row(-183, 5, -125, i); }},
        {"green", 1, 3, 0, 0, [](int i, int) { return row(-24, 5, -130, i); }},
        {"red", 1, 4, 0, 0, [](int i, int) { return row(68, 5, 0, i); }},
        {"green", 1, 3, 0, 0, [](int i, int) { return row(116, 5, -130, i); }}},
       {28, 8, 20, 0, -200, 199.5, -154.5, 154.5},
       0, 0},
      {13, 13, 75, {4, 5, 4}, 4,
       {{"green", 4, -206, -42, 90, {-195, -3}, -65, -14},
        {"blue", 4, 207, 6, -90, {194, 35}, -23.5, 28},
        {"red", 3, 163, -160, 0, {194, -147}, 139.5, 190}},
       {{85, -123, 90}},
       {{1, 85, -123, 'x', 0.8, 80, 90, 165}, {0, 86, -140, 'x', 0.8, 80, 0, 166}},
       {{"blue", 1, 5, 0, 0, [](int i, int) { return row(60, 15, 100, i); }},
        {"green", 1, 4, 0, 0, [](int i, int) { return row(-100, 15, 50, i); }},
        {"red", 1, 4, 0, 0, [](int i, int) { return row(-100, 15, -50, i); }}},
       {31, 9, 22, 0, -199, 199, -154.5, 151},
       0, 0},
      {14, 14, 90, {4, 4, 5}, 4,
       {{"green", 4, -206, -41, 90, {-194, -4}, -66, -14},
        {"blue", 3, 206, 34, -90, {194, 66}, 6.5, 57},
        {"red", 4, -1, -161, 0, {35, -150}, -24.5, 26.5}},
       {{98, 23, -180}, {160, 102, 90}},
       {},
       {{"blue", 1, 4, 0, 0, [](int i, int) { return row(-143, 5, -50, i); }},
        {"green", 1, 4, 0, 0, [](int i, int) { return row(73, 5, -54, i); }},
        {"red", 1, 5, 0, 0, [](int i, int) { return row(-180, 5, 118, i); }}},
       {33, 14, 19, 0, -199.5, 198, -154.5, 153},
       0, 0},
      {15, 15, 60, {8, 8, 8}, 4,
       {{"green", 7, -22, -161, 0, {13, -153}, -48.5, 0},
        {"blue", 7, -162, 160, 0, {-132, 148}, -190, -140},
        {"red", 7, 207, 109, -90, {192, 136}, 80.5, 131}},
       {{-110, -133, 90}, {175, -100, 110}, {-18, 132, 180}},
       {},
       {{"blue", 1, 2, 0, 3, [](int i, int j) { return BoardPoint{-185.0 + 5 * i, -100.0 + 20 * j}; }},
        {"green", 1, 8, 0, 0, [](int i, int) { return row(23, 15, -128, i); }},
        {"red", 1, 4, 0, 1, [](int i, int j) { return BoardPoint{100.0 + 5 * i, -33.0 + 20 * j}; }}},
       {41, 8, 33, 0, -199, 199.5, -155, 154.5},
       0, 0},
  };
  // clang-format on
  return table;
}

class World3Levels8to15Test : public ::testing::TestWithParam<Level> {
 protected:
  void SetUp() override {
    block = findLevelBlock(3, GetParam().level);
    ASSERT_NE(block, nullptr) << "no block for 3-" << GetParam().level;
  }
  const game::LevelBlock* block = nullptr;
};

TEST_P(World3Levels8to15Test, LevelValuesAreTheCatalogues) { expectLevelValues(*block, GetParam(), kRules); }
TEST_P(World3Levels8to15Test, ExitsAreTheCataloguesInTheirGaps) {
  expectExits(*block, GetParam().exits, kRules);
}
TEST_P(World3Levels8to15Test, SpikesAreTheCataloguesAndStandAgainstAWall) {
  expectSpikes(*block, GetParam().spikes, kRules);
}
TEST_P(World3Levels8to15Test, MoversAreTheCataloguesAndPassAlongTheirTravel) {
  expectMovers(*block, GetParam().movers, kRules);
}
TEST_P(World3Levels8to15Test, SpawnsFollowTheirFormulasInOrder) { expectSpawns(*block, GetParam().spawns); }
TEST_P(World3Levels8to15Test, WallsHaveTheCataloguesCountsAndExtent) {
  expectWalls(*block, GetParam().walls);
}
TEST_P(World3Levels8to15Test, BallsStartInTheOpenFieldClearOfWallsAndSpikes) {
  expectBallsInTheOpen(*block, GetParam(), kRules);
}
TEST_P(World3Levels8to15Test, EveryExitCanBeReachedAndNoBallCanLeaveTheBoard) {
  expectReachableAndClosed(*block, kRules.passage);
}

INSTANTIATE_TEST_SUITE_P(World3, World3Levels8to15Test, ::testing::ValuesIn(levelTable()), levelLabel<Level>);

// Each of levels 8 to 15 is offered once.
TEST(World3Levels8to15Catalogue, HoldsEachLevelOnce) {
  expectCataloguePart(game::world3Levels8to15(), 3, 8, 8);
}

// The spikes of 3-13 hang 17 under the platform, 1 to its left, and both turn at the same step.
TEST(World3Levels8to15Catalogue, HangingSpikesShareThePlatformsTravel) {
  const game::LevelBlock* b = findLevelBlock(3, 13);
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(b->movers.size(), 2u);
  const MoverSpec &rider = b->movers[0], &platform = b->movers[1];
  EXPECT_DOUBLE_EQ(rider.y - platform.y, 17);
  EXPECT_DOUBLE_EQ(platform.x - rider.x, 1);
  EXPECT_DOUBLE_EQ(rider.x, b->spikes[0].x);
  EXPECT_DOUBLE_EQ(rider.y, b->spikes[0].y);
  EXPECT_DOUBLE_EQ(moverReach(rider) - rider.x, moverReach(platform) - platform.x);
  // The corridor under the top gap is closed below by the bar at y -100: no ball gets under the spikes.
  EXPECT_FALSE(Reach(*b, kBallRadius - 0.1).reaches({125, -107}));
}

// Only the reds of 3-9 at x -110 and -75 start against a post, by 1 and 2 units.
TEST(World3Levels8to15Catalogue, TwoRedBallsOfLevelNineStartAgainstTheirPosts) {
  const game::LevelBlock* b = findLevelBlock(3, 9);
  ASSERT_NE(b, nullptr);
  const std::vector<BoardPoint> reds = ballStarts(b->spawns[2]);
  ASSERT_EQ(reds.size(), 4u);
  const double want[] = {0, 0, 1, 2};
  for (size_t n = 0; n < reds.size(); ++n)
    EXPECT_NEAR(wallOverlap(*b, reds[n], kBallRadius), want[n], 1e-9) << "red ball at x " << num(reds[n].x);
}

// The gaps and the escape check must catch the faults they are there for: break a copy and look.
TEST(World3Levels8to15Catalogue, ChecksCatchAClosedGapAndAnOpenCorner) {
  game::LevelBlock copy = *findLevelBlock(3, 10);
  ASSERT_FALSE(Reach(copy, kBallRadius - 0.1).escapes());
  // Exit 3 sits in the bottom-right corner: moved out, its bar leaves the corner open.
  copy.exits[2].x = 225;
  EXPECT_TRUE(Reach(copy, kBallRadius - 0.1).escapes());

  copy = *findLevelBlock(3, 15);
  copy.walls.push_back(game::WallShape{{{-190, 125}, {-140, 125}, {-140, 145}, {-190, 145}}});  // over exit 2
  EXPECT_FALSE(Reach(copy, 8).reachesExit(2));
  EXPECT_TRUE(Reach(copy, 8).reachesExit(1));
  EXPECT_TRUE(Reach(copy, 8).reachesExit(3));
}

}  // namespace
}  // namespace tw::test::levelchecks
