#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace tw::test {

inline constexpr int kRate = 44100;  // the mixer's own rate, so lengths come out exact

inline void put16(std::ofstream& out, uint16_t v) { out.put(char(v & 0xff)).put(char(v >> 8)); }
inline void put32(std::ofstream& out, uint32_t v) {
  put16(out, uint16_t(v & 0xffff)), put16(out, uint16_t(v >> 16));
}

/// A mono 16-bit tone of MS ms.
inline void writeWav(const std::filesystem::path& path, int ms) {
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

/// SDL_AUDIODRIVER set to "dummy" while it lives, then put back as it was.
struct DummyAudioDriver {
  DummyAudioDriver() {
    const char* was = std::getenv("SDL_AUDIODRIVER");
    hadDriver = was != nullptr;
    if (was) driver = was;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  ~DummyAudioDriver() {
    if (hadDriver) {
      setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
  }
  DummyAudioDriver(const DummyAudioDriver&) = delete;
  DummyAudioDriver& operator=(const DummyAudioDriver&) = delete;
  bool hadDriver = false;
  std::string driver;
};

/// Sound files in a fresh folder, the trace caught line by line, the log quiet unless a test listens to it.
struct AudioFiles : ::testing::Test {
  void SetUp() override {
    static int serial = 0;
    dir = std::filesystem::temp_directory_path() /
          ("tw-audio-" + std::to_string(getpid()) + "-" + std::to_string(serial++));
    std::filesystem::create_directories(dir);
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
    std::filesystem::remove_all(dir, ec);
  }

  /// The console output of FN, with the log switched on.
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

  std::filesystem::path dir;
  bool wasQuiet = false;
  std::vector<std::string> trace;
  std::unique_ptr<Audio> audio;
};

}  // namespace tw::test
