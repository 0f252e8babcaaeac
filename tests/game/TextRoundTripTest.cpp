// Every string of the game and of a feed that holds letters beyond ASCII comes out of measuring, drawing
// and the trace as the letters it holds.
#include <SDL_ttf.h>

#include <cstring>
#include <set>

#include "engine/core/Trace.h"
#include "engine/core/Utf8.h"
#include "engine/display/Fonts.h"
#include "engine/io/Xml.h"
#include "engine/platform/Alerts.h"
#include "game/gameplay/ArcadeTexts.h"
#include "game/screens/Credits.h"
#include "game/screens/EndScreen.h"
#include "game/screens/Levels.h"
#include "game/screens/MainMenu.h"
#include "game/screens/Result.h"
#include "game/screens/Worlds.h"
#include "tests/support/JsonString.h"
#include "tests/support/TestApp.h"

namespace tw::test {
namespace {

const char* const kLanguages[] = {"english", "polish", "german", "spanish", "italian"};
// What feeds send: in their own words, with the letters of the game's five languages and a few more.
const char* const kFeedTexts[] = {
    "Caf\xC3\xA9 \xC3\x9C"
    "ber",
    "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
    "e \xC3\xA0 la carte",
    "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85 ja\xC5\xBA\xC5\x84",
    "\xC2\xBF"
    "Espa\xC3\xB1ol? \xC2\xA1S\xC3\xAD!",
    "Pi\xC3\xB9 gioch\xC3\xAC \xE2\x80\x93 50 \xE2\x82\xAC"};

// The game's words in every language, as its screens hold them.
std::set<std::string> gameStrings() {
  std::set<std::string> all;
  auto add = [&](const std::string& s) { all.insert(s); };
  for (const char* l : kLanguages) {
    const auto menu = game::MainMenu::textsFor(l);
    for (const std::string& s : {menu.start, menu.moreGames, menu.panel.resetTitle, menu.panel.resetMessage,
                                 menu.panel.resetYes, menu.panel.resetNo})
      add(s);
    for (const std::string& s : menu.panel.labels) add(s);
    const auto end = game::EndScreen::textsFor(l);
    add(end.title);
    add(end.back);
    for (const std::string& s : end.lines) add(s);
    const auto arcade = game::ArcadeTexts::forLanguage(l);
    for (const std::string& s : {arcade.levelWord, arcade.completedWord, arcade.timeOutLine,
                                 arcade.notEnoughLine, arcade.tryAgainLine})
      add(s);
    const auto worlds = game::Worlds::textsFor(l);
    for (const std::string& s : {worlds.score, worlds.count, worlds.lock, worlds.back}) add(s);
    for (const std::string& s : worlds.names) add(s);
    const auto result = game::Result::textsFor(l);
    for (const std::string& s :
         {result.time, result.score, result.best, result.back, result.playAgain, result.next})
      add(s);
    add(game::Levels::backTextFor(l));
    const auto roles = game::Credits::rolesFor(l);
    for (const std::string& s : {roles.gameBy, roles.production, roles.art, roles.soundsAndMusic}) add(s);
  }
  return all;
}

bool beyondAscii(const std::string& s) {
  for (unsigned char c : s)
    if (c >= 0x80) return true;
  return false;
}

TEST(TextRoundTrip, TheGameHoldsOnlyUtf8) {
  for (const std::string& s : gameStrings()) EXPECT_TRUE(utf8::valid(s)) << s;
  // The accented words of the game are among them, as the letters they are.
  const std::set<std::string> all = gameStrings();
  for (const char* known : {"Daten zur\xC3\xBC"
                            "cksetzen",
                            "lass uns \xC3\xBC"
                            "ber unsere Website wissen.",
                            "int\xC3\xA9ntalo de nuevo"})
    EXPECT_EQ(all.count(known), 1u) << known;
}

struct TextRoundTripDrawn : AppFixture {};

// Measured and drawn through UTF-8, each string matches SDL_ttf given its code points one by one, in
// every font the game draws with; the font has every letter; the trace gives it back unchanged.
TEST_F(TextRoundTripDrawn, EveryStringBeyondAsciiOfTheGameAndOfAFeed) {
  std::vector<std::string> table;
  for (const std::string& s : gameStrings())
    if (beyondAscii(s)) table.push_back(s);
  for (const char* s : kFeedTexts) table.push_back(s);
  // A feed's texts pass the XML reader first, in whatever encoding the feed came.
  for (const char* s : kFeedTexts) {
    std::string error;
    auto root = parseXml(std::string("<games><game><title>") + s + "</title></game></games>", error);
    ASSERT_TRUE(root) << error;
    EXPECT_EQ(root->child(1)->childValue(1), s);
  }

  TraceCapture trace;
  Fonts& fonts = Fonts::get();
  for (const char* family : {"Lobster 1.4", "Helvetica", Alerts::kFont}) {
    TTF_Font* ref = TTF_OpenFont(fonts.fileFor(family).c_str(), 40);
    ASSERT_NE(ref, nullptr) << family;
    for (const std::string& s : table) {
      SCOPED_TRACE(std::string(family) + ": " + s);
      std::vector<Uint16> ucs2;
      for (std::size_t i = 0; i < s.size();) {
        const std::uint32_t cp = utf8::next(s, i);
        ASSERT_LT(cp, 0x10000u);
        EXPECT_TRUE(TTF_GlyphIsProvided32(ref, cp)) << "no letter U+" << std::hex << cp;
        ucs2.push_back(static_cast<Uint16>(cp));
      }
      ucs2.push_back(0);
      int w = 0, h = 0;
      ASSERT_EQ(TTF_SizeUNICODE(ref, ucs2.data(), &w, &h), 0);
      EXPECT_EQ(fonts.measure(family, 40, s), std::make_pair(w, h));

      SDL_Surface* drawn = fonts.render(family, 40, s, {255, 255, 255, 255});
      SDL_Surface* raw = TTF_RenderUNICODE_Blended(ref, ucs2.data(), {255, 255, 255, 255});
      ASSERT_TRUE(drawn && raw);
      SDL_Surface* expected = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
      ASSERT_EQ(drawn->w, expected->w);
      ASSERT_EQ(drawn->h, expected->h);
      bool same = true;
      for (int y = 0; y < drawn->h && same; ++y)
        same = std::memcmp(static_cast<Uint8*>(drawn->pixels) + y * drawn->pitch,
                           static_cast<Uint8*>(expected->pixels) + y * expected->pitch, drawn->w * 4) == 0;
      EXPECT_TRUE(same) << "drawn otherwise than its letters";
      SDL_FreeSurface(drawn);
      SDL_FreeSurface(raw);
      SDL_FreeSurface(expected);
    }
    TTF_CloseFont(ref);
  }

  // Through the trace, as an alert's title and button.
  for (const std::string& s : table) {
    trace.lines.clear();
    app->alerts.show(s, "message", {s}, Alerts::EscapeButton{1});
    ASSERT_FALSE(trace.lines.empty());
    EXPECT_EQ(jsonField(trace.lines.back(), "title"), s) << trace.lines.back();
    app->alerts.press(1);
  }
}

}  // namespace
}  // namespace tw::test
