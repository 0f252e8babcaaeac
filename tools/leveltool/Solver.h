#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/leveltool/Harness.h"

namespace tw::tools {

/// When a search makes its first choice: the level is up and about to push, virtual ms.
inline constexpr double kFirstChoiceMs = 150;

/// How the search runs: the plan may change direction every SEGMENTMS, among DIRECTIONS evenly spread
/// angles; each choice is judged after holding it LOOKAHEAD segments, and the BEAMWIDTH best plans so far
/// are carried on at each step.
struct SolveOptions {
  double segmentMs = 500;
  int lookahead = 2;
  int directions = 8;
  int beamWidth = 12;
  uint64_t seed = kSolutionSeed;
};

/// A plan that won, and how well.
struct Solution {
  std::vector<TiltStep> plan;
  PlayResult result;
  SolveOptions options;
};

/// Searches tilt plans for WORLD-LEVEL with a few settings, then searches the last seconds of the best
/// again, and returns the best plan that wins again from a fresh start under each plan seed, as the suite
/// plays it; nothing when none does. LOG hears one line per search.
std::optional<Solution> solveLevel(int world, int level, const std::function<void(const std::string&)>& log);

/// The script that records SOL as the plan of WORLD-LEVEL, its comment saying how to replay it and how it
/// went.
std::string planScript(int world, int level, const Solution& sol);

/// One beam search with the given settings, going on from PREFIX at FROMMS (from the start by default).
/// Each plan of the beam waits in a parked copy of its run, forked again to try each direction; the best
/// win comes back, or a result that says no win.
Solution searchOnce(int world, int level, const SolveOptions& opts, const std::vector<TiltStep>& prefix = {},
                    double fromMs = kFirstChoiceMs);

}  // namespace tw::tools
