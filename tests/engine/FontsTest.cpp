#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/display/Fonts.h"

namespace {

using tw::Fonts;

const char* kLobster = "Lobster 1.4";
const char* kHelvetica = "Helvetica";

struct FontsTest : ::testing::Test {
  void SetUp() override { wasQuiet = tw::setLogQuiet(true); }
  void TearDown() override { tw::setLogQuiet(wasQuiet); }
  Fonts& fonts = Fonts::get();
  bool wasQuiet = false;
};

TEST_F(FontsTest, GameNamesResolveToTheirMappedFiles) {
  EXPECT_EQ(fonts.fileFor(kLobster), "/usr/share/fonts/opentype/lobster/lobster.otf");
  // Nimbus Sans also ships as Type 1; the OpenType file must win.
  EXPECT_EQ(fonts.fileFor(kHelvetica), "/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf");
}

TEST_F(FontsTest, UnknownFamilyFallsBackToAUsableFont) {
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

TEST_F(FontsTest, Latin1BytesMeasureAsTheirLetters) {
  // Bytes 241 and 233 are \u00f1 and \u00e9 in Latin-1 but broken UTF-8: the width must equal the
  // UTF-8 spelling's, measured straight through SDL_ttf on the same file.
  TTF_Font* ref = TTF_OpenFont(fonts.fileFor(kLobster).c_str(), 30);
  ASSERT_NE(ref, nullptr);
  const std::pair<const char*, const char*> words[] = {{"Espa\xF1ol", "Espa\xC3\xB1ol"},
                                                       {"\xE9t\xE9", "\xC3\xA9t\xC3\xA9"}};
  for (const auto& [latin1, utf8] : words) {
    SCOPED_TRACE(utf8);
    int w = 0, h = 0;
    ASSERT_EQ(TTF_SizeUTF8(ref, utf8, &w, &h), 0);
    EXPECT_EQ(fonts.measure(kLobster, 30, latin1), std::make_pair(w, h));
  }
  TTF_CloseFont(ref);
  SDL_Surface* s = fonts.render(kHelvetica, 30,
                                "Fran\xE7"
                                "ais \xE9\xFC",
                                {0, 0, 0, 255});
  ASSERT_NE(s, nullptr);
  SDL_FreeSurface(s);
}

TEST_F(FontsTest, RenderGivesRgbaSurfaceOfMeasuredSize) {
  SDL_Color red{255, 0, 0, 255};
  SDL_Surface* s = fonts.render(kLobster, 30, "Back", red);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32));
  auto [w, h] = fonts.measure(kLobster, 30, "Back");
  EXPECT_EQ(s->w, w);
  EXPECT_EQ(s->h, h);
  // Some pixel carries the colour at full coverage.
  bool opaqueRed = false;
  for (int y = 0; y < s->h && !opaqueRed; ++y) {
    const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x)
      if (row[4 * x] == 255 && row[4 * x + 1] == 0 && row[4 * x + 3] == 255) opaqueRed = true;
  }
  EXPECT_TRUE(opaqueRed);
  SDL_FreeSurface(s);
}

TEST_F(FontsTest, EmptyText) {
  auto [w, h] = fonts.measure(kHelvetica, 20, "");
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
      {"Latin-1 text wraps",
       "Espa\xF1ol Fran\xE7"
       "ais Deutsch \xFC"
       "ber",
       twoW,
       {}},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto lines = fonts.wrap(kHelvetica, 20, c.text, c.width);
    if (!c.expected.empty()) {
      EXPECT_EQ(lines, c.expected);
      continue;
    }
    ASSERT_GT(lines.size(), 1u);
    std::string rejoined;
    for (const std::string& l : lines) {
      EXPECT_FALSE(l.empty());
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
  auto lines = fonts.wrap(kLobster, 30, "Wide", 1);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "W");
}

}  // namespace
