/*
 * Holds the silent and the SDL audio backend to one set of behaviour checks, then checks the
 * silent one's timing to the millisecond. The shared tests get their backend from a factory passed
 * as the test parameter; the later ones build the silent backend directly. Time reaches the silent
 * backend through update(), so a test sets the clock, plays, moves the clock on and asks
 * isPlaying. Channel 0 stands for every channel, or for a free one when playing, and a returned 0
 * means that no sound was loaded or started.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/Audio.h"
#include "tests/support/SoundFiles.h"

namespace {

using tw::Audio;
using tw::PlayOptions;
using tw::SoundId;
using tw::test::AudioFiles;
using tw::test::writeWav;

// ---- What both backends must agree on (the SDL one on SDL's dummy driver) ----

using Factory = std::unique_ptr<Audio> (*)(const std::string&);

struct BackendCase {
  const char* name;
  Factory make;
};
// GoogleTest finds this by argument lookup and prints the backend's name where it would otherwise
// dump the struct's bytes.
void PrintTo(const BackendCase& c, std::ostream* os) { *os << c.name; }

// Each TEST_P below runs once per backend. The checks that both must pass can't rely on exact
// times, because the SDL mixer runs on a real clock.
struct AudioContract : AudioFiles, ::testing::WithParamInterface<BackendCase> {
  void SetUp() override {
    // The base goes first, since the factory is given the path of its folder.
    AudioFiles::SetUp();
    audio = GetParam().make(dir.string());
    ASSERT_NE(audio, nullptr);
    audio->update(0);
  }
  // Everything here loops without end, so the SDL backend's real clock changes nothing.
  PlayOptions forever(int channel = 0) { return PlayOptions{channel, -1, 0}; }

  // As a member it is constructed before SetUp runs, so it is in place when the factory makes the
  // SDL backend.
  tw::test::DummyAudioDriver dummyDriver;
};

TEST_P(AudioContract, NamedChannelPlaysAndStops) {
  SoundId beep = audio->loadSound("beep.wav");
  ASSERT_NE(beep, 0);
  EXPECT_EQ(audio->play(beep, forever(2)), 2);
  EXPECT_EQ(audio->play(beep, forever(3)), 3);
  EXPECT_TRUE(audio->isPlaying(2));
  // Asked about channel 0, isPlaying tells whether anything sounds at all; stop(0) below likewise
  // silences every channel.
  EXPECT_TRUE(audio->isPlaying(0));
  audio->stop(2);
  EXPECT_FALSE(audio->isPlaying(2));
  EXPECT_TRUE(audio->isPlaying(3));
  audio->stop(0);
  EXPECT_FALSE(audio->isPlaying(3));
  EXPECT_FALSE(audio->isPlaying(0));
}

TEST_P(AudioContract, AFadeSoundsUntilItsEndAndOneOfNoTimeStopsAtOnce) {
  SoundId beep = audio->loadSound("beep.wav");
  audio->play(beep, forever(1));
  audio->play(beep, forever(2));
  // No update comes between the fade and the question, so channel 1 is still within its 500 ms,
  // while a fade of 0 ms acts like a stop.
  audio->fadeOut(1, 500);
  audio->fadeOut(2, 0);
  EXPECT_TRUE(audio->isPlaying(1));
  EXPECT_FALSE(audio->isPlaying(2));
}

TEST_P(AudioContract, FreeChannelPlaysStayAboveTheReservedOnes) {
  SoundId beep = audio->loadSound("beep.wav");
  audio->reserveChannels(10);
  std::vector<int> got, expected;
  // With 10 channels reserved, free plays must get 11, 12 and so on up to kChannelCount, in that
  // order.
  for (int c = 11; c <= tw::kChannelCount; ++c) expected.push_back(c);
  expected.push_back(0);  // full: the event sound is dropped
  for (size_t i = 0; i < expected.size(); ++i) got.push_back(audio->play(beep, forever()));
  EXPECT_EQ(got, expected);
  EXPECT_EQ(audio->play(beep, forever(5)), 5);  // a named channel is still there
  // Of the reserved channels only 5 may sound, the one asked for by number; a free play that had
  // strayed below 11 would show here.
  for (int c = 1; c <= 10; ++c) EXPECT_EQ(audio->isPlaying(c), c == 5) << "channel " << c;

  // All free channels are busy, so the one just stopped is the only place the next free play can
  // go.
  audio->stop(12);
  EXPECT_EQ(audio->play(beep, forever()), 12);
  audio->stop(0);
  // With nothing reserved and nothing playing, the search for a free channel starts from 1 again.
  audio->reserveChannels(0);
  EXPECT_EQ(audio->play(beep, forever()), 1);
}

TEST_P(AudioContract, DisposeStopsEveryChannelPlayingIt) {
  SoundId beep = audio->loadSound("beep.wav");
  SoundId other = audio->loadStream("long.wav");
  audio->play(beep, forever(3));
  audio->play(beep, forever(4));
  audio->play(other, forever(5));
  audio->dispose(beep);
  EXPECT_FALSE(audio->isPlaying(3));
  EXPECT_FALSE(audio->isPlaying(4));
  EXPECT_TRUE(audio->isPlaying(5));
  // A disposed id is refused like one never loaded, even on a channel that is free.
  EXPECT_EQ(audio->play(beep, forever(3)), 0);
  audio->dispose(beep);  // twice, 0 and never loaded: harmless
  audio->dispose(0);
  audio->dispose(12345);
  EXPECT_TRUE(audio->isPlaying(5));
}

TEST_P(AudioContract, UnloadableFilesLogOnceAndGiveNoSound) {
  for (const char* file : {"missing.wav", "broken.wav", ""}) {
    // Starts at 1 so that the 0 expected below has to come from the load.
    SoundId id = 1;
    std::string log = logOf([&] { id = audio->loadStream(file); });
    EXPECT_EQ(id, 0) << file;
    // One newline means one log line per failed load; the file name must stand in it in quotes,
    // even when it is empty.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << file << ": " << log;
    EXPECT_NE(log.find("\"" + std::string(file) + "\""), std::string::npos) << log;
  }
  EXPECT_EQ(audio->play(0, forever(1)), 0);
  EXPECT_EQ(audio->play(0, forever()), 0);
  EXPECT_FALSE(audio->isPlaying(0));
}

TEST_P(AudioContract, BadChannelsAreRefused) {
  SoundId beep = audio->loadSound("beep.wav");
  // The nearest values outside the range on either side. Neither may be taken for channel 0, which
  // would reach every channel.
  for (int bad : {-1, tw::kChannelCount + 1}) {
    EXPECT_EQ(audio->play(beep, forever(bad)), 0);
    audio->stop(bad);
    audio->fadeOut(bad, 100);
    audio->setVolume(0.5, bad);
    EXPECT_FALSE(audio->isPlaying(bad));
  }
  EXPECT_FALSE(audio->isPlaying(0));
}

TEST_P(AudioContract, VolumesPerChannelAndMaster) {
  EXPECT_EQ(audio->volume(), 1.0);
  EXPECT_EQ(audio->volume(4), 1.0);
  audio->setVolume(0.25, 4);
  audio->setVolume(0.5);
  // A channel reports its own volume, not the product with the master: 0.25 here, not 0.125.
  EXPECT_EQ(audio->volume(4), 0.25);
  EXPECT_EQ(audio->volume(5), 1.0);
  EXPECT_EQ(audio->volume(0), 0.5);
  // Values outside 0 to 1 are clamped to the nearer end, not refused.
  audio->setVolume(1.7, 4);
  EXPECT_EQ(audio->volume(4), 1.0);
  audio->setVolume(-2);
  EXPECT_EQ(audio->volume(), 0.0);
  // The channel's volume outlives what plays on it.
  SoundId beep = audio->loadSound("beep.wav");
  audio->setVolume(0.3, 6);
  audio->play(beep, forever(6));
  audio->stop(6);
  EXPECT_EQ(audio->volume(6), 0.3);
}

TEST_P(AudioContract, PauseHoldsWhatPlaysWhileTheClockRunsOn) {
  SoundId menu = audio->loadSound("menu2.wav");
  ASSERT_EQ(audio->play(menu, PlayOptions{3, 0, 0}), 3);  // 400 ms, once
  audio->play(menu, forever(4));
  audio->pause();
  ASSERT_TRUE(audio->isPlaying(3));
  // Well past the sound's end on both clocks: the silent one's and the mixer's real one.
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  audio->update(600);
  EXPECT_TRUE(audio->isPlaying(3));
  EXPECT_TRUE(audio->isPlaying(4));
  EXPECT_EQ(audio->play(menu, forever(5)), 5) << "a play while paused sounds";
  audio->resume();
  EXPECT_TRUE(audio->isPlaying(3));
  // Resumed, the held sound plays out its rest and ends.
  double t = 600;
  // At most 300 turns of 10 ms, about 3 s, for a rest of no more than 400 ms. The slack is for the
  // mixer's real clock, and the loop leaves as soon as channel 3 ends.
  for (int i = 0; i < 300 && audio->isPlaying(3); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    audio->update(t += 10);
  }
  EXPECT_FALSE(audio->isPlaying(3));
  EXPECT_TRUE(audio->isPlaying(4));
  EXPECT_TRUE(audio->isPlaying(5));
}

TEST_P(AudioContract, TraceLinesCarryTheirFields) {
  SoundId menu = audio->loadStream("menu2.wav");
  audio->reserveChannels(10);
  audio->play(menu, PlayOptions{1, -1, 500});
  audio->setVolume(0.5, 1);
  audio->fadeOut(1, 500);
  audio->pause();
  audio->resume();
  audio->stop(0);
  audio->dispose(menu);
  audio->loadSound("missing.wav");

  // One line per call, in call order. stop(0) gives a single line with channel 0, not one per
  // channel, and a failed load is traced too, with id 0. The id of the loaded file is put in from
  // the load's result, so the backends may number their sounds differently.
  std::vector<std::string> expected = {
      R"({"t":0,"ev":"sound","op":"load","file":"menu2.wav","kind":"stream","id":)" + std::to_string(menu) +
          "}",
      R"({"t":0,"ev":"sound","op":"reserve","count":10})",
      R"({"t":0,"ev":"sound","op":"play","channel":1,"file":"menu2.wav","loops":-1,"fadeIn":500})",
      R"({"t":0,"ev":"sound","op":"volume","channel":1,"value":0.5})",
      R"({"t":0,"ev":"sound","op":"fadeOut","channel":1,"time":500})",
      R"({"t":0,"ev":"sound","op":"pause"})",
      R"({"t":0,"ev":"sound","op":"resume"})",
      R"({"t":0,"ev":"sound","op":"stop","channel":0})",
      R"({"t":0,"ev":"sound","op":"dispose","id":)" + std::to_string(menu) + R"(,"file":"menu2.wav"})",
      R"({"t":0,"ev":"sound","op":"load","file":"missing.wav","kind":"sound","id":0})",
  };
  EXPECT_EQ(trace, expected);
}

// The last argument names each instance after its backend, so a failure reads as .../silent or
// .../sdlDummy rather than as an index.
INSTANTIATE_TEST_SUITE_P(Backends, AudioContract,
                         ::testing::Values(BackendCase{"silent", tw::makeSilentAudio},
                                           BackendCase{"sdlDummy", tw::makeSdlAudio}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The silent backend's bookkeeping in virtual time ----

struct SilentAudioTest : AudioFiles {
  // The clock stands at 1000 when a test begins. The ends expected below build on that: beep.wav
  // lasts 100 ms and ends at 1100, long.wav lasts 250 ms and ends at 1250.
  void SetUp() override {
    AudioFiles::SetUp();
    audio = tw::makeSilentAudio(dir.string());
    audio->update(1000);  // plays start at the time last given
    beep = audio->loadSound("beep.wav");
    longSound = audio->loadSound("long.wav");
    ASSERT_NE(beep, 0);
    ASSERT_NE(longSound, 0);
  }
  // Whether CHANNEL still sounds at AT ms.
  bool playingAt(int channel, double at) {
    // This moves the backend's clock for good, so ask for the earlier time first: a sound found
    // ended does not come back.
    audio->update(at);
    return audio->isPlaying(channel);
  }
  SoundId beep = 0, longSound = 0;
};

TEST_F(SilentAudioTest, APlayLastsItsLengthTimesItsPlays) {
  // A sound plays loops + 1 times: loops 3 gives 4 x 100 ms, so it ends at 1400. The end itself no
  // longer counts as playing.
  struct Case {
    int loops;
    double endsAt;
  } cases[] = {{0, 1100}, {1, 1200}, {3, 1400}};
  for (const auto& c : cases) {
    audio->update(1000);
    ASSERT_EQ(audio->play(beep, PlayOptions{7, c.loops, 0}), 7);
    EXPECT_TRUE(playingAt(7, c.endsAt - 1)) << "loops " << c.loops;
    EXPECT_FALSE(playingAt(7, c.endsAt)) << "loops " << c.loops;
  }
}

TEST_F(SilentAudioTest, FadeInDoesNotChangeTheLength) {
  // The fade-in is five times as long as the sound, which still ends at 1100.
  audio->play(beep, PlayOptions{2, 0, 500});
  EXPECT_TRUE(playingAt(2, 1099));
  EXPECT_FALSE(playingAt(2, 1100));
}

TEST_F(SilentAudioTest, LoopingForeverNeverEnds) {
  audio->play(beep, PlayOptions{1, -1, 0});
  EXPECT_TRUE(playingAt(1, 1000 + 24 * 3600 * 1000.0));
}

TEST_F(SilentAudioTest, FadeOutEndsAfterItsTimeButNeverProlongs) {
  // The fade starts at 1200 and the earlier end wins: 1200 + 500 = 1700 for the loop, but long.wav
  // is over at 1250 anyway.
  struct Case {
    SoundId* sound;
    int loops;
    int fadeMs;
    double endsAt;
  } cases[] = {
      {&beep, -1, 500, 1700},      // looping: the fade ends it
      {&longSound, 0, 500, 1250},  // the sound ends before the fade does
      {&beep, -1, 0, 1200},        // no time: at once
  };
  for (const auto& c : cases) {
    audio->update(1000);
    audio->play(*c.sound, PlayOptions{1, c.loops, 0});
    audio->update(1200);
    audio->fadeOut(1, c.fadeMs);
    // A fade of no time ends at 1200, the moment it is asked for, so there is no later instant at
    // which the sound must still play.
    if (c.endsAt > 1200) {
      EXPECT_TRUE(playingAt(1, c.endsAt - 1)) << "fade " << c.fadeMs;
    }
    EXPECT_FALSE(playingAt(1, c.endsAt)) << "fade " << c.fadeMs;
  }
}

TEST_F(SilentAudioTest, SecondFadeDoesNotRestartTheFirst) {
  audio->play(beep, PlayOptions{1, -1, 0});
  audio->fadeOut(1, 500);
  audio->update(1400);
  // The first fade ends at 1500; had this one started anew, the sound would last until 1900.
  audio->fadeOut(1, 500);
  EXPECT_FALSE(playingAt(1, 1500));
}

TEST_F(SilentAudioTest, FadeOutOfEveryChannel) {
  audio->play(beep, PlayOptions{1, -1, 0});
  audio->play(beep, PlayOptions{2, -1, 0});
  audio->fadeOut(0, 300);
  EXPECT_TRUE(playingAt(0, 1299));
  EXPECT_FALSE(playingAt(1, 1300));
  EXPECT_FALSE(audio->isPlaying(2));
}

TEST_F(SilentAudioTest, ANewPlayReplacesWhatPlaysOnItsChannel) {
  audio->play(beep, PlayOptions{4, -1, 0});
  audio->fadeOut(4, 100);
  audio->play(longSound, PlayOptions{4, 0, 0});  // the fade belonged to the sound it replaced
  // Had the old fade stayed with the channel, it would have cut this sound off at 1100.
  EXPECT_TRUE(playingAt(4, 1249));
  EXPECT_FALSE(playingAt(4, 1250));
}

TEST_F(SilentAudioTest, AnEndedEventSoundFreesItsChannel) {
  audio->reserveChannels(10);
  EXPECT_EQ(audio->play(beep), 11);
  EXPECT_EQ(audio->play(longSound), 12);
  // beep.wav has just ended on 11 while long.wav holds 12 until 1250, so the lowest free channel
  // is 11 again.
  audio->update(1100);
  EXPECT_EQ(audio->play(longSound), 11);
}

TEST_F(SilentAudioTest, TraceTellsWhenASoundEndsByItself) {
  audio->play(beep, PlayOptions{3, 0, 0});
  audio->play(beep, PlayOptions{4, -1, 0});
  audio->play(beep, PlayOptions{5, -1, 0});
  audio->stop(4);  // stopped on purpose: no end
  audio->fadeOut(5, 200);
  // Drops the lines of the calls above, so that only the ends are compared.
  trace.clear();
  // Channel 3 plays out at 1100 and the fade on 5 ends at 1200. The update to 1300 must add
  // nothing: an end is told once.
  audio->update(1100);
  audio->update(1200);
  audio->update(1300);
  EXPECT_EQ(trace, (std::vector<std::string>{
                       R"({"t":0,"ev":"sound","op":"end","channel":3,"file":"beep.wav"})",
                       R"({"t":0,"ev":"sound","op":"end","channel":5,"file":"beep.wav"})",
                   }));
}

TEST_F(SilentAudioTest, APauseMovesEachHeldEndOnByTheTimeHeld) {
  // What was left at the pause is counted from the resume. The play has 50 ms left at 1050, so
  // resumed at 1250 it ends at 1300; the fade would end at 1060, has 40 ms left at 1020 and ends
  // at 1160. A sound that ended before the pause is not revived.
  struct Case {
    const char* what;
    int loops;
    int fadeMs;  // a fade started at 1000; 0: none
    double pauseAt, resumeAt, endsAt;
  } cases[] = {
      {"a play", 0, 0, 1050, 1250, 1300},
      {"a fade", -1, 60, 1020, 1120, 1160},
      {"a pause and resume in one tick", 0, 0, 1050, 1050, 1100},
      {"a pause after the end", 0, 0, 1150, 1400, 1100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    audio->update(1000);
    audio->play(beep, PlayOptions{7, c.loops, 0});
    if (c.fadeMs > 0) audio->fadeOut(7, c.fadeMs);
    audio->update(c.pauseAt);
    audio->pause();
    audio->update(c.resumeAt);
    audio->resume();
    // In the last case the end lies before the resume, so the sound must already be gone; in the
    // others it must last until just before its end.
    EXPECT_EQ(playingAt(7, c.endsAt - 1), c.endsAt > c.resumeAt);
    EXPECT_FALSE(playingAt(7, c.endsAt));
    audio->stop(0);
  }
}

TEST_F(SilentAudioTest, APlayStartedWhilePausedIsNotHeld) {
  audio->play(beep, PlayOptions{2, -1, 0});
  audio->pause();
  audio->play(longSound, PlayOptions{3, 0, 0});
  // It ends at 1000 + 250 although the pause goes on, while the loop on channel 2 stays held and
  // counts as playing.
  EXPECT_TRUE(playingAt(3, 1249));
  EXPECT_FALSE(playingAt(3, 1250));
  EXPECT_TRUE(audio->isPlaying(2));
}

TEST_F(SilentAudioTest, ARewrittenFileIsMeasuredAgain) {
  // Lengths are remembered across backends; a file changed since must not keep its old length.
  writeWav(dir / "beep.wav", 300);
  // SetUp has already loaded this file at 100 ms; a length remembered from then would end the play
  // at 1100 instead of 1300.
  SoundId again = audio->loadSound("beep.wav");
  audio->play(again, PlayOptions{1, 0, 0});
  EXPECT_TRUE(playingAt(1, 1299));
  EXPECT_FALSE(playingAt(1, 1300));
}

}  // namespace
