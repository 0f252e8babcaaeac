#include "tools/leveltool/Solver.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <algorithm>

#include "engine/core/Log.h"
#include "tools/leveltool/FlowField.h"

namespace tw::tools {

namespace {

// Higher is better: a win above everything, then deliveries up to the quotas, then how close the balls
// are to the exits that still need them (each exit claims its nearest balls, as many as it lacks).
double evaluate(Harness& h, const std::vector<FlowField>& fields) {
  const PlayResult& r = h.result();
  if (r.won) return 1e9 + r.score;
  if (r.timedOut) return -1e9;
  game::Arcade* a = h.arcade();
  if (!a) return -1e9;
  const game::ArcadeState& st = a->state();
  const auto& exits = a->block().exits;
  double v = 0;
  std::vector<int> need(exits.size());
  for (size_t k = 0; k < exits.size(); ++k) {
    int c = game::colourIndex(exits[k].colour);
    int got = st.exitDelivered[k][c];
    v += 3000.0 * std::min(got, exits[k].quota) + 300.0 * std::max(0, got - exits[k].quota);
    need[k] = std::max(0, exits[k].quota - got);
  }
  for (int c = 0; c < 3; ++c)
    if (st.notEnough(c)) v -= 1e8;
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
        claims.push_back({std::min(fields[k].distance(ball->x, ball->y), 5000.0), balls.size(), k});
    balls.push_back(ball.get());
  }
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
  // Spare balls are worth delivering too (100 points each), but far less than the quotas.
  for (size_t b = 0; b < balls.size(); ++b)
    if (!taken[b] && nearest[b] >= 0) v -= 0.2 * nearest[b];
  return v;
}

// Plays ANGLE for LOOKAHEAD segments in a forked copy of the run and returns its score.
double tryInChild(Harness& h, double angle, double untilMs, const std::vector<FlowField>& fields) {
  int fds[2];
  if (pipe(fds) != 0) return -1e18;
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    setLogQuiet(true);
    h.setAngle(angle);
    h.runUntil(untilMs);
    double v = evaluate(h, fields);
    ssize_t n = write(fds[1], &v, sizeof v);
    (void)n;
    _exit(0);
  }
  close(fds[1]);
  double v = -1e18;
  if (pid > 0) {
    if (read(fds[0], &v, sizeof v) != static_cast<ssize_t>(sizeof v)) v = -1e18;
    waitpid(pid, nullptr, 0);
  }
  close(fds[0]);
  return v;
}

}  // namespace

Solution searchOnce(int world, int level, const SolveOptions& opts) {
  Solution sol;
  sol.options = opts;
  const game::LevelBlock* block = game::findLevelBlock(world, level);
  if (!block) return sol;
  std::vector<FlowField> fields;
  for (size_t k = 0; k < block->exits.size(); ++k) fields.emplace_back(*block, k);

  Harness h(world, level, opts.seed);
  h.runUntil(150);  // the level is up and about to push
  const double end = 100 + 1000.0 * (block->timeLimit + 2);
  double current = -1;
  while (!h.over() && h.now() < end) {
    double best = -1e18, bestAngle = 0;
    for (int d = 0; d < opts.directions; ++d) {
      double angle = 360.0 * d / opts.directions;
      double v = tryInChild(h, angle, h.now() + opts.segmentMs * opts.lookahead, fields);
      // Keeping the current direction wins ties: fewer changes, calmer plans.
      if (v > best + 1e-6 || (std::fabs(v - best) <= 1e-6 && angle == current)) {
        best = v;
        bestAngle = angle;
      }
    }
    if (bestAngle != current) {
      // The step acts in the next tick, exactly as its script line will.
      sol.plan.push_back({std::floor(h.now() + App::kTickMs), bestAngle});
      current = bestAngle;
    }
    h.setAngle(bestAngle);
    h.runUntil(h.now() + opts.segmentMs);
  }
  sol.result = h.result();
  return sol;
}

std::optional<Solution> solveLevel(int world, int level, const std::function<void(const std::string&)>& log) {
  const SolveOptions tries[] = {{500, 2, 8},  {400, 3, 16}, {700, 2, 16}, {300, 4, 8},  {600, 4, 16},
                                {1000, 3, 16}, {500, 4, 16}, {800, 3, 8},  {250, 6, 8},  {1200, 2, 16}};
  std::optional<Solution> best;
  for (const SolveOptions& o : tries) {
    Solution s = searchOnce(world, level, o);
    log("segment " + std::to_string(static_cast<int>(o.segmentMs)) + " ms, lookahead " +
        std::to_string(o.lookahead) + ", " + std::to_string(o.directions) + " directions: " +
        (s.result.won ? "won, score " + std::to_string(s.result.score) : "no win"));
    if (!s.result.won) continue;
    // The plan must win again from a fresh start, as the suite will play it.
    PlayResult again = Harness(world, level, o.seed).play(s.plan, 100 + 1000.0 * 200);
    if (!again.won) {
      log("  the plan did not win again from a fresh start: dropped");
      continue;
    }
    s.result = again;
    if (!best || s.result.score > best->result.score) best = s;
    if (best->result.score > 0) break;
  }
  return best;
}

}  // namespace tw::tools
