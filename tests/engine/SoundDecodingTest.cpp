// The SDL backend decodes compressed sounds on a thread of its own: a play that comes before its sound is
// decoded holds its channel and starts once it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "engine/audio/Audio.h"
#include "tests/support/SoundFiles.h"

namespace tw::test {
namespace {

constexpr double kLongAfter = 600000;  // virtual ms by which any of these sounds would have ended

struct SoundDecodingTest : AudioFiles {
  void SetUp() override {
    AudioFiles::SetUp();
    // A baked tune: long enough that its decode takes a while on any machine.
    std::filesystem::copy_file(std::filesystem::path(TW_DEFAULT_ASSET_DIR) / "menu1.mp3", dir / "tune.mp3");
    std::ofstream(dir / "broken.mp3", std::ios::binary) << "ID3 this is no sound at all";
    audio = makeSdlAudio(dir.string());
    ASSERT_NE(audio, nullptr);
    audio->update(0);
  }
  /// Calls update(AT) until DONE holds, for 20 s at most.
  bool updateUntil(double at, const std::function<bool()>& done) {
    for (int i = 0; i < 4000; ++i) {
      audio->update(at);
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }
  /// Updates at AT until every file asked for so far is decoded: the decoder takes them in turn, so the
  /// play of one more that can't decode is dropped only after them.
  void waitForTheDecoder(double at) {
    SoundId last = audio->loadStream("broken.mp3");
    // 0: it failed already, so what came before it is decoded too.
    if (audio->play(last, PlayOptions{10, -1, 0}) == 10) {
      ASSERT_TRUE(updateUntil(at, [&] { return !audio->isPlaying(10); }));
    }
    audio->update(at);
  }

  DummyAudioDriver dummyDriver;
};

// A sound that plays once or a few times is heard from where it would be by then, one that loops without
// end from its start; either way it sounds from the decode on, until it is stopped or its time is up.
TEST_F(SoundDecodingTest, APlayBeforeItsDecodeHoldsItsChannelAndStartsOnceDecoded) {
  const struct {
    int loops;
    const char* how;
  } cases[] = {
      {-1, "from its start: it loops without end"},
      {0, "from where it would be"},
      {2, "from where it would be"},
  };
  for (const auto& c : cases) {
    audio->update(0);
    SoundId tune = 0;
    std::string log = logOf([&] {
      tune = audio->loadStream("tune.mp3");
      ASSERT_NE(tune, 0);
      EXPECT_EQ(audio->play(tune, PlayOptions{3, c.loops, 1000}), 3);
      EXPECT_TRUE(audio->isPlaying(3));
      EXPECT_TRUE(audio->isPlaying(0));
      waitForTheDecoder(500);
    });
    EXPECT_NE(log.find("\"tune.mp3\" was still decoding when played on channel 3; it starts 500 ms late, " +
                       std::string(c.how)),
              std::string::npos)
        << log;
    EXPECT_TRUE(audio->isPlaying(3)) << c.loops;
    audio->stop(3);
    EXPECT_FALSE(audio->isPlaying(3));
    audio->dispose(tune);
  }
}

TEST_F(SoundDecodingTest, APlayThatWouldHaveEndedBeforeItsDecodeIsNotHeard) {
  std::string log = logOf([&] {
    SoundId tune = audio->loadStream("tune.mp3");
    EXPECT_EQ(audio->play(tune, PlayOptions{4, 1, 0}), 4);  // twice through
    waitForTheDecoder(kLongAfter);
  });
  EXPECT_FALSE(audio->isPlaying(4));
  EXPECT_NE(log.find("\"tune.mp3\" decoded 600000 ms after its play, when it would have ended: not played"),
            std::string::npos)
      << log;
}

// What stops a sound that plays stops one still waiting for its decode, and nothing of it sounds later.
TEST_F(SoundDecodingTest, StopFadeAndDisposeReachAPlayStillWaiting) {
  const struct {
    const char* name;
    std::function<void(Audio&, SoundId)> act;
  } cases[] = {
      {"stop", [](Audio& a, SoundId) { a.stop(5); }},
      {"stop every channel", [](Audio& a, SoundId) { a.stop(0); }},
      {"fade of no time", [](Audio& a, SoundId) { a.fadeOut(5, 0); }},
      {"fade over before the decode", [](Audio& a, SoundId) { a.fadeOut(5, 200); }},
      {"dispose", [](Audio& a, SoundId id) { a.dispose(id); }},
  };
  for (const auto& c : cases) {
    audio->update(0);
    SoundId tune = audio->loadStream("tune.mp3");
    ASSERT_EQ(audio->play(tune, PlayOptions{5, -1, 0}), 5) << c.name;
    c.act(*audio, tune);
    waitForTheDecoder(1000);
    EXPECT_FALSE(audio->isPlaying(5)) << c.name;
    audio->dispose(tune);
  }
}

TEST_F(SoundDecodingTest, AFileThatDoesNotDecodeSaysSoOnceAndItsWaitingPlayEnds) {
  audio->loadStream("tune.mp3");  // decoded first, so the broken file is still queued at its play
  SoundId broken = 0;
  std::string atLoad = logOf([&] { broken = audio->loadStream("broken.mp3"); });
  EXPECT_NE(broken, 0) << "only the decoder can tell";
  EXPECT_EQ(atLoad, "");
  std::string later = logOf([&] {
    EXPECT_EQ(audio->play(broken, PlayOptions{7, 0, 0}), 7);
    EXPECT_TRUE(updateUntil(0, [&] { return !audio->isPlaying(7); }));
  });
  EXPECT_EQ(std::count(later.begin(), later.end(), '\n'), 2) << later;
  EXPECT_NE(later.find("cannot load \"broken.mp3\""), std::string::npos) << later;
  EXPECT_NE(later.find("the play of \"broken.mp3\" on channel 7 is dropped"), std::string::npos) << later;
  EXPECT_EQ(logOf([&] { EXPECT_EQ(audio->play(broken, PlayOptions{7, 0, 0}), 0); }), "");
}

TEST_F(SoundDecodingTest, AnEventSoundWaitingForItsDecodeKeepsItsChannel) {
  audio->reserveChannels(10);
  SoundId tune = audio->loadStream("tune.mp3");
  EXPECT_EQ(audio->play(tune, PlayOptions{0, -1, 0}), 11);
  EXPECT_EQ(audio->play(tune, PlayOptions{0, -1, 0}), 12) << "11 is taken while it waits";
  waitForTheDecoder(0);
  EXPECT_TRUE(audio->isPlaying(11));
  EXPECT_TRUE(audio->isPlaying(12));
}

// The sound's resources go whatever state its decode is in (the sanitizer build checks for leaks).
TEST_F(SoundDecodingTest, SoundsGoWhetherDecodedOrNot) {
  for (int i = 0; i < 3; ++i) audio->dispose(audio->loadStream("tune.mp3"));
  SoundId kept = audio->loadStream("tune.mp3");
  audio->play(kept, PlayOptions{2, -1, 0});
  audio->loadStream("tune.mp3");
  audio.reset();  // with decodes still queued
}

}  // namespace
}  // namespace tw::test
