// Every level block, as data, against the rules that every block obeys.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/gameplay/ArcadeState.h"
#include "game/gameplay/LevelBlock.h"

namespace tw::game {
namespace {

std::string nameOf(const LevelBlock& b) { return std::to_string(b.world) + "-" + std::to_string(b.level); }

// Convex with distinct points and clockwise on screen (y down): every turn bends the same, positive way.
bool convexClockwise(const WallShape& w) {
  const auto& p = w.points;
  const size_t n = p.size();
  for (size_t i = 0; i < n; ++i) {
    const BoardPoint &a = p[i], &b = p[(i + 1) % n], &c = p[(i + 2) % n];
    if (a.x == b.x && a.y == b.y) return false;
    if ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) < 0) return false;
  }
  double area = 0;
  for (size_t i = 0; i < n; ++i) area += p[i].x * p[(i + 1) % n].y - p[(i + 1) % n].x * p[i].y;
  return area > 0;
}

TEST(LevelRules, EveryBlockObeysTheRulesOfTheBuilder) {
  const std::set<int> limits{45, 60, 75, 90, 100, 120};
  std::set<std::pair<int, int>> seen;
  ASSERT_NE(findLevelBlock(1, 1), nullptr);
  for (const LevelBlock* bp : allLevelBlocks()) {
    const LevelBlock& b = *bp;
    const std::string n = nameOf(b);
    EXPECT_TRUE(seen.insert({b.world, b.level}).second) << n << " has two blocks";
    EXPECT_TRUE(b.world >= 1 && b.world <= 3 && b.level >= 1 && b.level <= 15) << n;
    EXPECT_TRUE(limits.count(b.timeLimit)) << n;
    EXPECT_EQ(std::fabs(b.pushStrength), 4) << n;
    EXPECT_FALSE(b.picture.empty()) << n;

    ASSERT_TRUE(b.exits.size() >= 1 && b.exits.size() <= 3) << n;
    EXPECT_EQ(b.exits[0].colour, "green") << n << ": exit 1 is green";
    std::array<int, 3> quotas{};
    for (const ExitSpec& e : b.exits) {
      int c = colourIndex(e.colour);
      ASSERT_GE(c, 0) << n << ": " << e.colour;
      EXPECT_GT(e.quota, 0) << n;
      quotas[c] += e.quota;
    }
    std::array<int, 3> spawned{};
    for (const SpawnSpec& s : b.spawns) {
      int c = colourIndex(s.colour);
      ASSERT_GE(c, 0) << n << ": " << s.colour;
      EXPECT_GT(s.count(), 0) << n;
      spawned[c] += s.count();
    }
    EXPECT_EQ(spawned, b.balls) << n << ": the balls spawned are the balls counted";
    for (int c = 0; c < 3; ++c) EXPECT_GE(b.balls[c], quotas[c]) << n << ": every level can be won";
    if (b.world == 1) {
      EXPECT_EQ(b.balls[kBlue] + b.balls[kRed], 0) << n << ": world 1 plays green only";
    } else if (b.world == 2) {
      EXPECT_EQ(b.balls[kRed], 0) << n;
    }

    EXPECT_LE(b.spikes.size(), 3u) << n;
    for (size_t i = 0; i < b.walls.size(); ++i) {
      const WallShape& w = b.walls[i];
      EXPECT_TRUE(w.points.size() >= 3 && w.points.size() <= 5) << n << " wall " << i + 1;
      EXPECT_TRUE(convexClockwise(w)) << n << " wall " << i + 1 << " is not convex and clockwise on screen";
    }
    for (const MoverSpec& m : b.movers) {
      EXPECT_TRUE(m.axis == 'x' || m.axis == 'y') << n;
      EXPECT_GT(m.step, 0) << n;
      if (m.spikes == 0) continue;
      ASSERT_TRUE(m.spikes >= 1 && static_cast<size_t>(m.spikes) <= b.spikes.size()) << n;
      const SpikesSpec& s = b.spikes[m.spikes - 1];
      EXPECT_NEAR(m.x, s.x, 1e-9) << n << ": a rider starts where its spikes are";
      EXPECT_NEAR(m.y, s.y, 1e-9) << n;
    }
    if (!b.order.empty()) {
      std::multiset<std::pair<int, int>> named, wanted;
      for (const Piece& p : b.order) named.insert({static_cast<int>(p.kind), p.index});
      for (size_t k = 1; k <= b.exits.size(); ++k) {
        wanted.insert({static_cast<int>(PieceKind::Exit), static_cast<int>(k)});
        wanted.insert({static_cast<int>(PieceKind::Label), static_cast<int>(k)});
      }
      for (size_t k = 1; k <= b.spikes.size(); ++k)
        wanted.insert({static_cast<int>(PieceKind::Spikes), static_cast<int>(k)});
      for (size_t r = 1; r <= b.movers.size(); ++r)
        if (b.movers[r - 1].spikes == 0)
          wanted.insert({static_cast<int>(PieceKind::Platform), static_cast<int>(r)});
      EXPECT_EQ(named, wanted) << n << ": the order names every piece once";
    }
  }
}

}  // namespace
}  // namespace tw::game
