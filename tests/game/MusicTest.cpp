/*
 * Drives the shell's menu music, and its start-up, on a headless app in virtual time. The music
 * tests call playMenuMusic and stopMusic, move the clock with advance, then compare three records:
 * the audio channel, the trace of sound calls and the whatMusic setting. A request doesn't sound
 * at once: the tune starts 1100 ms later, so the checks depend on how far the clock has moved
 * between calls. The last two tests run shell->start() instead.
 */
#include "tests/support/ShellFixture.h"

namespace tw::test {
namespace {

struct MusicTest : ShellFixture {
  void SetUp() override {
    ShellFixture::SetUp();
    app->audio().reserveChannels(10);
  }
  game::Variables& vars() { return shell->variables; }
};

TEST_F(MusicTest, OffStartsNothingAndLeavesWhatMusic) {
  vars().set("music", "off");
  // Counted before the request, so an equal count afterwards shows that "off" queues no delayed
  // start at all.
  size_t before = app->timers.pendingCount();
  shell->playMenuMusic();
  EXPECT_EQ(app->timers.pendingCount(), before);
  app->advance(3000);
  EXPECT_EQ(sounds("play", 1), 0u);
  EXPECT_EQ(vars().str("whatMusic"), "");
}

TEST_F(MusicTest, RequestsCloserThanTheStartDelayPlayOneTuneFromTheFirst) {
  shell->playMenuMusic();
  app->advance(50);
  // A delay counted from this second request would end at 1150 ms, so a tune playing at 1100 ms
  // was timed from the first.
  shell->playMenuMusic();
  app->advance(1100 - 50 - 20);  // ticks are 1/60 s: this stops one tick short of 1100
  EXPECT_FALSE(app->audio().isPlaying(1));
  app->advance(20);
  EXPECT_TRUE(app->audio().isPlaying(1));
  app->advance(3000);
  EXPECT_EQ(sounds("play", 1), 1u);
  auto play = trace.find({"\"op\":\"play\"", "\"channel\":1,"});
  ASSERT_EQ(play.size(), 1u);
  EXPECT_NE(play[0].find("\"loops\":-1"), std::string::npos);
  EXPECT_NE(play[0].find("\"fadeIn\":500"), std::string::npos);
  EXPECT_TRUE(play[0].find("menu1.mp3") != std::string::npos ||
              play[0].find("menu2.mp3") != std::string::npos);
  EXPECT_EQ(vars().str("whatMusic"), "menu");
}

TEST_F(MusicTest, StopWhileNothingPlaysFreesNothingAndRestoresVolume) {
  app->audio().setVolume(0.3);
  shell->stopMusic();
  app->advance(1300);
  EXPECT_EQ(trace.find({"\"op\":\"dispose\""}).size(), 0u);
  // The volume was 0.3 before the stop and must be back at 1 even though there was no tune to
  // silence.
  EXPECT_DOUBLE_EQ(app->audio().volume(0), 1);
}

TEST_F(MusicTest, ARequestSoonAfterAStopIsUndone) {
  shell->playMenuMusic();
  app->advance(2000);
  ASSERT_TRUE(app->audio().isPlaying(1));
  shell->stopMusic();
  app->advance(300);
  shell->playMenuMusic();
  // Well past the 1100 ms a request needs, yet the only play counted is still the one from before
  // the stop.
  app->advance(3000);
  EXPECT_FALSE(app->audio().isPlaying(1));
  EXPECT_EQ(sounds("play", 1), 1u);
  EXPECT_EQ(trace.find({"\"op\":\"dispose\"", "menu"}).size(), 1u);
  EXPECT_EQ(vars().str("whatMusic"), "menu");  // stopMusic leaves it
}

TEST_F(MusicTest, ARequestWhileATunePlaysKeepsOneTuneAndTheNextStopSilencesIt) {
  shell->playMenuMusic();
  app->advance(2000);
  shell->playMenuMusic();
  app->advance(2000);
  EXPECT_EQ(sounds("play", 1), 1u);
  shell->stopMusic();
  app->advance(1300);
  EXPECT_FALSE(app->audio().isPlaying(1));
  // Equal counts show that no tune was loaded for the second request and then left behind
  // unplayed.
  EXPECT_EQ(trace.find({"\"op\":\"load\"", "menu"}).size(),
            trace.find({"\"op\":\"dispose\"", "menu"}).size());
}

TEST_F(MusicTest, SuffixFollowsTheDisplayScale) {
  struct Case {
    double scale;
    bool suffix;
  };
  for (Case c : {Case{0.5, true}, Case{0.8, false}, Case{1, false}}) {
    AppOptions o = headlessOptions(dir);
    o.displayScale = c.scale;
    make(o);
    shell->start();
    EXPECT_EQ(shell->suffix, c.suffix) << c.scale;
  }
}

TEST_F(MusicTest, TheFirstScreenComesAfterTheSettingsAndLater) {
  shell->start();
  EXPECT_TRUE(std::filesystem::exists(dir.file("data/data.txt")));
  // The change is due at 100 ms, so the first check falls before it and the next 20 ms reach it.
  app->advance(80);  // the tick after 80 ms is at 83.3 ms
  EXPECT_EQ(app->scenes.current(), "");
  app->advance(20);
  EXPECT_EQ(app->scenes.current(), "splash_screen");
  auto change = trace.find({"\"ev\":\"scene\"", "splash_screen"});
  ASSERT_EQ(change.size(), 1u);
  EXPECT_NE(change[0].find("\"t\":100,"), std::string::npos);
  EXPECT_NE(change[0].find("crossfade"), std::string::npos);
}

}  // namespace
}  // namespace tw::test
