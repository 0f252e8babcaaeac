// The level data of world 3 levels 1 to 7 against the catalogue's values and the rules every board keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/catalogue/Catalogue.h"
#include "game/gameplay/LevelBlock.h"
#include "tests/game/LevelChecks.h"

namespace tw::test::levelchecks {
namespace {

using game::findLevelBlock;

// Gaps of any width; spikes within a unit of a wall; platforms inside the rim; ball centres inside the rim.
const Rules kRules{.world = 3,
                   .rimX = 190,
                   .rimY = 145,
                   .pictureWidth = 440,
                   .pictureHeight = 350,
                   .picturePrefix = "art/w3 lv",
                   .gapWidth = false,
                   .gapMin = 0,
                   .gapMax = 0,
                   .barAcrossRim = false,
                   .spikesStandOff = 1,
                   .spikesIntoWall = 2,
                   .platformIntoWall = 1 + 1e-9,
                   .platformPastRim = 0,
                   .ballEdgeInsideRim = false,
                   .passage = 8};

BoardPoint at(double x, double y) { return {x, y}; }

// Per level: picture, time limit, balls, push; exits (colour, quota, bar x, y, rotation, label, gap from,
// to); spikes (x, y, rotation); movers (riding spikes, x, y, axis, step, travel, rotation, turning point);
// spawns (colour, i and j ranges, position of ball i, j); walls (shapes, with 3, 4 and 5 points, x from, to,
// y from, to); then how many balls start in a wall and how deep.
const std::vector<Level>& levelTable() {
  // clang-format off
  static const std::vector<Level> table = {
      {1, 1, 60, {3, 3, 3}, 4,
       {{"green", 3, -161, 161, 0, {-144, 148}, -190, -139.5}, {"blue", 3, -5, 161, 0, {24, 148}, -26.5, 24},
        {"red", 3, 160, 161, 0, {186, 148}, 139.5, 190}},
       {},
       {},
       {{"blue", 1, 3, 0, 0, [](int i, int) { return at(-183 + 5 * i, -125); }},
        {"green", 1, 3, 0, 0, [](int i, int) { return at(-29 + 5 * i, -128); }},
        {"red", 1, 3, 0, 0, [](int i, int) { return at(80 + 5 * i, -33); }}},
       {30, 6, 23, 1, -199, 198, -154.5, 154.5}, 0, 0},
      {2, 5, 75, {3, 6, 5}, 4,
       {{"green", 3, -164, -161, 0, {-128, -152}, -190, -140}, {"blue", 5, 162, -161, 0, {194, -149}, 139, 190},
        {"red", 4, 207, 55, -90, {191, 83}, 25, 75.5}},
       {{136, 54, 45}, {-174, -71, -90}},
       {},
       {{"blue", 1, 2, 0, 2, [](int i, int j) { return at(-179 + 5 * j, 1 + 30 * i); }},
        {"green", 1, 3, 0, 0, [](int i, int) { return at(93 + 5 * i, -62); }},
        {"red", 1, 5, 0, 0, [](int i, int) { return at(70 + 5 * i, 135); }}},
       {26, 7, 19, 0, -198.5, 199, -154.5, 151}, 3, 1.5},
      {3, 6, 75, {4, 4, 3}, 4,
       {{"green", 3, -164, -161, 0, {-135, -150}, -190, -140}, {"blue", 3, 162, -161, 0, {192, -150}, 139, 190},
        {"red", 3, 206, 96, -90, {192, 64}, 67.5, 118.5}},
       {},
       {},
       {{"blue", 1, 2, 1, 2, [](int i, int j) { return at(-183 + 5 * j, -112 + 10 * i); }},
        {"green", 1, 4, 0, 0, [](int i, int) { return at(46 + 5 * i, -46 - 5 * i); }},
        {"red", 1, 3, 0, 0, [](int i, int) { return at(-185 + 5 * i, 110 - 5 * i); }}},
       {34, 15, 19, 0, -199.5, 199, -154.5, 153}, 0, 0},
      {4, 7, 90, {4, 4, 3}, 4,
       {{"green", 3, -161, 161, 0, {-130, 150}, -190, -139.5}, {"blue", 3, 162, 161, 0, {195, 150}, 139.5, 190},
        {"red", 3, 207, -92, -90, {196, -60}, -118, -67.5}},
       {},
       {},
       {{"blue", 1, 4, 0, 0, [](int i, int) { return at(-26 + 5 * i, 108 + 5 * i); }},
        {"green", 1, 4, 0, 0, [](int i, int) { return at(1 + 5 * i, -20 + 5 * i); }},
        {"red", 1, 3, 0, 0, [](int i, int) { return at(-86 + 5 * i, 110 + 5 * i); }}},
       {35, 16, 19, 0, -199, 199.5, -154.5, 154.5}, 0, 0},
      {5, 8, 90, {4, 5, 5}, 4,
       {{"green", 3, -206, 58, -90, {-194, 86}, 30.5, 81.5}, {"blue", 5, -5, 161, 0, {30, 150}, -27, 23.5},
        {"red", 5, 207, 6, -90, {195, 37}, -23.5, 27.5}},
       {{-170, 134, -90}},
       {{0, -116, 114, 'x', 0.9, 50, 0, -65.6}},
       {{"blue", 1, 5, 0, 0, [](int i, int) { return at(-130 + 5 * i, -125); }},
        {"green", 1, 4, 0, 0, [](int i, int) { return at(50 + 5 * i, -90); }},
        {"red", 1, 5, 0, 0, [](int i, int) { return at(-130 + 5 * i, 130); }}},
       {24, 8, 16, 0, -200, 199, -154.5, 154}, 0, 0},
      {6, 10, 75, {6, 0, 5}, 4,
       {{"green", 5, -206, 78, -90, {-200, 110}, 51, 102}, {"red", 5, 207, -104, 90, {188, -140}, -131.5, -80.5}},
       {{-116, -18, -90}},
       {},
       {{"green", 1, 2, 1, 3, [](int i, int j) { return at(-5 + 5 * j, 1 + 10 * i); }},
        {"red", 1, 5, 0, 0, [](int i, int) { return at(-32 + 10 * i, -65); }}},
       {27, 11, 16, 0, -200, 198.5, -154, 150.5}, 0, 0},
      {7, 9, 90, {4, 0, 9}, 4,
       {{"green", 4, -206, 77, -90, {-194, 39}, 50.5, 102}, {"red", 4, -5, 161, 0, {20, 149}, -26.5, 24.5},
        {"red", 4, 207, 9, -90, {188, -29}, -23, 27.5}},
       {{179, 133, -90}},
       {{0, 163, -40, 'y', 0.8, 50, -90, 10.4}},
       {{"green", 1, 4, 0, 0, [](int i, int) { return at(-126 + 5 * i, 134); }},
        {"red", 0, 3, 0, 0, [](int i, int) { return at(69 + 38 * i, -45); }},
        {"red", 0, 4, 0, 0, [](int i, int) { return at(-123 + 5 * i, -88); }}},
       {36, 11, 25, 0, -200, 198.5, -154.5, 153.5}, 0, 0},
  };
  // clang-format on
  return table;
}

class World3Levels1to7Test : public ::testing::TestWithParam<Level> {
 protected:
  void SetUp() override {
    block = findLevelBlock(3, GetParam().level);
    ASSERT_NE(block, nullptr) << "no block for 3-" << GetParam().level;
  }
  const game::LevelBlock* block = nullptr;
};

TEST_P(World3Levels1to7Test, LevelValuesAreTheCatalogues) { expectLevelValues(*block, GetParam(), kRules); }
TEST_P(World3Levels1to7Test, ExitsAreTheCataloguesInTheirGaps) {
  expectExits(*block, GetParam().exits, kRules);
}
TEST_P(World3Levels1to7Test, SpikesAreTheCataloguesAndStandAgainstAWall) {
  expectSpikes(*block, GetParam().spikes, kRules);
}
TEST_P(World3Levels1to7Test, MoversAreTheCataloguesAndSlideInOpenSpace) {
  expectMovers(*block, GetParam().movers, kRules);
}
TEST_P(World3Levels1to7Test, SpawnsFollowTheirFormulasInOrder) { expectSpawns(*block, GetParam().spawns); }
TEST_P(World3Levels1to7Test, WallsHaveTheCataloguesCountsAndExtent) { expectWalls(*block, GetParam().walls); }
TEST_P(World3Levels1to7Test, BallsStartInTheOpenClearOfSpikes) {
  expectBallsInTheOpen(*block, GetParam(), kRules);
}
TEST_P(World3Levels1to7Test, EveryExitCanBeReachedAndNoBallCanLeaveTheBoard) {
  expectReachableAndClosed(*block, kRules.passage);
}

INSTANTIATE_TEST_SUITE_P(World3, World3Levels1to7Test, ::testing::ValuesIn(levelTable()), levelLabel<Level>);

TEST(World3Levels1to7Catalogue, HoldsItsLevelsInOrderOnce) {
  expectCataloguePart(game::world3Levels1to7(), 3, 1, levelTable().size());
}

// The gate of 3-7 is the only way from the field to exit 3: at its start it closes the upper part of the
// upright's gap and leaves the lower open, at its farthest the other way round, but for less than a ball.
TEST(World3Levels1to7Catalogue, TheGateOfLevelSevenOpensOnePartOfTheGapAtATime) {
  const game::LevelBlock* b = findLevelBlock(3, 7);
  ASSERT_NE(b, nullptr);
  double gapTop = -1e300, gapBottom = 1e300;  // the upright's lower end above, its upper end below
  for (const game::WallShape& w : b->walls) {
    double left = 1e300, top = 1e300, bottom = -1e300;
    for (const BoardPoint& p : w.points)
      left = std::min(left, p.x), top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    if (left != 158) continue;
    if (top < -100)
      gapTop = bottom;
    else
      gapBottom = top;
  }
  ASSERT_DOUBLE_EQ(gapTop, -65.5);
  ASSERT_DOUBLE_EQ(gapBottom, 39.5);
  const MoverSpec& gate = b->movers.at(0);
  const double half = 25;  // an upright platform: 50 tall
  struct Case {
    double centre;
    bool upperOpen, lowerOpen;
  };
  for (const Case& c : {Case{gate.y, false, true}, Case{tools::moverReach(gate), true, false}}) {
    const double upper = (c.centre - half) - gapTop, lower = gapBottom - (c.centre + half);
    EXPECT_EQ(upper >= 2 * kBallRadius, c.upperOpen) << "gate at " << c.centre << ": upper part " << upper;
    EXPECT_EQ(lower >= 2 * kBallRadius, c.lowerOpen) << "gate at " << c.centre << ": lower part " << lower;
  }
  EXPECT_NEAR(gapBottom - (tools::moverReach(gate) + half), 4.1, 1e-9);
}

}  // namespace
}  // namespace tw::test::levelchecks
