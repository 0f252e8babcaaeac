#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "game/gameplay/ArcadeState.h"
#include "game/gameplay/Motion.h"

namespace tw::game {
namespace {

struct QuotaCase {
  const char* what;
  std::vector<std::array<int, 3>> exits;  // per exit: colour, quota, delivered
  int ballsLeft;
  int colour;
  bool notEnough;
};

ArcadeState stateOf(const QuotaCase& c) {
  ArcadeState s;
  for (size_t k = 0; k < c.exits.size(); ++k) {
    s.exitQuota[k][c.exits[k][0]] = c.exits[k][1];
    s.exitDelivered[k][c.exits[k][0]] = c.exits[k][2];
  }
  s.exitsRequired = static_cast<int>(c.exits.size());
  s.ballsLeft[c.colour] = c.ballsLeft;
  return s;
}

TEST(NotEnough, FindsTooFewBallsExitByExitAndTogether) {
  const QuotaCase cases[] = {
      {"10 for 8, two lost", {{kGreen, 8, 0}}, 8, kGreen, false},
      {"10 for 8, three lost", {{kGreen, 8, 0}}, 7, kGreen, true},
      {"two exits of 4, 9 balls, one lost", {{kGreen, 4, 0}, {kGreen, 4, 0}}, 8, kGreen, false},
      {"two exits of 4, two lost: each alone could be met, not both",
       {{kGreen, 4, 0}, {kGreen, 4, 0}},
       7,
       kGreen,
       true},
      {"one exit over its quota does not lend to the other",
       {{kGreen, 4, 5}, {kGreen, 4, 0}},
       4,
       kGreen,
       false},
      {"... until one more is lost", {{kGreen, 4, 5}, {kGreen, 4, 0}}, 3, kGreen, true},
      {"every quota met, nothing left", {{kGreen, 5, 5}}, 0, kGreen, false},
      {"a single exit short by one", {{kGreen, 4, 0}, {kBlue, 2, 0}}, 3, kGreen, true},
      {"blue's test ignores green's shortage", {{kGreen, 4, 0}, {kBlue, 2, 0}}, 2, kBlue, false},
      {"blue short at its own exit", {{kGreen, 4, 0}, {kBlue, 2, 1}}, 0, kBlue, true},
      {"red exits 2 and 3 together", {{kGreen, 1, 0}, {kRed, 3, 1}, {kRed, 2, 0}}, 3, kRed, true},
      {"red exits 2 and 3 met by exactly enough",
       {{kGreen, 1, 0}, {kRed, 3, 1}, {kRed, 2, 0}},
       4,
       kRed,
       false},
  };
  for (const QuotaCase& c : cases) EXPECT_EQ(stateOf(c).notEnough(c.colour), c.notEnough) << c.what;
}

TEST(Delivery, CompletesAnExitOnceAndScoresEveryBall) {
  ArcadeState s;
  s.exitQuota[0][kGreen] = 5;
  s.exitsRequired = 1;
  s.ballsLeft[kGreen] = 6;
  const int labels[] = {4, 3, 2, 1, 0, -1};  // -1: beyond the quota the label keeps its 0
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(s.deliver(1, kGreen), i == 5) << "delivery " << i;
    EXPECT_EQ(s.labelValue(1, kGreen), labels[i - 1]) << "delivery " << i;
    EXPECT_EQ(s.exitsCompleted, 1 * (i >= 5));
  }
  EXPECT_EQ(s.exitDelivered[0][kGreen], 6);
  EXPECT_EQ(s.exitPoints, 600);
  EXPECT_EQ(s.ballsLeft[kGreen], 0);
  EXPECT_TRUE(s.allDone());
}

TEST(Delivery, WinNeedsEveryExitAndNoBallLeft) {
  ArcadeState s;
  s.exitQuota[0][kGreen] = 1;
  s.exitQuota[1][kBlue] = 1;
  s.exitsRequired = 2;
  s.ballsLeft = {1, 2, 0};
  s.deliver(1, kGreen);
  s.deliver(2, kBlue);
  EXPECT_FALSE(s.allDone()) << "a spare blue ball is still in play";
  s.lose(kBlue);
  EXPECT_TRUE(s.allDone());
  s.secondsLeft = 30;
  EXPECT_EQ(s.score(), 200 + 300);
}

TEST(Tilt, ReadingsTurnIntoTheDirectionTheScreenSlopesDown) {
  // The desktop's tilt towards screen direction (dx, dy) reports gravity (-dy, -dx).
  struct Case {
    double dx, dy, angle;
  } cases[] = {{0, 1, 0}, {1, 0, 90}, {0, -1, 180}, {-1, 0, 270}, {0.7071, 0.7071, 45}, {0.001, -0.001, 135}};
  for (const Case& c : cases) {
    double a = tiltAngleOf(-c.dy, -c.dx);
    EXPECT_NEAR(a, c.angle, 1e-3) << c.dx << "," << c.dy;
    EXPECT_GE(a, 0);
    EXPECT_LT(a, 360);
    EXPECT_NEAR(std::sin(a * M_PI / 180), c.dx / std::hypot(c.dx, c.dy), 1e-3);
  }
  EXPECT_DOUBLE_EQ(tiltAngleOf(-1, 0), 0);
}

// Ticks until the mover first turns back, and where it turned.
struct Turn {
  int ticks = 0;
  double at = 0;
};
Turn firstTurn(MoverFields& m, char axis, double step, double& p, int side) {
  Turn t;
  while (m.side == side || t.ticks == 0) {
    double before = p;
    p = moverTick(m, axis, step, p);
    ++t.ticks;
    t.at = before;
    if (t.ticks > 10000) break;
  }
  return t;
}

TEST(Mover, TurnsAtBothEndsAndMayOvershootByLessThanAStep) {
  struct Case {
    double step, travel;
    int ticksOut;
    double turnsAt;
  } cases[] = {{1.5, 60, 41, 60}, {1, 50, 51, 50}, {0.9, 50, 57, 50.4}};
  for (const Case& c : cases) {
    MoverFields m{0, c.travel, 0, 0, 1};
    double p = 0;
    Turn out = firstTurn(m, 'x', c.step, p, 1);
    EXPECT_EQ(out.ticks, c.ticksOut) << c.step;  // the tick that finds the end moves back already
    EXPECT_NEAR(out.at, c.turnsAt, 1e-9) << c.step;
    EXPECT_LT(out.at - c.travel, c.step);
    Turn back = firstTurn(m, 'x', c.step, p, -1);
    EXPECT_LE(back.at, 1e-9) << c.step;
    EXPECT_GT(back.at, -c.step - 1e-9) << c.step;
  }
}

TEST(Mover, ReadsOnlyItsOwnAxis) {
  MoverFields m{0, 30, 0, 90, 1};  // x travel 30, y travel 90 on a "y" mover
  double y = 0, top = 0, low = 0;
  for (int i = 0; i < 400; ++i) {
    y = moverTick(m, 'y', 4, y);
    top = std::max(top, y);
    low = std::min(low, y);
  }
  EXPECT_NEAR(top, 92, 1e-9);  // 88, then 92 past the end of 90, then back
  EXPECT_NEAR(low, 0, 1e-9);
  EXPECT_EQ(m.xStart, 0);
}

TEST(Spin, CyclesEvery201TicksBetween5And30Degrees) {
  SpinState s;
  std::vector<double> steps;
  for (int i = 0; i < 202 + 201 * 2; ++i) steps.push_back(s.tick());
  EXPECT_EQ(std::count(steps.begin(), steps.begin() + 101, 5.0), 101);
  EXPECT_DOUBLE_EQ(steps[101], 5.5);
  EXPECT_DOUBLE_EQ(*std::max_element(steps.begin(), steps.end()), 30);
  EXPECT_DOUBLE_EQ(steps[150], 30);
  EXPECT_DOUBLE_EQ(steps[200], 5);
  EXPECT_DOUBLE_EQ(steps[201], 5);  // the counter starts over
  for (int i = 0; i < 201; ++i) {
    ASSERT_DOUBLE_EQ(steps[202 + i], steps[1 + i]) << i;
    ASSERT_DOUBLE_EQ(steps[202 + 201 + i], steps[1 + i]) << i;
  }
  EXPECT_DOUBLE_EQ(std::accumulate(steps.begin() + 202, steps.begin() + 403, 0.0), 2255);
}

}  // namespace
}  // namespace tw::game
