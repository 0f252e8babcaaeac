// The level data of world 2 levels 1 to 8 against the catalogue's values and the rules every board keeps:
// exits in 50-unit gaps, spikes against their walls, platforms clear of every wall, balls in the open,
// every exit reachable and no way off the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/catalogue/Catalogue.h"
#include "game/gameplay/LevelBlock.h"
#include "tests/game/LevelChecks.h"

namespace tw::test::levelchecks {
namespace {

using namespace tools;
using game::findLevelBlock;

// Gaps 49.5 to 51.5 wide, bars across their rims; platforms touch no wall and stay inside the rim; ball
// centres inside the rim; passages of 18 to every exit.
const Rules kRules{.world = 2,
                   .rimX = 150,
                   .rimY = 135,
                   .pictureWidth = 370,
                   .pictureHeight = 340,
                   .picturePrefix = "art/w2 lv",
                   .gapWidth = true,
                   .gapMin = 49.5 - 1e-9,
                   .gapMax = 51.5 + 1e-9,
                   .barAcrossRim = true,
                   .spikesStandOff = 1,
                   .spikesIntoWall = 1,
                   .platformIntoWall = 1e-9,
                   .platformPastRim = 1e-9,
                   .ballEdgeInsideRim = false,
                   .passage = 9};

BoardPoint at(double x, double y) { return {x, y}; }

// Per level: board picture, time limit, balls, push; exits (colour, quota, bar x, y, rotation, label, gap
// from, to); spikes (x, y, rotation); movers (riding spikes, x, y, axis, step, travel, rotation, turning
// point); spawns (colour, i and j ranges, position of ball i, j, friction); walls (shapes, with 3, 4 and 5
// points, x from, to, y from, to); then how many balls start in a wall and how deep.
const std::vector<Level>& levelTable() {
  // clang-format off
  static const std::vector<Level> table = {
      {1, 1, 60, {4, 4, 0}, 4,
       {{"green", 4, 113, -151, 0, {146, -140}, 100, 150}, {"blue", 4, 116, 154, 0, {140, 140}, 100, 150}},
       {},
       {},
       {{"blue", 1, 4, 0, 0, [](int i, int) { return at(76 + 5 * i, -20); }, 0.2},
        {"green", 1, 2, 1, 2, [](int i, int j) { return at(108 + 5 * i, 50 + 8 * j); }, 0.2}},
       {29, 14, 15, 0, -159, 159, -145, 144},
       0, 0},
      {2, 2, 60, {5, 5, 0}, 4,
       {{"green", 4, 0, -151, 0, {20, -140}, -25, 25}, {"blue", 4, 0, 153, 0, {20, 140}, -25, 25}},
       {},
       {},
       {{"blue", 1, 5, 0, 0, [](int i, int) { return at(-100 + 5 * i, -108); }, 0.2},
        {"green", 1, 5, 0, 0, [](int i, int) { return at(44 + 5 * i, -108); }, 0.2}},
       {31, 6, 25, 0, -159.5, 158.5, -144.5, 144.5},
       0, 0},
      {3, 3, 60, {6, 6, 0}, 4,
       {{"green", 4, -126, -151, 0, {-160, -140}, -150, -100}, {"blue", 4, 129, 152, 0, {148, 142}, 100, 150}},
       {{42, -8, -90}, {-26, 119, 0}},
       {},
       {{"blue", 1, 3, 1, 2, [](int i, int j) { return at(-34 + 5 * i, -52 + 8 * j); }, 0.2},
        {"green", 1, 6, 0, 0, [](int i, int) { return at(80 + 5 * i, -100); }, 0.2}},
       {18, 4, 14, 0, -159, 159.5, -145, 144.5},
       0, 0},
      {4, 4, 90, {5, 5, 0}, 4,
       {{"green", 4, -122, -153, 0, {-92, -140}, -150, -100}, {"blue", 4, 115, 153, 0, {150, 140}, 100, 150}},
       {{-74, 123, 270}, {63, 122, 270}},
       {{0, 0, -90, 'x', 0.7, 60, 0, 60.2}},
       {{"blue", 1, 5, 0, 0, [](int i, int) { return at(-78 + 5 * i, -108); }, 0.2},
        {"green", 1, 5, 0, 0, [](int i, int) { return at(70 + 5 * i, -108); }, 0.2}},
       {24, 4, 20, 0, -159.5, 159.5, -144.5, 144.5},
       0, 0},
      {5, 5, 90, {5, 5, 0}, 4,
       {{"green", 4, -167, 107, 90, {-155, 135}, 85, 135}, {"blue", 4, 167, 112, 90, {155, 135}, 85, 135}},
       {{-25, 123, -90}, {139, 61, 180}},
       {{0, -125, -90, 'y', 1, 90, 0, 0}},
       {{"blue", 1, 5, 0, 0, [](int i, int) { return at(-78 + 5 * i, -110); }, 0.2},
        {"green", 1, 5, 0, 0, [](int i, int) { return at(78 + 5 * i, 22); }, 0.2}},
       {23, 6, 16, 1, -159.5, 159.5, -144.5, 144.5},
       0, 0},
      {6, 6, 90, {9, 0, 0}, -4,
       {{"green", 4, 16, -151, 0, {0, -140}, 0, 50}, {"green", 4, 167, 106, -90, {150, 135}, 85, 135}},
       {{79, -68, 180}, {126, 28, 90}},
       {},
       {{"green", 1, 2, 1, 2, [](int i, int j) { return at(-140 + 5 * i, -115 + 8 * j); }, 0},
        {"green", 1, 5, 0, 0, [](int i, int) { return at(-82 + 5 * i, -124); }, 0.2}},
       {23, 6, 16, 1, -159, 159.5, -145, 144},
       0, 0},
      {7, 7, 90, {3, 6, 0}, 4,
       {{"green", 3, 168, 112, 90, {146, 140}, 85, 135}, {"blue", 5, 168, -110, 90, {146, -140}, -135, -85}},
       {{48, -70, 180}, {125, 28, 90}},
       {},
       {{"blue", 1, 3, 0, 0, [](int i, int) { return at(104 + 5 * i, -10); }, 0.2},
        {"green", 1, 3, 0, 0, [](int i, int) { return at(-145 + 5 * i, 125); }, 0.2},
        {"blue", 1, 3, 0, 0, [](int i, int) { return at(-36 + 5 * i, 125); }, 0.2}},
       {21, 6, 14, 1, -159.5, 159.5, -144.5, 144.5},
       0, 0},
      {8, 8, 90, {4, 5, 0}, 4,
       {{"green", 4, -166, 7, -90, {-155, 33}, -24, 27}, {"blue", 4, 168, -3, -90, {155, 45}, -24, 27.5}},
       {{-90, 12, 0}},
       {},
       {{"blue", 1, 5, 0, 0, [](int i, int) { return at(-100 + 5 * i, -70); }, 0.2},
        {"green", 1, 4, 0, 0, [](int i, int) { return at(55 + 5 * i, -120); }, 0.2}},
       {22, 11, 11, 0, -160, 159.5, -144, 143},
       0, 0},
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
  expectLevelValues(*block, GetParam(), kRules);
  EXPECT_DOUBLE_EQ(rim.halfWidth, kRules.rimX) << name;
  EXPECT_DOUBLE_EQ(rim.halfHeight, kRules.rimY) << name;
}

TEST_P(World2Levels1to8Test, ExitsAreTheCataloguesInTheirGaps) {
  expectExits(*block, GetParam().exits, kRules);
}

// These spikes stand within a unit of a wall, measured from their centre, and reach at most 1 into it.
TEST_P(World2Levels1to8Test, SpikesAreTheCataloguesAndStandAgainstAWall) {
  const std::vector<Spikes>& want = GetParam().spikes;
  ASSERT_EQ(block->spikes.size(), want.size()) << name << ": number of spikes";
  for (size_t k = 0; k < want.size(); ++k) {
    const SpikesSpec& s = block->spikes[k];
    const Spikes& w = want[k];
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
  expectMovers(*block, GetParam().movers, kRules);
}
TEST_P(World2Levels1to8Test, SpawnsFollowTheirFormulasInOrder) { expectSpawns(*block, GetParam().spawns); }
TEST_P(World2Levels1to8Test, WallsHaveTheCataloguesCountsAndExtent) { expectWalls(*block, GetParam().walls); }
TEST_P(World2Levels1to8Test, NoBallStartsInAWall) { expectBallsInTheOpen(*block, GetParam(), kRules); }
TEST_P(World2Levels1to8Test, EveryExitCanBeReachedAndNoBallCanLeaveTheBoard) {
  expectReachableAndClosed(*block, kRules.passage);
}

INSTANTIATE_TEST_SUITE_P(World2, World2Levels1to8Test, ::testing::ValuesIn(levelTable()), levelLabel<Level>);

TEST(World2Levels1to8Catalogue, HoldsLevelsOneToEightInOrderOnce) {
  expectCataloguePart(game::world2Levels1to8(), 2, 1, 8);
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
}  // namespace tw::test::levelchecks
