// The texts of a game's page come from the feed server: they show as written in whatever encoding the
// feed is in, and a hostile feed can show no more than the page has room for.
#include "engine/core/Utf8.h"
#include "engine/display/Fonts.h"
#include "game/promotion/Games.h"
#include "tests/game/FeedFixture.h"

namespace tw::test {
namespace {

using game::Games;

const std::string kCafe =
    "Caf\xC3\xA9 \xC3\x9C"
    "ber";
const std::string kCreme =
    "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
    "e";

// The info layer's shade, as the page's texts must keep to it and to the screen.
const Box kShade{160, 100, 480, 320};

struct FeedTexts : FeedFixture {
  // One game whose title and description are TITLE and DESCRIPTION, in a feed of the given encoding.
  void serveOne(const std::string& declaration, const std::string& title, const std::string& description,
                bool utf16 = false) {
    std::vector<std::string> g = game(1);
    g[3] = description;
    g[4] = title;
    std::string xml = declaration + "<games>" + gameXml(g) + "</games>";
    if (utf16) {
      std::string le = "\xFF\xFE";
      std::size_t i = 0;
      while (i < xml.size()) {
        const std::uint32_t cp = utf8::next(xml, i);
        le += static_cast<char>(cp & 0xFF);
        le += static_cast<char>(cp >> 8);
      }
      xml = le;
    }
    serveText("games/ads/games.xml", xml);
  }
  static std::string latin1(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size();) out += static_cast<char>(utf8::next(s, i));
    return out;
  }
};

TEST_F(FeedTexts, TitleAndDescriptionShowAsWrittenInEveryEncoding) {
  struct Case {
    const char* name;
    std::string declaration, title, description;
    bool utf16;
  } cases[] = {
      {"UTF-8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>", kCafe, kCreme, false},
      {"ISO-8859-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", latin1(kCafe), latin1(kCreme), false},
      {"UTF-16 with its byte-order mark", "<?xml version=\"1.0\" encoding=\"UTF-16\"?>", kCafe, kCreme, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    make();
    useFeedHost(server->base());
    serveOne(c.declaration, c.title, c.description, c.utf16);
    Games& g = page(1);
    ASSERT_TRUE(g.title());
    EXPECT_EQ(g.title()->text(), kCafe);
    EXPECT_EQ(g.description()->lines(), std::vector<std::string>{kCreme});
    EXPECT_DOUBLE_EQ(g.title()->xScale, 0.5) << "a short title shows at its size";
    leave();
  }
}

TEST_F(FeedTexts, BytesOfNoCharacterShowAsReplacements) {
  serveOne("",
           "Caf\xE9 \xDC"
           "ber",
           "ab\xE2\x80");
  Games& g = page(1);
  EXPECT_EQ(g.title()->text(),
            "Caf\xEF\xBF\xBD \xEF\xBF\xBD"
            "ber");
  EXPECT_TRUE(utf8::valid(g.description()->text()));
}

// The XML reader lets a value be 64 KiB: a title of that length is one line across the shade, cut with an
// ellipsis; a description of one endless word is cut into the lines that lie on the shade and the screen.
TEST_F(FeedTexts, AHostileFeedShowsOnlyWhatThePageHasRoomFor) {
  const std::string ellipsis(utf8::kEllipsis);
  std::string words;
  while (words.size() < 65000) words += kCafe + " ";
  struct Case {
    const char* name;
    std::string title, description;
  } cases[] = {
      {"64 KiB of words", words, words},
      {"64 KiB of one word", std::string(65536, 'W'), std::string(65536, 'w')},
      {"64 KiB of two-byte letters",
       [] {
         std::string s;
         while (s.size() < 65536) s += "\xC3\xBC";
         return s;
       }(),
       words},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    make();
    useFeedHost(server->base());
    serveOne("", c.title, c.description);
    Games& g = page(1);
    const auto& title = *g.title();
    EXPECT_TRUE(kShade.holds(title.shownBox(), 1e-6));
    EXPECT_TRUE(utf8::valid(title.text()));
    ASSERT_GT(title.text().size(), ellipsis.size());
    EXPECT_EQ(title.text().substr(title.text().size() - ellipsis.size()), ellipsis);
    EXPECT_LT(title.text().size(), 400u) << "only what fits is kept";

    const auto& d = *g.description();
    ASSERT_FALSE(d.lines().empty());
    const double top = d.y - d.height() * d.yScale / 2;
    EXPECT_LE(top + d.lines().size() * d.lineHeight() * d.yScale, kShade.bottom + 1e-6);
    for (const std::string& line : d.lines()) {
      EXPECT_TRUE(utf8::valid(line));
      EXPECT_LE(Fonts::get().measure(d.font(), static_cast<int>(d.size()), line).first, d.width());
    }
    EXPECT_EQ(d.lines().back().substr(d.lines().back().size() - ellipsis.size()), ellipsis);
    leave();
  }
}

}  // namespace
}  // namespace tw::test
