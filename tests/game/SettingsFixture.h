#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "game/shell/Settings.h"
#include "game/shell/SettingsFile.h"

namespace tw::game {

namespace fs = std::filesystem;

inline std::vector<std::string> splitAt(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string piece;
  std::istringstream in(s);
  while (std::getline(in, piece, sep)) out.push_back(piece);
  return out;
}

inline std::string readFile(const fs::path& p) {
  if (!fs::is_regular_file(p)) return {};
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeFile(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

/// A table with progress in every kind of key, as a game in its second world would have.
inline Variables progress() {
  Variables v;
  v.set("language", "german");
  v.set("music", "off");
  v.set("whatMusic", "game");
  v.set("whatScreen", "levels");
  v.set("rateTheGame", 7);
  v.set("world", 2);
  v.set("level", 4);
  v.set("currentScore", 1350);
  v.set("currentTime", 12);
  v.set("timeLimit", 40);
  v.set("w1_lv1", "gold");
  v.set("w1_lv2", "silver");
  v.set("w1_lv3", "bronz");
  v.set("w2_lv1", "none");
  v.set("w1_lv1_score", 1700);
  v.set("w1_lv2_score", 950);
  v.set("w2_lv3_score", 420);
  return v;
}

/// A temporary documents folder, the trace lines and the console of one test; open to the checks that
/// several tests share.
class SettingsFileTest : public ::testing::Test {
 public:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "tw-settings-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    Trace::get().setSink([this](const std::string& line) { trace_.push_back(line); });
    setLogQuiet(false);
    ::testing::internal::CaptureStderr();
  }
  void TearDown() override {
    ::testing::internal::GetCapturedStderr();
    Trace::get().setSink({});
    std::error_code ec;
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
  }
  /// What the code logged since the last call, one entry a line.
  std::vector<std::string> takeLog() {
    std::vector<std::string> lines = splitAt(::testing::internal::GetCapturedStderr(), '\n');
    ::testing::internal::CaptureStderr();
    return lines;
  }
  int traceCount(const std::string& part) const {
    return static_cast<int>(std::count_if(trace_.begin(), trace_.end(),
                                          [&](const std::string& l) { return l.find(part) != l.npos; }));
  }
  fs::path file() const { return dir_ / "data.txt"; }
  /// Moves the test to a folder in memory when there is one: thousands of synced saves take half a
  /// minute on a disk.
  void preferMemoryFolder() {
    std::string pattern = "/dev/shm/tw-settings-XXXXXX";
    if (!fs::is_directory("/dev/shm") || !mkdtemp(pattern.data())) return;
    fs::remove_all(dir_);
    dir_ = pattern;
  }

  fs::path dir_;
  std::vector<std::string> trace_;
};

}  // namespace tw::game
