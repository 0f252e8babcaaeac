#include "tools/leveltool/PlanValue.h"

#include <algorithm>

namespace tw::tools {

namespace {

// In units of path length. A delivery up to a quota outweighs any path; one beyond is worth less, and a
// ball lost (spikes, a wrong exit) costs as much as one of those brings, so that the search does not throw
// spare balls away to be done sooner.
constexpr double kQuotaBall = 3000, kSpareBall = 300, kLostBall = 300;
// Spare balls are worth delivering too (100 points each), but far less than the quotas.
constexpr double kSparePath = 0.2;

}  // namespace

PlanValue::PlanValue(const game::LevelBlock& block) {
  for (size_t k = 0; k < block.exits.size(); ++k) fields_.emplace_back(block, k);
}

double PlanValue::of(Harness& h) const {
  const PlayResult& r = h.result();
  if (r.won) return kWon + r.score;
  if (r.timedOut) return kLost;
  game::Arcade* a = h.arcade();
  if (!a) return kLost;
  const game::ArcadeState& st = a->state();
  const auto& exits = a->block().exits;
  double v = 0;
  std::vector<int> need(exits.size());
  for (size_t k = 0; k < exits.size(); ++k) {
    int c = game::colourIndex(exits[k].colour);
    int got = st.exitDelivered[k][c];
    v += kQuotaBall * std::min(got, exits[k].quota) + kSpareBall * std::max(0, got - exits[k].quota);
    need[k] = std::max(0, exits[k].quota - got);
  }
  int lost = -st.exitPoints / 100;
  for (int c = 0; c < 3; ++c) {
    if (st.notEnough(c)) v -= 1e8;
    lost += st.ballsAtStart[c] - st.ballsLeft[c];
  }
  v -= kLostBall * lost;
  struct Claim {
    double d;
    size_t ball, exit;
  };
  std::vector<Claim> claims;
  std::vector<const DisplayObject*> balls;
  for (const ObjectPtr& ball : a->ballGroup().children()) {
    if (ball->removed()) continue;
    for (size_t k = 0; k < exits.size(); ++k)
      if (exits[k].colour == ball->myName)
        claims.push_back({std::min(fields_[k].distance(ball->x, ball->y), 5000.0), balls.size(), k});
    balls.push_back(ball.get());
  }
  // Each exit claims its nearest balls, as many as it lacks.
  std::sort(claims.begin(), claims.end(), [](const Claim& x, const Claim& y) { return x.d < y.d; });
  std::vector<char> taken(balls.size(), 0);
  std::vector<double> nearest(balls.size(), -1);
  for (const Claim& c : claims) {
    if (nearest[c.ball] < 0) nearest[c.ball] = c.d;
    if (taken[c.ball] || need[c.exit] == 0) continue;
    taken[c.ball] = 1;
    --need[c.exit];
    v -= c.d;
  }
  for (size_t b = 0; b < balls.size(); ++b)
    if (!taken[b] && nearest[b] >= 0) v -= kSparePath * nearest[b];
  return v;
}

int PlanValue::bound(Harness& h) {
  const PlayResult& r = h.result();
  if (r.won) return r.score;
  game::Arcade* a = h.arcade();
  if (r.timedOut || !a) return 0;
  const game::ArcadeState& st = a->state();
  int inPlay = st.ballsLeft[0] + st.ballsLeft[1] + st.ballsLeft[2];
  return st.exitPoints + 100 * inPlay + 10 * st.secondsLeft;
}

}  // namespace tw::tools
