/*
 * Parses small documents, from strings and from files, and checks the tree, the error text and the
 * log. Children are addressed by position, counted from 1, and their values are expected trimmed
 * and in UTF-8 whatever the encoding of the input. Broken documents and files that cannot be taken
 * give a null tree and a reason. Input beyond the limits on depth, element count or value length
 * still gives a tree, cut to fit.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/io/Xml.h"
#include "tests/support/TestApp.h"

namespace tw::test {
namespace {

TEST(XmlReader, ChildrenKeepTheirOrderAndValuesTheirText) {
  std::string error;
  auto root = parseXml(R"(<?xml version="1.0"?>
<games>
  <game><thumb>  http://a/1.png
  </thumb><b><![CDATA[x < y]]></b><c>Tom &amp; Jerry &#233;</c><d/></game>
  <!-- a comment is no game -->
  <other>second</other>
</games>)",
                       error);
  ASSERT_TRUE(root) << error;
  EXPECT_EQ(root->name, "games");
  // Only the elements count: the comment between them takes no place.
  ASSERT_EQ(root->children.size(), 2u);
  const XmlElement& g = root->children[0];
  // The line break and spaces around the address are trimmed away.
  EXPECT_EQ(g.childValue(1), "http://a/1.png");
  EXPECT_EQ(g.childValue(2), "x < y");
  // The reference &#233; becomes the two UTF-8 bytes C3 A9, not the single byte 233.
  EXPECT_EQ(g.childValue(3), "Tom & Jerry \xC3\xA9");
  EXPECT_EQ(g.childValue(4), "");
  EXPECT_EQ(g.childValue(5), "");  // past the last child
  // Positions start at 1, so 0 names no child.
  EXPECT_EQ(g.child(0), nullptr);
  EXPECT_EQ(root->children[1].value, "second");
}

TEST(XmlReader, BrokenDocumentsGiveNoTreeAndAReason) {
  for (const char* text : {"", "   ", "no xml at all", "<games><game></games>", "<a></b>", "<a>",
                           "<!-- only a comment -->", "<a><b></a></b>", "\xFF\xFE<"}) {
    // The string is new for each text, so a reason left by an earlier one cannot pass for this
    // one's. The last text has the UTF-16 mark but only half a code unit after it.
    std::string error;
    EXPECT_EQ(parseXml(text, error), nullptr) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST(XmlReader, EntitiesOfADoctypeAreNeverExpanded) {
  std::string lol = "<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [\n<!ENTITY lol \"lol\">\n";
  // Each entity names the one before it ten times, so lol9 would grow to 10^9 copies of "lol",
  // about 3 GB. The first level refers to plain "lol", which has no number.
  for (int i = 1; i <= 9; ++i) {
    lol += "<!ENTITY lol" + std::to_string(i) + " \"";
    for (int k = 0; k < 10; ++k) lol += "&lol" + (i == 1 ? std::string() : std::to_string(i - 1)) + ";";
    lol += "\">\n";
  }
  lol += "<!ENTITY ext SYSTEM \"file:///etc/passwd\">\n]>\n<lolz><a>&lol9;</a><b>&ext;</b></lolz>";
  std::string error;
  auto root = parseXml(lol, error);
  // Either refused or kept as written; never a billion laughs, never a file's contents.
  if (root) {
    // Kept as written, the value is just "&lol9;", six characters.
    EXPECT_LT(root->childValue(1).size(), 100u);
    EXPECT_EQ(root->childValue(2).find("root:"), std::string::npos);
  }
}

TEST(XmlReader, HostileShapesAreCutToTheLimits) {
  std::string error;
  std::string deep;
  for (int i = 0; i < 200000; ++i) deep += "<a>";
  deep += "x";
  for (int i = 0; i < 200000; ++i) deep += "</a>";
  XmlLimits roomy;
  // The nested text has 1,400,001 bytes. With the cap at 4 MiB, the depth limit decides the
  // outcome and not the size.
  roomy.maxBytes = 4u << 20;
  auto root = parseXml(deep, error, roomy);
  ASSERT_TRUE(root) << error;
  size_t depth = 1;
  // The tree is followed in a loop, counting the root as level 1. What lies below the limit is
  // dropped and the rest is kept, so the depth equals the limit exactly.
  for (const XmlElement* e = root.get(); !e->children.empty(); e = &e->children[0]) ++depth;
  EXPECT_EQ(depth, roomy.maxDepth);

  std::string many = "<games>";
  for (int i = 0; i < 50000; ++i) many += "<g><t>x</t></g>";
  many += "</games>";
  root = parseXml(many, error);
  ASSERT_TRUE(root) << error;
  EXPECT_EQ(root->children.size(), 50000u);

  XmlLimits few;
  // All ten places go to children of the root: neither the root nor the t inside each g uses one
  // up. The other 49,990 are left out without an error.
  few.maxElements = 10;
  root = parseXml(many, error, few);
  ASSERT_TRUE(root) << error;
  EXPECT_EQ(root->children.size(), 10u);

  XmlLimits shortValues;
  shortValues.maxValue = 8;
  root = parseXml("<a>" + std::string(100, 'v') + "</a>", error, shortValues);
  ASSERT_TRUE(root) << error;
  EXPECT_EQ(root->value, std::string(8, 'v'));
}

TEST(XmlReader, AFileOverItsCapOrNoFileIsRefused) {
  TempDir dir;
  // The tags add 7 bytes to a text that already fills the cap, so the file is just over it. Each
  // stream is a temporary that closes at the end of its statement, so the file is complete before
  // it is read.
  std::ofstream(dir.file("big.xml")) << "<a>" << std::string(XmlLimits::kMaxBytes, 'x') << "</a>";
  std::ofstream(dir.file("ok.xml")) << "<a><b>1</b></a>";
  std::string error;
  EXPECT_EQ(readXmlFile(dir.file("big.xml"), error), nullptr);
  // The reason names the file.
  EXPECT_NE(error.find("big.xml"), std::string::npos);
  EXPECT_EQ(readXmlFile(dir.file("none.xml"), error), nullptr);
  EXPECT_EQ(readXmlFile(dir.path(), error), nullptr);  // a folder
  auto ok = readXmlFile(dir.file("ok.xml"), error);
  ASSERT_TRUE(ok) << error;
  EXPECT_EQ(ok->childValue(1), "1");
}

// What a document says its encoding is, it is read in; what comes out is always UTF-8.
TEST(XmlReader, EveryEncodingComesOutAsUtf8) {
  const std::string cafe =
      "Caf\xC3\xA9 \xC3\x9C"
      "ber";  // "Café Über"
  // The "@" in the template marks where the title goes. The text around it must be plain ASCII,
  // since each char is widened as it is. The title comes as UTF-16 units because its accented
  // letters would not survive that.
  auto utf16 = [](const std::string& ascii, bool bigEndian, const std::u16string& title) {
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    auto put = [&](char16_t c) {
      const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
      out += bigEndian ? hi : lo;
      out += bigEndian ? lo : hi;
    };
    for (char c : ascii.substr(0, ascii.find('@'))) put(static_cast<char16_t>(c));
    for (char16_t c : title) put(c);
    for (char c : ascii.substr(ascii.find('@') + 1)) put(static_cast<char16_t>(c));
    return out;
  };
  auto utf32le = [](const std::string& ascii, const std::u32string& title) {
    // The length is given because the mark holds two zero bytes, which would end a C string. Its
    // first two bytes are also the UTF-16 little-endian mark, so a reader has to look at all four
    // to tell them apart.
    std::string out("\xFF\xFE\0\0", 4);
    auto put = [&](char32_t c) {
      // The lowest byte goes first: U+00E9 is written as E9 00 00 00.
      for (int b = 0; b < 4; ++b) out += static_cast<char>((c >> (8 * b)) & 0xFF);
    };
    for (char c : ascii.substr(0, ascii.find('@'))) put(static_cast<char32_t>(c));
    for (char32_t c : title) put(c);
    for (char c : ascii.substr(ascii.find('@') + 1)) put(static_cast<char32_t>(c));
    return out;
  };
  const std::string shape =
      "<?xml version=\"1.0\" encoding=\"UTF-16\"?><games><game><title>@</title></game></games>";
  struct Case {
    const char* name;
    std::string document;
  } cases[] = {
      {"UTF-8 without a declaration", "<games><game><title>" + cafe + "</title></game></games>"},
      {"UTF-8 with its byte-order mark",
       "\xEF\xBB\xBF<games><game><title>" + cafe + "</title></game></games>"},
      {"ISO-8859-1 declared",
       "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><games><game><title>Caf\xE9 \xDC"
       "ber</title></game></games>"},
      {"latin1 declared",
       "<?xml version=\"1.0\" encoding=\"latin1\"?><games><game><title>Caf\xE9 \xDC"
       "ber</title></game></games>"},
      {"UTF-16 little-endian with its mark", utf16(shape, false, u"Caf\u00e9 \u00dcber")},
      {"UTF-16 big-endian with its mark", utf16(shape, true, u"Caf\u00e9 \u00dcber")},
      {"UTF-32 little-endian with its mark",
       utf32le("<games><game><title>@</title></game></games>", U"Caf\u00e9 \u00dcber")},
      {"a character reference", "<games><game><title>Caf&#233; &#xDC;ber</title></game></games>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    auto root = parseXml(c.document, error);
    ASSERT_TRUE(root) << error;
    // The next line goes through this pointer, so the test has to stop here if the child is not
    // there.
    ASSERT_NE(root->child(1), nullptr);
    EXPECT_EQ(root->child(1)->childValue(1), cafe);
    EXPECT_EQ(root->name, "games");
  }
}

TEST(XmlReader, BytesOfNoCharacterAreReplacedAndLoggedOnce) {
  // Logging must be on for the message to reach the captured stream. The earlier setting is put
  // back before the first ASSERT, which would leave the test at once and skip it.
  const bool quiet = setLogQuiet(false);
  testing::internal::CaptureStderr();
  std::string error;
  // A UTF-8 feed (no declaration) holding Latin-1 bytes and a cut character.
  auto root =
      parseXml("<games><game><title>Caf\xE9</title><d>ab\xE2\x80</d><e>fine</e></game></games>", error);
  const std::string log = testing::internal::GetCapturedStderr();
  setLogQuiet(quiet);
  ASSERT_TRUE(root) << error;
  const XmlElement& g = *root->child(1);
  EXPECT_EQ(g.childValue(1), "Caf\xEF\xBF\xBD");
  EXPECT_EQ(g.childValue(2), "ab\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(g.childValue(3), "fine");
  const size_t first = log.find("no UTF-8");
  ASSERT_NE(first, std::string::npos) << log;
  // Three bad bytes in two different values must share one message for the whole document.
  EXPECT_EQ(log.find("no UTF-8", first + 1), std::string::npos) << log;
}

TEST(XmlReader, ALongValueIsCutBetweenCharacters) {
  const bool quiet = setLogQuiet(true);
  // The characters end at bytes 2, 4, 6, 9 and 12. Caps of 7 and 8 therefore cut at 6, and caps of
  // 9 and 10 cut at 9.
  for (std::size_t cap : {7u, 8u, 9u, 10u}) {
    XmlLimits limits;
    limits.maxValue = cap;
    std::string error;
    auto root = parseXml("<a>\xC3\xBC\xC3\xBC\xC3\xBC\xE2\x80\xA6\xE2\x80\xA6</a>", error, limits);
    ASSERT_TRUE(root) << error;
    EXPECT_TRUE(utf8::valid(root->value)) << cap;
    EXPECT_LE(root->value.size(), cap);
    // The longest character here has three bytes, so stepping back to its start leaves at most two
    // bytes of the cap unused, as with 6 of 8.
    EXPECT_GE(root->value.size() + 2, cap) << "cut no shorter than the character it would split";
  }
  setLogQuiet(quiet);
}

}  // namespace
}  // namespace tw::test
