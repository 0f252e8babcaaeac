// Every level ships with a recorded tilt plan that wins it under each of the plan seeds; a board change
// that breaks one fails here (find a new plan with `leveltool solve W-L --write`).
#include <gtest/gtest.h>

#include <ostream>

#include "game/shell/Settings.h"
#include "tests/support/RunGame.h"
#include "tools/leveltool/Harness.h"

namespace tw::test {
namespace {

using game::Variables;

struct SolutionCase {
  int world, level;
};

void PrintTo(const SolutionCase& c, std::ostream* os) { *os << c.world << "-" << c.level; }

class Solutions : public ::testing::TestWithParam<SolutionCase> {};

TEST_P(Solutions, TheRecordedPlanWinsWithinTheTimeLimit) {
  auto [w, l] = GetParam();
  const game::LevelBlock* block = game::findLevelBlock(w, l);
  ASSERT_NE(block, nullptr);
  std::string path = tools::solutionPath(w, l);
  std::string text = readFile(path);
  ASSERT_FALSE(text.empty()) << "no recorded solution at " << path;
  std::vector<tools::TiltStep> plan;
  std::string err;
  ASSERT_TRUE(tools::readPlan(text, plan, err)) << path << ": " << err;
  // The falling particles' seed changes the order of contacts; a sound plan wins whatever it is.
  for (uint64_t seed : tools::kPlanSeeds) {
    tools::PlayResult r = tools::Harness(w, l, seed).play(plan, 100 + 1000.0 * (block->timeLimit + 2));
    EXPECT_TRUE(r.won) << w << "-" << l << " with seed " << seed
                       << (r.timedOut ? ": lost on time" : ": unfinished");
    EXPECT_GT(r.score, 0) << "seed " << seed;
  }
}

std::vector<SolutionCase> solvedLevels() {
  std::vector<SolutionCase> out;
  for (const game::LevelBlock* b : game::allLevelBlocks()) out.push_back({b->world, b->level});
  return out;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, Solutions, ::testing::ValuesIn(solvedLevels()), [](const auto& info) {
  return Variables::levelKey(info.param.world, info.param.level);
});

}  // namespace
}  // namespace tw::test
