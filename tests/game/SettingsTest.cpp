#include <gtest/gtest.h>
#include <stdlib.h>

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
namespace {

namespace fs = std::filesystem;

std::vector<std::string> splitAt(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string piece;
  std::istringstream in(s);
  while (std::getline(in, piece, sep)) out.push_back(piece);
  return out;
}

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

/// A table with progress in every kind of key, as a game in its second world would have.
Variables progress() {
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

/// A temporary documents folder, the trace lines and the console of one test.
class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "tw-settings-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    Trace::get().setSink([this](const std::string& line) { trace_.push_back(line); });
    setLogQuiet(false);
    ::testing::internal::CaptureStderr();
  }
  void TearDown() override {
    if (!logTaken_) ::testing::internal::GetCapturedStderr();
    Trace::get().setSink({});
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  /// What the code logged so far, one entry a line (ends the capture).
  std::vector<std::string> logLines() {
    logTaken_ = true;
    return splitAt(::testing::internal::GetCapturedStderr(), '\n');
  }
  int traceCount(const std::string& part) const {
    return static_cast<int>(std::count_if(trace_.begin(), trace_.end(),
                                          [&](const std::string& l) { return l.find(part) != l.npos; }));
  }
  fs::path file() const { return dir_ / "data.txt"; }

  fs::path dir_;
  std::vector<std::string> trace_;
  bool logTaken_ = false;
};

TEST(VariablesTest, DefaultsHoldTheSingleKeysAndBothLevelFamilies) {
  const Variables& d = Variables::defaults();
  EXPECT_EQ(d.size(), 137u);
  struct Single {
    const char* key;
    Value value;
  };
  const Single singles[] = {
      {"changeEffect", "crossfade"},
      {"whatScreen", "menu"},
      {"rateTheGame", 0},
      {"music", "on"},
      {"whatMusic", ""},
      {"language", "none"},
      {"ads", "yes"},
      {"tutorial1", 1},
      {"tutorial2", 0},
      {"tutorial3", 0},
      {"world", 0},
      {"level", 0},
      {"currentScore", 0},
      {"currentTime", 0},
      {"timeLimit", 0},
      {"w1_completed", "no"},
      {"w2_completed", "no"},
  };
  for (const auto& s : singles) {
    ASSERT_NE(d.get(s.key), nullptr) << s.key;
    EXPECT_EQ(*d.get(s.key), s.value) << s.key;
  }
  for (int w = 1; w <= 4; ++w) {
    for (int l = 1; l <= 15; ++l) {
      char name[16];
      std::snprintf(name, sizeof name, "w%d_lv%d", w, l);
      const std::string state = name;
      ASSERT_TRUE(d.has(state)) << state;
      EXPECT_EQ(*d.get(state), Value(l == 1 ? "none" : "locked")) << state;
      ASSERT_TRUE(d.has(state + "_score"));
      EXPECT_EQ(*d.get(state + "_score"), Value(0)) << state;
    }
  }
  EXPECT_EQ(Variables::numericKeys().size(), 66u);
  EXPECT_EQ(Variables::levelKey(2, 7), "w2_lv7");
  EXPECT_EQ(Variables::scoreKey(4, 15), "w4_lv15_score");
}

TEST(VariablesTest, ResetBringsBackEveryDefaultAndDropsStrangers) {
  Variables v = progress();
  v.set("someOtherKey", "x");
  v.erase("music");
  v.reset();
  EXPECT_EQ(v, Variables::defaults());
}

TEST(VariablesTest, AccessorsReadTextsAndNumbersAlike) {
  Variables v;
  v.set("currentScore", "1350");  // as a load leaves it
  EXPECT_EQ(v.num("currentScore"), 1350);
  EXPECT_EQ(v.str("w1_lv1_score"), "0");
  EXPECT_EQ(v.num("language", -1), -1);
  EXPECT_EQ(v.num("absent", 5), 5);
  EXPECT_EQ(v.str("absent"), "");
  EXPECT_FALSE(v.has("absent"));
  EXPECT_TRUE(v.get("world")->isNumber());
}

TEST(VariablesTest, SetRefusesWhatTheFileCantCarry) {
  setLogQuiet(true);
  struct Case {
    const char* key;
    Value value;
  };
  const Case refused[] = {
      {"language", "en=gb"}, {"language", "a,b"}, {"la=nguage", "english"}, {"lang,uage", "english"},
      {"", "english"},       {"music", "on\n"},   {"mu\rsic", "on"},
  };
  for (const auto& c : refused) {
    Variables v;
    EXPECT_FALSE(v.set(c.key, c.value)) << c.key << " " << c.value.textForm();
    EXPECT_EQ(v, Variables::defaults());
  }
  setLogQuiet(false);
  Variables v;
  EXPECT_TRUE(v.set("whatMusic", ""));
  EXPECT_TRUE(v.set("w1_lv1_score", 1700));
}

TEST(ReadNumberTest, AcceptsWholeDecimalNumbersOnly) {
  struct Case {
    const char* text;
    std::optional<long long> expected;
  };
  const Case cases[] = {
      {"0", 0},
      {"1700", 1700},
      {"-4", -4},
      {" 12 ", 12},
      {"007", 7},
      {"", {}},
      {"abc", {}},
      {"1.5", {}},
      {"12abc", {}},
      {"+3", {}},
      {"1e3", {}},
      {"-", {}},
      {"99999999999999999999", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(readNumber(c.text), c.expected) << '"' << c.text << '"';
}

TEST(SettingsFormatTest, WritesEveryPairEndedByAComma) {
  Variables v = Variables::empty();
  v.set("whatMusic", "");
  v.set("w1_lv1_score", 1700);
  v.set("language", "english");
  const std::string text = serialiseSettings(v);
  EXPECT_EQ(text.back(), ',');
  EXPECT_EQ(text.find('\n'), std::string::npos);
  for (const char* pair : {"whatMusic=,", "w1_lv1_score=1700,", "language=english,"}) {
    EXPECT_NE(text.find(pair), std::string::npos) << pair;
  }
  EXPECT_EQ(text.size(), std::string("whatMusic=,w1_lv1_score=1700,language=english,").size());
}

TEST(SettingsFormatTest, ParsesPiecesByTheLoadingRules) {
  struct Case {
    const char* name;
    const char* text;
    const char* key;
    std::optional<Value> expected;  // nothing: the key is absent
  };
  const Case cases[] = {
      {"final empty piece", "language=english,", "language", Value("english")},
      {"no final comma", "language=english", "language", Value("english")},
      {"empty value", "whatMusic=,", "whatMusic", Value("")},
      {"further parts dropped", "language=english=polish,", "language", Value("english")},
      {"later duplicate wins", "music=on,music=off,", "music", Value("off")},
      {"piece without key", "=gold,", "", std::nullopt},
      {"piece without =", "music,", "music", std::nullopt},
      {"numeric key", "w1_lv1_score=1700,", "w1_lv1_score", Value(1700)},
      {"numeric key not a number", "world=two,", "world", std::nullopt},
      {"numeric key empty", "level=,", "level", std::nullopt},
      {"numeric key fraction", "rateTheGame=1.5,", "rateTheGame", std::nullopt},
      {"text key with digits", "currentScore=1350,", "currentScore", Value("1350")},
      {"level state stays text", "w4_lv15=gold,", "w4_lv15", Value("gold")},
      {"line break of an editor", "music=off,\n", "music", Value("off")},
      {"line break before a key", "music=off,\nlanguage=polish\n", "language", Value("polish")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Variables v = parseSettings(c.text);
    const Value* got = v.get(c.key);
    if (c.expected) {
      ASSERT_NE(got, nullptr);
      EXPECT_EQ(*got, *c.expected);
    } else {
      EXPECT_EQ(got, nullptr);
    }
  }
  EXPECT_EQ(parseSettings("").size(), 0u);
  EXPECT_EQ(parseSettings(",,,=,x,=y,").size(), 0u);
}

TEST(SettingsFormatTest, PairsInAnyOrderLoadToTheSameTable) {
  const std::string text = serialiseSettings(progress());
  std::vector<std::string> pieces = splitAt(text, ',');
  ASSERT_EQ(pieces.size(), 137u);
  const Variables expected = parseSettings(text);
  std::mt19937 rng(7);
  for (int round = 0; round < 5; ++round) {
    std::shuffle(pieces.begin(), pieces.end(), rng);
    std::string shuffled;
    for (const auto& p : pieces) shuffled += p + ",";
    EXPECT_EQ(parseSettings(shuffled), expected);
  }
}

TEST_F(SettingsFileTest, FirstStartWritesTheDefaults) {
  SettingsStore store(file());
  Variables v;
  EXPECT_EQ(store.loadData(v), LoadResult::Missing);
  EXPECT_EQ(v, Variables::defaults());
  EXPECT_TRUE(v.get("tutorial1")->isNumber());
  EXPECT_TRUE(v.get("currentScore")->isNumber());

  const std::string text = readFile(file());
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), ',');
  EXPECT_EQ(text.find('\n'), std::string::npos);
  const std::vector<std::string> pieces = splitAt(text, ',');
  ASSERT_EQ(pieces.size(), 137u);
  for (const auto& piece : pieces) {
    const auto eq = piece.find('=');
    ASSERT_NE(eq, std::string::npos) << piece;
    const std::string key = piece.substr(0, eq);
    ASSERT_TRUE(Variables::defaults().has(key)) << key;
    EXPECT_EQ(piece.substr(eq + 1), Variables::defaults().str(key)) << key;
  }
  EXPECT_NE(text.find("whatMusic=,"), std::string::npos);
  EXPECT_NE(text.find("tutorial1=1,"), std::string::npos);
  EXPECT_FALSE(fs::exists(store.tempPath()));
  EXPECT_FALSE(fs::exists(store.backupPath()));

  const auto log = logLines();
  EXPECT_NE(std::find(log.begin(), log.end(), "tumblewick: no file found"), log.end());
  EXPECT_EQ(traceCount(R"("ev":"settings","op":"read","result":"missing")"), 1);
  EXPECT_EQ(traceCount(R"("ev":"settings","op":"write","result":"ok")"), 1);
}

TEST_F(SettingsFileTest, GameWrittenFileReadsBackWithTheRightTypes) {
  SettingsStore store(file());
  const Variables written = progress();
  ASSERT_TRUE(store.saveGameState(written));
  EXPECT_EQ(traceCount(R"("ev":"settings","op":"write")"), 1);
  EXPECT_NE(readFile(file()).find("w1_lv1_score=1700,"), std::string::npos);

  Variables v;
  v.reset();
  v.set("junk", "left from before");
  EXPECT_EQ(store.loadData(v), LoadResult::Ok);
  EXPECT_EQ(traceCount(R"("op":"read","result":"ok")"), 1);
  EXPECT_FALSE(v.has("junk"));  // a load replaces the table whole
  ASSERT_EQ(v.size(), written.size());
  for (const auto& [key, value] : written.entries()) {
    SCOPED_TRACE(key);
    const Value* got = v.get(key);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->textForm(), value.textForm());
    EXPECT_EQ(got->isNumber(), Variables::isNumericKey(key));
  }
  EXPECT_EQ(*v.get("w1_lv1_score"), Value(1700));
  EXPECT_EQ(*v.get("rateTheGame"), Value(7));
  EXPECT_EQ(*v.get("currentScore"), Value("1350"));
  EXPECT_EQ(*v.get("timeLimit"), Value("40"));
  EXPECT_EQ(*v.get("w1_lv3"), Value("bronz"));
  EXPECT_EQ(*v.get("whatMusic"), Value("game"));
  EXPECT_EQ(logLines(), std::vector<std::string>{});
}

TEST_F(SettingsFileTest, EmptyWhatMusicAndWorldFourRoundTrip) {
  SettingsStore store(file());
  Variables written;
  written.set("w4_lv15_score", 42);
  written.set("w4_lv2", "gold");
  ASSERT_TRUE(store.saveGameState(written));
  EXPECT_NE(readFile(file()).find("whatMusic=,"), std::string::npos);
  Variables v;
  ASSERT_EQ(store.loadData(v), LoadResult::Ok);
  EXPECT_EQ(*v.get("whatMusic"), Value(""));
  EXPECT_EQ(*v.get("w4_lv15_score"), Value(42));
  EXPECT_EQ(*v.get("w4_lv2"), Value("gold"));
  EXPECT_EQ(*v.get("w4_lv1"), Value("none"));
}

TEST_F(SettingsFileTest, ResetLeavesTheFileUntilTheNextWrite) {
  SettingsStore store(file());
  ASSERT_TRUE(store.saveGameState(progress()));
  const std::string before = readFile(file());
  Variables v;
  ASSERT_EQ(store.loadData(v), LoadResult::Ok);
  const int writes = traceCount(R"("op":"write")");

  v.reset();
  EXPECT_EQ(v, Variables::defaults());
  EXPECT_EQ(readFile(file()), before);
  EXPECT_EQ(traceCount(R"("op":"write")"), writes);

  v.set("language", "italian");  // chosen on the language screen after the reset
  ASSERT_TRUE(store.saveGameState(v));
  Variables again;
  ASSERT_EQ(store.loadData(again), LoadResult::Ok);
  EXPECT_EQ(again.str("language"), "italian");
  EXPECT_EQ(again.str("w1_lv1"), "none");
  EXPECT_EQ(again.num("w1_lv1_score"), 0);
}

TEST_F(SettingsFileTest, SaveKeepsThePreviousFileAsBackup) {
  SettingsStore store(file());
  Variables first = progress();
  ASSERT_TRUE(store.saveGameState(first));
  EXPECT_FALSE(fs::exists(store.backupPath()));
  Variables second = first;
  second.set("w2_lv3_score", 800);
  ASSERT_TRUE(store.saveGameState(second));
  EXPECT_EQ(readFile(store.backupPath()), serialiseSettings(first));
  EXPECT_EQ(readFile(file()), serialiseSettings(second));
  EXPECT_FALSE(fs::exists(store.tempPath()));
}

// The backup is the previous save; what a start finds when the main file is gone or broken.
TEST_F(SettingsFileTest, LoadFallsBackToTheBackup) {
  struct Case {
    const char* name;
    void (*breakMain)(const fs::path&);
    LoadResult result;
  };
  const Case cases[] = {
      {"missing", [](const fs::path& p) { fs::remove(p); }, LoadResult::Backup},
      {"a folder",
       [](const fs::path& p) {
         fs::remove(p);
         fs::create_directory(p);
       },
       LoadResult::Backup},
      {"empty", [](const fs::path& p) { writeFile(p, ""); }, LoadResult::Repaired},
      {"garbage", [](const fs::path& p) { writeFile(p, std::string("\x89PNG\r\n\x1a\n\0\0=\xff,,", 14)); },
       LoadResult::Repaired},
  };
  setLogQuiet(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code ec;
    fs::remove_all(file(), ec);
    fs::remove(SettingsStore(file()).backupPath(), ec);
    SettingsStore store(file());
    Variables older = progress();
    ASSERT_TRUE(store.saveGameState(older));
    Variables newer = older;
    newer.set("w2_lv4_score", 300);
    ASSERT_TRUE(store.saveGameState(newer));
    c.breakMain(file());

    Variables v;
    EXPECT_EQ(store.loadData(v), c.result);
    for (const auto& [key, value] : older.entries()) EXPECT_EQ(v.str(key), value.textForm()) << key;
    EXPECT_EQ(v.size(), 137u);  // nothing of the garbage either
  }
}

TEST_F(SettingsFileTest, CutShortFileKeepsItsProgressAndFillsTheRest) {
  SettingsStore store(file());
  Variables full = progress();
  std::string text = serialiseSettings(full);
  // Cut inside the value of "w1_lv1_score=1700", which then reads "17".
  const auto at = text.find("w1_lv1_score=1700") + std::string("w1_lv1_score=17").size();
  writeFile(file(), text.substr(0, at));
  const int kept = static_cast<int>(parseSettings(text.substr(0, at)).size());

  Variables v;
  EXPECT_EQ(store.loadData(v), LoadResult::Repaired);
  EXPECT_EQ(countMissingDefaults(v), 0);
  EXPECT_EQ(v.str("language"), "german");  // "language" sorts before the cut
  EXPECT_EQ(v.num("w1_lv1_score"), 17);
  EXPECT_EQ(v.str("w1_lv2"), "locked");  // behind the cut: from the defaults
  EXPECT_TRUE(v.get("world")->isNumber());
  EXPECT_EQ(traceCount(R"("op":"read","result":"repaired")"), 1);
  EXPECT_EQ(traceCount(R"("op":"write")"), 0);  // the broken file is not touched by a load

  const auto log = logLines();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("lacked " + std::to_string(137 - kept) + " keys"), std::string::npos) << log[0];
}

TEST_F(SettingsFileTest, BadNumberIsRepairedFromTheBackupFirst) {
  SettingsStore store(file());
  Variables good = progress();
  ASSERT_TRUE(store.saveGameState(good));
  ASSERT_TRUE(store.saveGameState(good));  // now the backup holds it too
  std::string text = serialiseSettings(good);
  const std::string from = "w1_lv2_score=950,", to = "w1_lv2_score=lots,";
  text.replace(text.find(from), from.size(), to);
  text.replace(text.find("rateTheGame=7,"), 14, "rateTheGame=,");
  writeFile(file(), text);

  Variables v;
  EXPECT_EQ(store.loadData(v), LoadResult::Repaired);
  EXPECT_EQ(*v.get("w1_lv2_score"), Value(950));
  EXPECT_EQ(*v.get("rateTheGame"), Value(7));
  const auto log = logLines();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("lacked 2 keys: repaired 2 from the backup and 0 from the defaults"),
            std::string::npos)
      << log[0];
}

TEST_F(SettingsFileTest, BrokenFileNeverPushesOutTheGoodBackup) {
  SettingsStore store(file());
  const Variables good = progress();
  ASSERT_TRUE(store.saveGameState(good));
  ASSERT_TRUE(store.saveGameState(good));
  const std::string goodText = readFile(store.backupPath());
  writeFile(file(), "w1_lv1=go");  // cut short

  Variables v;
  setLogQuiet(true);
  ASSERT_EQ(store.loadData(v), LoadResult::Repaired);
  v.set("w3_lv1_score", 111);
  ASSERT_TRUE(store.saveGameState(v));
  EXPECT_EQ(readFile(store.backupPath()), goodText);
  ASSERT_TRUE(store.saveGameState(v));  // a complete file does become the backup
  EXPECT_EQ(readFile(store.backupPath()), serialiseSettings(v));
}

TEST_F(SettingsFileTest, HugeFileIsReadOnlyUpToTheCap) {
  SettingsStore store(file());
  Variables good = progress();
  ASSERT_TRUE(store.saveGameState(good));
  ASSERT_TRUE(store.saveGameState(good));  // the backup holds the best score too
  Variables front = good;
  front.erase("w1_lv1_score");
  std::string text = serialiseSettings(front);
  // Padding up to where the cap cuts "w1_lv1_score=1700" after "17": that piece must not count.
  const std::string straddling = "w1_lv1_score=1700,";
  const std::size_t padTo = SettingsStore::kMaxBytes - std::string("w1_lv1_score=17").size();
  text += "padding=" + std::string(padTo - text.size() - std::string("padding=,").size(), 'x') + ",";
  ASSERT_EQ(text.size(), padTo);
  text += straddling + "w1_lv1=locked,";  // beyond the cap: never read
  writeFile(file(), text);

  Variables v;
  setLogQuiet(true);
  EXPECT_EQ(store.loadData(v), LoadResult::Repaired);
  EXPECT_EQ(v.str("w1_lv1"), "gold");
  EXPECT_EQ(v.num("w1_lv1_score"), 1700);
  EXPECT_EQ(countMissingDefaults(v), 0);
}

TEST_F(SettingsFileTest, UnwritableFolderLogsAndGoesOn) {
  writeFile(dir_ / "notAFolder", "x");
  SettingsStore store(dir_ / "notAFolder" / "data.txt");
  EXPECT_FALSE(store.saveGameState(progress()));
  EXPECT_EQ(traceCount(R"("op":"write","result":"error")"), 1);

  Variables v;
  EXPECT_EQ(store.loadData(v), LoadResult::Missing);  // tries to write the first file, and can't
  EXPECT_EQ(v, Variables::defaults());
  const auto log = logLines();
  const auto failures = std::count_if(log.begin(), log.end(),
                                      [](const std::string& l) { return l.find("cannot write") != l.npos; });
  EXPECT_EQ(failures, 2);
}

TEST_F(SettingsFileTest, UnreadableFileWithoutBackupIsLeftAlone) {
  fs::create_directory(file());
  SettingsStore store(file());
  Variables v;
  EXPECT_EQ(store.loadData(v), LoadResult::Unreadable);
  EXPECT_EQ(v, Variables::defaults());
  EXPECT_TRUE(fs::is_directory(file()));
  EXPECT_EQ(traceCount(R"("op":"write")"), 0);
  EXPECT_EQ(logLines().size(), 1u);
}

}  // namespace
}  // namespace tw::game
