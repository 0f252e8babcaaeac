// Play over time: the win and the retry sign to the tick, retry and back while a screen comes in, and
// the order in which the clean-up frees the visit's sounds.
#include <string>
#include <vector>

#include "engine/core/Easing.h"
#include "tests/game/ArcadeFixture.h"

namespace tw::test {
namespace {

using game::Arcade;

struct ArcadePlayTest : ArcadeFixture {
  /// The virtual time of the first trace line with every one of PARTS, or -1.
  double timeOf(std::initializer_list<std::string> parts) const {
    auto lines = trace.find(parts);
    return lines.empty() ? -1 : std::stod(lines.front().substr(std::string("{\"t\":").size()));
  }
  void tap(double x, double y) {
    app->touchEvent(TouchEvent::Phase::Began, x, y);
    app->touchEvent(TouchEvent::Phase::Ended, x, y);
  }
};

TEST_F(ArcadePlayTest, TheWinKeepsItsTimesToTheTick) {
  Arcade& a = open();
  tiltTowards(180);
  app->advance(15010);
  for (auto& b : balls()) touchExit(1, b);
  while (count({"\"op\":\"completed\""}) == 0) app->step();  // the push finds the win
  // The sign starts growing at the win, not at the tick before it.
  EXPECT_LT(a.completedSign().xScale, ease(Easing::OutExpo, App::kTickMs, 1500, 0.1, 0.9) - 1e-6);
  app->advance(4000);
  const double won = timeOf({"\"op\":\"completed\""});
  EXPECT_EQ(timeOf({"\"op\":\"completedSignIn\""}), won + 1500);
  EXPECT_EQ(timeOf({"\"ev\":\"scene\"", "\"to\":\"result\""}), won + 3500);
}

TEST_F(ArcadePlayTest, TheRetrySignIsFullyInTwoSecondsAfterItShows) {
  struct Case {
    const char* cause;
    bool spikes;  // a ball lost on spikes leaves too few; else the time runs out
  };
  for (Case c : {Case{"time-out", false}, Case{"not enough", true}}) {
    trace.lines.clear();
    custom = plainBlock(2, 2, 5);
    custom.spikes = {{100, 100, 0, {}}};
    useCustom();
    Arcade& a = open();
    tiltTowards(180);
    app->advance(2000);
    if (c.spikes) touchSpikes(1, balls().front());
    while (!a.retrySign().isVisible) app->step();
    EXPECT_GT(a.retrySign().x, ease(Easing::OutExpo, App::kTickMs, 2000, 500, -360) + 1e-6)
        << c.cause << ": it slides from its showing, not from the tick before";
    app->advance(2100);
    EXPECT_DOUBLE_EQ(a.retrySign().x, 140) << c.cause;
    EXPECT_EQ(timeOf({"\"op\":\"retrySignIn\""}), timeOf({"\"op\":\"retrySign\""}) + 2000) << c.cause;
  }
}

TEST_F(ArcadePlayTest, RetryAndBackAnswerWhileTheRetriedLevelComesIn) {
  struct Case {
    const char* button;
    double x, y;
    const char* scene;
    size_t changes;  // to that scene, the first retry's included
  };
  for (Case c : {Case{"retry", 28, 248, "arcade", 2}, Case{"back", 28, 296, "levels", 1}}) {
    trace.lines.clear();
    Arcade& first = open();
    tap(28, 248);
    app->advance(20);  // the retry's 10 ms, then the change at the end of the tick
    ASSERT_TRUE(app->scenes.inTransition());
    ASSERT_NE(&arcade(), &first);
    tap(c.x, c.y);
    app->step();
    EXPECT_EQ(count({"\"ev\":\"scene\"", std::string("\"to\":\"") + c.scene + "\"", "crossfade"}), c.changes)
        << c.button;
  }
}

TEST_F(ArcadePlayTest, CleanUpFreesTheJinglesTheTickTheVoicesThenTheEventSounds) {
  Arcade& a = open();
  app->advance(1300);  // the ambience plays
  trace.lines.clear();
  a.clean();
  std::vector<std::string> freed;
  for (const std::string& l : trace.find({"\"op\":\"dispose\""})) {
    size_t at = l.find("\"file\":\"") + 8;
    freed.push_back(l.substr(at, l.find('"', at) - at));
  }
  std::vector<std::string> expected = {"win1.mp3", "failn2.mp3", "tonetick.mp3"};
  for (int v = 1; v <= 9; ++v) expected.push_back("voice" + std::to_string(v) + ".mp3");
  for (const char* s : {"correct1.wav", "fail1.wav", "death2.wav"}) expected.push_back(s);
  ASSERT_FALSE(freed.empty());
  EXPECT_EQ(freed.front().rfind("ambiance", 0), 0u) << "the ambience goes first: " << freed.front();
  freed.erase(freed.begin());
  EXPECT_EQ(freed, expected);
}

}  // namespace
}  // namespace tw::test
