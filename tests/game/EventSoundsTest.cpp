#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/game/ArcadeFixture.h"

namespace tw::test {
namespace {

// The channel a traced play went to.
int channelOf(const std::string& line) {
  auto at = line.find("\"channel\":");
  return at == std::string::npos ? -1 : std::stoi(line.substr(at + 10));
}

struct EventSounds : ArcadeFixture {
  void SetUp() override {
    ArcadeFixture::SetUp();
    useCustom();
  }
};

// Every ball that arrives is heard, however many arrive at once, while the reserved channels play.
TEST_F(EventSounds, EightDeliveriesInOneTickPlayEightSounds) {
  custom = plainBlock(8, 8);
  open();
  app->advance(1300);
  ASSERT_TRUE(app->audio().isPlaying(2)) << "the ambience plays";
  trace.lines.clear();
  for (auto& ball : balls("green")) touchExit(1, ball);
  auto plays = trace.find({"\"op\":\"play\"", "correct1.wav"});
  ASSERT_EQ(plays.size(), 8u);
  std::set<int> channels;
  for (const auto& p : plays) {
    int c = channelOf(p);
    EXPECT_GT(c, 10) << "event sounds keep off the reserved channels: " << p;
    channels.insert(c);
  }
  EXPECT_EQ(channels.size(), 8u) << "each on a channel of its own";
  app->advance(100);
  EXPECT_EQ(count({"\"op\":\"play\"", "\"channel\":7", "win1.mp3"}), 1u) << "and the win jingle on its own";
}

}  // namespace
}  // namespace tw::test
