/*
 * Feeds good and broken byte strings to the UTF-8 helpers and to the trace's quoting, and compares
 * the results byte for byte. The helpers share one rule: a sequence counts whole, and each byte
 * that belongs to none counts as one character and is replaced by U+FFFD. The quoted texts are
 * read back by a separate JSON reader, which shows that they are both well formed and unchanged.
 */
#include <gtest/gtest.h>

#include "engine/core/Trace.h"
#include "engine/core/Utf8.h"
#include "tests/support/JsonString.h"

namespace tw::test {
namespace {

// Well-formed and ill-formed sequences as a decoder meets them.
TEST(Utf8, SequencesAreTakenWholeOrNotAtAll) {
  struct Case {
    const char* name;
    std::string bytes;
    std::size_t length;  // of the sequence at byte 0; 0: none starts there
  } cases[] = {
      {"ASCII", "A", 1},
      {"two bytes (\u00fc)", "\xC3\xBC", 2},
      {"three bytes (\u2026)", "\xE2\x80\xA6", 3},
      {"four bytes (U+1F600)", "\xF0\x9F\x98\x80", 4},
      {"a Latin-1 byte (\u00e9 as 233)", "\xE9t", 0},
      {"a stray continuation byte", "\xBC", 0},
      {"an overlong slash", "\xC0\xAF", 0},
      {"an overlong three-byte form", "\xE0\x80\xAF", 0},
      {"a surrogate", "\xED\xA0\x80", 0},
      {"past U+10FFFF", "\xF4\x90\x80\x80", 0},
      {"cut short", "\xE2\x80", 0},
      {"a byte that never starts one", "\xFF", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(utf8::sequenceAt(c.bytes, 0), c.length);
    // Each sample that starts with a sequence holds nothing else, so the whole string is valid
    // just when that sequence fills it.
    EXPECT_EQ(utf8::valid(c.bytes), c.length == c.bytes.size());
  }
}

TEST(Utf8, BrokenBytesAreReplacedAndCountedOneEach) {
  // Literals are split after some escapes because "b" and "e" are hex digits and would be taken
  // into the escape before them. "Café Über" has 11 bytes but 9 characters. The cut sequence E2 80
  // before "x" gives two replacements, so 3 characters.
  struct Case {
    std::string in, sanitized;
    std::size_t characters;
  } cases[] = {
      {"Caf\xC3\xA9 \xC3\x9C"
       "ber",
       "Caf\xC3\xA9 \xC3\x9C"
       "ber",
       9},
      {"Caf\xE9", "Caf\xEF\xBF\xBD", 4},
      {"\xE2\x80"
       "x",
       "\xEF\xBF\xBD\xEF\xBF\xBD"
       "x",
       3},
      {"", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    bool replaced = false;
    EXPECT_EQ(utf8::sanitized(c.in, &replaced), c.sanitized);
    EXPECT_EQ(replaced, c.in != c.sanitized);
    EXPECT_EQ(utf8::length(c.in), c.characters);
    EXPECT_TRUE(utf8::valid(utf8::sanitized(c.in)));
  }
}

TEST(Utf8, ABoundaryNeverFallsInsideACharacter) {
  const std::string s =
      "a\xC3\xBC\xE2\x80\xA6\xF0\x9F\x98\x80\xBC"
      "b";  // a ü … U+1F600 stray b
  // Byte offsets and the boundary at or below each.
  const std::size_t expected[] = {0, 1, 1, 3, 3, 3, 6, 6, 6, 6, 10, 11, 12};
  // Offset 5 lies inside the three-byte character that begins at 3, so it falls back to 3. The
  // stray byte at 10 is a character of its own, with boundaries on both sides. An offset past the
  // end, such as 999, gives the size, 12.
  for (std::size_t n = 0; n <= s.size(); ++n) EXPECT_EQ(utf8::floorBoundary(s, n), expected[n]) << n;
  EXPECT_EQ(utf8::floorBoundary(s, 999), s.size());
}

TEST(Utf8, CodePointsGoBothWays) {
  // The values cover encodings of one to four bytes. U+FFFD is among them because the replacement
  // character must also pass as an ordinary one.
  for (std::uint32_t cp : {0x41u, 0xFCu, 0x2026u, 0xFFFDu, 0x1F600u}) {
    std::string s;
    utf8::append(s, cp);
    std::size_t i = 0;
    EXPECT_EQ(utf8::next(s, i), cp);
    EXPECT_EQ(i, s.size());
  }
  // A surrogate has no UTF-8 form, so the replacement is appended in its place.
  std::string surrogate;
  utf8::append(surrogate, 0xD800);
  EXPECT_EQ(surrogate, utf8::kReplacement);
}

// The trace is read back by tools: each text must come out as valid JSON holding the same characters.
TEST(TraceText, QuotedTextsAreValidJsonOfTheRealCharacters) {
  struct Case {
    const char* name;
    std::string text, readBack, written;  // written: "" when it is not checked byte for byte
  } cases[] = {
      {"German umlaut",
       "Daten zur\xC3\xBC"
       "cksetzen",
       "Daten zur\xC3\xBC"
       "cksetzen",
       "\"Daten zur\xC3\xBC"
       "cksetzen\""},
      {"Spanish accent", "int\xC3\xA9ntalo de nuevo", "int\xC3\xA9ntalo de nuevo", ""},
      {"feed title",
       "Caf\xC3\xA9 \xC3\x9C"
       "ber",
       "Caf\xC3\xA9 \xC3\x9C"
       "ber",
       ""},
      {"beyond the first plane", "\xF0\x9F\x98\x80!", "\xF0\x9F\x98\x80!", ""},
      {"quotes, backslash and breaks", "a\"b\\c\nd\te\r", "a\"b\\c\nd\te\r", "\"a\\\"b\\\\c\\nd\\te\\r\""},
      {"control characters", std::string("x\x01y\0z", 5), std::string("x\x01y\0z", 5),
       "\"x\\u0001y\\u0000z\""},
      {"a Latin-1 byte", "Caf\xE9", "Caf\xEF\xBF\xBD", ""},
      {"a cut character", "ab\xE2\x80", "ab\xEF\xBF\xBD\xEF\xBF\xBD", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string q = Trace::quote(c.text);
    std::size_t at = 0;
    auto back = readJsonString(q, at);
    ASSERT_TRUE(back) << q;
    // The reader stops behind the closing quote, so reaching the end proves that nothing follows
    // the string.
    EXPECT_EQ(at, q.size());
    EXPECT_EQ(*back, c.readBack);
    if (!c.written.empty()) {
      EXPECT_EQ(q, c.written);
    }
  }
}

}  // namespace
}  // namespace tw::test
