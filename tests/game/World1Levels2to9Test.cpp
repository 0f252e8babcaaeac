// World 1 levels 2 to 9 as data: the catalogue's values, the rules every block keeps, and boards that
// play: every ball starts in (or is pushed into) open board and can roll to the exit, nothing leaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/catalogue/Catalogue.h"
#include "tests/game/ArcadeFixture.h"
#include "tools/leveltool/LevelRules.h"

namespace tw::test::levels {
namespace {

using namespace tools;
using game::BoardPoint;
using game::BodyValues;
using game::ExitBar;
using game::ExitSpec;
using game::LevelBlock;
using game::MoverSpec;
using game::SpawnSpec;
using game::SpikesSpec;

// Turns the null that findLevelBlock gives for a level it cannot find into an exception, so the
// tests can bind a reference without checking it. GoogleTest reports the exception as a failure of
// the running test, with the level named in the message.
const LevelBlock& level(int n) {
  if (const LevelBlock* b = game::findLevelBlock(1, n)) return *b;
  throw std::runtime_error("no block for world 1 level " + std::to_string(n));
}

std::string who(int n) { return "level 1-" + std::to_string(n) + ": "; }

// One row of expected values per level, typed apart from the blocks so that a slip in either shows
// up. The three counts in withPoints add up to shapes, as 5 + 23 + 0 = 28 for level 4. The exit's
// quota can be lower than green: level 8 starts 10 balls and asks for 8.
struct LevelRow {
  int level;
  int timeLimit;
  int green;
  ExitSpec exit;
  int shapes;
  std::array<int, 3> withPoints;  // 3, 4, 5 points
  double minX, maxX, minY, maxY;
  int spikes;
  int movers;
};

// clang-format off
const std::vector<LevelRow> kLevels = {
    // level, time, green balls, exit, shapes, with 3/4/5 points, x from..to, y from..to, spikes, movers
    {2, 60, 6, {"green", 6, ExitBar::Short, -141, -4, 90, {-145, -26}},
     10, {5, 5, 0}, -134.5, 134.5, -134.5, 134.5, 0, 0},
    {3, 75, 12, {"green", 12, ExitBar::Short, 100, -138, 0, {55, -132}},
     19, {4, 15, 0}, -134, 133.5, -134.5, 134.5, 0, 0},
    {4, 75, 8, {"green", 8, ExitBar::Short, 145, -19, 90, {125, -55}},
     28, {5, 23, 0}, -134.5, 134.5, -134.5, 134.5, 0, 0},
    {5, 75, 13, {"green", 13, ExitBar::Short, 97, 142, 0, {128, 130}},
     17, {4, 13, 0}, -134, 134, -134.5, 134.5, 0, 0},
    {6, 75, 11, {"green", 11, ExitBar::Short, 3, -141, 0, {25, -134}},
     31, {4, 27, 0}, -135, 134.5, -135, 133.5, 0, 1},
    {7, 60, 6, {"green", 6, ExitBar::Short, 6, -142, 0, {-37, -134}},
     22, {8, 14, 0}, -134.5, 134, -135, 133.5, 0, 2},
    {8, 75, 10, {"green", 8, ExitBar::Short, 97, 146, 0, {130, 130}},
     13, {4, 9, 0}, -135, 134.5, -134.5, 134.5, 2, 0},
    {9, 90, 13, {"green", 10, ExitBar::Short, -95, 142, 0, {-68, 131}},
     18, {4, 14, 0}, -135, 134.5, -134.5, 134, 1, 0},
};
// clang-format on

TEST(World1Levels2to9, AreLevelsTwoToNineOfWorldOneInOrderAndFoundByTheGame) {
  const auto blocks = game::world1Levels1to9();
  // Must stop the test on a wrong size, because the loop indexes up to blocks[8].
  ASSERT_EQ(blocks.size(), 9u);
  for (int n = 2; n <= 9; ++n) {
    // The list starts at level 1, so level n sits at index n - 1 and level 2 is the second entry.
    const LevelBlock* b = blocks[static_cast<size_t>(n - 1)];
    EXPECT_EQ(b->world, 1) << who(n) << "wrong world";
    EXPECT_EQ(b->level, n) << who(n) << "out of order";
    // Compares addresses, not contents: the lookup has to return this very block, and an equal
    // copy elsewhere would fail.
    EXPECT_EQ(game::findLevelBlock(1, n), b) << who(n) << "not the block the game finds";
  }
}

TEST(World1Levels2to9, CarryTheCataloguesLevelAndExitValues) {
  for (const LevelRow& r : kLevels) {
    const LevelBlock& b = level(r.level);
    const std::string w = who(r.level);
    EXPECT_EQ(b.timeLimit, r.timeLimit) << w << "time limit";
    // Every ball at the start is green, so the other two colour counts must be zero.
    EXPECT_EQ(b.balls, (std::array<int, 3>{r.green, 0, 0})) << w << "balls at start";
    EXPECT_EQ(b.pushStrength, 4) << w << "push strength";
    EXPECT_EQ(b.picture, "art/lv" + std::to_string(r.level)) << w << "board picture";
    EXPECT_EQ(b.pictureWidth, 310) << w << "picture width";
    EXPECT_EQ(b.pictureHeight, 310) << w << "picture height";
    EXPECT_TRUE(b.order.empty()) << w << "creation order should be the usual one";
    EXPECT_EQ(b.spikes.size(), static_cast<size_t>(r.spikes)) << w << "spikes objects";
    EXPECT_EQ(b.movers.size(), static_cast<size_t>(r.movers)) << w << "mover rows";
    // Guards the exits[0] just below. A failed ASSERT leaves the whole test, so the levels after
    // this one go unchecked in that run.
    ASSERT_EQ(b.exits.size(), 1u) << w << "exits";
    const ExitSpec& e = b.exits[0];
    EXPECT_EQ(e.colour, r.exit.colour) << w << "exit colour";
    EXPECT_EQ(e.quota, r.exit.quota) << w << "exit quota";
    EXPECT_EQ(e.bar, r.exit.bar) << w << "exit bar";
    EXPECT_EQ(e.x, r.exit.x) << w << "exit x";
    EXPECT_EQ(e.y, r.exit.y) << w << "exit y";
    EXPECT_EQ(e.rotation, r.exit.rotation) << w << "exit rotation";
    EXPECT_EQ(e.label.x, r.exit.label.x) << w << "label x";
    EXPECT_EQ(e.label.y, r.exit.label.y) << w << "label y";
  }
}

TEST(World1Levels2to9, WallsHaveTheCataloguesCountsAndExtent) {
  for (const LevelRow& r : kLevels) {
    const WallSummary s = summariseWalls(level(r.level));
    const std::string w = who(r.level);
    EXPECT_EQ(s.shapes, r.shapes) << w << "wall shapes";
    EXPECT_EQ(s.withPoints, r.withPoints) << w << "shapes with 3 / 4 / 5 points";
    // The extents are compared exactly. That works because the expected values are whole or half
    // units, which a double holds without rounding.
    EXPECT_EQ(s.minX, r.minX) << w << "walls' least x";
    EXPECT_EQ(s.maxX, r.maxX) << w << "walls' greatest x";
    EXPECT_EQ(s.minY, r.minY) << w << "walls' least y";
    EXPECT_EQ(s.maxY, r.maxY) << w << "walls' greatest y";
  }
}

TEST(World1Levels2to9, KeepTheRulesOfEveryBlock) {
  for (int n = 2; n <= 9; ++n) {
    const LevelBlock& b = level(n);
    // Each checker returns its findings as a list, so an empty list means the rules hold, and the
    // joined text tells which were broken.
    const auto shapes = wallShapeBreaks(b);
    EXPECT_TRUE(shapes.empty()) << joined(shapes);
    const auto balls = ballAndExitBreaks(b);
    EXPECT_TRUE(balls.empty()) << joined(balls);
  }
}

// One spawn row with both index ends included. Level 5's {100, 5, -20, 1, 5} puts balls at x =
// 105, 110, 115, 120 and 125, all at y = -20. The counts of a level's rows add up to its green
// value in kLevels, as 3 + 5 + 5 = 13 here.
struct SpawnRow {
  int level;
  double x0, dx, y0;
  int first, last;
};

// Every spawn is a green row, x = x0 + dx*i, y = y0, in the order each block makes them.
const std::vector<SpawnRow> kSpawns = {
    {2, 60, 5, 110, 1, 3},   {2, 60, 5, -110, 1, 3},   {3, -65, 5, -65, 1, 3}, {3, 60, 5, -62, 1, 3},
    {3, 0, 5, 112, 1, 6},    {4, -74, 5, 88, 1, 2},    {4, 78, 5, 87, 1, 2},   {4, -84, 5, -86, 1, 2},
    {4, 89, 5, -86, 1, 2},   {5, -79, 5, -105, 1, 3},  {5, 100, 5, -20, 1, 5}, {5, -100, 5, 111, 1, 5},
    {6, -110, 5, -40, 1, 3}, {6, 112, 5, -40, 1, 3},   {6, 0, 5, 115, 1, 5},   {7, -80, 5, -110, 1, 5},
    {7, 119, 0, -110, 0, 0}, {8, -100, 5, -110, 1, 5}, {8, 20, 5, -58, 1, 5},  {9, 35, 5, 73, 1, 3},
    {9, -97, 5, -108, 1, 5}, {9, 20, 5, -60, 1, 5},
};

TEST(World1Levels2to9, SpawnTheCataloguesRowsInOrder) {
  for (int n = 2; n <= 9; ++n) {
    // Picks out the level's rows in table order, and they are then matched to the block's spawns
    // by position. Swapping two rows of one level in kSpawns therefore breaks the test even though
    // the balls are the same.
    std::vector<SpawnRow> expected;
    for (const SpawnRow& r : kSpawns)
      if (r.level == n) expected.push_back(r);
    const auto& spawns = level(n).spawns;
    // Both lists are read with the same index k below, so a difference in length has to end the
    // test here.
    ASSERT_EQ(spawns.size(), expected.size()) << who(n) << "number of spawns";
    for (size_t k = 0; k < spawns.size(); ++k) {
      const SpawnSpec& s = spawns[k];
      const SpawnRow& r = expected[k];
      const std::string w = who(n) + "spawn " + std::to_string(k + 1) + " ";
      EXPECT_EQ(s.colour, "green") << w << "colour";
      // A single ball may sit at x0 with any index; rows must keep their formula exactly.
      const auto starts = ballStarts(s);
      // The range is inclusive, hence the + 1: indices 1 to 3 make three balls. The assertion also
      // keeps the index i - r.first within starts.
      ASSERT_EQ(starts.size(), static_cast<size_t>(r.last - r.first + 1)) << w << "count";
      for (int i = r.first; i <= r.last; ++i) {
        EXPECT_EQ(starts[static_cast<size_t>(i - r.first)].x, r.x0 + r.dx * i) << w << "x of ball " << i;
        EXPECT_EQ(starts[static_cast<size_t>(i - r.first)].y, r.y0) << w << "y of ball " << i;
      }
      // Level 7's lone ball at (119, -110) has first equal to last, so only its position and body
      // are checked.
      if (r.first != r.last) {
        EXPECT_EQ(s.x0, r.x0) << w << "x0";
        EXPECT_EQ(s.xi, r.dx) << w << "x step";
        EXPECT_EQ(s.i0, r.first) << w << "first index";
        EXPECT_EQ(s.i1, r.last) << w << "last index";
      }
      EXPECT_EQ(s.body.density, 1) << w << "density";
      // An exact comparison passes only if the block stores the same double as the literal 0.2. A
      // value rounded through float would fail.
      EXPECT_EQ(s.body.friction, 0.2) << w << "friction";
      EXPECT_EQ(s.body.bounce, 0.1) << w << "bounce";
    }
  }
}

TEST(World1Levels2to9, SpikesSitOnTheSideRimsWithDefaultBodies) {
  struct Row {
    int level, k;
    double x, y, rotation;
  };
  // Here k counts spikes from 1 within a level. The rows cover every spikes object of these
  // levels, matching the 2 and 1 in kLevels.
  const Row rows[] = {{8, 1, -115, 21, 0}, {8, 2, 114, 21, 180}, {9, 1, -114, -6, 0}};
  for (const Row& r : rows) {
    const LevelBlock& b = level(r.level);
    ASSERT_GE(b.spikes.size(), static_cast<size_t>(r.k));
    const SpikesSpec& s = b.spikes[static_cast<size_t>(r.k - 1)];
    const std::string w = who(r.level) + "spikes " + std::to_string(r.k) + " ";
    EXPECT_EQ(s.x, r.x) << w << "x";
    EXPECT_EQ(s.y, r.y) << w << "y";
    EXPECT_EQ(s.rotation, r.rotation) << w << "rotation";
    EXPECT_EQ(s.body.density, 1) << w << "density";
    EXPECT_EQ(s.body.friction, 0.3) << w << "friction";
    EXPECT_EQ(s.body.bounce, 0.2) << w << "bounce";
    // They touch the rim, at most 1.5 units deep, and nothing else.
    const double depth = wallOverlap(b, {s.x, s.y}, kSpikesRadius);
    // Together with the next check this keeps the depth above 0 and at most 1.5, with 1e-9 allowed
    // for rounding. Moving the spikes off the rim breaks one bound, and pushing them deeper breaks
    // the other.
    EXPECT_LE(depth, 1.5 + 1e-9) << w << "reaches " << depth << " into a wall";
    EXPECT_GT(depth, 0) << w << "does not touch the rim";
  }
}

TEST(World1Levels2to9, PlatformsKeepTheirMotionAndSlideInOpenSpace) {
  struct Row {
    int level;
    // A zero-based index into the block's movers, unlike the k of the spikes test. Only the
    // failure message adds 1.
    size_t row;
    double x, y, step, travel;
    BodyValues body;
  };
  const Row rows[] = {{6, 0, -30, 0, 1.5, 60, {1, 0.1, 0.3}},
                      {7, 0, 10, -80, 1, 50, {1, 0.1, 0.2}},
                      {7, 1, 50, 90, 1, 50, {1, 0.1, 0.2}}};
  for (const Row& r : rows) {
    const LevelBlock& b = level(r.level);
    ASSERT_GT(b.movers.size(), r.row);
    const MoverSpec& m = b.movers[r.row];
    const std::string w = who(r.level) + "mover " + std::to_string(r.row + 1) + " ";
    EXPECT_EQ(m.spikes, 0) << w << "should be a platform";
    EXPECT_EQ(m.x, r.x) << w << "start x";
    EXPECT_EQ(m.y, r.y) << w << "start y";
    EXPECT_EQ(m.axis, 'x') << w << "axis";
    EXPECT_EQ(m.step, r.step) << w << "step";
    EXPECT_EQ(m.travel, r.travel) << w << "travel";
    EXPECT_EQ(m.rotation, 0) << w << "rotation";
    EXPECT_EQ(m.body.density, r.body.density) << w << "density";
    EXPECT_EQ(m.body.friction, r.body.friction) << w << "friction";
    EXPECT_EQ(m.body.bounce, r.body.bounce) << w << "bounce";
    // The steps divide the travel, so the platform turns exactly at both ends.
    EXPECT_EQ(moverReach(m), m.x + m.travel) << w << "overshoots its end";
    // One polygon covers all the ground the platform passes over, so a single overlap test per
    // wall holds for the whole travel and no positions need sampling.
    const Polygon sweep = platformSweep(m);
    for (size_t i = 0; i < b.walls.size(); ++i)
      EXPECT_EQ(overlapDepth(sweep, b.walls[i].points), 0) << w << "runs into wall " << i + 1;
  }
}

TEST(World1Levels2to9, ExitBarsLieJustBeyondAGapThatBallsReach) {
  // The gap of each exit along its rim (y for side rims, x otherwise); bars that meet the rim beside a gap
  // may close up to half a unit of it.
  const std::pair<double, double> gaps[] = {{-19.5, 21}, {75, 125},   {-35.5, -5}, {84.5, 125},
                                            {-16.5, 25}, {-15.5, 35}, {84.5, 125}, {-125, -84.5}};
  // A square with its edges at x, y = +-125, the nominal rim lines. Each bar has to lie wholly
  // outside it.
  const Polygon field = rectangle(0, 0, 250, 250, 0);
  for (int n = 2; n <= 9; ++n) {
    const LevelBlock& b = level(n);
    const auto [from, to] = rimGap(b, b.exits[0]);
    // The gaps array runs parallel to the levels, with level 2 at index 0, so a new level needs
    // its entry in the same place.
    EXPECT_NEAR(from, gaps[n - 2].first, 0.5 + 1e-6) << who(n) << "the exit's gap starts elsewhere";
    EXPECT_NEAR(to, gaps[n - 2].second, 0.5 + 1e-6) << who(n) << "the exit's gap ends elsewhere";
    const Polygon bar = barOf(b.exits[0]);
    EXPECT_EQ(overlapDepth(bar, field), 0) << who(n) << "exit bar inside the rim";
    for (size_t i = 0; i < b.walls.size(); ++i)
      EXPECT_EQ(overlapDepth(bar, b.walls[i].points), 0) << who(n) << "exit bar overlaps wall " << i + 1;
    // A ball may touch the walls on its way, so its own radius is the clearance for leaks.
    const Reach tight(b, kBallRadius);
    // A leak check is strictest with a small ball. A larger radius here could miss an opening that
    // a real ball fits through.
    EXPECT_FALSE(tight.escapes()) << who(n) << "a ball can leave the board past the rim and the bar";
    // Passages a ball must take are 18 units wide or more, from where the balls are once pushed apart
    // from the walls.
    LevelBlock settled = b;
    // Only the copy loses its spawns. The game's own block stays as it was, and b.spawns is still
    // read in the loop below.
    settled.spawns.clear();
    for (const SpawnSpec& s : b.spawns)
      for (const BoardPoint& p : ballStarts(s)) {
        // Starts from the original spawn so that colour and body carry over, and only the position
        // and ranges are replaced.
        SpawnSpec one = s;
        const BoardPoint out = pushedOut(b, p, kBallRadius);
        // Turns the row into a single ball at the pushed-out point. With every step zero the
        // formula yields x0, y0, and the inclusive ranges 0 to 0 still make exactly one ball.
        one.x0 = out.x, one.y0 = out.y, one.xi = one.yi = one.xj = one.yj = 0,
        one.i0 = one.i1 = one.j0 = one.j1 = 0;
        settled.spawns.push_back(one);
      }
    // Radius 9 against the ball's own 7 makes this the stricter test for passages. It has to use
    // the settled copy, since a ball still overlapping a wall would count as walled in.
    const Reach roomy(settled, 9);
    EXPECT_TRUE(roomy.stranded().empty()) << who(n) << "a ball starts walled in";
    // Exits are numbered from 1 here, although the block's exits array starts at 0.
    EXPECT_TRUE(roomy.reachesExit(1)) << who(n) << "no ball can reach the exit";
  }
}

// The balls the catalogue says start overlapping a wall, besides balls that merely touch one.
struct Overlapping {
  int level;
  BoardPoint at;
  // Separates a ball whose edge reaches into a wall from one whose centre is in it. In level 4 the
  // ball at x = 94 only overlaps, while the next one, at 99, has its centre inside.
  bool centreInside;
};
// Positions are matched with ==, so they must be exactly what the spawn formula gives: level 6's
// 112 + 5 * 2 = 122 and 112 + 5 * 3 = 127. Changing a row in kSpawns can mean changing this list
// too.
const std::vector<Overlapping> kOverlapping = {
    {4, {94, -86}, false}, {4, {99, -86}, true},   {6, {122, -40}, false},
    {6, {127, -40}, true}, {5, {120, -20}, false}, {5, {125, -20}, false},
};

TEST(World1Levels2to9, BallsStartInOpenBoardOrArePushedBackIntoIt) {
  for (int n = 2; n <= 9; ++n) {
    const LevelBlock& b = level(n);
    for (const SpawnSpec& s : b.spawns)
      for (const BoardPoint& p : ballStarts(s)) {
        const std::string w = who(n) + "ball at (" + num(p.x) + ", " + num(p.y) + ") ";
        const double depth = wallOverlap(b, p, kBallRadius);
        // Stays null for a ball that is not in the list, and this decides which of the two depth
        // limits applies.
        const Overlapping* listed = nullptr;
        for (const auto& o : kOverlapping)
          if (o.level == n && o.at.x == p.x && o.at.y == p.y) listed = &o;
        if (listed) {
          // The same limit of 1 unit serves both branches, so the list must be exact: a listed
          // ball that no longer overlaps fails here, and an unlisted one that goes deeper fails
          // below.
          EXPECT_GT(depth, 1) << w << "should start overlapping a wall";
          double centreDistance = 1e9;
          for (const auto& wall : b.walls)
            centreDistance = std::min(centreDistance, distanceToPolygon(p, wall.points));
          // The distance is zero once the centre is within a wall, so the least distance over all
          // walls tells whether any of them holds it.
          EXPECT_EQ(centreDistance == 0, listed->centreInside) << w << "centre inside a wall or not";
        } else {
          EXPECT_LE(depth, 1) << w << "starts " << depth << " units into a wall";
        }
        // Being clear of the walls is not enough, because a ball pushed to the outer side of the
        // rim would be clear too. The second limit, 125.5 - 7 = 118.5 for the centre, rules that
        // out.
        const BoardPoint out = pushedOut(b, p, kBallRadius);
        EXPECT_LT(wallOverlap(b, out, kBallRadius), 1e-6) << w << "is not pushed clear of the walls";
        // Rim edges lie within half a unit of the lines x, y = +-125.
        EXPECT_LE(std::max(std::fabs(out.x), std::fabs(out.y)), 125.5 - kBallRadius)
            << w << "is pushed out of the rim, to (" << num(out.x) << ", " << num(out.y) << ")";
      }
  }
  // Level 5's last ball of the right row reaches 6.6 units into the right rim.
  EXPECT_NEAR(wallOverlap(level(5), {125, -20}, kBallRadius), 6.6, 1e-9);
}

// The real physics: the starting overlaps are pushed apart into open board, and nothing leaves the rim.
struct World1Levels2to9Play : ArcadeFixture, ::testing::WithParamInterface<int> {};

// Runs once per level in the running game and looks twice: early, to see that the starting
// overlaps have been resolved, and much later, to see that no ball has drifted out or been lost.
TEST_P(World1Levels2to9Play, BallsSettleInsideTheRim) {
  const int n = GetParam();
  const LevelBlock& b = level(n);
  open(1, n);
  // A wrong count ends the test, since the position checks below would pass on an empty list.
  ASSERT_EQ(balls().size(), static_cast<size_t>(b.balls[0])) << who(n) << "balls made";
  app->advance(140);  // before the first push
  for (const auto& ball : balls()) {
    const std::string w = who(n) + "ball at (" + num(ball->x) + ", " + num(ball->y) + ") ";
    // Moving balls may keep a slight overlap, so the limit is 0.75 here and not the 1e-6 asked of
    // the computed push-out.
    EXPECT_LT(wallOverlap(b, {ball->x, ball->y}, kBallRadius), 0.75) << w << "still in a wall";
    // The limit applies to the centre, so it is looser than the 118.5 used for the computed
    // positions.
    EXPECT_LT(std::max(std::fabs(ball->x), std::fabs(ball->y)), 125) << w << "outside the rim";
  }
  app->advance(2000);
  // The loop below sees only the balls still present, so this count is what catches one that has
  // left the board.
  EXPECT_EQ(balls().size(), static_cast<size_t>(b.balls[0])) << who(n) << "lost balls without a tilt";
  for (const auto& ball : balls())
    EXPECT_LT(std::max(std::fabs(ball->x), std::fabs(ball->y)), 125)
        << who(n) << "ball at (" << num(ball->x) << ", " << num(ball->y) << ") outside the rim";
}

// Range leaves out its upper end, so 2 to 10 gives levels 2 to 9.
INSTANTIATE_TEST_SUITE_P(Levels, World1Levels2to9Play, ::testing::Range(2, 10),
                         [](const ::testing::TestParamInfo<int>& i) {
                           // The suffix becomes part of the test's name, so one level can be
                           // picked with a filter such as *Level5. Names must be unique and hold
                           // no spaces or dashes.
                           return "Level" + std::to_string(i.param);
                         });

}  // namespace
}  // namespace tw::test::levels
