// The parked copies the plan search plays on from: a copy must be the very run it was forked from, a parked
// run must stay where it was parked however often it is asked, and a copy that dies must not hang the tree.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "tools/leveltool/RunTree.h"

namespace tw::tools {
namespace {

// The work: tilt ARGS[0] until ARGS[1], then ARGS[2] until ARGS[3] and so on, and report the time and
// where the balls are. A negative angle kills the copy instead.
std::vector<double> tiltAndLook(Harness& h, const std::vector<double>& args) {
  for (size_t i = 0; i + 1 < args.size(); i += 2) {
    if (args[i] < 0) std::abort();
    h.setAngle(args[i]);
    h.runUntil(args[i + 1]);
  }
  std::vector<double> out{h.now()};
  if (game::Arcade* a = h.arcade())
    for (const ObjectPtr& b : a->ballGroup().children()) out.insert(out.end(), {b->x, b->y});
  return out;
}

class RunTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setLogQuiet(true);
    start_.runUntil(150);
  }
  Harness start_{1, 1};
  RunTree tree_{start_, tiltAndLook};
};

TEST_F(RunTreeTest, ACopyOfAParkedRunPlaysAsTheRunStraightThroughWould) {
  std::vector<double> expected = tree_.perform({{RunTree::kStart, {90, 900, 200, 1700}}}, 1).at(0).report;
  ASSERT_GT(expected.size(), 1u);
  RunTree::Reply parked = tree_.perform({{RunTree::kStart, {90, 900}, true}}, 1).at(0);
  ASSERT_GE(parked.run, 0);
  std::vector<RunTree::Reply> r = tree_.perform({{parked.run, {200, 1700}}, {parked.run, {200, 1700}}}, 2);
  EXPECT_EQ(r[0].report, expected);
  EXPECT_EQ(r[1].report, expected) << "the parked run moved on when it was asked";
  EXPECT_EQ(r[0].run, -1);
  EXPECT_EQ(start_.now(), 150) << "the tree played the harness it was given";
}

TEST_F(RunTreeTest, RepliesComeInRequestOrderWhateverOrderTheCopiesFinishIn) {
  std::vector<RunTree::Request> asks;
  for (int i = 0; i < 9; ++i) asks.push_back({RunTree::kStart, {0, 150.0 + 100 * (9 - i)}});
  std::vector<RunTree::Reply> r = tree_.perform(asks, 3);
  ASSERT_EQ(r.size(), asks.size());
  for (size_t i = 0; i < r.size(); ++i) {
    ASSERT_FALSE(r[i].report.empty()) << "request " << i;
    EXPECT_NEAR(r[i].report[0], asks[i].args[1], App::kTickMs) << "request " << i;
  }
}

TEST_F(RunTreeTest, ACopyThatDiesAnswersEmptyAndTheOthersStillAnswer) {
  RunTree::Id parked = tree_.perform({{RunTree::kStart, {0, 400}, true}}, 1).at(0).run;
  ASSERT_GE(parked, 0);
  for (RunTree::Id from : {RunTree::kStart, parked}) {
    std::vector<RunTree::Reply> r = tree_.perform(
        {{from, {-1, 600}}, {from, {45, 600}}, {from, {-1, 600}, true}, {from, {90, 600}, true}}, 4);
    EXPECT_TRUE(r[0].report.empty()) << "from " << from;
    EXPECT_TRUE(r[2].report.empty()) << "from " << from;
    EXPECT_FALSE(r[1].report.empty()) << "from " << from;
    ASSERT_FALSE(r[3].report.empty()) << "from " << from;
    EXPECT_GE(r[3].run, 0) << "from " << from;
  }
}

TEST_F(RunTreeTest, AReleasedRunTakesNoMoreRequests) {
  RunTree::Id parked = tree_.perform({{RunTree::kStart, {0, 400}, true}}, 1).at(0).run;
  ASSERT_GE(parked, 0);
  tree_.release(parked);
  std::vector<RunTree::Reply> r = tree_.perform({{parked, {0, 600}}, {RunTree::kStart, {0, 600}}}, 2);
  EXPECT_TRUE(r[0].report.empty());
  EXPECT_FALSE(r[1].report.empty());
}

}  // namespace
}  // namespace tw::tools
