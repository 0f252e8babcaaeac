/*
 * Checks the table of sound lengths that lets the silent audio backend time a play without
 * decoding the file. The first tests parse and write table text alone. The fixture's tests write a
 * table into the sound folder, build the backend on it and measure how long a play lasts in
 * virtual time, while the log shows whether the table was believed. The final test decodes the
 * built assets and compares them with their table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SoundLengthTable.h"
#include "engine/audio/SoundLengths.h"
#include "tests/support/SoundFiles.h"
#include "tests/support/TestApp.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;

// Counts newlines, so it equals the number of messages when each ends in one.
size_t lineCount(const std::string& log) { return std::count(log.begin(), log.end(), '\n'); }

// A line is a name, a length in ms and a size in bytes. A bad line is skipped and counted while
// the good ones around it stay; firstBad is the number of the first one, counted from 1, or 0 when
// there is none.
TEST(SoundLengthTable, ReadsGoodLinesAndCountsTheRest) {
  struct Case {
    const char* text;
    size_t entries;
    int bad, firstBad;
  } cases[] = {
      {"a.wav 12.5 100\nb.mp3 3000 4096\n", 2, 0, 0},
      {"# comment\n\n   \na.wav 1 2   # after\n", 1, 0, 0},
      {"a.wav\n", 0, 1, 1},
      {"ok.wav 1 2\na.wav 10\n", 1, 1, 2},
      {"a.wav x 100\n", 0, 1, 1},
      {"a.wav -1 100\n", 0, 1, 1},
      {"a.wav nan 100\n", 0, 1, 1},
      {"a.wav inf 100\n", 0, 1, 1},
      {"a.wav 1e300 100\n", 0, 1, 1},
      {"a.wav 10ms 100\n", 0, 1, 1},
      {"a.wav 10 -5\n", 0, 1, 1},
      {"a.wav 10 0x10\n", 0, 1, 1},
      {"a.wav 10 99999999999999999999\n", 0, 1, 1},
      {"a.wav 10 100 extra\n", 0, 1, 1},
      {"\x01\xff\xfe garbage\0\n\n", 0, 1, 1},
  };
  for (const Case& c : cases) {
    // Starting at -1 shows that parse writes both, even when nothing is bad.
    int bad = -1, firstBad = -1;
    SoundLengthTable t = SoundLengthTable::parse(c.text, &bad, &firstBad);
    EXPECT_EQ(t.size(), c.entries) << c.text;
    EXPECT_EQ(bad, c.bad) << c.text;
    EXPECT_EQ(firstBad, c.firstBad) << c.text;
  }
  // Both counters may be left out.
  SoundLengthTable t = SoundLengthTable::parse("a.wav 12.5 100\na.wav 13 101\n");
  ASSERT_TRUE(t.find("a.wav"));
  EXPECT_EQ(t.find("a.wav")->ms, 13) << "the last line of a name counts";
  EXPECT_EQ(t.find("a.wav")->bytes, 101u);
  EXPECT_FALSE(t.find("b.wav"));
}

TEST(SoundLengthTable, ALineGivesBackTheVeryLength) {
  // The third length, about 279.93197 ms, has no short decimal form. The comparison is exact, so
  // line() must write enough digits to read back the same double.
  for (double ms : {0.0, 100.0, 1000.0 * 12345 / 44100, 1e-3, 86400000.0}) {
    auto e = SoundLengthTable::parse(SoundLengthTable::line("x.mp3", ms, 77)).find("x.mp3");
    ASSERT_TRUE(e) << ms;
    EXPECT_EQ(e->ms, ms);
    EXPECT_EQ(e->bytes, 77u);
  }
}

// Tests write the table first and then build the audio, since the backend reads the table when it
// is made.
struct SilentWithTable : AudioFiles {
  void writeTable(const std::string& text) { std::ofstream(dir / SoundLengthTable::kFileName) << text; }
  std::string entry(const char* file, double ms) {
    // Uses the file's real size, which is what makes the backend believe the entry.
    return SoundLengthTable::line(file, ms, fs::file_size(dir / file)) + "\n";
  }
  // When a play of FILE at 1000 ends, to the tick of 1 ms.
  double endOf(const std::string& file) {
    audio->update(1000);
    SoundId id = audio->loadSound(file);
    EXPECT_NE(id, 0) << file;
    audio->play(id, PlayOptions{1, 0, 0});
    double t = 1000;
    while (t < 10000 && (audio->update(t), audio->isPlaying(1))) t += 1;
    return t - 1000;
  }
};

TEST_F(SilentWithTable, TheTableIsTakenAtItsWordWithoutDecoding) {
  // Both lengths are deliberately untrue: beep.wav decodes to 100 ms, so an answer of 500 can only
  // come from the table.
  writeTable(entry("beep.wav", 500) + entry("broken.wav", 40));
  std::string log = logOf([&] { audio = makeSilentAudio(dir.string()); });
  EXPECT_EQ(log, "");
  log = logOf([&] {
    EXPECT_EQ(endOf("beep.wav"), 500);
    EXPECT_EQ(endOf("broken.wav"), 40) << "listed, so never decoded";
  });
  EXPECT_EQ(log, "");
}

TEST_F(SilentWithTable, ASoundMissingOrAtAnotherSizeIsDecodedWithOneLine) {
  // The size of 12 bytes doesn't match long.wav, so its listed 900 ms is ignored and decoding
  // gives 250. menu2.wav isn't listed at all.
  writeTable(entry("beep.wav", 500) + SoundLengthTable::line("long.wav", 900, 12) + "\n");
  audio = makeSilentAudio(dir.string());
  struct Case {
    const char* file;
    double ms;
  } cases[] = {{"long.wav", 250}, {"menu2.wav", 400}};
  for (const Case& c : cases) {
    std::string log = logOf([&] { EXPECT_EQ(endOf(c.file), c.ms) << c.file; });
    EXPECT_EQ(lineCount(log), 1u) << log;
    EXPECT_NE(log.find(c.file), std::string::npos) << log;
    // The second play finds the decoded length remembered, so nothing is logged.
    log = logOf([&] { endOf(c.file); });
    EXPECT_EQ(log, "") << "once only";
  }
  std::string log = logOf([&] { EXPECT_EQ(audio->loadSound("missing.wav"), 0); });
  EXPECT_EQ(lineCount(log), 1u) << "a listed file that is gone fails as any missing file: " << log;
}

TEST_F(SilentWithTable, ABrokenTableSaysSoOnceAndTheSoundsAreDecoded) {
  struct Case {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"too large", [&] { writeTable(std::string(SoundLengthTable::kMaxBytes + 1, 'x')); }},
      {"garbage", [&] { writeTable(std::string("\0\x01\xff\n beep.wav\n\n\xfe 12 x\n", 18)); }},
      {"a folder", [&] { fs::create_directory(dir / SoundLengthTable::kFileName); }},
      {"half written", [&] { writeTable(entry("long.wav", 250) + "beep.wav 5"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::error_code ec;
    // Clears what the case before left, be it a file or a folder; a folder still there would keep
    // the next table from being written.
    fs::remove_all(dir / SoundLengthTable::kFileName, ec);
    c.make();
    std::string log = logOf([&] { audio = makeSilentAudio(dir.string()); });
    EXPECT_EQ(lineCount(log), 1u) << log;
    EXPECT_NE(log.find(SoundLengthTable::kFileName), std::string::npos) << log;
    // Decoding logs a line of its own, which logOf takes in here and the test ignores.
    logOf([&] { EXPECT_EQ(endOf("beep.wav"), 100); });
  }
}

// The art tool's table must say what decoding says, or a silent run and one with sound part ways.
TEST(BakedSoundLengths, TheTableAgreesWithDecodingAndListsEverySound) {
  const fs::path assets = fs::path(TW_BUILD_DIR) / "assets";
  SoundLengthTable table = SoundLengthTable::load(assets.string());
  ASSERT_FALSE(table.empty());
  TempDir copy;  // no table there: every length is decoded
  // Keeps the console free of the messages that decoding without a table gives.
  bool was = setLogQuiet(true);
  SoundLengths decoded(copy.path());
  std::set<std::string> sounds;
  for (const auto& f : fs::recursive_directory_iterator(assets)) {
    std::string ext = f.path().extension().string();
    if (ext != ".wav" && ext != ".mp3") continue;
    // The path relative to the assets folder is the table's key, so sounds in subfolders are found
    // by the same name.
    std::string name = fs::relative(f.path(), assets).string();
    sounds.insert(name);
    auto listed = table.find(name);
    ASSERT_TRUE(listed) << name << " is not in the table";
    EXPECT_EQ(listed->bytes, fs::file_size(f.path())) << name;
    fs::create_directories((fs::path(copy.path()) / name).parent_path());
    fs::copy_file(f.path(), fs::path(copy.path()) / name);
    std::string why;
    auto ms = decoded.measure(name, &why);
    ASSERT_TRUE(ms) << name << ": " << why;
    // Exact on purpose: the table gives back the very double it was written from, so any
    // difference is a real one.
    EXPECT_EQ(*ms, listed->ms) << name;
  }
  decoded.release();
  setLogQuiet(was);
  // Each sound found was listed, so equal counts leave no room for an extra entry.
  EXPECT_EQ(table.size(), sounds.size()) << "the table lists sounds that are not there";
}

}  // namespace
}  // namespace tw::test
