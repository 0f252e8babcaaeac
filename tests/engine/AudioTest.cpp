#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace {

namespace fs = std::filesystem;
using tw::Audio;
using tw::PlayOptions;
using tw::SoundId;

constexpr int kRate = 44100;  // the mixer's own rate, so lengths come out exact

void put16(std::ofstream& out, uint16_t v) { out.put(char(v & 0xff)).put(char(v >> 8)); }
void put32(std::ofstream& out, uint32_t v) {
  put16(out, uint16_t(v & 0xffff)), put16(out, uint16_t(v >> 16));
}

// A mono 16-bit tone of MS ms.
void writeWav(const fs::path& path, int ms) {
  uint32_t samples = uint32_t(kRate) * ms / 1000;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write("RIFF", 4);
  put32(out, 36 + samples * 2);
  out.write("WAVEfmt ", 8);
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, kRate);
  put32(out, kRate * 2);
  put16(out, 2);
  put16(out, 16);
  out.write("data", 4);
  put32(out, samples * 2);
  for (uint32_t i = 0; i < samples; ++i) put16(out, uint16_t((i / 50) % 2 ? 6000 : -6000));
}

// Sound files in a fresh folder, the trace caught line by line, the log quiet unless a test listens to it.
struct AudioFiles : ::testing::Test {
  void SetUp() override {
    static int serial = 0;
    dir =
        fs::temp_directory_path() / ("tw-audio-" + std::to_string(getpid()) + "-" + std::to_string(serial++));
    fs::create_directories(dir);
    writeWav(dir / "beep.wav", 100);
    writeWav(dir / "long.wav", 250);
    writeWav(dir / "menu2.wav", 400);
    std::ofstream(dir / "broken.wav", std::ios::binary) << "RIFF\x10\0\0\0WAVEjunkjunk";
    wasQuiet = tw::setLogQuiet(true);
    tw::Trace::get().setSink([this](const std::string& line) { trace.push_back(line); });
    tw::Trace::get().setClock([] { return 0.0; });
  }
  void TearDown() override {
    audio.reset();
    tw::Trace::get().setSink({});
    tw::Trace::get().setClock({});
    tw::setLogQuiet(wasQuiet);
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  // The console output of FN, with the log switched on.
  std::string logOf(const std::function<void()>& fn) {
    tw::setLogQuiet(false);
    ::testing::internal::CaptureStderr();
    fn();
    std::string out = ::testing::internal::GetCapturedStderr();
    tw::setLogQuiet(true);
    return out;
  }

  std::vector<std::string> traceWith(const std::string& part) const {
    std::vector<std::string> out;
    for (const auto& l : trace) {
      if (l.find(part) != std::string::npos) out.push_back(l);
    }
    return out;
  }

  fs::path dir;
  bool wasQuiet = false;
  std::vector<std::string> trace;
  std::unique_ptr<Audio> audio;
};

// ---- What both backends must agree on (the SDL one on SDL's dummy driver) ----

using Factory = std::unique_ptr<Audio> (*)(const std::string&);

struct BackendCase {
  const char* name;
  Factory make;
};
void PrintTo(const BackendCase& c, std::ostream* os) { *os << c.name; }

struct AudioContract : AudioFiles, ::testing::WithParamInterface<BackendCase> {
  void SetUp() override {
    AudioFiles::SetUp();
    const char* was = std::getenv("SDL_AUDIODRIVER");
    hadDriver = was != nullptr;
    if (was) driver = was;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio = GetParam().make(dir.string());
    ASSERT_NE(audio, nullptr);
    audio->update(0);
  }
  void TearDown() override {
    AudioFiles::TearDown();
    if (hadDriver) {
      setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
  }
  // Everything here loops without end, so the SDL backend's real clock changes nothing.
  PlayOptions forever(int channel = 0) { return PlayOptions{channel, -1, 0}; }

  bool hadDriver = false;
  std::string driver;
};

TEST_P(AudioContract, NamedChannelPlaysAndStops) {
  SoundId beep = audio->loadSound("beep.wav");
  ASSERT_NE(beep, 0);
  EXPECT_EQ(audio->play(beep, forever(2)), 2);
  EXPECT_EQ(audio->play(beep, forever(3)), 3);
  EXPECT_TRUE(audio->isPlaying(2));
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
  audio->fadeOut(1, 500);
  audio->fadeOut(2, 0);
  EXPECT_TRUE(audio->isPlaying(1));
  EXPECT_FALSE(audio->isPlaying(2));
}

TEST_P(AudioContract, FreeChannelPlaysStayAboveTheReservedOnes) {
  SoundId beep = audio->loadSound("beep.wav");
  audio->reserveChannels(10);
  std::vector<int> got;
  for (int i = 0; i < 7; ++i) got.push_back(audio->play(beep, forever()));
  EXPECT_EQ(got, (std::vector<int>{11, 12, 13, 14, 15, 16, 0}));  // full: the event sound is dropped
  EXPECT_EQ(audio->play(beep, forever(5)), 5);                    // a named channel is still there
  for (int c = 1; c <= 10; ++c) EXPECT_EQ(audio->isPlaying(c), c == 5) << "channel " << c;

  audio->stop(12);
  EXPECT_EQ(audio->play(beep, forever()), 12);
  audio->stop(0);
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
  EXPECT_EQ(audio->play(beep, forever(3)), 0);
  audio->dispose(beep);  // twice, 0 and never loaded: harmless
  audio->dispose(0);
  audio->dispose(12345);
  EXPECT_TRUE(audio->isPlaying(5));
}

TEST_P(AudioContract, UnloadableFilesLogOnceAndGiveNoSound) {
  for (const char* file : {"missing.wav", "broken.wav", ""}) {
    SoundId id = 1;
    std::string log = logOf([&] { id = audio->loadStream(file); });
    EXPECT_EQ(id, 0) << file;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << file << ": " << log;
    EXPECT_NE(log.find("\"" + std::string(file) + "\""), std::string::npos) << log;
  }
  EXPECT_EQ(audio->play(0, forever(1)), 0);
  EXPECT_EQ(audio->play(0, forever()), 0);
  EXPECT_FALSE(audio->isPlaying(0));
}

TEST_P(AudioContract, BadChannelsAreRefused) {
  SoundId beep = audio->loadSound("beep.wav");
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
  EXPECT_EQ(audio->volume(4), 0.25);
  EXPECT_EQ(audio->volume(5), 1.0);
  EXPECT_EQ(audio->volume(0), 0.5);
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

TEST_P(AudioContract, TraceLinesCarryTheirFields) {
  SoundId menu = audio->loadStream("menu2.wav");
  audio->reserveChannels(10);
  audio->play(menu, PlayOptions{1, -1, 500});
  audio->setVolume(0.5, 1);
  audio->fadeOut(1, 500);
  audio->stop(0);
  audio->dispose(menu);
  audio->loadSound("missing.wav");

  std::vector<std::string> expected = {
      R"({"t":0,"ev":"sound","op":"load","file":"menu2.wav","kind":"stream","id":)" + std::to_string(menu) +
          "}",
      R"({"t":0,"ev":"sound","op":"reserve","count":10})",
      R"({"t":0,"ev":"sound","op":"play","channel":1,"file":"menu2.wav","loops":-1,"fadeIn":500})",
      R"({"t":0,"ev":"sound","op":"volume","channel":1,"value":0.5})",
      R"({"t":0,"ev":"sound","op":"fadeOut","channel":1,"time":500})",
      R"({"t":0,"ev":"sound","op":"stop","channel":0})",
      R"({"t":0,"ev":"sound","op":"dispose","id":)" + std::to_string(menu) + R"(,"file":"menu2.wav"})",
      R"({"t":0,"ev":"sound","op":"load","file":"missing.wav","kind":"sound","id":0})",
  };
  EXPECT_EQ(trace, expected);
}

INSTANTIATE_TEST_SUITE_P(Backends, AudioContract,
                         ::testing::Values(BackendCase{"silent", tw::makeSilentAudio},
                                           BackendCase{"sdlDummy", tw::makeSdlAudio}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The silent backend's bookkeeping in virtual time ----

struct SilentAudioTest : AudioFiles {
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
    audio->update(at);
    return audio->isPlaying(channel);
  }
  SoundId beep = 0, longSound = 0;
};

TEST_F(SilentAudioTest, APlayLastsItsLengthTimesItsPlays) {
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
  audio->play(beep, PlayOptions{2, 0, 500});
  EXPECT_TRUE(playingAt(2, 1099));
  EXPECT_FALSE(playingAt(2, 1100));
}

TEST_F(SilentAudioTest, LoopingForeverNeverEnds) {
  audio->play(beep, PlayOptions{1, -1, 0});
  EXPECT_TRUE(playingAt(1, 1000 + 24 * 3600 * 1000.0));
}

TEST_F(SilentAudioTest, FadeOutEndsAfterItsTimeButNeverProlongs) {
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
  EXPECT_TRUE(playingAt(4, 1249));
  EXPECT_FALSE(playingAt(4, 1250));
}

TEST_F(SilentAudioTest, AnEndedEventSoundFreesItsChannel) {
  audio->reserveChannels(10);
  EXPECT_EQ(audio->play(beep), 11);
  EXPECT_EQ(audio->play(longSound), 12);
  audio->update(1100);
  EXPECT_EQ(audio->play(longSound), 11);
}

TEST_F(SilentAudioTest, TraceTellsWhenASoundEndsByItself) {
  audio->play(beep, PlayOptions{3, 0, 0});
  audio->play(beep, PlayOptions{4, -1, 0});
  audio->play(beep, PlayOptions{5, -1, 0});
  audio->stop(4);  // stopped on purpose: no end
  audio->fadeOut(5, 200);
  trace.clear();
  audio->update(1100);
  audio->update(1200);
  audio->update(1300);
  EXPECT_EQ(trace, (std::vector<std::string>{
                       R"({"t":0,"ev":"sound","op":"end","channel":3,"file":"beep.wav"})",
                       R"({"t":0,"ev":"sound","op":"end","channel":5,"file":"beep.wav"})",
                   }));
}

TEST_F(SilentAudioTest, ARewrittenFileIsMeasuredAgain) {
  // Lengths are remembered across backends; a file changed since must not keep its old length.
  writeWav(dir / "beep.wav", 300);
  SoundId again = audio->loadSound("beep.wav");
  audio->play(again, PlayOptions{1, 0, 0});
  EXPECT_TRUE(playingAt(1, 1299));
  EXPECT_FALSE(playingAt(1, 1300));
}

}  // namespace
