/*
 * Tests the left/right swipe classifier on bare touch events, then drives the world-choice screen
 * through the fixture. Taps, drags and a stepped clock go in; focus, card scales, texts, the
 * current scene and the recorded sound, banner and game network calls come out. Scores, language
 * and the ads setting are put in place before the screen is opened. A tap that picks a world sets
 * the "world" variable at once, but the scene changes only on the next step.
 */
#include "game/screens/Swipe.h"
#include "game/screens/Worlds.h"
#include "tests/game/ProgressionFixture.h"

namespace tw::test {
namespace {

using game::Swipe;
using game::Worlds;

struct SwipeCase {
  // Offsets of the release from a touch that began at 240,160.
  double dx, dy;
  const char* direction;
};

TEST(SwipeGesture, OnlyMoreThanTwentyUnitsAcrossIsASwipe) {
  // The limit itself is still no swipe, and it isn't rounded to whole units: 20 gives "none", 20.5
  // already "left". Vertical travel plays no part, so 0,150 is "none" and -200,-90 is "left".
  for (SwipeCase c : {SwipeCase{0, 0, "none"}, SwipeCase{-20, 0, "none"}, SwipeCase{-21, 0, "left"},
                      SwipeCase{20, 0, "none"}, SwipeCase{21, 0, "right"}, SwipeCase{0, 150, "none"},
                      SwipeCase{-200, -90, "left"}, SwipeCase{-20.5, 0, "left"}}) {
    TouchEvent e{TouchEvent::Phase::Ended, 240 + c.dx, 160 + c.dy, 240, 160, nullptr};
    EXPECT_EQ(Swipe::classify(e), c.direction) << c.dx << "," << c.dy;
  }
}

TEST(SwipeGesture, TheLatestEventDecidesAndOnlyAReleaseActs) {
  // One object takes the whole sequence, including a second release with no new start. Each event
  // carries its own start point, so 300 against 240 gives 60 and "right" whatever came before.
  Swipe s;
  EXPECT_FALSE(s.track({TouchEvent::Phase::Began, 240, 160, 240, 160, nullptr}));
  EXPECT_FALSE(s.track({TouchEvent::Phase::Moved, 200, 160, 240, 160, nullptr}));
  EXPECT_EQ(s.direction(), "left");
  // Back near the start before the release: a tap after all.
  EXPECT_FALSE(s.track({TouchEvent::Phase::Ended, 230, 160, 240, 160, nullptr}));
  EXPECT_TRUE(s.isTap());
  EXPECT_TRUE(s.track({TouchEvent::Phase::Ended, 300, 160, 240, 160, nullptr}));
  EXPECT_EQ(s.direction(), "right");
}

struct Carousel : ProgressionFixture {
  Worlds& worlds() {
    Worlds& w = open<Worlds>("worlds");
    // Taken anew at each opening, so times written as built + n count from the latest visit.
    built = now();
    return w;
  }
  double built = 0;
  // Focus moves are counted by their sound, summed over the visits of a test.
  size_t slides() const { return count({"\"op\":\"play\"", "next3.wav"}); }
};

TEST_F(Carousel, TwentyUnitsOnTheFocusedCardIsATapAndTwentyOneASwipe) {
  worlds();
  drag(240, 160, 220, 160);
  EXPECT_EQ(vars().num("world"), 1);
  app->step();
  EXPECT_EQ(app->scenes.current(), "levels");

  Worlds& w = worlds();
  // The tap above left 1 here; without the reset, the check after the drag couldn't tell a swipe
  // from a second tap.
  vars().set("world", 0);
  drag(240, 160, 219, 160);
  EXPECT_EQ(w.focusedWorld(), 2);
  EXPECT_EQ(vars().num("world"), 0) << "a swipe is no tap";
  app->step();
  EXPECT_EQ(app->scenes.current(), "worlds");
  EXPECT_EQ(slides(), 1u);
}

TEST_F(Carousel, ATapOnTheSideCardFocusesItAndSwipesGoOnFromThere) {
  Worlds& w = worlds();
  tap(470, 160);
  EXPECT_EQ(w.focusedWorld(), 2);
  // Past the 800 ms of the focus move, so the next drag meets cards at rest.
  runTo(built + 900);
  drag(300, 160, 200, 160);
  EXPECT_EQ(w.focusedWorld(), 3);
  runTo(built + 1800);
  drag(300, 160, 200, 160);  // nothing lies beyond world 3
  EXPECT_EQ(w.focusedWorld(), 3);
  // The side tap and the first swipe made one sound each; the swipe refused at the last world made
  // none.
  EXPECT_EQ(slides(), 2u);
  drag(200, 160, 300, 160);
  EXPECT_EQ(w.focusedWorld(), 2);
  EXPECT_EQ(slides(), 3u);
}

TEST_F(Carousel, AFocusMoveTakes800MsInOutQuadratic) {
  Worlds& w = worlds();
  w.focusWorld(2);
  const double start = now();
  runTo(start + 400);
  // The strip travels from 0 to -240 and card 2 grows from 0.7 to 1, so the midpoint is -120 and
  // 0.85. The end values are compared exactly: a finished move must land on its target.
  EXPECT_NEAR(w.strip()->x, -120, 0.5) << "halfway there at half the time";
  EXPECT_NEAR(w.card(2)->xScale, 0.85, 0.01);
  runTo(start + 800);
  EXPECT_EQ(w.strip()->x, -240);
  EXPECT_EQ(w.card(2)->xScale, 1);
  EXPECT_EQ(w.card(1)->alpha, 0.5);
  EXPECT_EQ(w.card(3)->xScale, 0.7);
}

TEST_F(Carousel, ALaterMoveTakesOverWhatItAnimates) {
  Worlds& w = worlds();
  w.focusWorld(2);
  runTo(now() + 400);
  w.focusWorld(3);
  runTo(now() + 200);
  w.focusWorld(1);  // card 3 is untouched by this move: it ends where the move to 3 takes it
  // Long enough for both moves to end: the one to 3 is then 1200 ms old, the one to 1 1000 ms.
  runTo(now() + 1000);
  EXPECT_EQ(w.strip()->x, 0);
  EXPECT_EQ(w.card(1)->xScale, 1);
  EXPECT_EQ(w.card(2)->xScale, 0.7);
  EXPECT_EQ(w.card(3)->xScale, 1);
  EXPECT_EQ(w.focusedWorld(), 1);
}

TEST_F(Carousel, TapsFollowTheCardsScale) {
  // Opens world 2, so that its lock can't be why a tap is refused below.
  score(1, 15);
  Worlds& w = worlds();
  w.focusWorld(2);
  // A quarter of the way in time is an eighth of the way in growth: 0.7 + 0.3 * 0.125 = 0.7375.
  runTo(now() + 200);  // card 2 is growing: still below 0.8
  ASSERT_LT(w.card(2)->xScale, 0.8);
  tap(400, 160);  // over card 2, which has moved left
  EXPECT_EQ(w.focusedWorld(), 2);
  runTo(now() + 500);
  ASSERT_GE(w.card(2)->xScale, 0.8);
  ASSERT_LT(w.card(2)->xScale, 1);
  // Counted after the tap at 400, so that only a sound made by the next tap would show.
  const size_t before = slides();
  tap(240, 160);
  app->step();
  EXPECT_EQ(app->scenes.current(), "worlds") << "a card still growing into focus takes no tap";
  EXPECT_EQ(slides(), before);
  runTo(now() + 400);
  tap(240, 160);
  EXPECT_EQ(vars().num("world"), 2);
  app->step();
  EXPECT_EQ(app->scenes.current(), "levels");
}

struct LockCase {
  int world1, world2;
  const char* line2;
  const char* line3;
};

TEST_F(Carousel, WorldsOpenAtTenAndTwentyScoredLevels) {
  // World 3 counts the levels of worlds 1 and 2 together: 15 + 4 is 19, one short, and 12 + 8 just
  // opens it. World 2 looks at world 1 alone.
  for (LockCase c : {LockCase{9, 0, "1 more levels to unlock", "11 more levels to unlock"},
                     LockCase{10, 0, "0/15 levels completed", "10 more levels to unlock"},
                     LockCase{15, 4, "4/15 levels completed", "1 more levels to unlock"},
                     LockCase{12, 8, "8/15 levels completed", "0/15 levels completed"},
                     LockCase{0, 0, "10 more levels to unlock", "20 more levels to unlock"}}) {
    SCOPED_TRACE(std::to_string(c.world1) + "+" + std::to_string(c.world2));
    // Starts each case afresh, so the scores of the case before don't add to this one.
    make();
    score(1, c.world1, 50);  // below every bronze: a score is enough
    score(2, c.world2, 50);
    Worlds& w = worlds();
    EXPECT_EQ(w.countLine(2)->text(), c.line2);
    EXPECT_EQ(w.countLine(3)->text(), c.line3);
    EXPECT_EQ(w.scoreLine(1)->text(), "High score " + std::to_string(50 * c.world1));
    EXPECT_EQ(w.scoreLine(2)->text(), w.locked(2) ? "" : "High score " + std::to_string(50 * c.world2));
    EXPECT_EQ(w.countLine(1)->text(), std::to_string(c.world1) + "/15 levels completed");
  }
}

TEST_F(Carousel, AFocusedLockedCardTakesNoTap) {
  score(1, 9);
  Worlds& w = worlds();
  w.focusWorld(2);
  // The card is at full size by now, which leaves the lock as the only reason to refuse the tap.
  runTo(now() + 900);
  const size_t before = slides();
  tap(240, 160);
  app->step();
  EXPECT_EQ(app->scenes.current(), "worlds");
  EXPECT_EQ(slides(), before);
  EXPECT_EQ(count({"bump4.wav", "\"op\":\"play\""}), 0u);
}

TEST_F(Carousel, FullWorldsGoToTheGameNetworkInOrderAndTheScoresASecondLater) {
  // World totals are 15 * 100, 15 * 200 and 15 * 300, together the 9000 expected in the fourth
  // call.
  for (int wd = 1; wd <= 3; ++wd) score(wd, 15, 100 * wd);
  worlds();
  app->touchEvent(TouchEvent::Phase::Began, 50, 300);  // leaving at once changes nothing
  runTo(built + 1100);
  auto calls = gameNetworkCalls();
  ASSERT_EQ(calls.size(), 7u);
  const char* order[] = {"AchievementWorld1",   "AchievementWorld2",   "AchievementWorld3",  "total score",
                         "World 1 Score: 1500", "World 2 Score: 3000", "World 3 Score: 4500"};
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_NE(calls[i].find(order[i]), std::string::npos) << calls[i];
    // The three achievements and the total go out on opening; the three world scores follow 1000
    // ms later.
    EXPECT_NEAR(timeOf(calls[i]), i < 4 ? built : built + 1000, 1) << calls[i];
  }
  EXPECT_NE(calls[3].find("\"9000\""), std::string::npos) << calls[3];
}

TEST_F(Carousel, OnlyCompleteWorldsAreSentAndEveryVisitSendsAgain) {
  score(2, 15, 80);
  score(1, 14, 80);
  worlds();
  // Lets the delayed score of the first visit go out before the second begins.
  runTo(built + 1100);
  worlds();
  runTo(built + 1100);
  auto calls = gameNetworkCalls();
  // Two calls a visit, achievement and score, for world 2 alone: 15 * 80 = 1200. World 1 with 14
  // levels sends nothing.
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_NE(calls[0].find("AchievementWorld2"), std::string::npos);
  EXPECT_NE(calls[1].find("World 2 Score: 1200"), std::string::npos);
}

struct BannerCase {
  const char* ads;
  const char* model;
  bool shown;
};

TEST_F(Carousel, TheBannerShowsAt120By272ButNotOnAnIPad) {
  for (BannerCase c : {BannerCase{"yes", "Desktop", true}, BannerCase{"yes", "iPad", false},
                       BannerCase{"no", "Desktop", false}}) {
    SCOPED_TRACE(std::string(c.ads) + " " + c.model);
    setenv("TUMBLEWICK_MODEL", c.model, 1);
    // Comes after the model is set and before "ads", which belongs to the newly made game.
    make();
    vars().set("ads", c.ads);
    worlds();
    EXPECT_EQ(count({"\"call\":\"show\"", "\"120.000000\"", "\"272.000000\""}), c.shown ? 1u : 0u);
    EXPECT_EQ(shell->ads.showing(), c.shown);
    leave();
    EXPECT_FALSE(shell->ads.showing());
  }
}

TEST_F(Carousel, OnceLeftItHearsNoMoreSwipes) {
  Worlds& w = worlds();
  w.clean();  // as leaving does; the screen stays in sight during the change's effect
  drag(300, 160, 200, 160);
  // The same drag on a live screen would move the focus on by one and make a sound.
  EXPECT_EQ(w.focusedWorld(), 1);
  EXPECT_EQ(slides(), 0u);
}

TEST_F(Carousel, TextsFollowTheLanguage) {
  vars().set("language", "italian");
  Worlds& w = worlds();
  EXPECT_EQ(w.nameText(2)->text(), "Nell'autunno del divertimento!");
  EXPECT_EQ(w.nameText(2)->size(), 32) << "made at twice its size 16";
  EXPECT_EQ(w.backLabel()->text(), " indietro");
  // With this language the words drop out while numbers and separators stay, so the texts are
  // still built from their parts.
  vars().set("language", "none");
  Worlds& blank = worlds();
  EXPECT_EQ(blank.scoreLine(1)->text(), " 0");
  EXPECT_EQ(blank.countLine(1)->text(), "0/15 ");
  EXPECT_EQ(blank.countLine(2)->text(), "10 ");
  EXPECT_EQ(blank.backLabel()->text(), " ");
}

TEST_F(Carousel, BrokenScoresCountAsUnplayed) {
  score(1, 9, 100);
  // An exponent written as text, a number too large for 32 bits and a negative one. Had even one
  // counted, world 1 would have ten levels and world 2 would be open; the sum stays at 9 * 100.
  vars().set("w1_lv10_score", "1e308");
  vars().set("w1_lv11_score", 99999999999LL);
  vars().set("w1_lv12_score", -40);
  Worlds& w = worlds();
  EXPECT_EQ(w.countLine(1)->text(), "9/15 levels completed");
  EXPECT_EQ(w.scoreLine(1)->text(), "High score 900");
  EXPECT_TRUE(w.locked(2));
}

}  // namespace
}  // namespace tw::test
