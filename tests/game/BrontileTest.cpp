#include "engine/core/Utf8.h"
#include "game/shell/Brontile.h"
#include "tests/support/TestApp.h"

namespace tw::test {
namespace {

using game::newRetinaText;
using game::newText;

struct BrontileTest : AppFixture {
  GroupPtr group;
  void SetUp() override {
    AppFixture::SetUp();
    group = newGroup(&app->stage.topLevel());
  }
};

TEST_F(BrontileTest, MadeAtTwiceTheSizeShownAtHalfAndAnchored) {
  struct Case {
    std::string align;
    double edge;  // which part of the shown text stands at x: -1 left, 0 centre, +1 right
  };
  for (Case c : {Case{"center", 0}, Case{"left", -1}, Case{"right", 1}}) {
    auto t = newRetinaText("Back", 100, 50, "Lobster 1.4", 15, 255, 255, 255, c.align, group.get());
    EXPECT_DOUBLE_EQ(t->size(), 30);
    EXPECT_DOUBLE_EQ(t->xScale, 0.5);
    EXPECT_DOUBLE_EQ(t->yScale, 0.5);
    EXPECT_EQ(t->parent(), group.get());
    EXPECT_DOUBLE_EQ(t->defaultX, 100);
    EXPECT_DOUBLE_EQ(t->defaultY, 50);
    double shown = t->width() * 0.5;
    EXPECT_GT(shown, 5);
    EXPECT_NEAR(t->x + c.edge * shown / 2, 100, 1e-9) << c.align;
    EXPECT_DOUBLE_EQ(t->y, 50);
  }
}

TEST_F(BrontileTest, UpdateTextKeepsTheAnchoredEdge) {
  for (std::string align : {"left", "center", "right"}) {
    auto t = newRetinaText("5", 29, 132, "Lobster 1.4", 14, 255, 255, 255, align, group.get());
    double edge = align == "left" ? -1 : align == "right" ? 1 : 0;
    double before = t->x + edge * t->width() * 0.25;
    t->updateText("12345");
    double after = t->x + edge * t->width() * 0.25;
    EXPECT_NEAR(after, before, 1e-9) << align;
    EXPECT_NEAR(after, 29, 1e-9);
    t->updateText(7);
    EXPECT_EQ(t->text(), "7");
  }
}

TEST_F(BrontileTest, UpdateTextWithoutTextRestoresScaleAndPlace) {
  auto t = newRetinaText("3", 200, 100, "Lobster 1.4", 40, 255, 255, 255, "left", group.get());
  double x = t->x;
  t->xScale = t->yScale = 2;
  t->x = 0;
  t->y = 0;
  t->updateText();
  EXPECT_EQ(t->text(), "3");
  EXPECT_DOUBLE_EQ(t->xScale, 0.5);
  EXPECT_DOUBLE_EQ(t->x, x);
  EXPECT_DOUBLE_EQ(t->y, 100);
  t->updateText("");
  EXPECT_EQ(t->text(), "");
}

TEST_F(BrontileTest, DefaultsAndNoGroup) {
  auto t = newRetinaText();
  EXPECT_EQ(t->text(), "Text");
  EXPECT_DOUBLE_EQ(t->size(), 40);
  EXPECT_EQ(t->font(), "Helvetica");
  EXPECT_DOUBLE_EQ(t->x, 240);
  EXPECT_DOUBLE_EQ(t->y, 160);
  EXPECT_EQ(t->parent(), &app->stage.topLevel());
  EXPECT_DOUBLE_EQ(t->color.r, 1);
}

TEST_F(BrontileTest, TextBoxShowsAtHalfAboutItsCentre) {
  auto b = newText("Lots of words to wrap inside the box", 22, 290, 600, 250, "Helvetica", 14, 255, 255, 255,
                   group.get());
  EXPECT_DOUBLE_EQ(b->width() * b->xScale, 300);
  EXPECT_DOUBLE_EQ(b->height() * b->yScale, 125);
  EXPECT_DOUBLE_EQ(b->x, 322);
  EXPECT_DOUBLE_EQ(b->y, 290);
  EXPECT_DOUBLE_EQ(b->size(), 28);
  b->y = 0;
  b->updateText("Other");
  EXPECT_DOUBLE_EQ(b->y, 290);
  EXPECT_DOUBLE_EQ(b->x, 322);
}

// A text too wide for its place shrinks about its anchor, whatever the alignment, and only as far as it
// must; one that fits keeps its size. Changing the text fits it again.
TEST_F(BrontileTest, ATextTooWideForItsPlaceShrinksAboutItsAnchor) {
  const Box place{0, 0, 100, 60};
  struct Case {
    std::string align;
    double x;
    double room;  // the widest the text may show: to the box's edges from its anchor
  } cases[] = {{"center", 40, 80}, {"left", 30, 70}, {"right", 90, 90}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.align);
    auto t =
        newRetinaText("Daten zurucksetzen", c.x, 30, "Lobster 1.4", 14, 255, 255, 255, c.align, group.get());
    const double natural = t->width() * 0.5;
    ASSERT_GT(natural, c.room) << "the case needs a text wider than its place";
    t->fitInside(place);
    EXPECT_NEAR(t->width() * t->xScale, c.room, 1e-9);
    EXPECT_DOUBLE_EQ(t->yScale, t->xScale);
    EXPECT_TRUE(place.holds(t->shownBox(), 1e-9));
    const double edge = c.align == "left" ? -1 : c.align == "right" ? 1 : 0;
    EXPECT_NEAR(t->x + edge * t->width() * t->xScale / 2, c.x, 1e-9) << "the anchor stays";
    EXPECT_DOUBLE_EQ(t->y, 30);

    t->updateText("Info");
    EXPECT_DOUBLE_EQ(t->xScale, 0.5) << "a text that fits shows at its size";
    EXPECT_NEAR(t->x + edge * t->width() * 0.25, c.x, 1e-9);
    t->updateText("Daten zurucksetzen");
    EXPECT_TRUE(place.holds(t->shownBox(), 1e-9));
  }
}

TEST_F(BrontileTest, ALowBoxShrinksTheTextToItsHeight) {
  auto t = newRetinaText("1", 29, 54, "Lobster 1.4", 28, 0, 0, 0, "center", group.get());
  const Box low{0, 44, 60, 64};
  t->fitInside(low);
  EXPECT_TRUE(low.holds(t->shownBox(), 1e-9));
  EXPECT_NEAR(t->height() * t->yScale, 20, 1e-9);
}

// A text from outside shrinks only so far and is then cut, between characters, with an ellipsis.
TEST_F(BrontileTest, AFeedTitleShrinksALittleThenEndsInAnEllipsis) {
  const Box place{168, 100, 472, 320};
  const std::string ellipsis(utf8::kEllipsis);
  std::string longTitle;
  for (int i = 0; i < 4000; ++i) longTitle += "Caf\xC3\xA9 ";
  struct Case {
    const char* name;
    std::string title;
    bool cut;
  } cases[] = {{"short",
                "Caf\xC3\xA9 \xC3\x9C"
                "ber",
                false},
               {"a little long", "Tumblewick Deluxe", false},
               {"endless", longTitle, true},
               {"one endless word", std::string(65536, 'W'), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto t = newRetinaText(c.title, 376, 135, "Helvetica", 30, 255, 255, 255, "center", group.get());
    const double natural = t->width() * 0.5;
    t->fitInside(place, 0.6);
    EXPECT_TRUE(place.holds(t->shownBox(), 1e-9));
    EXPECT_GE(t->xScale, 0.5 * 0.6 - 1e-9);
    EXPECT_TRUE(utf8::valid(t->text()));
    const bool endsCut =
        t->text().size() >= ellipsis.size() &&
        t->text().compare(t->text().size() - ellipsis.size(), ellipsis.size(), ellipsis) == 0;
    EXPECT_EQ(endsCut, c.cut) << t->text();
    if (!c.cut) {
      EXPECT_EQ(t->text(), c.title);
    }
    if (c.name == std::string("a little long")) {
      EXPECT_GT(natural, 2 * (472 - 376.0)) << "it shrinks";
    }
    EXPECT_LT(t->width(), 2 * (place.right - place.left) / 0.6)
        << "no picture of the whole text is ever made";
  }
}

TEST_F(BrontileTest, ATextBoxShowsOnlyTheLinesInsideItsPlace) {
  std::string words;
  for (int i = 0; i < 3000; ++i) words += "Lots of words to wrap ";
  auto b = newText(words, 22, 290, 600, 250, "Helvetica", 14, 255, 255, 255, group.get());
  const size_t whole = b->lines().size();
  EXPECT_EQ(whole, static_cast<size_t>(250 / b->lineHeight())) << "no more lines than the box holds";
  b->fitInside({160, 100, 480, 320});
  const double lineShown = b->lineHeight() * 0.5, top = 290 - 125 / 2.0;
  ASSERT_FALSE(b->lines().empty());
  EXPECT_LT(b->lines().size(), whole);
  EXPECT_LE(top + b->lines().size() * lineShown, 320 + 1e-9);
  EXPECT_GT(top + (b->lines().size() + 1) * lineShown, 320) << "every line that fits shows";
  const std::string& last = b->lines().back();
  EXPECT_EQ(last.substr(last.size() - utf8::kEllipsis.size()), std::string(utf8::kEllipsis));
  b->updateText("Short");
  EXPECT_EQ(b->lines(), std::vector<std::string>{"Short"});
}

}  // namespace
}  // namespace tw::test
