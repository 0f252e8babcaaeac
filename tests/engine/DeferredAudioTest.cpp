/*
 * Runs DeferredAudio over a device that arrives through a promise, once with SDL's dummy driver
 * and once with none. The fixture keeps the promise's side and gives the audio its future, so each
 * test chooses what is asked before open() and what after. Time comes from the numbers passed to
 * update(), while the real sleeps only let another thread or the mixer get on. Both device cases
 * must give the same ids, channels and playing state, so the tests branch on the parameter only
 * for the log line and the wait for the mixer.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <thread>

#include "engine/audio/DeferredAudio.h"
#include "engine/audio/MixerDevice.h"
#include "tests/support/SoundFiles.h"

namespace tw::test {
namespace {

size_t lineCount(const std::string& log) { return std::count(log.begin(), log.end(), '\n'); }

// The device as the opening thread hands it over: SDL's dummy one, or none.
struct DeviceCase {
  const char* name;
  bool device;
};
// GoogleTest finds this by argument lookup and prints the case's name for the parameter.
void PrintTo(const DeviceCase& c, std::ostream* os) { *os << c.name; }

struct DeferredAudioTest : AudioFiles, ::testing::WithParamInterface<DeviceCase> {
  void SetUp() override {
    AudioFiles::SetUp();
    audio = std::make_unique<DeferredAudio>(dir.string(), opening.get_future());
  }
  void open() {
    DeferredAudio::Opened o;
    if (GetParam().device) {
      o.device = MixerDevice::acquire(MixerDevice::Driver::dummy, &o.why);
      ASSERT_NE(o.device, nullptr) << o.why;
    } else {
      o.why = "no card";
    }
    // A failed assertion above returns before this line, so the flag stays false and TearDown
    // still hands over an empty result.
    opening.set_value(std::move(o));
    opened = true;
  }
  void TearDown() override {
    if (!opened) opening.set_value({});  // the backend waits for its device as it goes
    AudioFiles::TearDown();
  }
  PlayOptions forever(int channel = 0) { return PlayOptions{channel, -1, 0}; }

  std::promise<DeferredAudio::Opened> opening;
  // A promise takes its value once and throws on a second, so TearDown asks this before it sets
  // one.
  bool opened = false;
};

TEST_P(DeferredAudioTest, WhatWasAskedBeforeTheDeviceOpenedHoldsOnceItHas) {
  audio->reserveChannels(10);
  // Channel 4 gets its own volume before the general one is set. The later 0.25 must not overwrite
  // it: channel 4 stays at 0.5 while volume(0) gives 0.25.
  audio->setVolume(0.5, 4);
  audio->setVolume(0.25);
  SoundId beep = audio->loadSound("beep.wav");
  SoundId menu = audio->loadStream("menu2.wav");
  SoundId gone = audio->loadSound("long.wav");
  audio->dispose(gone);
  EXPECT_NE(beep, 0);
  EXPECT_NE(menu, 0);
  std::string log =
      logOf([&] { EXPECT_EQ(audio->loadSound("missing.wav"), 0) << "a missing file fails at once"; });
  EXPECT_EQ(lineCount(log), 1u) << log;
  audio->update(0);
  EXPECT_FALSE(audio->isPlaying(0));
  EXPECT_EQ(audio->volume(4), 0.5);

  log = logOf([&] {
    open();
    audio->update(16);
  });
  if (!GetParam().device) {
    EXPECT_NE(log.find("no sound device: no card; playing silently"), std::string::npos) << log;
  }
  EXPECT_EQ(audio->volume(4), 0.5);
  EXPECT_EQ(audio->volume(0), 0.25);
  // Channel 0 leaves the choice to the audio: with 10 channels reserved the first free one is 11.
  // A channel named outright, such as 1 below, may lie inside the reserve.
  EXPECT_EQ(audio->play(beep, forever()), 11) << "event sounds go above the reserve";
  EXPECT_EQ(audio->play(menu, forever(1)), 1);
  EXPECT_EQ(audio->play(gone, forever(2)), 0) << "disposed before it was loaded";
  EXPECT_TRUE(audio->isPlaying(1));
  audio->dispose(menu);
  EXPECT_FALSE(audio->isPlaying(1));
  SoundId later = audio->loadSound("long.wav");
  EXPECT_EQ(audio->play(later, forever(3)), 3);
  audio->stop(0);
}

TEST_P(DeferredAudioTest, ASoundThatDoesNotDecodeFailsWhenTheDeviceOpens) {
  SoundId broken = audio->loadSound("broken.wav");
  EXPECT_NE(broken, 0) << "it can't be decoded yet";
  std::string log = logOf([&] {
    open();
    audio->update(0);
  });
  EXPECT_NE(log.find("\"broken.wav\""), std::string::npos) << log;
  log = logOf([&] { EXPECT_EQ(audio->play(broken, forever(1)), 0); });
  EXPECT_EQ(log, "") << "its failure was told once";
}

TEST_P(DeferredAudioTest, TheFirstPlayWaitsForTheDevice) {
  SoundId beep = audio->loadSound("beep.wav");
  // The thread uses the fixture and sets its flag, so it is joined before the test ends;
  // destroying an unjoined std::thread would end the whole program.
  std::thread slow([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    open();
    SDL_TLSCleanup();  // as the game's opening thread does: SDL keeps per-thread state otherwise
  });
  EXPECT_EQ(audio->play(beep, forever(6)), 6);
  EXPECT_TRUE(audio->isPlaying(6));
  slow.join();
  audio->stop(0);
}

// A play that makes the device's backend and then waits for its sound's decode is late by the decode's
// time, not by all the time that passed before the device opened.
TEST_P(DeferredAudioTest, APlayWaitingForItsDecodeCountsFromTheTimeNow) {
  std::filesystem::copy_file(std::filesystem::path(TW_DEFAULT_ASSET_DIR) / "menu1.mp3", dir / "tune.mp3");
  // The clock stands at 5000 before the device opens. A lateness counted from 0 would come to
  // about 5000 ms and show up in the log checked below.
  audio->update(5000);
  SoundId tune = audio->loadStream("tune.mp3");
  open();
  std::string log = logOf([&] {
    // Channels count from 1 here and from 0 in SDL_mixer, hence the 3 - 1 in the loop. Without a
    // device the loop ends at once, as no mixer is there to ask.
    EXPECT_EQ(audio->play(tune, PlayOptions{3, 0, 0}), 3);
    // Until the mixer plays it (20 s at most), the virtual time standing still.
    for (int i = 0; i < 4000 && GetParam().device && Mix_Playing(3 - 1) == 0; ++i) {
      audio->update(5000);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  });
  EXPECT_TRUE(audio->isPlaying(3)) << log;
  EXPECT_EQ(log.find(" ms late"), std::string::npos) << log;
  EXPECT_EQ(log.find("not played"), std::string::npos) << log;
  audio->stop(0);
}

INSTANTIATE_TEST_SUITE_P(Devices, DeferredAudioTest,
                         ::testing::Values(DeviceCase{"dummy", true}, DeviceCase{"none", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tw::test
