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

}  // namespace
}  // namespace tw::test
