/*
 * Checks the settings table and its text form in memory, without a settings file. A Variables
 * object starts from the defaults and is changed through set; serialiseSettings turns it into
 * key=value pieces, each closed by a comma, and parseSettings builds a table from such a text. set
 * refuses what would break the pieces apart, and settingsDamage tells a whole text from a cut or
 * overwritten one. Most cases sit in local tables, and a failure names its row.
 */
#include "engine/core/Utf8.h"
#include "tests/game/SettingsFixture.h"

namespace tw::game {
namespace {

// The size adds up as 17 single keys plus a state and a score for each of 4 x 15 levels: 17 + 60 +
// 60 = 137. A new default key changes this count and the piece count in
// PairsInAnyOrderLoadToTheSameTable.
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
    // A missing key has to end the test here, because the next line dereferences the pointer.
    ASSERT_NE(d.get(s.key), nullptr) << s.key;
    EXPECT_EQ(*d.get(s.key), s.value) << s.key;
  }
  for (int w = 1; w <= 4; ++w) {
    for (int l = 1; l <= 15; ++l) {
      char name[16];
      std::snprintf(name, sizeof name, "w%d_lv%d", w, l);
      const std::string state = name;
      ASSERT_TRUE(d.has(state)) << state;
      // The first level of a world starts as "none" and the other fourteen as "locked": w3_lv1 is
      // "none", w3_lv2 is "locked".
      EXPECT_EQ(*d.get(state), Value(l == 1 ? "none" : "locked")) << state;
      ASSERT_TRUE(d.has(state + "_score"));
      EXPECT_EQ(*d.get(state + "_score"), Value(0)) << state;
    }
  }
  // Numeric keys are a smaller set than keys whose default is a number: currentScore and timeLimit
  // default to 0, yet the parser leaves them as text.
  EXPECT_EQ(Variables::numericKeys().size(), 66u);
  EXPECT_EQ(Variables::levelKey(2, 7), "w2_lv7");
  EXPECT_EQ(Variables::scoreKey(4, 15), "w4_lv15_score");
}

// The table differs from the defaults in three ways before the reset: changed values, an added key
// and an erased one. Equality afterwards fails if reset only overwrites values and leaves the
// stranger in place.
TEST(VariablesTest, ResetBringsBackEveryDefaultAndDropsStrangers) {
  Variables v = progress();
  v.set("someOtherKey", "x");
  v.erase("music");
  v.reset();
  EXPECT_EQ(v, Variables::defaults());
}

// num converts a text that reads as a number and otherwise gives the fallback, both for an absent
// key and for a text such as the default language "none". str gives a number's digits, and an
// empty text for an absent key.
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

// The comma and the = are the format's separators, and the parser drops a piece that holds a NUL,
// so none of these may get into the table. A refused set returns false and leaves the table as it
// was.
TEST(VariablesTest, SetRefusesWhatTheFileCantCarry) {
  setLogQuiet(true);
  struct Case {
    const char* key;
    Value value;
  };
  const Case refused[] = {
      {"language", "en=gb"},    {"language", "a,b"},
      {"la=nguage", "english"}, {"lang,uage", "english"},
      {"", "english"},          {"music", "on\n"},
      {"mu\rsic", "on"},        {"language", std::string("eng\0lish", 8)},
  };
  for (const auto& c : refused) {
    Variables v;
    EXPECT_FALSE(v.set(c.key, c.value)) << c.key << " " << c.value.textForm();
    EXPECT_EQ(v, Variables::defaults());
  }
  // Logging has to be on again before the next test, which captures the refusal's line from
  // stderr.
  setLogQuiet(false);
  Variables v;
  // An empty value is allowed although an empty key is not: it is written as "whatMusic=," and
  // loads as an empty text.
  EXPECT_TRUE(v.set("whatMusic", ""));
  EXPECT_TRUE(v.set("w1_lv1_score", 1700));
}

// The log line quotes the first 40 bytes of what was refused, cut between characters and with control
// bytes escaped: the line stays one line of UTF-8.
TEST(VariablesTest, ARefusedTextIsQuotedInWholeCharacters) {
  // HEAD, N times PIECE, then TAIL (built piecewise: GCC 12 warns falsely on "literal" + string chains).
  auto text = [](std::string_view head, std::string_view piece, int n, std::string_view tail) {
    std::string out(head);
    for (int i = 0; i < n; ++i) out += piece;
    out += tail;
    return out;
  };
  struct Case {
    const char* what;
    std::string key, value, quoted;  // QUOTED: the cut the line shows
  };
  const std::string_view zet = "\xC5\xBC", euro = "\xE2\x82\xAC", die = "\xF0\x9F\x8E\xB2";
  // The limit of 40 bytes falls inside a character in the first four rows, so the cut moves back
  // to the last whole one: 1 + 19 x 2 = 39 bytes, 13 x 3 = 39, 2 + 9 x 4 = 38, and 39 again for
  // the key.
  const Case cases[] = {
      {"a value of two-byte letters", "language", text("a", zet, 30, "="), text("a", zet, 19, "...")},
      {"a value of three-byte signs", "language", text("", euro, 20, ","), text("", euro, 13, "...")},
      {"a value of four-byte signs", "language", text("ab", die, 12, "="), text("ab", die, 9, "...")},
      {"a key", text("k", zet, 30, "="), "english", text("k", zet, 19, "...")},
      // Control bytes escaped: a line break would split the log line, a NUL cut it short.
      {"a line break", "language", "en\nglish", "en\\x0aglish"},
      {"a NUL byte", "language", std::string("en\0glish", 8), "en\\x00glish"},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    Variables v;
    EXPECT_FALSE(v.set(c.key, c.value)) << c.what;
    const std::string line = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(utf8::valid(line)) << c.what << ": " << line;
    // The first line break must also be the last byte, which proves that the refusal gave exactly
    // one line.
    EXPECT_EQ(line.find('\n'), line.size() - 1) << c.what << ": " << line;
    EXPECT_NE(line.find(text("\"", c.quoted, 1, "\"")), std::string::npos) << c.what << ": " << line;
  }
}

// Fractions are cut towards zero, so -2.7 gives -2, and a finite number that is too large is held
// at the limit with its sign. 1e999 is refused instead, as it overflows to infinity, while 1e-999
// merely shrinks to 0. Blanks around the number are accepted, but other text after it is not.
TEST(ReadNumberTest, ReadsDecimalNumbersAsWholeNumbers) {
  struct Case {
    const char* text;
    std::optional<long long> expected;
  };
  const Case cases[] = {
      {"0", 0},
      {"1700", 1700},
      {"-4", -4},
      {" 7 ", 7},
      {"\t12\n", 12},
      {"007", 7},
      {"+3", 3},
      {"1.5", 1},
      {"-2.7", -2},
      {"0.999", 0},
      {".5", 0},
      {"5.", 5},
      {"1e3", 1000},
      {"1E3", 1000},
      {"2.5e2", 250},
      {"17e+2", 1700},
      {"1e-3", 0},
      {"1e-999", 0},
      {"99999999999999999999", kNumberLimit},
      {"1e30", kNumberLimit},
      {"-1e30", -kNumberLimit},
      {"", {}},
      {"   ", {}},
      {"abc", {}},
      {"12abc", {}},
      {"-", {}},
      {".", {}},
      {"1e", {}},
      {"e3", {}},
      {"1.5.2", {}},
      {"1 2", {}},
      {"--1", {}},
      {"nan", {}},
      {"inf", {}},
      {"-inf", {}},
      {"infinity", {}},
      {"0x10", {}},
      {"1e999", {}},
      {"-1e999", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    const std::optional<long long> got = readNumber(c.text);
    EXPECT_EQ(got, c.expected);
    if (!got) continue;
    // The writer's form is plain digits that read back as the same number.
    const std::string written = Value(*got).textForm();
    EXPECT_EQ(written.find_first_not_of("-0123456789"), std::string::npos) << written;
    // Reading the written form back covers the limits too: a clamped 1e30 must survive a save and
    // a load unchanged.
    EXPECT_EQ(readNumber(written), got);
  }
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
  // The order of the pairs is left open, so the length does the rest: 11 + 18 + 17 = 46 characters
  // leave no room for a further pair or a blank.
  EXPECT_EQ(text.size(), std::string("whatMusic=,w1_lv1_score=1700,language=english,").size());
}

// A piece counts only once its comma has been read, so a text cut at "language=eng" loses that key
// instead of loading half a word. A numeric key whose value can't be read is left out, not set to
// 0.
TEST(SettingsFormatTest, ParsesPiecesByTheLoadingRules) {
  struct Case {
    const char* name;
    std::string_view text;
    const char* key;
    // The string_view rows that hold NULs give their length, since a plain literal would end at
    // the first NUL.
    std::optional<Value> expected;  // nothing: the key is absent
  };
  const Case cases[] = {
      {"final empty piece", "language=english,", "language", Value("english")},
      {"empty value", "whatMusic=,", "whatMusic", Value("")},
      {"further parts dropped", "language=english=polish,", "language", Value("english")},
      {"later duplicate wins", "music=on,music=off,", "music", Value("off")},
      {"piece without key", "=gold,", "", std::nullopt},
      {"piece without =", "music,", "music", std::nullopt},
      {"unclosed last piece", "music=off,language=eng", "language", std::nullopt},
      {"piece before an unclosed one", "music=off,language=eng", "music", Value("off")},
      {"no final comma at all", "language=english", "language", std::nullopt},
      {"NUL inside a value", std::string_view("music=o\0n,", 10), "music", std::nullopt},
      {"NUL tail", std::string_view("music=on,\0\0\0", 12), "music", Value("on")},
      {"numeric key", "w1_lv1_score=1700,", "w1_lv1_score", Value(1700)},
      {"numeric key not a number", "world=two,", "world", std::nullopt},
      {"numeric key empty", "level=,", "level", std::nullopt},
      {"numeric key fraction", "rateTheGame=1.5,", "rateTheGame", Value(1)},
      {"numeric key exponent", "w1_lv1_score=1.7e3,", "w1_lv1_score", Value(1700)},
      {"numeric key padded", "world= 2 ,", "world", Value(2)},
      {"numeric key not finite", "level=1e999,", "level", std::nullopt},
      {"numeric key nan", "tutorial1=nan,", "tutorial1", std::nullopt},
      {"text key with digits", "currentScore=1350,", "currentScore", Value("1350")},
      {"text key with a fraction", "timeLimit=1.5,", "timeLimit", Value("1.5")},
      {"level state stays text", "w4_lv15=gold,", "w4_lv15", Value("gold")},
      {"line break of an editor", "music=off,\n", "music", Value("off")},
      {"line break before a key", "music=off,\nlanguage=polish,\n", "language", Value("polish")},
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
  // Parsing starts from an empty table, not from the defaults, so a key missing in the text is
  // missing in the result.
  EXPECT_EQ(parseSettings("").size(), 0u);
  EXPECT_EQ(parseSettings(",,,=,x,=y,").size(), 0u);
}

// NUL bytes are reported ahead of a cut: "a=1,b" followed by NULs has no closing comma either, yet
// counts as holding NUL bytes. A line break after the last comma is no damage.
TEST(SettingsFormatTest, TellsAWholeTextFromADamagedOne) {
  struct Case {
    const char* name;
    std::string_view text;
    const char* damage;  // null: whole
  };
  const Case cases[] = {
      {"whole", "a=1,b=2,", nullptr},
      {"empty", "", nullptr},
      {"line break of an editor", "a=1,b=2,\r\n", nullptr},
      {"cut inside a value", "a=1,b=2", "is cut inside its last piece"},
      {"cut inside a key", "a=1,b", "is cut inside its last piece"},
      {"cut after the =", "a=1,b=", "is cut inside its last piece"},
      {"no comma at all", "a=1", "is cut inside its last piece"},
      {"NUL tail", std::string_view("a=1,b=2,\0\0\0\0", 12), "holds NUL bytes"},
      {"NULs over the end", std::string_view("a=1,b\0\0\0", 8), "holds NUL bytes"},
      {"NUL inside", std::string_view("a=1,\0=2,b=3,", 12), "holds NUL bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto damage = settingsDamage(c.text);
    if (c.damage) {
      ASSERT_TRUE(damage.has_value());
      EXPECT_EQ(*damage, c.damage);
    } else {
      EXPECT_FALSE(damage.has_value()) << *damage;
    }
  }
}

// Numbers are normalised while reading, so 2.5 is already 2 in the table and 1e30 is already
// 9007199254740992, which is 2 to the power of 53. That is why the written text loads to an equal
// table.
TEST(SettingsFormatTest, LooseNumbersAreWrittenBackAsPlainDigits) {
  const Variables read = parseSettings("w1_lv1_score=1e3,rateTheGame= 7 ,world=2.5,level=1e30,");
  const std::string text = serialiseSettings(read);
  for (const char* pair : {"w1_lv1_score=1000,", "rateTheGame=7,", "world=2,", "level=9007199254740992,"}) {
    EXPECT_NE(text.find(pair), std::string::npos) << pair << " in " << text;
  }
  EXPECT_EQ(parseSettings(text), read);
}

TEST(SettingsFormatTest, PairsInAnyOrderLoadToTheSameTable) {
  const std::string text = serialiseSettings(progress());
  std::vector<std::string> pieces = splitAt(text, ',');
  ASSERT_EQ(pieces.size(), 137u);
  // The reference is the loaded text and not progress() itself, because currentScore goes in as
  // the number 1350 and comes back as the text "1350".
  const Variables expected = parseSettings(text);
  // A fixed seed keeps a failing order repeatable.
  std::mt19937 rng(7);
  for (int round = 0; round < 5; ++round) {
    std::shuffle(pieces.begin(), pieces.end(), rng);
    std::string shuffled;
    // The split took the commas away, and without one the last piece would be dropped as unclosed.
    for (const auto& p : pieces) shuffled += p + ",";
    EXPECT_EQ(parseSettings(shuffled), expected);
  }
}

}  // namespace
}  // namespace tw::game
