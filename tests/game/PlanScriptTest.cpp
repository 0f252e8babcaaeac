// A plan the search records must read back as the very plan that won: every step at its tick and every
// angle of a 16-way search exact, with the comment kept out of the steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/leveltool/Solver.h"

namespace tw::tools {
namespace {

TEST(PlanScript, ReadsBackAsThePlanThatWon) {
  const std::vector<std::vector<TiltStep>> plans = {
      {},
      {{166, 0}},
      {{166, 22.5}, {766, 337.5}, {1366, 157.5}, {61966, 270}},
      {{150, 112.5}, {99983, 45}},
  };
  for (const std::vector<TiltStep>& plan : plans) {
    Solution sol;
    sol.plan = plan;
    sol.result.won = true;
    const std::string script = planScript(2, 13, sol);
    std::vector<TiltStep> back;
    std::string err;
    ASSERT_TRUE(readPlan(script, back, err)) << err << "\n" << script;
    ASSERT_EQ(back.size(), plan.size()) << script;
    for (size_t k = 0; k < plan.size(); ++k) {
      EXPECT_DOUBLE_EQ(back[k].t, plan[k].t) << script;
      EXPECT_DOUBLE_EQ(back[k].angle, plan[k].angle) << script;
    }
    EXPECT_NE(script.find("--world 2 --level 13"), std::string::npos) << script;
  }
}

}  // namespace
}  // namespace tw::tools
