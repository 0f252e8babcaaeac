#pragma once
#include <vector>

#include "tools/leveltool/FlowField.h"
#include "tools/leveltool/Harness.h"

namespace tw::tools {

/// How promising a running level is, for the plan search: a win above everything, then the balls
/// delivered up to the quotas, then how far the balls still in play have to roll to the exits that need
/// them, less the balls lost. Higher is better; only differences count.
class PlanValue {
 public:
  /// The value of runs of BLOCK.
  explicit PlanValue(const game::LevelBlock& block);
  /// The value of H's run as it stands.
  double of(Harness& h) const;
  /// The most a win of H's run could still score from here: every ball in play delivered at once.
  static int bound(Harness& h);

  static constexpr double kWon = 1e9;    ///< the value of a win, before its score is added
  static constexpr double kLost = -1e9;  ///< the value of a run that can no longer be won

 private:
  std::vector<FlowField> fields_;
};

}  // namespace tw::tools
