/*
 * Builds small display trees and checks where their objects land, which of them a touch reaches,
 * and what removing or moving them leaves behind. The touch tests share a fixture whose buttons
 * write their names into a list, so the list's content and order show the path a touch took from
 * the front object to the back. Objects added later lie in front. Handles are held past removal on
 * purpose, as they let a test look at an object that has left its tree.
 */
#include <gtest/gtest.h>

#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"

namespace tw {
namespace {

TEST(Display, NestedTransformsPlaceChildrenExactly) {
  auto root = newGroup();
  auto g = newGroup(root.get());
  g->x = 100;
  g->y = 50;
  g->rotation = 90;  // clockwise on screen: local +x points down
  g->xScale = g->yScale = 2;
  auto r = newRect(g.get(), 10, 0, 4, 4);
  double cx, cy;
  // The rect's (10, 0) doubles to (20, 0), turns clockwise to (0, 20) and shifts by the group's
  // (100, 50), which gives (100, 70).
  r->contentPosition(cx, cy);
  EXPECT_NEAR(cx, 100, 1e-9);
  EXPECT_NEAR(cy, 70, 1e-9);
  double lx, ly;
  ASSERT_TRUE(r->contentToLocal(100, 72, lx, ly));
  EXPECT_NEAR(lx, 1, 1e-9);  // 2 units down on screen is 1 unit of the rect's x at scale 2
  EXPECT_NEAR(ly, 0, 1e-9);
}

struct TouchTest : ::testing::Test {
  Stage stage;
  GroupPtr screen = newGroup(&stage.topLevel());
  std::vector<std::string> order;
  RectPtr button(const std::string& name, double x, double y, bool stops) {
    auto r = newRect(screen.get(), x, y, 40, 20);
    r->name = name;
    // The return value decides the walk: true ends it here, false passes the touch on to what lies
    // behind.
    r->onTouch = [this, name, stops](const TouchEvent&) {
      order.push_back(name);
      return stops;
    };
    return r;
  }
  void tap(double x, double y) {
    stage.dispatchTouch(TouchEvent{TouchEvent::Phase::Began, x, y, x, y, nullptr});
  }
};

TEST_F(TouchTest, TopmostListenerFirstAndFalseLetsItThrough) {
  button("under", 100, 100, true);
  button("over", 105, 100, false);
  auto label = newRect(screen.get(), 100, 100, 30, 10);  // no listener: the touch passes it
  // The point lies in all three rects. The label has no listener, "over" notes its name and lets
  // the touch pass, and "under" takes it.
  tap(100, 100);
  EXPECT_EQ(order, (std::vector<std::string>{"over", "under"}));
  order.clear();
  tap(300, 300);
  EXPECT_TRUE(order.empty());
}

TEST_F(TouchTest, HiddenObjectsTakeNoTouchUnlessHitTestable) {
  struct Case {
    bool visible;
    double alpha;
    bool hitTestable;
    bool parentVisible;
    bool expected;
  };
  // Being invisible or fully transparent each blocks the touch. The hit-testable flag lifts this
  // for an invisible object, and a hidden parent shuts out a child that is itself visible.
  for (Case c : {Case{true, 1, false, true, true}, Case{false, 1, false, true, false},
                 Case{true, 0, false, true, false}, Case{false, 1, true, true, true},
                 Case{true, 1, false, false, false}}) {
    order.clear();
    auto b = button("b", 100, 100, true);
    b->isVisible = c.visible;
    b->alpha = c.alpha;
    b->isHitTestable = c.hitTestable;
    screen->isVisible = c.parentVisible;
    tap(100, 100);
    EXPECT_EQ(!order.empty(), c.expected) << c.visible << c.alpha << c.hitTestable << c.parentVisible;
    // Without this, the buttons of earlier rounds would stay under the same point and could answer
    // for the one being tested.
    b->removeSelf();
    screen->isVisible = true;
  }
}

TEST_F(TouchTest, RotatedObjectsAreHitByTheirShape) {
  auto b = button("long", 100, 100, true);
  // Unrotated, the rect would reach from x 50 to 150. Turned by 90 degrees it reaches from y 50 to
  // 150 and is only 10 wide, so (100, 140) hits and (140, 100) misses, leaving the count at 1.
  b->setSize(100, 10);
  b->rotation = 90;
  tap(100, 140);
  EXPECT_EQ(order.size(), 1u);
  tap(140, 100);
  EXPECT_EQ(order.size(), 1u);
}

TEST_F(TouchTest, AListenerThatRemovesItsScreenEndsTheWalkSafely) {
  button("below", 100, 100, true);
  auto top = newRect(screen.get(), 100, 100, 40, 20);
  top->onTouch = [this](const TouchEvent&) {
    // The group leaves the tree while the dispatch is still walking its children. The fixture's
    // own pointer keeps the object alive for the check afterwards.
    screen->removeSelf();
    return true;
  };
  tap(100, 100);
  EXPECT_TRUE(screen->removed());
  EXPECT_TRUE(order.empty());
}

TEST_F(TouchTest, TheOverlayTakesEveryTouchWhileUp) {
  button("b", 100, 100, true);
  // This rect covers x 190 to 290 and y 110 to 210 and has no listener. The tap falls outside it,
  // yet the button below must hear nothing.
  newRect(&stage.overlay(), 240, 160, 100, 100);
  tap(100, 100);
  EXPECT_TRUE(order.empty());
}

TEST(Display, RemovingAGroupRemovesItsSubtreeAndReleasesLinks) {
  // Sets the flag as it is destroyed, which shows that removal frees the link even though the test
  // still holds the circle.
  struct Probe : ObjectLink {
    bool* gone;
    explicit Probe(bool* g) : gone(g) {}
    ~Probe() override { *gone = true; }
  };
  auto root = newGroup();
  auto g = newGroup(root.get());
  auto inner = newGroup(g.get());
  auto c = newCircle(inner.get(), 0, 0, 5);
  bool gone = false;
  c->link = std::make_unique<Probe>(&gone);
  c->onTouch = [](const TouchEvent&) { return true; };
  g->removeSelf();
  EXPECT_TRUE(c->removed());
  EXPECT_TRUE(gone);
  EXPECT_FALSE(c->onTouch);
  EXPECT_EQ(root->numChildren(), 0u);
  g->removeSelf();  // twice is harmless
  inner->insert(newRect(nullptr, 0, 0, 1, 1));
}

TEST(Display, InsertMovesAnObjectBetweenGroupsAndKeepsOrder) {
  auto a = newGroup(), b = newGroup();
  auto r1 = newRect(a.get(), 0, 0, 1, 1), r2 = newRect(a.get(), 0, 0, 1, 1);
  b->insert(r1);
  EXPECT_EQ(a->numChildren(), 1u);
  EXPECT_EQ(r1->parent(), b.get());
  // Index 0 is the front of the child list, so r1 comes back ahead of r2, which had stayed in the
  // group.
  a->insert(0, r1);
  EXPECT_EQ(a->children().front(), r1);
  EXPECT_EQ(a->children().back(), r2);
}

}  // namespace
}  // namespace tw
