/*
 * Checks how the shared Fonts object finds font files, measures and draws text, and breaks it into
 * lines. Expected widths are measured with the same font at run time and then given to wrap() and
 * fitLine() as limits, so the cases don't depend on exact glyph sizes. Where the exact lines can't
 * be known beforehand, the tests check their properties instead: each line fits, is valid UTF-8,
 * and together they lose no letter. Surfaces returned by render() are freed by the test.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/display/Fonts.h"

namespace {

using tw::Fonts;

const char* kLobster = "Lobster 1.4";
const char* kHelvetica = "Helvetica";

struct FontsTest : ::testing::Test {
  // Keeps the earlier setting, so that TearDown puts back what was there and doesn't simply turn
  // the log on.
  void SetUp() override { wasQuiet = tw::setLogQuiet(true); }
  void TearDown() override { tw::setLogQuiet(wasQuiet); }
  Fonts& fonts = Fonts::get();
  bool wasQuiet = false;
};

// The full paths are compared, so this passes only where both fonts are installed in these
// folders.
TEST_F(FontsTest, GameNamesResolveToTheirMappedFiles) {
  EXPECT_EQ(fonts.fileFor(kLobster), "/usr/share/fonts/opentype/lobster/lobster.otf");
  // Nimbus Sans also ships as Type 1; the OpenType file must win.
  EXPECT_EQ(fonts.fileFor(kHelvetica), "/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf");
}

TEST_F(FontsTest, UnknownFamilyFallsBackToAUsableFont) {
  // Which font steps in is left open: it must exist, differ from Lobster, and be able to measure
  // and draw.
  std::string file = fonts.fileFor("No Such Family 9.9");
  EXPECT_FALSE(file.empty());
  EXPECT_NE(file, fonts.fileFor(kLobster));
  auto [w, h] = fonts.measure("No Such Family 9.9", 20, "Back");
  EXPECT_GT(w, 0);
  EXPECT_GT(h, 0);
  SDL_Surface* s = fonts.render("No Such Family 9.9", 20, "Back", {255, 255, 255, 255});
  ASSERT_NE(s, nullptr);
  SDL_FreeSurface(s);
}

TEST_F(FontsTest, MeasureGrowsWithLengthAndSize) {
  for (const char* family : {kLobster, kHelvetica}) {
    SCOPED_TRACE(family);
    auto shortText = fonts.measure(family, 30, "Back");
    auto longText = fonts.measure(family, 30, "Back to the menu");
    auto bigger = fonts.measure(family, 60, "Back");
    EXPECT_GT(longText.first, shortText.first);
    EXPECT_GT(bigger.first, shortText.first);
    EXPECT_GT(bigger.second, shortText.second);
    // Four letters at 30 px: roughly two to three em wide, one line high.
    EXPECT_GE(shortText.first, 35);
    EXPECT_LE(shortText.first, 100);
    EXPECT_GE(shortText.second, 25);
    EXPECT_LE(shortText.second, 60);
  }
}

// The UTF-8 spelling must measure and draw as its letters, exactly as SDL_ttf does with the same code
// points given one by one: read as Latin-1, "\u00fc" would come out as two letters ("\u00c3\u00bc").
TEST_F(FontsTest, Utf8MeasuresAndDrawsAsItsLetters) {
  for (const char* family : {kLobster, kHelvetica, "DejaVu Sans"}) {
    TTF_Font* ref = TTF_OpenFont(fonts.fileFor(family).c_str(), 30);
    ASSERT_NE(ref, nullptr);
    // The literals are split after some escapes because a hex escape takes in every hex digit that
    // follows: without the break, the "c" of "cksetzen" would become part of \xBC.
    for (const char* word : {"Espa\xC3\xB1ol",
                             "zur\xC3\xBC"
                             "cksetzen",
                             "\xC3\xA9t\xC3\xA9"}) {
      SCOPED_TRACE(std::string(family) + ": " + word);
      std::vector<Uint16> ucs2;
      // next() moves the index past the whole letter, so the loop goes by code points and stops at
      // the terminating zero. All letters used here fit in 16 bits.
      for (std::size_t i = 0; word[i];) ucs2.push_back(static_cast<Uint16>(tw::utf8::next(word, i)));
      ucs2.push_back(0);
      int w = 0, h = 0;
      ASSERT_EQ(TTF_SizeUNICODE(ref, ucs2.data(), &w, &h), 0);
      EXPECT_EQ(fonts.measure(family, 30, word), std::make_pair(w, h));
      SDL_Surface* s = fonts.render(family, 30, word, {255, 255, 255, 255});
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->w, w);
      SDL_FreeSurface(s);
    }
    TTF_CloseFont(ref);
  }
}

TEST_F(FontsTest, RenderGivesRgbaSurfaceOfMeasuredSize) {
  SDL_Color red{255, 0, 0, 255};
  SDL_Surface* s = fonts.render(kLobster, 30, "Back", red);
  ASSERT_NE(s, nullptr);
  // RGBA32 means the bytes lie in the order red, green, blue, alpha on any machine, which the
  // indices 4 * x to 4 * x + 3 below rely on.
  EXPECT_EQ(s->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32));
  auto [w, h] = fonts.measure(kLobster, 30, "Back");
  EXPECT_EQ(s->w, w);
  EXPECT_EQ(s->h, h);
  // Some pixel carries the colour at full coverage.
  bool opaqueRed = false;
  for (int y = 0; y < s->h && !opaqueRed; ++y) {
    // Rows are stepped by the pitch, as a row may be padded beyond 4 bytes a pixel.
    const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x)
      if (row[4 * x] == 255 && row[4 * x + 1] == 0 && row[4 * x + 3] == 255) opaqueRed = true;
  }
  EXPECT_TRUE(opaqueRed);
  SDL_FreeSurface(s);
}

TEST_F(FontsTest, EmptyText) {
  auto [w, h] = fonts.measure(kHelvetica, 20, "");
  // Empty text has no width but keeps a line's height. There is nothing to draw, so render() gives
  // null, and wrap() gives no lines at all instead of one empty line.
  EXPECT_EQ(w, 0);
  EXPECT_GT(h, 0);
  EXPECT_EQ(fonts.render(kHelvetica, 20, "", {255, 255, 255, 255}), nullptr);
  EXPECT_TRUE(fonts.wrap(kHelvetica, 20, "", 100).empty());
}

TEST_F(FontsTest, LineHeightScalesWithSize) {
  int small = fonts.lineHeight(kHelvetica, 20);
  int large = fonts.lineHeight(kHelvetica, 40);
  EXPECT_GE(small, 20);
  EXPECT_GT(large, small);
}

struct WrapCase {
  const char* name;
  std::string text;
  int width;
  std::vector<std::string> expected;  // empty: only check that every line fits
};

TEST_F(FontsTest, WrapRespectsWidthAndNewlines) {
  // These are the exact widths of the text, so a line as wide as its limit must still count as
  // fitting. "tilt tilt tilt" at the width of two words breaks after the second.
  const int wordW = fonts.measure(kHelvetica, 20, "tilt").first;
  const int twoW = fonts.measure(kHelvetica, 20, "tilt tilt").first;
  const WrapCase cases[] = {
      {"fits on one line", "tilt tilt", twoW, {"tilt tilt"}},
      {"breaks between words", "tilt tilt tilt", twoW, {"tilt tilt", "tilt"}},
      {"one word a line", "tilt tilt tilt", wordW, {"tilt", "tilt", "tilt"}},
      {"newline always breaks", "tilt\ntilt", 10000, {"tilt", "tilt"}},
      {"blank line kept", "tilt\n\ntilt", 10000, {"tilt", "", "tilt"}},
      {"no width: newlines only", "tilt tilt tilt\ntilt", 0, {"tilt tilt tilt", "tilt"}},
      {"extra spaces collapse at breaks", "tilt    tilt", wordW, {"tilt", "tilt"}},
      {"long word is split", "tumblewicktumblewicktumblewick", wordW, {}},
      {"UTF-8 text wraps",
       "Espa\xC3\xB1ol Fran\xC3\xA7"
       "ais Deutsch \xC3\xBC"
       "ber",
       twoW,
       {}},
      {"a long word of two-byte letters is cut between letters",
       "\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC",
       wordW,
       {}},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto lines = fonts.wrap(kHelvetica, 20, c.text, c.width);
    if (!c.expected.empty()) {
      EXPECT_EQ(lines, c.expected);
      continue;
    }
    // The cases without expected lines are all wider than their limit, so a single line would mean
    // that nothing was broken.
    ASSERT_GT(lines.size(), 1u);
    std::string rejoined;
    for (const std::string& l : lines) {
      EXPECT_FALSE(l.empty());
      // A cut inside a two-byte letter would leave half of it on each line, and both would fail
      // here.
      EXPECT_TRUE(tw::utf8::valid(l)) << l;
      EXPECT_LE(fonts.measure(kHelvetica, 20, l).first, c.width) << l;
      rejoined += l;
    }
    // Splitting loses no letters (spaces aside).
    std::string letters;
    for (char ch : c.text)
      if (ch != ' ') letters += ch;
    std::string got;
    for (char ch : rejoined)
      if (ch != ' ') got += ch;
    EXPECT_EQ(got, letters);
  }
}

TEST_F(FontsTest, WrapNeverHangsOnANarrowBox) {
  // No letter fits into 1 pixel. Each line must still take one letter, or the wrapping would never
  // get to the end: "Wide" gives four lines.
  auto lines = fonts.wrap(kLobster, 30, "Wide", 1);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "W");
}

// A text longer than its box gives only the lines the box holds, the last cut between characters and
// ended with an ellipsis that still fits.
TEST_F(FontsTest, TextPastItsLinesEndsInAnEllipsis) {
  // The ellipsis takes several bytes, so its size in bytes is used below to look at a line's end.
  const std::string e(tw::utf8::kEllipsis);
  const int wordW = fonts.measure(kHelvetica, 20, "tilt").first;
  const int twoW = fonts.measure(kHelvetica, 20, "tilt tilt").first;
  struct Case {
    const char* name;
    std::string text;
    int width;
    std::size_t maxLines;
    std::vector<std::string> expected;  // empty: check only the shape
  } cases[] = {
      {"fits in its lines", "tilt tilt", twoW, 1, {"tilt tilt"}},
      {"more words than lines", "tilt tilt tilt tilt tilt", twoW, 2, {}},
      {"more paragraphs than lines", "tilt\ntilt\ntilt", 10000, 2, {"tilt", "tilt" + e}},
      {"a trailing newline is nothing left", "tilt\n", 10000, 1, {"tilt"}},
      {"one endless word", std::string(20000, 'w'), wordW * 3, 3, {}},
      {"one endless word of two-byte letters",
       [] {
         std::string s;
         for (int i = 0; i < 5000; ++i) s += "\xC3\xBC";
         return s;
       }(),
       wordW * 3,
       3,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto lines = fonts.wrap(kHelvetica, 20, c.text, c.width, c.maxLines);
    if (!c.expected.empty()) {
      EXPECT_EQ(lines, c.expected);
      continue;
    }
    ASSERT_EQ(lines.size(), c.maxLines);
    for (const std::string& l : lines) {
      EXPECT_TRUE(tw::utf8::valid(l)) << l;
      EXPECT_LE(fonts.measure(kHelvetica, 20, l).first, c.width) << l;
    }
    // Without this check a shorter line would make the subtraction below wrap around, and substr
    // would throw.
    ASSERT_GE(lines.back().size(), e.size());
    EXPECT_EQ(lines.back().substr(lines.back().size() - e.size()), e);
  }
}

TEST_F(FontsTest, ALineCutToItsWidthKeepsWholeLetters) {
  const std::string e(tw::utf8::kEllipsis);
  const std::string umlauts = "\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C";
  // Room for four letters and the ellipsis, so of the eight letters exactly four remain. A cut by
  // bytes could end in the middle of one.
  const int fourW = fonts.measure(kHelvetica, 20, "\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C" + e).first;
  EXPECT_EQ(fonts.fitLine(kHelvetica, 20, "tilt", 1000), "tilt");
  EXPECT_EQ(fonts.fitLine(kHelvetica, 20, umlauts, fourW), "\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C" + e);
  // The width would allow the space before the ellipsis too, but the cut drops it and gives "tilt"
  // directly followed by the mark.
  EXPECT_EQ(fonts.fitLine(kHelvetica, 20, "tilt tilt tilt", fonts.measure(kHelvetica, 20, "tilt " + e).first),
            "tilt" + e);
  // Even when nothing fits, the ellipsis alone comes back, though it is wider than the 1 pixel
  // allowed.
  EXPECT_EQ(fonts.fitLine(kHelvetica, 20, umlauts, 1), e);
}

}  // namespace
