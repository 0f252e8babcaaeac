// The level data of world 1 levels 10 to 15 against the catalogue's values and the rules every board keeps.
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
#include "tests/game/LevelChecks.h"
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

// The gap runs along x for a bar at the top or bottom and along y for one at a side. Exit 1 of
// 1-12 stands at x -143, turned by 90, so its gap from -125 to -74 is a range of y.
struct Exit {
  int quota;
  double x, y, rotation;
  BoardPoint label;
  double gapFrom, gapTo;  ///< the rim's gap in front of the bar, along the rim
};
// Density and bounce have no field here because they are the same for all spikes of these levels;
// the test compares them with constants.
struct Spikes {
  double x, y, rotation, friction;
};
struct Mover {
  double x, y, step, travel, friction, bounce;
  // The platform moves by whole steps, so it can pass its travel. In 1-15 the first starts at -100
  // with step 0.9 and travel 30: 33 steps make 29.7, the 34th makes 30.6, and it turns at -69.4.
  double turnsAt;  ///< where it turns on its axis, at the first tick at or past its end
};
using levelchecks::Spawn;
using levelchecks::Walls;
/// One level as the catalogue gives it. All of them: green only, push 4, two green exits with short bars.
struct Level {
  // Balls counts the green ones at the start. It is two more than the quotas add up to in each
  // row: 12 for 5 + 5, and 14 for 6 + 6 in 1-15.
  int level, timeLimit, balls;
  std::vector<Exit> exits;
  std::vector<Spikes> spikes;
  std::vector<Mover> movers;
  std::vector<Spawn> spawns;
  Walls walls;
  int ballsInWalls;  ///< how many balls start overlapping a wall ...
  double ballDepth;  ///< ... and how deep the deepest reaches in
};

// GoogleTest finds this by the argument's namespace, so it has to stay beside Level. Without it a
// failure would print the parameter as raw bytes.
void PrintTo(const Level& l, std::ostream* os) { *os << "1-" << l.level; }

// Per level: time limit and balls; exits (quota, bar x, y, rotation, label, gap from, to); spikes (x, y,
// rotation, friction); platforms (x, y, step, travel, friction, bounce, turning point); spawns (colour, i
// and j ranges, position of ball i, j); walls (shapes, with 3, 4 and 5 points, x from, to, y from, to);
// then how many balls start in a wall and how deep.
const std::vector<Level>& levelTable() {
  // clang-format off
  static const std::vector<Level> table = {
      {10, 75, 12,
       {{5, 97, 146, 0, {130, 130}, 84.5, 125}, {5, -92, 144, 0, {-66, 130}, -125, -84.5}},
       {},
       {},
       {{"green", 1, 6, 0, 0, [](int i, int) { return BoardPoint{-100.0 + 5 * i, -110}; }},
        {"green", 1, 6, 0, 0, [](int i, int) { return BoardPoint{60.0 + 5 * i, -110}; }}},
       {19, 4, 15, 0, -135, 134.5, -134.5, 134.5},
       0, 0},
      {11, 60, 12,
       {{5, -13, 140, 0, {-5, 130}, -54, -6}, {5, -105, 141, 0, {-75, 130}, -125, -65.5}},
       {},
       {{-90, 30, 1, 50, 0.1, 0.3, -40}},
       {{"green", 1, 4, 0, 0, [](int i, int) { return BoardPoint{-100.0 + 5 * i, -110}; }},
        {"green", 1, 4, 0, 0, [](int i, int) { return BoardPoint{60.0 + 5 * i, -110}; }},
        {"green", 1, 2, 0, 0, [](int i, int) { return BoardPoint{-60.0 + 5 * i, -55}; }},
        {"green", 1, 2, 0, 0, [](int i, int) { return BoardPoint{46.0 + 5 * i, -55}; }}},
       {21, 4, 17, 0, -134, 134.5, -135, 134.5},
       0, 0},
      {12, 75, 12,
       {{5, -143, -93, 90, {-135, -68}, -125, -74}, {5, -95, 141, 0, {-72, 134}, -125, -85}},
       {{-114, 51, 0, 0.3}, {115, -15, 180, 0.3}},
       {},
       {{"green", 1, 2, 1, 4, [](int i, int j) { return BoardPoint{-10.0 + 5 * i, -20.0 + 8 * j}; }},
        {"green", 1, 4, 0, 0, [](int i, int) { return BoardPoint{16.0 + 5 * i, 53}; }}},
       {20, 4, 16, 0, -135, 134.5, -135, 134.5},
       2, 4},
      {13, 90, 12,
       {{5, 44, -142, 0, {68, -130}, 24, 65}, {5, -92, 144, 0, {-80, 130}, -125, -85}},
       {{107, -114, 90, 0.3}, {107, -64, 180, 0.3}},
       {},
       {{"green", 1, 2, 1, 3, [](int i, int j) { return BoardPoint{-118.0 + 5 * j, -6.0 * i}; }},
        {"green", 1, 2, 1, 3, [](int i, int j) { return BoardPoint{88.0 + 5 * j, -13.0 - 5 * i}; }}},
       {28, 5, 23, 0, -134.5, 134, -134.5, 134.5},
       0, 0},
      {14, 75, 12,
       {{5, 6, 142, 0, {32, 130}, -15.5, 25}, {5, -92, 144, 0, {-76, 132}, -125, -85}},
       {{-4, -18, 270, 0.3}, {115, -16, 180, 0.1}},
       {{0, -42, 1, 50, 0.3, 0.2, 50}},
       {{"green", 1, 6, 0, 0, [](int i, int) { return BoardPoint{-110.0 + 5 * i, -60}; }},
        {"green", 1, 2, 1, 3, [](int i, int j) { return BoardPoint{30.0 + 5 * i, -90.0 - 5 * j}; }}},
       {22, 5, 17, 0, -134.5, 134.5, -135, 134.5},
       0, 0},
      {15, 75, 14,
       {{6, 143, -21, 90, {124, -52}, -46, -5}, {6, -2, 143, 0, {24, 130}, -15.5, 27}},
       {{-60, -44, 270, 0.3}, {114, 20, 180, 0.3}},
       {{-100, -62, 0.9, 30, 0.3, 0.2, -69.4}, {-10, 40, 1, 30, 0.3, 0.2, 20}},
       {{"green", 1, 3, 0, 0, [](int i, int) { return BoardPoint{-110.0 + 5 * i, -110}; }},
        {"green", 1, 5, 0, 0, [](int i, int) { return BoardPoint{75.0 + 5 * i, -110}; }},
        {"green", 1, 3, 0, 0, [](int i, int) { return BoardPoint{-100.0 + 5 * i, 120}; }},
        {"green", 1, 3, 0, 0, [](int i, int) { return BoardPoint{95.0 + 4 * i, 120}; }}},
       {19, 6, 13, 0, -134.5, 134.5, -134.5, 134.5},
       6, 2},
  };
  // clang-format on
  return table;
}

// Runs each TEST_P below once per row of the table. A failed assert in SetUp() keeps the test's
// body from running, so the bodies use the block without testing it for null.
class World1Levels10to15Test : public ::testing::TestWithParam<Level> {
 protected:
  void SetUp() override {
    block = findLevelBlock(1, GetParam().level);
    ASSERT_NE(block, nullptr) << "no block for 1-" << GetParam().level;
    name = levelName(*block);
  }
  const game::LevelBlock* block = nullptr;
  std::string name;
};

TEST_P(World1Levels10to15Test, LevelValuesAreTheCatalogues) {
  const Level& want = GetParam();
  EXPECT_EQ(block->world, 1) << name;
  EXPECT_EQ(block->timeLimit, want.timeLimit) << name << ": time limit";
  // One count per colour, green first; the other two must be zero.
  EXPECT_EQ(block->balls, (std::array<int, 3>{want.balls, 0, 0})) << name << ": balls at start";
  EXPECT_DOUBLE_EQ(block->pushStrength, 4) << name << ": push strength";
  EXPECT_EQ(block->picture, "art/lv" + std::to_string(want.level)) << name << ": board picture";
  EXPECT_DOUBLE_EQ(block->pictureWidth, 310) << name;
  EXPECT_DOUBLE_EQ(block->pictureHeight, 310) << name;
  EXPECT_TRUE(block->order.empty()) << name << ": the catalogue gives no order of its own";
}

TEST_P(World1Levels10to15Test, ExitsAreTheCataloguesInTheirGaps) {
  const Level& want = GetParam();
  // An assert and not an expectation, since the loop uses one index for both lists.
  ASSERT_EQ(block->exits.size(), want.exits.size()) << name << ": number of exits";
  for (size_t k = 0; k < want.exits.size(); ++k) {
    const ExitSpec& e = block->exits[k];
    const Exit& w = want.exits[k];
    const std::string who = name + " exit " + std::to_string(k + 1);
    EXPECT_EQ(e.colour, "green") << who;
    EXPECT_EQ(e.quota, w.quota) << who << ": quota";
    EXPECT_EQ(e.bar, ExitBar::Short) << who << ": bar";
    EXPECT_DOUBLE_EQ(e.x, w.x) << who;
    EXPECT_DOUBLE_EQ(e.y, w.y) << who;
    EXPECT_DOUBLE_EQ(e.rotation, w.rotation) << who << ": rotation";
    EXPECT_DOUBLE_EQ(e.label.x, w.label.x) << who << ": label";
    EXPECT_DOUBLE_EQ(e.label.y, w.label.y) << who << ": label";

    // The gap in front of the bar is the one the layout names, and the bar, just outside the rim, spans it.
    const auto [from, to] = rimGap(*block, e);
    EXPECT_NEAR(from, w.gapFrom, 1e-6) << who << ": the rim's gap starts elsewhere";
    EXPECT_NEAR(to, w.gapTo, 1e-6) << who << ": the rim's gap ends elsewhere";
    // Tells whether the bar stands at the left or right rim. From here on "along" runs with the
    // rim and "across" is the distance from the board's middle line.
    const bool side = inSideRim(e, rimOf(*block));
    // Start values beyond any board, so the first corner replaces them all.
    double barFrom = 1e300, barTo = -1e300, inner = 1e300;
    for (const BoardPoint& p : barOf(e)) {
      // The absolute value lets one test serve opposite rims: a bar at x -143 and one at x 143 are
      // equally far out.
      const double along = side ? p.y : p.x, across = std::fabs(side ? p.x : p.y);
      barFrom = std::min(barFrom, along), barTo = std::max(barTo, along), inner = std::min(inner, across);
    }
    // The bar may be longer than the gap but not shorter, or a ball could go through beside it.
    EXPECT_LE(barFrom, from) << who << ": the bar leaves the gap's start open";
    EXPECT_GE(barTo, to) << who << ": the bar leaves the gap's end open";
    // The field ends 125 from the middle. The bar's nearest corner must lie beyond that, by less
    // than three ball radii.
    EXPECT_GT(inner, 125) << who << ": the bar reaches into the field";
    EXPECT_LT(inner, 125 + 3 * kBallRadius) << who << ": the bar lies too far out to be just beyond the gap";
    // Half a turn leaves a bar lying the same way, so the angle is taken modulo 180: 270 counts as
    // 90.
    EXPECT_NEAR(std::fmod(std::fabs(e.rotation), 180), side ? 90 : 0, 1e-9)
        << who << ": the bar lies across its rim";
  }
}

TEST_P(World1Levels10to15Test, SpikesAreTheCataloguesAndTouchTheirWall) {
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
    EXPECT_DOUBLE_EQ(s.body.friction, w.friction) << who << ": friction";
    EXPECT_DOUBLE_EQ(s.body.bounce, 0.2) << who;
    // How far a circle of the spikes' radius reaches into a wall. Zero would leave the spikes
    // standing free.
    const double depth = wallOverlap(*block, {s.x, s.y}, kSpikesRadius);
    EXPECT_GT(depth, 0) << who << ": does not touch the wall beside it";
    EXPECT_LE(depth, 4.5 + 1e-9) << who << ": sits too deep in a wall";
  }
  // The second spikes of 1-13 reach the limit of 4.5 exactly, which is why the test above allows
  // 1e-9 for rounding.
  if (want.level == 13) {
    EXPECT_DOUBLE_EQ(wallOverlap(*block, {107, -64}, kSpikesRadius), 4.5)
        << name << ": spikes 2 under the top bar";
  }
}

TEST_P(World1Levels10to15Test, PlatformsAreTheCataloguesAndSlideInOpenSpace) {
  const Level& want = GetParam();
  ASSERT_EQ(block->movers.size(), want.movers.size()) << name << ": number of movers";
  for (size_t k = 0; k < want.movers.size(); ++k) {
    const MoverSpec& m = block->movers[k];
    const Mover& w = want.movers[k];
    const std::string who = name + " mover " + std::to_string(k + 1);
    // A mover with no spikes is a platform; the sweep below is made for that shape.
    EXPECT_EQ(m.spikes, 0) << who << ": a platform";
    EXPECT_DOUBLE_EQ(m.x, w.x) << who;
    EXPECT_DOUBLE_EQ(m.y, w.y) << who;
    EXPECT_EQ(m.axis, 'x') << who;
    EXPECT_DOUBLE_EQ(m.step, w.step) << who << ": step";
    EXPECT_DOUBLE_EQ(m.travel, w.travel) << who << ": travel";
    EXPECT_DOUBLE_EQ(m.rotation, 0) << who;
    EXPECT_DOUBLE_EQ(m.body.density, 1) << who;
    EXPECT_DOUBLE_EQ(m.body.friction, w.friction) << who << ": friction";
    EXPECT_DOUBLE_EQ(m.body.bounce, w.bounce) << who << ": bounce";
    // The turning point is worked out from start, step and travel, so it can differ from x plus
    // travel.
    EXPECT_NEAR(moverReach(m), w.turnsAt, 1e-9) << who << ": turning point";

    // One polygon stands for the whole slide, so each wall is tested once instead of at every
    // tick.
    const Polygon sweep = platformSweep(m);
    // The small allowance lets a platform touch a wall's edge without counting as sliding through
    // it.
    for (size_t i = 0; i < block->walls.size(); ++i)
      EXPECT_LE(overlapDepth(sweep, block->walls[i].points), 1e-9) << who << " slides through wall " << i + 1;
    for (const BoardPoint& p : sweep)
      EXPECT_TRUE(std::fabs(p.x) <= 125 + 1e-9 && std::fabs(p.y) <= 125) << who << ": leaves the field";
  }
}

TEST_P(World1Levels10to15Test, SpawnsFollowTheirFormulasInOrder) {
  // Each formula runs over its i and j ranges, ends included. The first spawn of 1-10 takes i from
  // 1 to 6 and gives x -95 to -70. In 1-12, two by four balls and then four more make the 12. A
  // range of 0 to 0 means one pass with a formula that ignores j.
  levelchecks::expectSpawns(*block, GetParam().spawns);
}

TEST_P(World1Levels10to15Test, WallsHaveTheCataloguesCountsAndExtent) {
  // The counts by number of points add up to the total: 1-10 has 4 triangles and 15 four-point
  // shapes, 19 in all.
  levelchecks::expectWalls(*block, GetParam().walls);
}

TEST_P(World1Levels10to15Test, WallShapesAreConvexClockwiseWithThreeToFivePoints) {
  // The helper returns one text per broken rule, so an empty list is a pass. The list is joined
  // only when the test fails.
  EXPECT_TRUE(wallShapeBreaks(*block).empty()) << joined(wallShapeBreaks(*block));
}

TEST_P(World1Levels10to15Test, BallsCoverTheQuotasAndMatchTheStart) {
  // Compares the spawned balls with the count at the start, and that count with the quotas. Spare
  // balls are allowed, as in 1-10 with 12 for 10.
  EXPECT_TRUE(ballAndExitBreaks(*block).empty()) << joined(ballAndExitBreaks(*block));
}

TEST_P(World1Levels10to15Test, BallsStartInTheOpenFieldOrJustOverlapAWall) {
  const Level& want = GetParam();
  int inWalls = 0;
  double deepest = 0;
  for (size_t k = 0; k < block->spawns.size(); ++k)
    for (const BoardPoint& p : ballStarts(block->spawns[k])) {
      const std::string who =
          name + " spawn " + std::to_string(k + 1) + " ball at (" + num(p.x) + ", " + num(p.y) + ")";
      EXPECT_TRUE(std::fabs(p.x) < 125 && std::fabs(p.y) < 125) << who << ": outside the field";
      const double depth = wallOverlap(*block, p, kBallRadius);
      // Depth is measured from the ball's edge, so a depth of a full radius would put the centre
      // on the wall's edge.
      EXPECT_LT(depth, kBallRadius) << who << ": centre inside a wall";
      // Leaves out balls that merely touch a wall, where rounding could give a tiny depth.
      if (depth > 1e-9) ++inWalls;
      deepest = std::max(deepest, depth);
    }
  // Where no ball overlaps, the count and the depth both stay at zero, which is what those rows
  // hold. 1-15 has six such balls, the deepest 2 in.
  EXPECT_EQ(inWalls, want.ballsInWalls) << name << ": balls starting in a wall";
  EXPECT_NEAR(deepest, want.ballDepth, 1e-9) << name << ": deepest start in a wall";
}

TEST_P(World1Levels10to15Test, EveryExitCanBeReachedAndNoBallCanLeaveTheBoard) {
  levelchecks::expectReachableAndClosed(*block, 9);  // passages of 18 where balls must pass
}

// The table is a static inside its function, built on the first call, so it is ready whenever the
// tests are registered.
INSTANTIATE_TEST_SUITE_P(World1, World1Levels10to15Test, ::testing::ValuesIn(levelTable()),
                         levelchecks::levelLabel<Level>);

TEST(World1Levels10to15Catalogue, HoldsLevelsTenToFifteenInOrderOnce) {
  // World 1, first level 10, six levels in a row.
  levelchecks::expectCataloguePart(game::world1Levels10to15(), 1, 10, 6);
}

// The checks must catch the faults they are there for: break a copy of a good block and look.
struct BrokenCopyTest : ::testing::Test {
  // A copy, so that breaking it leaves the catalogue as it is for other tests. The pointer is
  // followed before SetUp() runs, so 1-10 has to exist.
  game::LevelBlock copy = *findLevelBlock(1, 10);
  // The copy must pass before it is broken; otherwise a complaint that was there already would
  // look like a fault caught.
  void SetUp() override { ASSERT_TRUE(wallShapeBreaks(copy).empty() && ballAndExitBreaks(copy).empty()); }
};

TEST_F(BrokenCopyTest, ShapeRulesNameTheLevelTheWallAndTheRule) {
  struct Case {
    std::vector<BoardPoint> points;
    std::string rule;
  };
  // Y grows downwards, so the first square, which goes down before it goes right, runs against the
  // clock. The second has a corner pushed inwards at (2, 2). The third has three points on one
  // line, which counts as not convex too.
  const std::vector<Case> cases = {
      {{{0, 0}, {0, 10}, {10, 10}, {10, 0}}, "1-10 wall 5: not clockwise on screen"},
      {{{0, 0}, {10, 0}, {2, 2}, {10, 10}, {0, 10}}, "1-10 wall 5: not convex"},
      {{{0, 0}, {5, 0}, {10, 0}, {10, 10}}, "1-10 wall 5: not convex"},
      {{{0, 0}, {10, 0}, {10, 0}, {0, 10}}, "1-10 wall 5: two points coincide"},
      {{{0, 0}, {10, 0}}, "1-10 wall 5: 2 points, not 3 to 5"},
      {{{0, 0}, {4, -2}, {8, 0}, {10, 4}, {8, 8}, {0, 8}}, "1-10 wall 5: 6 points, not 3 to 5"},
  };
  for (const Case& c : cases) {
    // Index 4 is "wall 5" in the messages, which count from one. Each case replaces all the
    // points, so nothing is left over from the one before.
    copy.walls[4].points = c.points;
    const std::string found = joined(wallShapeBreaks(copy));
    // Looks for the rule within the whole list, since a bad shape may break more than one.
    EXPECT_NE(found.find(c.rule), std::string::npos) << "wanted \"" << c.rule << "\", got:\n" << found;
  }
}

TEST_F(BrokenCopyTest, BallRulesCatchMissingBallsAndOverfullQuotas) {
  copy.spawns[1].i1 = 5;  // one ball fewer than the level starts with
  EXPECT_NE(joined(ballAndExitBreaks(copy)).find("1-10: 11 green balls spawned, 12 at start"),
            std::string::npos)
      << joined(ballAndExitBreaks(copy));
  // A fresh copy brings the missing ball back; the message wanted next speaks of 12 balls, not 11.
  copy = *findLevelBlock(1, 10);
  // The first exit keeps its quota of 5, so the two ask for 13 of the 12 balls.
  copy.exits[1].quota = 8;
  EXPECT_NE(joined(ballAndExitBreaks(copy)).find("1-10: 12 green balls for quotas of 13"), std::string::npos)
      << joined(ballAndExitBreaks(copy));
}

TEST_F(BrokenCopyTest, ARimThatStopsAtTheLineLetsABallSlipPastAFarBar) {
  // Exit 1's bar lies 15 units out: a ball fits between it and a rim that ends on the rim line.
  copy.walls[1].points = {{125, -125}, {134.5, 0}, {125, 125}};
  // The new wall thins to a point at (125, 125), the corner where exit 1's gap ends. The radius is
  // a little under a ball's, so that rounding cannot block a fit that is only just wide enough.
  EXPECT_TRUE(Reach(copy, kBallRadius - 0.1).escapes());
}

TEST_F(BrokenCopyTest, AClosedPassageCutsAnExitOff) {
  // The gap runs from x 84.5 to 125 and the lid from 85 to 125. The half unit left over is far too
  // narrow for a radius of 9.
  copy.walls.push_back({{{85, 55}, {125, 55}, {125, 65}, {85, 65}}});  // a lid over exit 1's corridor
  const Reach reach(copy, 9);
  // Exits are numbered from one. The second must still be reached, which shows that the lid cuts
  // off its own corridor and not the whole board.
  EXPECT_FALSE(reach.reachesExit(1));
  EXPECT_TRUE(reach.reachesExit(2));
}

}  // namespace
}  // namespace tw::test
