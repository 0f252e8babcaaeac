#include "tools/leveltool/Solver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include "tools/leveltool/PlanValue.h"
#include "tools/leveltool/RunTree.h"

namespace tw::tools {

namespace {

// A plan of the beam and the direction it ends on.
struct Prefix {
  std::vector<TiltStep> plan;
  double angle = -1;
};

// One direction tried after one prefix, as its copy reported it.
struct Candidate {
  size_t prefix;
  double angle, stepAt;
  double value, bound;
  bool won;
  int score;
};

// How a copy is asked to play: on from where its run is parked, or a whole plan from the start.
constexpr double kTryDirection = 0, kReplay = 1;
// What a copy reports: the moment it set off from, then how it went.
enum Field { kFrom, kValue, kWonFlag, kScore, kBound, kFields };
// Every fork of a fork costs more than the last, several ms by the tenth generation; replaying the plans
// of the beam from the start costs about as much as a few forks.
constexpr int kReplantEvery = 5;
// Values closer than this count as the same board: a ball nudged by a rounding error is no new idea.
constexpr double kSameValue = 1e-9;

std::vector<double> tryArgs(double angle, double firstEnd, double end) {
  return {kTryDirection, angle, firstEnd, end};
}

std::vector<double> replayArgs(const std::vector<TiltStep>& plan, double until) {
  std::vector<double> args{kReplay, until};
  for (const TiltStep& s : plan) args.insert(args.end(), {s.t, s.angle});
  return args;
}

// In a copy: tilt towards an angle until a first end, note the bound there, play on to the end and judge;
// or replay a plan until a moment and judge there.
std::vector<double> playCopy(Harness& h, const std::vector<double>& args, const PlanValue& value) {
  const double from = h.now();
  double bound;
  if (args.at(0) == kReplay) {
    std::vector<TiltStep> plan;
    for (size_t i = 2; i + 1 < args.size(); i += 2) plan.push_back({args[i], args[i + 1]});
    h.play(plan, args[1]);
    bound = PlanValue::bound(h);
  } else {
    h.setAngle(args.at(1));
    h.runUntil(args.at(2));
    // The bound is taken where the next plan would go on from, before the lookahead spends time.
    bound = PlanValue::bound(h);
    h.runUntil(args.at(3));
  }
  return {from, value.of(h), h.result().won ? 1.0 : 0.0, static_cast<double>(h.result().score), bound};
}

std::vector<TiltStep> extended(const Prefix& p, const Candidate& c) {
  std::vector<TiltStep> plan = p.plan;
  if (c.angle != p.angle) plan.push_back({c.stepAt, c.angle});
  return plan;
}

int workerCount() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

// The beam: its plans, each with its run parked where the plan has got to, and the best win seen.
class Beam {
 public:
  Beam(RunTree& tree, const SolveOptions& opts) : tree_(tree), opts_(opts) {
    for (int d = 0; d < opts.directions; ++d) angles_.push_back(360.0 * d / opts.directions);
  }
  ~Beam() {
    for (RunTree::Id r : runs_) tree_.release(r);
  }
  void start(const Prefix& p, RunTree::Id run) {
    prefixes_ = {p};
    runs_ = {run};
  }
  bool empty() const { return prefixes_.empty(); }
  Solution& best() { return best_; }

  // Every plan tries every direction from AT; wins are taken, the best of the rest go on one segment.
  void step(double at, bool replant) {
    const double next = at + opts_.segmentMs;
    std::vector<RunTree::Request> tries;
    for (RunTree::Id r : runs_)
      for (double a : angles_) tries.push_back({r, tryArgs(a, next, at + opts_.segmentMs * opts_.lookahead)});
    std::vector<RunTree::Reply> answers = tree_.perform(tries, workerCount());
    std::vector<Candidate> all;
    for (size_t j = 0; j < answers.size(); ++j) {
      const std::vector<double>& f = answers[j].report;
      if (f.size() != kFields) continue;
      // The step acts in the tick after the moment it was chosen, exactly as its script line will.
      const double stepAt = std::floor(f[kFrom] + App::kTickMs);
      const size_t prefix = j / angles_.size();
      const int score = static_cast<int>(f[kScore]);
      Candidate c{prefix, angles_[j % angles_.size()], stepAt, f[kValue], f[kBound], f[kWonFlag] > 0, score};
      if (c.won && (!best_.result.won || c.score > best_.result.score)) {
        best_.plan = extended(prefixes_[c.prefix], c);
        best_.result.won = true;
        best_.result.score = c.score;
      } else if (!c.won && c.value > PlanValue::kLost / 2 &&
                 (!best_.result.won || c.bound > best_.result.score)) {
        all.push_back(c);
      }
    }
    // The chosen directions are played again in copies that stay, one segment on: the same moves from the
    // same state make the same board.
    std::vector<Candidate> kept = keepBest(std::move(all));
    std::vector<RunTree::Request> stays;
    for (const Candidate& c : kept) {
      if (replant)
        stays.push_back({RunTree::kStart, replayArgs(extended(prefixes_[c.prefix], c), next), true});
      else
        stays.push_back({runs_[c.prefix], tryArgs(c.angle, next, next), true});
    }
    std::vector<RunTree::Reply> placed = tree_.perform(stays, workerCount());
    for (RunTree::Id r : runs_) tree_.release(r);
    std::vector<Prefix> prefixes;
    runs_.clear();
    for (size_t k = 0; k < kept.size(); ++k) {
      if (placed[k].report.size() != kFields) {
        tree_.release(placed[k].run);
        continue;
      }
      prefixes.push_back({extended(prefixes_[kept[k].prefix], kept[k]), kept[k].angle});
      runs_.push_back(placed[k].run);
    }
    prefixes_ = std::move(prefixes);
  }

 private:
  // The best candidates, one per value: equal values almost always mean the same board, reached by tilts
  // that made no difference, and copies would crowd out other ideas.
  std::vector<Candidate> keepBest(std::vector<Candidate> all) const {
    std::sort(all.begin(), all.end(), [&](const Candidate& x, const Candidate& y) {
      if (x.value != y.value) return x.value > y.value;
      // Holding on wins ties: fewer changes, calmer plans.
      return (x.angle == prefixes_[x.prefix].angle) > (y.angle == prefixes_[y.prefix].angle);
    });
    std::vector<Candidate> kept;
    for (const Candidate& c : all) {
      if (static_cast<int>(kept.size()) >= opts_.beamWidth) break;
      if (kept.empty() || kept.back().value - c.value > kSameValue) kept.push_back(c);
    }
    return kept;
  }

  RunTree& tree_;
  const SolveOptions& opts_;
  std::vector<double> angles_;
  std::vector<Prefix> prefixes_;
  std::vector<RunTree::Id> runs_;
  Solution best_;
};

// Settings that each find the best plan of some level: no single one does on all.
const SolveOptions kSettings[] = {{700, 2, 16, 16}, {500, 2, 16, 24}, {400, 3, 8, 16},
                                  {600, 1, 16, 16}, {1000, 2, 8, 16}, {300, 3, 8, 16}};
// The end of the best plan is searched again from these many seconds before its win, with these settings.
const double kTailSeconds[] = {2, 4, 7, 11};
const SolveOptions kTailSettings[] = {{250, 2, 16, 24}, {500, 2, 16, 24}};

std::string describe(const SolveOptions& o) {
  char s[96];
  std::snprintf(s, sizeof s, "segment %d ms, lookahead %d, %d directions, beam %d",
                static_cast<int>(o.segmentMs), o.lookahead, o.directions, o.beamWidth);
  return s;
}

}  // namespace

std::string planScript(int world, int level, const Solution& sol) {
  const std::string w = std::to_string(world), l = std::to_string(level);
  std::string seeds;
  for (uint64_t s : kPlanSeeds) seeds += (seeds.empty() ? "" : ", ") + std::to_string(s);
  const PlayResult& r = sol.result;
  return writePlan(
      sol.plan,
      "World " + w + " level " + l + ", won with tilts alone (found by leveltool solve); wins with seeds " +
          seeds + ".\nReplay: tumblewick --seed " + std::to_string(kSolutionSeed) +
          " --start arcade --world " + w + " --level " + l +
          " --script THIS_FILE (times in virtual ms from the start).\n"
          "tilt-angle: 0 pushes down, 90 right, 180 up, 270 left.\n" +
          (r.won ? "won, score " + std::to_string(r.score) + ", " + std::to_string(r.secondsLeft) + " s left"
                 : std::string("no win")));
}

Solution searchOnce(int world, int level, const SolveOptions& opts, const std::vector<TiltStep>& prefix,
                    double fromMs) {
  const game::LevelBlock* block = game::findLevelBlock(world, level);
  if (!block) return {};
  const PlanValue value(*block);
  Harness h(world, level, opts.seed);
  h.runUntil(kFirstChoiceMs);
  RunTree tree(h, [&](Harness& run, const std::vector<double>& args) { return playCopy(run, args, value); });
  Beam beam(tree, opts);
  RunTree::Id root = RunTree::kStart;
  if (fromMs > h.now()) {
    root = tree.perform({{RunTree::kStart, replayArgs(prefix, fromMs), true}}, 1).at(0).run;
    if (root < 0) return {};
  }
  beam.start({prefix, prefix.empty() ? -1 : prefix.back().angle}, root);
  const double end = 100 + 1000.0 * (block->timeLimit + 2);
  int depth = 0;
  for (double at = std::max(fromMs, h.now()); !beam.empty() && at < end; at += opts.segmentMs)
    beam.step(at, ++depth % kReplantEvery == 0);
  beam.best().options = opts;
  return beam.best();
}

std::optional<Solution> solveLevel(int world, int level, const std::function<void(const std::string&)>& log) {
  std::optional<Solution> best;
  // Runs one search and keeps its plan when it wins again from a fresh start under every plan seed, as the
  // suite will play it.
  auto attempt = [&](const SolveOptions& o, const std::vector<TiltStep>& prefix, double fromMs,
                     const std::string& what) {
    auto started = std::chrono::steady_clock::now();
    Solution s = searchOnce(world, level, o, prefix, fromMs);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::string line = what + describe(o) + ": " +
                       (s.result.won ? "won, score " + std::to_string(s.result.score) : "no win");
    if (s.result.won) {
      std::string fault;
      PlayResult kept;
      for (uint64_t seed : kPlanSeeds) {
        const PlayResult again = Harness(world, level, seed).play(s.plan, 100 + 1000.0 * 200);
        if (seed == kSolutionSeed) kept = again;
        if (!again.won)
          fault = "lost with seed " + std::to_string(seed);
        else if (seed == o.seed && again.score != s.result.score)
          fault = "scored " + std::to_string(again.score);
        if (!fault.empty()) break;
      }
      if (!fault.empty()) {
        line += "; from a fresh start it " + fault + ": dropped";
      } else {
        s.result = kept;
        if (!best || s.result.score > best->result.score) best = s;
      }
    }
    log(line + " (" + std::to_string(static_cast<int>(std::lround(seconds))) + " s)");
  };
  for (const SolveOptions& o : kSettings) attempt(o, {}, kFirstChoiceMs, "");
  // No plan found under the suite's seed won under the others too: search under those.
  for (size_t k = 1; !best && k < kPlanSeeds.size(); ++k)
    for (SolveOptions o : kSettings) {
      o.seed = kPlanSeeds[k];
      attempt(o, {}, kFirstChoiceMs, "seed " + std::to_string(o.seed) + ", ");
    }
  if (!best) return best;
  for (double back : kTailSeconds) {
    // Cut the best plan so far that many seconds before its win, keeping the steps before the cut.
    const Solution base = *best;
    const double cut = base.result.endMs - 1000 * back;
    if (cut <= kFirstChoiceMs) break;
    std::vector<TiltStep> prefix;
    for (const TiltStep& s : base.plan)
      if (s.t < cut) prefix.push_back(s);
    for (const SolveOptions& o : kTailSettings)
      attempt(o, prefix, cut, "last " + std::to_string(static_cast<int>(back)) + " s again, ");
  }
  return best;
}

}  // namespace tw::tools
