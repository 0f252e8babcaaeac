/*
 * Damages a saved settings file in many ways and checks what a load makes of it and what the next
 * save leaves in the folder. The rows of badFileCases() pair one kind of damage with the outcome
 * expected, and checkBadFile() takes a row through two saves, the damage, a load, a look at every
 * default key, another save and a look at the folder. The two saves differ in a handful of keys,
 * so the value of such a key tells which save it came from. Two more tests work without the table:
 * one uses up the names for unreadable files, the other cuts the file at every byte.
 */
#include "tests/game/SettingsFixture.h"
#include "tests/support/Unprivileged.h"

namespace tw::game {
namespace {

/// Two saves of one game: the backup holds OLDER and the file NEWER, which has moved on in a best
/// score, a level state, the language and a level of world 2.
struct TwoSaves {
  Variables older = progress();
  Variables newer = progress();
  // Both tables start as the same progress, in which w1_lv1_score is 1700. Lowering it to 1500 in
  // the older one makes the source visible after a load: 1700 came from the file, 1500 from the
  // backup, and 17 from a number cut in half. A key that is equal in both saves can't tell the two
  // apart.
  TwoSaves() {
    older.set("w1_lv1_score", 1500);
    older.set("w1_lv1", "silver");
    newer.set("language", "english");
    newer.set("w1_lv2_score", 990);
    newer.set("w2_lv4_score", 300);
    newer.set("w2_lv4", "bronz");
  }
};

/// The folder of one case, as the two saves left it, for the case to break.
struct Disk {
  fs::path file, backup, temp;
  std::string older, newer;  ///< the texts of the two saves
};

// Keeps TEXT up to and including the first START, so "w1_lv1_score=17" ends the text in the middle
// of 1700. START must occur in TEXT: npos plus its length would wrap round to a small number and
// give a meaningless prefix.
std::string cutAfter(const std::string& text, const std::string& start) {
  return text.substr(0, text.find(start) + start.size());
}

// Swaps the first FROM for TO and leaves the rest as it was. FROM must occur in TEXT, otherwise
// replace throws out_of_range. Callers include the closing comma in FROM, so that a whole piece is
// exchanged.
std::string withPiece(const std::string& text, const std::string& from, const std::string& to) {
  std::string out = text;
  out.replace(out.find(from), from.size(), to);
  return out;
}

// Either is for damage that loses everything behind some point: keys before it come from the file
// and keys behind it from the backup, and the check doesn't depend on the order in which keys are
// written.
enum class Holds { Newer, Older, Either, Defaults };         // each key after the load
enum class Backup { Older, Newer, Defaults, None, Folder };  // the backup after the next save

// One row of the table. The breakIt step runs after both saves and before the load, alsoCheck
// after the save that follows the load. A null LOGGED means that the load must log nothing at all.
// The last three fields have defaults, so a row can stop at backupAfter.
struct BadFileCase {
  const char* name;
  void (*breakIt)(const Disk&);
  LoadResult result;
  Holds holds;
  std::vector<std::pair<std::string, std::string>> keys;  // key and text form, over HOLDS
  const char* logged;                                     // in the one line the load logs
  Backup backupAfter;
  bool keptAside = false;  // the unreadable file stays beside as "data.txt.unreadable"
  void (*alsoCheck)(const Disk&) = nullptr;
  bool needsNonRoot = false;  // root reads any file
};

// Every way the folder was found broken: what the load makes of it and what the next save leaves.
const std::vector<BadFileCase>& badFileCases() {
  // Built once, on the first call, and shared by the two tests that walk it. The lambdas capture
  // nothing, which lets them convert to the plain function pointers of BadFileCase; whatever they
  // need has to come in through Disk.
  static const std::vector<BadFileCase> cases = {
      {"removed by the player, backup present",
       [](const Disk& d) { fs::remove(d.file); },
       LoadResult::Missing,
       Holds::Defaults,
       {},
       "no file found",
       Backup::Defaults},
      {"emptied",
       [](const Disk& d) { writeFile(d.file, ""); },
       LoadResult::Repaired,
       Holds::Older,
       {},
       "lacked 137 keys: repaired 137 from the backup and 0 from the defaults",
       Backup::Older},
      {"cut inside a best score",
       [](const Disk& d) { writeFile(d.file, cutAfter(d.newer, "w1_lv1_score=17")); },
       LoadResult::Repaired,
       Holds::Either,
       {{"w1_lv1_score", "1500"}},
       "is cut inside its last piece",
       Backup::Older},
      {"cut inside the language",
       [](const Disk& d) { writeFile(d.file, cutAfter(d.newer, "language=eng")); },
       LoadResult::Repaired,
       Holds::Either,
       {{"language", "german"}},
       "is cut inside its last piece",
       Backup::Older},
      {"cut inside a level state",
       [](const Disk& d) { writeFile(d.file, cutAfter(d.newer, "w1_lv1=go")); },
       LoadResult::Repaired,
       Holds::Either,
       {{"w1_lv1", "silver"}},
       "is cut inside its last piece",
       Backup::Older},
      {"a tail of NUL bytes",
       [](const Disk& d) { writeFile(d.file, d.newer + std::string(512, '\0')); },
       LoadResult::Repaired,
       Holds::Newer,
       {},
       "holds NUL bytes and lacked 0 keys",
       Backup::Older},
      {"NUL bytes over its end",
       [](const Disk& d) {
         // The 15 is the length of "w1_lv1_score=17". The bytes from the "00," of 1700 to the end
         // turn into NULs while the file keeps its length, so the size alone wouldn't show the
         // damage. The score must come back as 1500 from the backup, not as 17.
         const std::size_t keep = d.newer.find("w1_lv1_score=17") + 15;
         writeFile(d.file, d.newer.substr(0, keep) + std::string(d.newer.size() - keep, '\0'));
       },
       LoadResult::Repaired,
       Holds::Either,
       {{"w1_lv1_score", "1500"}},
       "holds NUL bytes",
       Backup::Older},
      {"binary garbage",
       [](const Disk& d) { writeFile(d.file, std::string("\x89PNG\r\n\x1a\n\0\0=\xff,,", 14)); },
       LoadResult::Repaired,
       Holds::Older,
       {},
       "holds NUL bytes",
       Backup::Older},
      {"numbers that aren't",
       [](const Disk& d) {
         // Two number keys get a value that is no number, one a word and one nothing, hence the 2
         // in the log line. Only the score is listed under KEYS, because rateTheGame is 7 in both
         // saves and looks the same whichever it came from.
         writeFile(d.file, withPiece(withPiece(d.newer, "w1_lv2_score=990,", "w1_lv2_score=lots,"),
                                     "rateTheGame=7,", "rateTheGame=,"));
       },
       LoadResult::Repaired,
       Holds::Newer,
       {{"w1_lv2_score", "950"}},
       "lacked 2 keys: repaired 2 from the backup and 0 from the defaults",
       Backup::Older},
      {"a line break of an editor",
       [](const Disk& d) { writeFile(d.file, d.newer + "\n"); },
       LoadResult::Ok,
       Holds::Newer,
       {},
       nullptr,
       Backup::Newer},
      {"over the size cap inside a best score",
       [](const Disk& d) {
         // Padded so that the cap falls right after "w1_lv1_score=17"; behind it, never read.
         std::string text = withPiece(d.newer, "w1_lv1_score=1700,", "");
         // The space left in front of the score piece: the cap less the 15 bytes of
         // "w1_lv1_score=17".
         const std::size_t padTo = SettingsStore::kMaxBytes - std::string("w1_lv1_score=17").size();
         // The 9 characters of "padding=," are taken off the filler, so TEXT grows to exactly
         // padTo bytes. The score piece appended next then has its "17" end on the cap and its
         // "00," behind it. TEXT has to be shorter than padTo beforehand, as the subtraction is
         // unsigned.
         text += "padding=" + std::string(padTo - text.size() - std::string("padding=,").size(), 'x') + ",";
         writeFile(d.file, text + "w1_lv1_score=1700,w1_lv2=locked,");
       },
       LoadResult::Repaired,
       Holds::Newer,
       {{"w1_lv1_score", "1500"}},
       "is over the size cap",
       Backup::Older},
      {"one huge value",
       [](const Disk& d) {
         // The value alone is three times the cap, so the keys written after the language are out
         // of reach too and come from the backup. That is why the row expects Either and not
         // Newer.
         writeFile(d.file, withPiece(d.newer, "language=english,",
                                     "language=" + std::string(3 * SettingsStore::kMaxBytes, 'e') + ","));
       },
       LoadResult::Repaired,
       Holds::Either,
       {{"language", "german"}},
       "is over the size cap",
       Backup::Older},
      {"a value longer than any of the game's",
       [](const Disk& d) {
         // Long for a value but well within the size cap, so only this one key is given up: the
         // keys behind it are still read from the file, and the log counts a single repair.
         writeFile(d.file,
                   withPiece(d.newer, "language=english,", "language=" + std::string(5000, 'e') + ","));
       },
       LoadResult::Repaired,
       Holds::Newer,
       {{"language", "german"}},
       "lacked 1 keys: repaired 1 from the backup",
       Backup::Older},
      {"a folder in its place",
       [](const Disk& d) {
         // A folder can't be read as a file, whoever runs the test. The file inside it shows later
         // that the next save moved the folder away whole instead of emptying it.
         fs::remove(d.file);
         fs::create_directory(d.file);
         writeFile(d.file / "inside.txt", "mine");
       },
       LoadResult::Backup,
       Holds::Older,
       {},
       "couldn't be read (Is a directory): loaded the backup",
       Backup::Older,
       true,
       [](const Disk& d) {
         EXPECT_EQ(readFile(fs::path(d.file.string() + ".unreadable") / "inside.txt"), "mine");
       }},
      {"no permission to read it",
       [](const Disk& d) { fs::permissions(d.file, fs::perms::none); },
       LoadResult::Backup,
       Holds::Older,
       {},
       "couldn't be read (Permission denied): loaded the backup",
       Backup::Older,
       true,
       [](const Disk& d) {
         // The file keeps its missing permissions under the new name, so the owner's right to read
         // must be given back before its text can be compared.
         const fs::path aside = d.file.string() + ".unreadable";
         fs::permissions(aside, fs::perms::owner_read);
         EXPECT_EQ(readFile(aside), d.newer);
       },
       true},
      {"a folder in its place and no backup",
       [](const Disk& d) {
         // With neither file nor backup to read, the load falls back to the defaults. The next
         // save must move the folder aside without making a backup of it.
         fs::remove(d.file);
         fs::remove(d.backup);
         fs::create_directory(d.file);
       },
       LoadResult::Unreadable,
       Holds::Defaults,
       {},
       "there is no backup",
       Backup::None,
       true},
      {"a folder in its place and in the backup's",
       [](const Disk& d) {
         // The backup's name is taken, though by something that can't be read. The log must
         // therefore speak of the backup without claiming that there is none, which checkBadFile()
         // tests through backupThere, and the save has to leave that folder where it is.
         fs::remove(d.file);
         fs::remove(d.backup);
         fs::create_directory(d.file);
         fs::create_directory(d.backup);
       },
       LoadResult::Unreadable,
       Holds::Defaults,
       {},
       "the backup",
       Backup::Folder,
       true},
      {"a leftover temporary link to another file",
       [](const Disk& d) {
         // A save that opened the temporary name and followed the link would overwrite the text of
         // elsewhere.txt. With the dangling link of the next row it would create nowhere.txt
         // instead.
         writeFile(d.file.parent_path() / "elsewhere.txt", "keep me");
         fs::create_symlink(d.file.parent_path() / "elsewhere.txt", d.temp);
       },
       LoadResult::Ok,
       Holds::Newer,
       {},
       nullptr,
       Backup::Newer,
       false,
       [](const Disk& d) { EXPECT_EQ(readFile(d.file.parent_path() / "elsewhere.txt"), "keep me"); }},
      {"a leftover temporary link to nowhere",
       [](const Disk& d) { fs::create_symlink(d.file.parent_path() / "nowhere.txt", d.temp); },
       LoadResult::Ok,
       Holds::Newer,
       {},
       nullptr,
       Backup::Newer,
       false,
       [](const Disk& d) { EXPECT_FALSE(fs::exists(d.file.parent_path() / "nowhere.txt")); }},
      {"a leftover temporary folder",
       [](const Disk& d) {
         // The folder isn't empty, so a plain remove can't clear it away. The save must succeed
         // all the same and leave the content alone.
         fs::create_directory(d.temp);
         writeFile(d.temp / "inside.txt", "mine");
       },
       LoadResult::Ok,
       Holds::Newer,
       {},
       nullptr,
       Backup::Newer,
       false,
       [](const Disk& d) { EXPECT_EQ(readFile(d.temp / "inside.txt"), "mine"); }},
  };
  return cases;
}

// Breaks a folder of two saves as C says, loads it, checks what the load made of every key, saves
// again and checks what the save left beside the file.
void checkBadFile(SettingsFileTest& t, const BadFileCase& c) {
  // Counts on over all calls, so each case gets a folder of its own and nothing left by one case
  // can reach the next.
  static int n = 0;
  const TwoSaves saves;
  const fs::path folder = t.dir_ / ("case" + std::to_string(++n));
  fs::create_directory(folder);
  SettingsStore store(folder / "data.txt");
  const Disk disk{store.path(), store.backupPath(), store.tempPath(), serialiseSettings(saves.older),
                  serialiseSettings(saves.newer)};
  // The order matters: the second save turns the first one's file into the backup, which leaves
  // NEWER in the file and OLDER in the backup.
  ASSERT_TRUE(store.saveGameState(saves.older));
  ASSERT_TRUE(store.saveGameState(saves.newer));
  c.breakIt(disk);
  // Looked up after the damage, since some cases remove the backup. symlink_status looks at the
  // name itself and also counts a folder there.
  const bool backupThere = fs::exists(fs::symlink_status(disk.backup));
  t.takeLog();
  t.trace_.clear();

  Variables v;
  EXPECT_EQ(store.loadData(v), c.result);
  const std::vector<std::string> log = t.takeLog();
  if (c.logged) {
    // A failed ASSERT returns from this function only; the loop in the test goes on with the next
    // case.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(c.logged), std::string::npos) << log[0];
    if (backupThere) {
      EXPECT_EQ(log[0].find("no backup"), std::string::npos) << log[0];
    }
  } else {
    EXPECT_EQ(log, std::vector<std::string>{});
  }
  EXPECT_EQ(t.traceCount(std::string(R"("op":"read","result":")") + loadResultName(c.result) + "\""), 1);
  for (const auto& [key, fallback] : Variables::defaults().entries()) {
    SCOPED_TRACE(key);
    const Value* got = v.get(key);
    ASSERT_NE(got, nullptr);
    // Values read from a file get their type from the key, while defaults keep the type they were
    // made with. currentScore, for one, is a number in the defaults but text after a load from a
    // file.
    EXPECT_EQ(got->isNumber(),
              c.holds == Holds::Defaults ? fallback.isNumber() : Variables::isNumericKey(key));
    const auto over =
        std::find_if(c.keys.begin(), c.keys.end(), [&](const auto& k) { return k.first == key; });
    // A key listed in the row overrules HOLDS, for the one value that the damage hit.
    if (over != c.keys.end()) {
      EXPECT_EQ(got->textForm(), over->second);
    } else if (c.holds == Holds::Either) {
      EXPECT_TRUE(got->textForm() == saves.older.str(key) || got->textForm() == saves.newer.str(key))
          << got->textForm();
    } else {
      const Variables& from = c.holds == Holds::Newer   ? saves.newer
                              : c.holds == Holds::Older ? saves.older
                                                        : Variables::defaults();
      EXPECT_EQ(got->textForm(), from.str(key));
    }
  }

  // A load that finds no file writes the defaults at once. Without this clearing, that write would
  // be counted along with the save below.
  t.trace_.clear();
  setLogQuiet(true);
  // Taken before the save replaces the file, because a good file must become the backup byte for
  // byte. After the editor's line break this is NEWER plus a newline, which disk.newer lacks.
  const std::string onDisk = readFile(disk.file);
  EXPECT_TRUE(store.saveGameState(v));
  setLogQuiet(false);
  EXPECT_EQ(t.traceCount(R"("op":"write","result":"ok")"), 1);
  EXPECT_EQ(readFile(disk.file), serialiseSettings(v));
  // After a repair the file on disk is still the damaged one. Older then means that the save
  // didn't put it in place of the good backup.
  switch (c.backupAfter) {
    case Backup::Older:
      EXPECT_EQ(readFile(disk.backup), disk.older);
      break;
    case Backup::Newer:
      EXPECT_EQ(readFile(disk.backup), onDisk);
      break;
    case Backup::Defaults:
      // The load wrote the defaults as the new file, and this save moved them on into the backup.
      EXPECT_EQ(readFile(disk.backup), serialiseSettings(Variables::defaults()));
      break;
    case Backup::None:
      EXPECT_FALSE(fs::exists(disk.backup));
      break;
    case Backup::Folder:
      EXPECT_TRUE(fs::is_directory(disk.backup));
      break;
  }
  EXPECT_EQ(fs::exists(disk.file.string() + ".unreadable"), c.keptAside);
  if (c.alsoCheck) c.alsoCheck(disk);
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // True for names that begin with "data.txt.tmp". Only regular files count as left behind,
    // since one case puts a folder there that has to stay.
    if (name.rfind("data.txt.tmp", 0) == 0) {
      EXPECT_FALSE(entry.is_regular_file()) << name << " left behind";
    }
  }
  EXPECT_EQ(fs::is_symlink(disk.temp), false);
}

TEST_F(SettingsFileTest, BadFilesNeverCostTheStoredProgress) {
  for (const BadFileCase& c : badFileCases()) {
    if (c.needsNonRoot) continue;  // in the test below
    SCOPED_TRACE(c.name);
    checkBadFile(*this, c);
  }
}

// The same for the cases that only a process without root can meet.
TEST_F(SettingsFileTest, FilesTheGameMayNotReadNeverCostTheStoredProgress) {
  TW_RUN_AS_NOBODY();
  for (const BadFileCase& c : badFileCases()) {
    if (!c.needsNonRoot) continue;
    SCOPED_TRACE(c.name);
    checkBadFile(*this, c);
  }
}

// A file the game can't read is kept aside under the first free name, however many earlier ones hold
// theirs; once the numbered names ran out every save failed.
TEST_F(SettingsFileTest, AnUnreadableFileIsKeptAsideHoweverManyWereBefore) {
  struct Case {
    int taken;           // ".unreadable", then ".unreadable.1" ... up to this many names in use
    const char* keptAs;  // the name the unreadable file gets
  } cases[] = {{0, ".unreadable"},
               {1, ".unreadable.1"},
               {3, ".unreadable.3"},
               {1000, ".unreadable.1000"},
               {1003, ".unreadable.1003"}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taken);
    const fs::path folder = dir_ / ("case" + std::to_string(++n));
    fs::create_directory(folder);
    SettingsStore store(folder / "data.txt");
    fs::create_directory(store.path());
    writeFile(store.path() / "inside.txt", "mine");
    // With 3 names taken these are ".unreadable", ".unreadable.1" and ".unreadable.2", so the
    // folder must end up as ".unreadable.3".
    for (int k = 0; k < c.taken; ++k) {
      std::string name = store.path().string() + ".unreadable";
      if (k) name += '.' + std::to_string(k);  // appended: GCC 12 sees a false overlap in "." + string
      writeFile(name, "older");
    }
    setLogQuiet(true);
    // No load comes first, so the save has to notice by itself that its place is taken by
    // something unreadable.
    EXPECT_TRUE(store.saveGameState(progress()));
    setLogQuiet(false);
    EXPECT_EQ(readFile(store.path()), serialiseSettings(progress()));
    EXPECT_EQ(readFile(fs::path(store.path().string() + c.keptAs) / "inside.txt"), "mine");
    // The earliest file kept aside must not be overwritten. With none taken, this name belongs to
    // the folder itself, for which readFile gives an empty text.
    EXPECT_EQ(readFile(store.path().string() + ".unreadable"), c.taken ? "older" : "");
  }
}

// A save cut short at any byte, say by a power cut in an older version or a full disk.
TEST_F(SettingsFileTest, AFileCutAnywhereTakesNothingButWholePairs) {
  preferMemoryFolder();
  const TwoSaves saves;
  const std::string newer = serialiseSettings(saves.newer);
  const std::string older = serialiseSettings(saves.older);
  SettingsStore store(file());
  setLogQuiet(true);
  // Runs from the empty file to the whole one, both included.
  for (std::size_t cut = 0; cut <= newer.size(); ++cut) {
    // Both files are written afresh each time, as the save at the end of the previous round
    // changed them.
    writeFile(file(), newer.substr(0, cut));
    writeFile(store.backupPath(), older);
    Variables v;
    store.loadData(v);
    for (const auto& [key, fallback] : Variables::defaults().entries()) {
      const std::string got = v.str(key);
      // A cut inside 1700 must not yield 1, 17 or 170. Right behind the last digit but before the
      // comma, both 1700 and 1500 are accepted.
      if (got != saves.older.str(key) && got != saves.newer.str(key)) {
        ADD_FAILURE() << "cut at " << cut << ": " << key << "=" << got;
        break;
      }
    }
    ASSERT_TRUE(store.saveGameState(v));
    const Variables backup = parseSettings(readFile(store.backupPath()));
    const Variables saved = parseSettings(readFile(file()));
    for (int w = 1; w <= Variables::kWorlds; ++w) {
      for (int l = 1; l <= Variables::kLevelsPerWorld; ++l) {
        const std::string key = Variables::scoreKey(w, l);
        // Compared as a lower bound, because the backup may hold either save: a whole file passes
        // into it on the next save, while a damaged one leaves OLDER there.
        ASSERT_GE(backup.num(key), saves.older.num(key)) << "cut at " << cut << ": " << key;
        ASSERT_GE(saved.num(key), saves.older.num(key)) << "cut at " << cut << ": " << key;
      }
    }
  }
}

}  // namespace
}  // namespace tw::game
