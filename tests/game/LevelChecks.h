#pragma once
// The checks every level block goes through: a table row holds what the catalogue gives for a level, and
// each check compares the block against it or against the rules every board keeps (exits just beyond
// their gaps, spikes against a wall, platforms clear of walls, balls in the open, every exit reachable, no
// way off the board). The rim and the picture come from the worlds' table the blocks are built from; what
// else differs from world to world (how wide a gap may be, how far spikes may reach into a wall, ...) is a
// WorldRules row.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/gameplay/LevelBlock.h"
#include "game/gameplay/LevelWorld.h"
#include "tools/leveltool/LevelRules.h"
#include "tools/leveltool/Reach.h"

namespace tw::test::levelchecks {

using game::BoardPoint;
using game::ExitBar;
using game::ExitSpec;
using game::MoverSpec;
using game::SpawnSpec;
using game::SpikesSpec;
using tools::kBallRadius;
using tools::kSpikesRadius;

/// What the checks allow on the boards of one world.
struct WorldRules {
  int world;
  double gapMin, gapMax;    ///< the width of every exit's gap
  double gapSlack;          ///< how far a gap's ends may lie from where the catalogue puts them
  double barBeyond;         ///< how far past the rim line a bar's inner edge may lie
  double spikesStandOff;    ///< a spikes circle this much larger than the spikes reaches into a wall
  double spikesIntoWall;    ///< how far a spikes circle may reach into a wall
  double platformIntoWall;  ///< how far a platform's sweep may pass into a wall
  double platformPastRim;   ///< how far a platform's sweep may pass the side rims' lines
  double rimSlack;          ///< how far the rim pieces' inner edges may lie outside the rim lines
  bool wholeBallsInRim;     ///< whole balls start inside the rim, or only their centres
  double passage;           ///< half the width of the passages balls must find to every exit
};

struct Exit {
  const char* colour;
  int quota;
  double x, y, rotation;
  BoardPoint label;
  double gapFrom, gapTo;  ///< the rim's gap in front of the bar, along the rim
  ExitBar bar = ExitBar::Short;
};
struct Spikes {
  double x, y, rotation;
  double friction = 0.3;
};
struct Mover {
  int spikes;  ///< 0: a platform; k: spikes k riding
  double x, y;
  char axis;
  double step, travel, rotation;
  double turnsAt;  ///< where it turns on its axis, at the first tick at or past its end
  double friction = 0.3, bounce = 0.2;
};
struct Spawn {
  const char* colour;
  int i0, i1, j0, j1;
  std::function<BoardPoint(int, int)> at;  ///< the position of ball (i, j)
  double friction = 0.2;
};
struct Walls {
  int shapes, three, four, five;
  double minX, maxX, minY, maxY;
};
/// One level as the catalogue gives it.
struct Level {
  int world, level, picture, timeLimit;
  std::array<int, 3> balls;  ///< green, blue, red
  double push;
  std::vector<Exit> exits;
  std::vector<Spikes> spikes;
  std::vector<Mover> movers;
  std::vector<Spawn> spawns;
  Walls walls;
  int ballsInWalls;              ///< how many balls start overlapping a wall ...
  double ballDepth;              ///< ... and how deep the deepest reaches in
  bool labelBeforeExit = false;  ///< each exit's label made just before the exit, not just after
};

inline void PrintTo(const Level& l, std::ostream* os) { *os << l.world << "-" << l.level; }

inline std::string levelLabel(const ::testing::TestParamInfo<Level>& info) {
  return "Level" + std::to_string(info.param.world) + "_" + std::to_string(info.param.level);
}

inline const game::LevelWorld& worldOf(const game::LevelBlock& b) {
  const game::LevelWorld* w = game::levelWorld(b.world);
  return w ? *w : game::kLevelWorlds[0];
}

inline void expectLevelValues(const game::LevelBlock& b, const Level& want) {
  const std::string name = tools::levelName(b);
  const game::LevelWorld& w = worldOf(b);
  EXPECT_EQ(b.world, want.world) << name;
  EXPECT_EQ(b.level, want.level) << name;
  EXPECT_EQ(b.timeLimit, want.timeLimit) << name << ": time limit";
  EXPECT_EQ(b.balls, want.balls) << name << ": balls at start";
  EXPECT_DOUBLE_EQ(b.pushStrength, want.push) << name << ": push strength";
  EXPECT_EQ(b.picture, w.pictureStem + std::to_string(want.picture)) << name << ": board picture";
  EXPECT_DOUBLE_EQ(b.pictureWidth, w.pictureWidth) << name;
  EXPECT_DOUBLE_EQ(b.pictureHeight, w.pictureHeight) << name;
  EXPECT_TRUE(b.order.empty()) << name << ": no order of its own changes what is seen";
  EXPECT_EQ(b.labelBeforeExit, want.labelBeforeExit) << name << ": labels made before their exits";
  EXPECT_TRUE(tools::checkLevel(b).empty()) << tools::joined(tools::checkLevel(b));
}

inline void expectExits(const game::LevelBlock& b, const std::vector<Exit>& want, const WorldRules& r) {
  const std::string name = tools::levelName(b);
  const game::LevelWorld& w = worldOf(b);
  ASSERT_EQ(b.exits.size(), want.size()) << name << ": number of exits";
  for (size_t k = 0; k < want.size(); ++k) {
    const ExitSpec& e = b.exits[k];
    const Exit& x = want[k];
    const std::string who = name + " exit " + std::to_string(k + 1);
    EXPECT_EQ(e.colour, x.colour) << who;
    EXPECT_EQ(e.quota, x.quota) << who << ": quota";
    EXPECT_EQ(e.bar, x.bar) << who << ": bar";
    EXPECT_DOUBLE_EQ(e.x, x.x) << who;
    EXPECT_DOUBLE_EQ(e.y, x.y) << who;
    EXPECT_DOUBLE_EQ(e.rotation, x.rotation) << who << ": rotation";
    EXPECT_DOUBLE_EQ(e.label.x, x.label.x) << who << ": label";
    EXPECT_DOUBLE_EQ(e.label.y, x.label.y) << who << ": label";

    // The gap in front of the bar is the one the layout names, and the bar, just outside the rim, spans it.
    const auto [from, to] = tools::rimGap(b, e);
    EXPECT_NEAR(from, x.gapFrom, r.gapSlack + 1e-6) << who << ": the rim's gap starts elsewhere";
    EXPECT_NEAR(to, x.gapTo, r.gapSlack + 1e-6) << who << ": the rim's gap ends elsewhere";
    EXPECT_GE(to - from, r.gapMin) << who << ": gap too narrow";
    EXPECT_LE(to - from, r.gapMax) << who << ": gap too wide";
    const tools::Polygon bar = tools::barOf(e);
    const bool side = tools::inSideRim(e, tools::rimOf(b));
    double barFrom = 1e300, barTo = -1e300, inner = 1e300, outer = -1e300;
    for (const BoardPoint& p : bar) {
      const double along = side ? p.y : p.x, across = std::fabs(side ? p.x : p.y);
      barFrom = std::min(barFrom, along), barTo = std::max(barTo, along);
      inner = std::min(inner, across), outer = std::max(outer, across);
    }
    const double line = side ? w.rimX : w.rimY;
    EXPECT_LE(barFrom, from) << who << ": the bar leaves the gap's start open";
    EXPECT_GE(barTo, to) << who << ": the bar leaves the gap's end open";
    EXPECT_GT(inner, line) << who << ": the bar reaches into the field";
    EXPECT_LT(inner, line + r.barBeyond) << who << ": the bar lies too far out to be just beyond the gap";
    EXPECT_GT(barTo - barFrom, outer - inner) << who << ": the bar lies across its rim";
    for (size_t i = 0; i < b.walls.size(); ++i)
      EXPECT_LE(tools::overlapDepth(bar, b.walls[i].points), 1e-9)
          << who << ": the bar overlaps wall " << i + 1;
  }
}

inline bool rides(const game::LevelBlock& b, size_t spikes) {
  return std::any_of(b.movers.begin(), b.movers.end(),
                     [&](const MoverSpec& m) { return m.spikes == static_cast<int>(spikes + 1); });
}

inline void expectSpikes(const game::LevelBlock& b, const std::vector<Spikes>& want, const WorldRules& r) {
  const std::string name = tools::levelName(b);
  ASSERT_EQ(b.spikes.size(), want.size()) << name << ": number of spikes";
  for (size_t k = 0; k < want.size(); ++k) {
    const SpikesSpec& s = b.spikes[k];
    const Spikes& w = want[k];
    const std::string who = name + " spikes " + std::to_string(k + 1);
    EXPECT_DOUBLE_EQ(s.x, w.x) << who;
    EXPECT_DOUBLE_EQ(s.y, w.y) << who;
    EXPECT_DOUBLE_EQ(s.rotation, w.rotation) << who << ": rotation";
    EXPECT_DOUBLE_EQ(s.body.density, 1) << who;
    EXPECT_DOUBLE_EQ(s.body.friction, w.friction) << who << ": friction";
    EXPECT_DOUBLE_EQ(s.body.bounce, 0.2) << who;
    if (rides(b, k)) continue;  // it rides through open space, checked with the movers
    EXPECT_GT(tools::wallOverlap(b, {s.x, s.y}, kSpikesRadius + r.spikesStandOff), 0)
        << who << ": stands against no wall";
    EXPECT_LE(tools::wallOverlap(b, {s.x, s.y}, kSpikesRadius), r.spikesIntoWall)
        << who << ": too deep in a wall";
  }
}

inline void expectMovers(const game::LevelBlock& b, const std::vector<Mover>& want, const WorldRules& r) {
  const std::string name = tools::levelName(b);
  const game::LevelWorld& world = worldOf(b);
  ASSERT_EQ(b.movers.size(), want.size()) << name << ": number of movers";
  for (size_t k = 0; k < want.size(); ++k) {
    const MoverSpec& m = b.movers[k];
    const Mover& w = want[k];
    const std::string who = name + " mover " + std::to_string(k + 1);
    EXPECT_EQ(m.spikes, w.spikes) << who << ": what it moves";
    EXPECT_DOUBLE_EQ(m.x, w.x) << who;
    EXPECT_DOUBLE_EQ(m.y, w.y) << who;
    EXPECT_EQ(m.axis, w.axis) << who;
    EXPECT_DOUBLE_EQ(m.step, w.step) << who << ": step";
    EXPECT_DOUBLE_EQ(m.travel, w.travel) << who << ": travel";
    EXPECT_DOUBLE_EQ(m.rotation, w.rotation) << who << ": rotation";
    EXPECT_DOUBLE_EQ(m.body.density, 1) << who;
    EXPECT_DOUBLE_EQ(m.body.friction, w.friction) << who << ": friction";
    EXPECT_DOUBLE_EQ(m.body.bounce, w.bounce) << who << ": bounce";
    EXPECT_NEAR(tools::moverReach(m), w.turnsAt, 1e-9) << who << ": turning point";
    if (m.spikes) {
      // Riding spikes pass through open space, reaching no more into a wall than standing spikes may.
      for (double t = 0; t <= 1 + 1e-9; t += 1.0 / 64) {
        const double start = m.axis == 'x' ? m.x : m.y, along = start + t * (tools::moverReach(m) - start);
        const BoardPoint c = m.axis == 'x' ? BoardPoint{along, m.y} : BoardPoint{m.x, along};
        EXPECT_LE(tools::wallOverlap(b, c, kSpikesRadius), r.spikesIntoWall)
            << who << " at " << tools::num(along);
      }
      continue;
    }
    // A platform may touch a wall, or pass as far into it as the rules allow, and no more.
    const tools::Polygon sweep = tools::platformSweep(m);
    for (size_t i = 0; i < b.walls.size(); ++i)
      EXPECT_LE(tools::overlapDepth(sweep, b.walls[i].points), r.platformIntoWall)
          << who << " slides through wall " << i + 1;
    for (const BoardPoint& p : sweep)
      EXPECT_TRUE(std::fabs(p.x) <= world.rimX + r.platformPastRim && std::fabs(p.y) <= world.rimY)
          << who << ": leaves the field";
  }
}

inline void expectSpawns(const game::LevelBlock& b, const std::vector<Spawn>& want) {
  const std::string name = tools::levelName(b);
  ASSERT_EQ(b.spawns.size(), want.size()) << name << ": number of spawns";
  for (size_t k = 0; k < want.size(); ++k) {
    const SpawnSpec& s = b.spawns[k];
    const Spawn& w = want[k];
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
    const std::vector<BoardPoint> got = tools::ballStarts(s);
    ASSERT_EQ(got.size(), expected.size()) << who << ": count";
    for (size_t n = 0; n < got.size(); ++n) {
      EXPECT_DOUBLE_EQ(got[n].x, expected[n].x) << who << " ball " << n + 1;
      EXPECT_DOUBLE_EQ(got[n].y, expected[n].y) << who << " ball " << n + 1;
    }
  }
}

inline void expectWalls(const game::LevelBlock& b, const Walls& want) {
  const std::string name = tools::levelName(b);
  const tools::WallSummary got = tools::summariseWalls(b);
  EXPECT_EQ(got.shapes, want.shapes) << name << ": wall shapes";
  EXPECT_EQ(got.withPoints, (std::array<int, 3>{want.three, want.four, want.five}))
      << name << ": shapes with 3 / 4 / 5 points";
  EXPECT_DOUBLE_EQ(got.minX, want.minX) << name << ": walls' x from";
  EXPECT_DOUBLE_EQ(got.maxX, want.maxX) << name << ": walls' x to";
  EXPECT_DOUBLE_EQ(got.minY, want.minY) << name << ": walls' y from";
  EXPECT_DOUBLE_EQ(got.maxY, want.maxY) << name << ": walls' y to";
}

/// Balls start in the open, or overlapping walls as many and as deep as the row says; once the physics has
/// pushed them clear of the walls they lie inside the rim, and none starts on spikes.
inline void expectBallsInTheOpen(const game::LevelBlock& b, const Level& want, const WorldRules& r) {
  const std::string name = tools::levelName(b);
  const game::LevelWorld& w = worldOf(b);
  const double edge = r.wholeBallsInRim ? kBallRadius : 0;
  int inWalls = 0;
  double deepest = 0;
  for (size_t k = 0; k < b.spawns.size(); ++k)
    for (const BoardPoint& p : tools::ballStarts(b.spawns[k])) {
      const std::string who = name + " spawn " + std::to_string(k + 1) + " ball at (" + tools::num(p.x) +
                              ", " + tools::num(p.y) + ")";
      const BoardPoint out = tools::pushedOut(b, p, kBallRadius);
      EXPECT_TRUE(std::fabs(out.x) + edge <= w.rimX + r.rimSlack &&
                  std::fabs(out.y) + edge <= w.rimY + r.rimSlack)
          << who << ": not inside the rim";
      const double depth = tools::wallOverlap(b, p, kBallRadius);
      if (depth > 1e-9) ++inWalls;
      deepest = std::max(deepest, depth);
      for (const SpikesSpec& s : b.spikes)
        EXPECT_GT(std::hypot(p.x - s.x, p.y - s.y), kBallRadius + kSpikesRadius) << who << ": on spikes";
    }
  EXPECT_EQ(inWalls, want.ballsInWalls) << name << ": balls starting in a wall";
  EXPECT_NEAR(deepest, want.ballDepth, 1e-9) << name << ": deepest start in a wall";
}

/// Balls, once pushed clear of the walls, find passages of twice `passage` to every exit, and none can
/// slip off the board.
inline void expectReachableAndClosed(const game::LevelBlock& b, double passage) {
  const std::string name = tools::levelName(b);
  const std::string width = tools::num(2 * passage);
  game::LevelBlock settled = b;
  settled.spawns.clear();
  for (const SpawnSpec& s : b.spawns)
    for (const BoardPoint& p : tools::ballStarts(s)) {
      const BoardPoint out = tools::pushedOut(b, p, kBallRadius);
      settled.spawns.push_back({.colour = s.colour, .x0 = out.x, .y0 = out.y, .body = s.body});
    }
  const tools::Reach roomy(settled, passage);
  EXPECT_TRUE(roomy.stranded().empty()) << name << ": a ball starts walled in";
  for (size_t k = 1; k <= b.exits.size(); ++k)
    EXPECT_TRUE(roomy.reachesExit(static_cast<int>(k)))
        << name << ": no passage of " << width << " units leads to exit " << k;
  EXPECT_FALSE(tools::Reach(b, kBallRadius - 0.1).escapes()) << name << ": a ball can slip out past the rim";
}

}  // namespace tw::test::levelchecks
