#include <gtest/gtest.h>

#include <fstream>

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
  ASSERT_EQ(root->children.size(), 2u);
  const XmlElement& g = root->children[0];
  EXPECT_EQ(g.childValue(1), "http://a/1.png");
  EXPECT_EQ(g.childValue(2), "x < y");
  EXPECT_EQ(g.childValue(3), "Tom & Jerry \xC3\xA9");
  EXPECT_EQ(g.childValue(4), "");
  EXPECT_EQ(g.childValue(5), "");  // past the last child
  EXPECT_EQ(g.child(0), nullptr);
  EXPECT_EQ(root->children[1].value, "second");
}

TEST(XmlReader, BrokenDocumentsGiveNoTreeAndAReason) {
  for (const char* text : {"", "   ", "no xml at all", "<games><game></games>", "<a></b>", "<a>",
                           "<!-- only a comment -->", "<a><b></a></b>", "\xFF\xFE<"}) {
    std::string error;
    EXPECT_EQ(parseXml(text, error), nullptr) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST(XmlReader, EntitiesOfADoctypeAreNeverExpanded) {
  std::string lol = "<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [\n<!ENTITY lol \"lol\">\n";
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
  roomy.maxBytes = 4u << 20;
  auto root = parseXml(deep, error, roomy);
  ASSERT_TRUE(root) << error;
  size_t depth = 1;
  for (const XmlElement* e = root.get(); !e->children.empty(); e = &e->children[0]) ++depth;
  EXPECT_EQ(depth, roomy.maxDepth);

  std::string many = "<games>";
  for (int i = 0; i < 50000; ++i) many += "<g><t>x</t></g>";
  many += "</games>";
  root = parseXml(many, error);
  ASSERT_TRUE(root) << error;
  EXPECT_EQ(root->children.size(), 50000u);

  XmlLimits few;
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
  std::ofstream(dir.file("big.xml")) << "<a>" << std::string(XmlLimits::kMaxBytes, 'x') << "</a>";
  std::ofstream(dir.file("ok.xml")) << "<a><b>1</b></a>";
  std::string error;
  EXPECT_EQ(readXmlFile(dir.file("big.xml"), error), nullptr);
  EXPECT_NE(error.find("big.xml"), std::string::npos);
  EXPECT_EQ(readXmlFile(dir.file("none.xml"), error), nullptr);
  EXPECT_EQ(readXmlFile(dir.path(), error), nullptr);  // a folder
  auto ok = readXmlFile(dir.file("ok.xml"), error);
  ASSERT_TRUE(ok) << error;
  EXPECT_EQ(ok->childValue(1), "1");
}

}  // namespace
}  // namespace tw::test
