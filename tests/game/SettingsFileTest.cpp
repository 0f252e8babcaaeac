/*
 * Checks the ordinary life of the settings file: the first start, saving and loading, a reset, the
 * backup, the size cap and a folder that can't be written. Most tests save a table through a
 * SettingsStore, load it into a fresh Variables and compare the two, or compare the bytes on disk
 * with serialiseSettings(). Text and types are checked apart, because the file holds plain
 * key=value pieces and the type of a value is decided by its key on reading. The captured log and
 * trace show how often the store read, wrote or complained.
 */
#include "tests/game/SettingsFixture.h"

namespace tw::game {
namespace {

TEST_F(SettingsFileTest, FirstStartWritesTheDefaults) {
  SettingsStore store(file());
  Variables v;
  EXPECT_EQ(store.loadData(v), LoadResult::Missing);
  EXPECT_EQ(v, Variables::defaults());
  EXPECT_TRUE(v.get("tutorial1")->isNumber());
  EXPECT_TRUE(v.get("currentScore")->isNumber());

  const std::string text = readFile(file());
  ASSERT_FALSE(text.empty());
  // Every pair is closed by a comma, the last one too, so a missing comma at the end gives away a
  // file that was cut. splitAt yields no empty piece behind it, which is why 137 keys make 137
  // pieces.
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
  // An empty value is still written with its key; leaving the pair out would make the next load
  // count the key as lacking.
  EXPECT_NE(text.find("whatMusic=,"), std::string::npos);
  EXPECT_NE(text.find("tutorial1=1,"), std::string::npos);
  EXPECT_FALSE(fs::exists(store.tempPath()));
  // There was no earlier file that could have become a backup.
  EXPECT_FALSE(fs::exists(store.backupPath()));

  EXPECT_EQ(takeLog(), std::vector<std::string>{"tumblewick: no file found"});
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
    // The key decides the type, not the look of the text: "1700" under w1_lv1_score becomes a
    // number, while "1350" under currentScore stays text although it is all digits.
    EXPECT_EQ(got->isNumber(), Variables::isNumericKey(key));
  }
  EXPECT_EQ(*v.get("w1_lv1_score"), Value(1700));
  EXPECT_EQ(*v.get("rateTheGame"), Value(7));
  EXPECT_EQ(*v.get("currentScore"), Value("1350"));
  EXPECT_EQ(*v.get("timeLimit"), Value("40"));
  EXPECT_EQ(*v.get("w1_lv3"), Value("bronz"));
  EXPECT_EQ(*v.get("whatMusic"), Value("game"));
  EXPECT_EQ(takeLog(), std::vector<std::string>{});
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
  // Empty text is a value in its own right here: the load must report Ok and not treat the key as
  // damaged.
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
  // The save above has already been traced, so the reset is measured against this count and not
  // against zero.
  const int writes = traceCount(R"("op":"write")");

  // Changes the table in memory and nothing else; the old progress stays on disk until the save
  // below.
  v.reset();
  EXPECT_EQ(v, Variables::defaults());
  EXPECT_EQ(readFile(file()), before);
  EXPECT_EQ(traceCount(R"("op":"write")"), writes);

  v.set("language", "italian");  // chosen on the language screen after the reset
  ASSERT_TRUE(store.saveGameState(v));
  Variables again;
  ASSERT_EQ(store.loadData(again), LoadResult::Ok);
  EXPECT_EQ(again.str("language"), "italian");
  // The old progress now lies in the backup. The new file is complete, so the load must take
  // nothing from there, or the reset would be undone.
  EXPECT_EQ(again.str("w1_lv1"), "none");
  EXPECT_EQ(again.num("w1_lv1_score"), 0);
}

TEST_F(SettingsFileTest, SaveKeepsThePreviousFileAsBackup) {
  SettingsStore store(file());
  Variables first = progress();
  ASSERT_TRUE(store.saveGameState(first));
  // A first save has nothing to keep, so the backup appears with the second one.
  EXPECT_FALSE(fs::exists(store.backupPath()));
  Variables second = first;
  second.set("w2_lv3_score", 800);
  ASSERT_TRUE(store.saveGameState(second));
  EXPECT_EQ(readFile(store.backupPath()), serialiseSettings(first));
  EXPECT_EQ(readFile(file()), serialiseSettings(second));
  EXPECT_FALSE(fs::exists(store.tempPath()));
  // Two names of one file would let an edit of the one change the other.
  EXPECT_FALSE(fs::equivalent(file(), store.backupPath()));
}

// The backup is linked under a name of its own and renamed into place, so no moment is without one; a
// leftover of that name (a run killed between the two, or a link planted there) is replaced, never
// written through.
TEST_F(SettingsFileTest, ABackupLeftHalfMadeIsReplacedNotFollowed) {
  SettingsStore store(file());
  Variables first = progress();
  ASSERT_TRUE(store.saveGameState(first));
  const fs::path fresh = store.backupPath().string() + ".new", victim = file().string() + ".victim";
  std::ofstream(victim) << "victim";
  // The link points to a file that exists, so writing through it would show up as a changed
  // victim.
  fs::create_symlink(victim, fresh);
  Variables second = first;
  second.set("w2_lv3_score", 800);
  ASSERT_TRUE(store.saveGameState(second));
  EXPECT_EQ(readFile(store.backupPath()), serialiseSettings(first));
  EXPECT_EQ(readFile(file()), serialiseSettings(second));
  EXPECT_EQ(readFile(victim), "victim");
  // Asks about the link itself; a plain exists would follow it and answer for its target.
  EXPECT_FALSE(fs::exists(fs::symlink_status(fresh)));
}

TEST_F(SettingsFileTest, TableOverTheCapKeepsTheGameKeysWhole) {
  SettingsStore store(file());
  Variables crowded = progress();
  // The pieces run from "stranger0=x," with 12 bytes to "stranger149999=x," with 17, about 2.4
  // million bytes together. The assertion below makes sure that this is still over the cap, should
  // the cap be raised.
  for (int i = 0; i < 150000; ++i) crowded.set("stranger" + std::to_string(i), "x");
  ASSERT_GT(serialiseSettings(crowded).size(), SettingsStore::kMaxBytes);
  ASSERT_TRUE(store.saveGameState(crowded));
  const auto log = takeLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("wrote its 137 game keys and dropped 150000 others"), std::string::npos) << log[0];

  Variables v;
  EXPECT_EQ(store.loadData(v), LoadResult::Ok);
  // The expected table goes through text and back as well, because reading can change a value's
  // type, and a direct comparison with progress() could fail on that alone.
  EXPECT_EQ(v, parseSettings(serialiseSettings(progress())));
}

TEST_F(SettingsFileTest, UnwritableFolderLogsAndGoesOn) {
  writeFile(dir_ / "notAFolder", "x");
  // The parent of the path is a regular file, so nothing can be created below it, not even by
  // root, whom permission bits wouldn't stop.
  SettingsStore store(dir_ / "notAFolder" / "data.txt");
  EXPECT_FALSE(store.saveGameState(progress()));
  EXPECT_EQ(traceCount(R"("op":"write","result":"error")"), 1);

  Variables v;
  EXPECT_EQ(store.loadData(v), LoadResult::Missing);  // tries to write the first file, and can't
  EXPECT_EQ(v, Variables::defaults());
  const auto log = takeLog();
  // Counts just the write failures, one from the save and one from the load that tries to write
  // the defaults. The load may log other lines too, so the size of the log isn't compared.
  const auto failures = std::count_if(log.begin(), log.end(),
                                      [](const std::string& l) { return l.find("cannot write") != l.npos; });
  EXPECT_EQ(failures, 2);
}

}  // namespace
}  // namespace tw::game
