/*
 * Opens the tutorial pop-up over a blank screen and checks which card it carries, how the card
 * slides in and which touches close it. show() sets world and level, brings up the overlay, steps
 * the app once and notes the time. at() counts from that moment, so it needs a show() before it.
 * Requests to the scenes are followed by a step before their outcome is read.
 */
#include "game/screens/Tutorial.h"
#include "tests/game/ProgressionFixture.h"

namespace tw::test {
namespace {

using game::Tutorial;

struct TutorialPopUp : ProgressionFixture {
  /// Shows the pop-up over an empty screen for world W, level L.
  Tutorial* show(int w, int l) {
    vars().set("world", w);
    vars().set("level", l);
    open<Blank>("blank");
    app->scenes.showOverlay("tutorial1");
    app->step();
    shown = now();
    return dynamic_cast<Tutorial*>(app->scenes.overlayScene());
  }
  void at(double ms) { runTo(shown + ms); }
  double shown = 0;
};

TEST_F(TutorialPopUp, ShowsTheCardOfTheWorldForItsFirstLevelOnly) {
  struct Case {
    int world, level;
    const char* card;  // "" for none
  };
  const Case cases[] = {
      {1, 1, "art/tutorial1.png"},
      {2, 1, "art/tutorial2.png"},
      {3, 1, "art/tutorial3.png"},
      {1, 2, ""},
      {3, 15, ""},
      {4, 1, ""},
  };
  for (const Case& c : cases) {
    Tutorial* t = show(c.world, c.level);
    ASSERT_NE(t, nullptr);
    if (*c.card) {
      ASSERT_TRUE(t->card()) << c.world << "-" << c.level;
      EXPECT_EQ(t->card()->requested, c.card);
    } else {
      EXPECT_FALSE(t->card()) << c.world << "-" << c.level;
      EXPECT_FALSE(app->touchEvent(TouchEvent::Phase::Began, 240, 160)) << "nothing up, nothing stopped";
    }
    // Takes the pop-up down so that the next case starts with none showing.
    app->scenes.hideOverlay();
    app->step();
  }
}

TEST_F(TutorialPopUp, SlidesInFromBeyondTheRightEdgeAfterHalfASecond) {
  const ImagePtr card = show(2, 1)->card();
  EXPECT_EQ(card->y, 160);
  struct Point {
    double ms;
    double lo, hi;
  };
  // The card waits at 680 until 500 ms and rests at 240, the middle of the 480 wide screen, by
  // 2500 ms. At 1000 ms a range is enough, which leaves the curve of the slide open.
  for (Point p :
       {Point{0, 680, 680}, {500, 680, 680}, {1000, 260, 400}, {2500, 240, 240}, {4000, 240, 240}}) {
    at(p.ms);
    EXPECT_GE(card->x, p.lo - 1e-6) << p.ms;
    EXPECT_LE(card->x, p.hi + 1e-6) << p.ms;
  }
}

TEST_F(TutorialPopUp, ATouchEndingOnTheCardClosesItFromOneSecondOn) {
  Tutorial* t = show(1, 1);
  const ImagePtr card = t->card();
  EXPECT_TRUE(app->touchEvent(TouchEvent::Phase::Began, 20, 20)) << "the screen beneath takes no touches";
  // One tick short of the second, so the tap comes at the last moment that is still too early.
  at(1000 - App::kTickMs);
  tapOn(card);
  app->step();
  ASSERT_EQ(app->scenes.overlay(), "tutorial1") << "too early";
  auto [x, y] = centre(card);
  app->touchEvent(TouchEvent::Phase::Began, x, y);
  app->step();
  ASSERT_EQ(app->scenes.overlay(), "tutorial1") << "a touch that only begins";
  app->touchEvent(TouchEvent::Phase::Ended, 20, 20);
  app->step();
  ASSERT_EQ(app->scenes.overlay(), "tutorial1") << "a touch that ends off the card";
  tapOn(card);
  app->step();
  EXPECT_EQ(app->scenes.overlay(), "");
  EXPECT_EQ(app->scenes.current(), "blank");
  EXPECT_FALSE(app->touchEvent(TouchEvent::Phase::Began, 20, 20));
}

TEST_F(TutorialPopUp, GoesWithTheScreenItWasShownOver) {
  show(1, 1);
  app->scenes.changeScene("blank");
  app->step();
  EXPECT_EQ(app->scenes.overlay(), "");
  // Exactly one hide is traced, so the change of screen does not take the pop-up down twice.
  EXPECT_EQ(count({"\"ev\":\"overlay\"", "\"hide\":\"tutorial1\""}), 1u);
  at(5000);  // its slide was cancelled with it
}

}  // namespace
}  // namespace tw::test
