#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/leveltool/Harness.h"

namespace tw::tools {

/// How the search runs: the plan changes direction every SEGMENTMS at most, each choice looks LOOKAHEAD
/// segments ahead, among DIRECTIONS evenly spread angles.
struct SolveOptions {
  double segmentMs = 500;
  int lookahead = 2;
  int directions = 8;
  uint64_t seed = kSolutionSeed;
};

/// A plan that won, and how well.
struct Solution {
  std::vector<TiltStep> plan;
  PlayResult result;
  SolveOptions options;
};

/// Searches tilt plans for WORLD-LEVEL: greedy over directions, each candidate played on from a copy of
/// the running level (a forked process), scored by the balls delivered and the path length of every
/// ball still in play to an exit of its colour. Tries a few settings until one wins; nothing when none does.
std::optional<Solution> solveLevel(int world, int level, const std::function<void(const std::string&)>& log);

/// One greedy search with the given settings; the result says whether it won.
Solution searchOnce(int world, int level, const SolveOptions& opts);

}  // namespace tw::tools
