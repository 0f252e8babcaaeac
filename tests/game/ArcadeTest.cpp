/*
 * Plays the gameplay scene on a virtual clock and checks its countdown, scoring, signs, buttons
 * and clean-up. A test opens a visit, delivers contacts with exits and spikes by hand, advances
 * the time and then reads the scene's state, the stored settings, the display objects and the
 * trace. A test with its own block fills it in before the scene is opened. Trace counts add up
 * over a whole test, so an expected 1 also means that nothing happened a second time. Many
 * advances run 10 ms or more past a full second so that its tick has surely been handled.
 */
#include <gtest/gtest.h>

#include "engine/display/Shapes.h"
#include "tests/game/ArcadeFixture.h"

namespace tw::test {
namespace {

using game::Arcade;
using game::kBlue;
using game::kGreen;
using game::kRed;

// Looks at the direct children only and returns the first exact match, or null. The kind is tested
// before the cast, which would be wrong for other objects.
const Text* findText(const Group& g, const std::string& text) {
  for (auto& c : g.children())
    if (c->kind() == DisplayObject::Kind::Text && static_cast<const Text&>(*c).text() == text)
      return static_cast<const Text*>(c.get());
  return nullptr;
}

// Compares `name`, not the `myName` that holds the colour of balls and exits; each match adds 1.
size_t named(const Group& g, const std::string& name) {
  size_t n = 0;
  for (auto& c : g.children()) n += c->name == name;
  return n;
}

using ArcadeTest = ArcadeFixture;

// Checks the visit right after its build, before play has changed anything.
TEST_F(ArcadeTest, BuildsWorld1Level1FromItsBlock) {
  Arcade& a = open();
  const auto& st = a.state();
  EXPECT_EQ(st.secondsLeft, 45);
  EXPECT_EQ(st.ballsAtStart, (std::array<int, 3>{5, 0, 0}));
  EXPECT_EQ(st.ballsLeft, (std::array<int, 3>{5, 0, 0}));
  EXPECT_EQ(st.pushStrength, 4);
  EXPECT_EQ(st.exitsRequired, 1);
  // The state's arrays count exits from 0 while exit() and exitLabel() count from 1, so this is
  // the quota of exit(1).
  EXPECT_EQ(st.exitQuota[0], (std::array<int, 3>{5, 0, 0}));
  EXPECT_EQ(st.exitQuota[1], (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(settingNum("timeLimit"), 45);
  EXPECT_EQ(settingNum("currentScore"), 0);
  EXPECT_EQ(settingNum("currentTime"), 0);

  EXPECT_EQ(a.countdownText()->text(), "45 s");
  EXPECT_EQ(a.sidePicture(kGreen)->y, 140);
  EXPECT_EQ(a.sideCount(kGreen)->text(), "5");
  EXPECT_EQ(a.sideCount(kGreen)->defaultX, 33);
  EXPECT_FALSE(a.sidePicture(kBlue) || a.sidePicture(kRed));

  const ObjectPtr& exit = a.exit(1);
  EXPECT_EQ(exit->myName, "green");
  EXPECT_FALSE(exit->isVisible);
  EXPECT_EQ(exit->rotation, 90);
  EXPECT_EQ(exit->x, -3);
  EXPECT_EQ(exit->y, 138);
  // The label holds a placeholder at first; the quota is written into it within the next 120 ms.
  EXPECT_EQ(a.exitLabel(1)->text(), "text");
  EXPECT_EQ(a.exitLabel(1)->defaultX, 29);
  app->advance(120);
  EXPECT_EQ(a.exitLabel(1)->text(), "5");

  // The balls lie above everything the block made, in the board's frame.
  ASSERT_EQ(balls().size(), 5u);
  EXPECT_EQ(a.boardGroup().children().back().get(), &a.ballGroup());
  EXPECT_EQ(a.boardGroup().parent()->x, 270);
  // Both signs wait hidden at the start of their slides: this one later runs from 500 to 140, the
  // completed sign from -150 to 240.
  EXPECT_EQ(a.retrySign().x, 500);
  EXPECT_FALSE(a.retrySign().isVisible || a.completedSign().isVisible);
  EXPECT_EQ(a.completedSign().x, -150);
}

// A language without texts must still give a playable level: the words are empty, while the level
// number and the countdown show as usual.
TEST_F(ArcadeTest, TextsFollowTheLanguage) {
  struct Case {
    const char* language;
    const char* levelWord;
    const char* tryAgain;
  } cases[] = {{"english", "Level", "try again"},
               {"german", "Ebene", "versuchen Sie es erneut"},
               {"spanish", "Nivel", "inténtalo de nuevo"},
               {"none", "", ""},
               {"klingon", "", ""}};
  for (const Case& c : cases) {
    // Set before open(), because each visit takes its texts when it is built.
    shell->variables.set("language", c.language);
    Arcade& a = open();
    EXPECT_EQ(a.texts().tryAgainLine, c.tryAgain) << c.language;
    // For an empty word this finds a text object that is blank, so the label exists in every
    // language.
    EXPECT_NE(findText(a.hudGroup(), c.levelWord), nullptr) << c.language;
    EXPECT_NE(findText(a.hudGroup(), "1"), nullptr) << "the level number shows in " << c.language;
    EXPECT_EQ(a.countdownText()->text(), "45 s");
  }
}

// The first colour present stands at y 140 and each further one 30 lower, with no gap for a
// missing colour: {3, 0, 2} puts the third colour at 170, not 200.
TEST_F(ArcadeTest, SideCountsStackByTheColoursOfTheLevel) {
  struct Case {
    std::array<int, 3> balls;
    std::array<double, 3> y;  // 0: no picture
  } cases[] = {{{5, 0, 0}, {140, 0, 0}},
               {{3, 2, 0}, {140, 170, 0}},
               {{3, 0, 2}, {140, 0, 170}},
               {{1, 2, 3}, {140, 170, 200}}};
  // One call is enough for all cases: the scene is given the address of `custom`, so each open()
  // plays what was last written there.
  useCustom();
  for (const Case& c : cases) {
    custom = plainBlock(1, 1);
    // The spawn row still makes a single green ball, so the expected counts can only come from
    // this field.
    custom.balls = c.balls;
    Arcade& a = open();
    for (int col = 0; col < 3; ++col) {
      const ObjectPtr& pic = a.sidePicture(col);
      ASSERT_EQ(static_cast<bool>(pic), c.y[col] > 0) << col;
      if (!pic) continue;
      EXPECT_EQ(pic->y, c.y[col]);
      EXPECT_EQ(a.sideCount(col)->defaultY, c.y[col] + 2);
      EXPECT_EQ(a.sideCount(col)->text(), std::to_string(c.balls[col]));
      EXPECT_EQ(a.state().ballsLeft[col], c.balls[col]);
    }
  }
}

TEST_F(ArcadeTest, CountdownShowsTheLastThreeSecondsAndStopsAtZeroOnATimeOut) {
  Arcade& a = open();
  tiltTowards(180);  // keeps the balls against the top rim
  app->advance(1010);
  EXPECT_EQ(a.countdownText()->text(), "44 s");
  // 42.01 s have passed and 45 - 42 = 3, the first second that the big digit shows.
  app->advance(41000);
  ASSERT_TRUE(a.bigTimerText());
  EXPECT_EQ(a.bigTimerText()->text(), "3");
  EXPECT_DOUBLE_EQ(a.bigTimerText()->alpha, 0.5);
  EXPECT_EQ(count({"\"op\":\"play\"", "\"channel\":8", "tonetick.mp3"}), 1u);
  app->advance(2000);
  EXPECT_EQ(a.bigTimerText()->text(), "1");
  EXPECT_FALSE(a.retrySign().isVisible);

  app->advance(1000);  // 45 s: time is out, a quota unmet
  EXPECT_EQ(a.countdownText()->text(), "0 s");
  EXPECT_FALSE(a.state().playing);
  EXPECT_TRUE(a.retrySign().isVisible);
  EXPECT_EQ(a.signLine()->text(), "Time is out");
  EXPECT_TRUE(a.exit(1)->isVisible) << "the exits show where they lie";
  EXPECT_EQ(count({"\"op\":\"play\"", "\"channel\":9", "failn2.mp3"}), 1u);
  EXPECT_EQ(count({"\"op\":\"timeOut\""}), 1u);

  // Time goes on after the end: the countdown must stay at 0 and not go negative, the sign
  // finishes its slide, and no win may follow.
  app->advance(5000);
  EXPECT_EQ(a.countdownText()->text(), "0 s");
  EXPECT_EQ(a.state().secondsLeft, 0);
  EXPECT_DOUBLE_EQ(a.bigTimerText()->alpha, 0);
  EXPECT_DOUBLE_EQ(a.retrySign().x, 140);
  EXPECT_EQ(settingNum("currentScore"), 0);
  EXPECT_EQ(count({"\"op\":\"completed\""}), 0u);
}

// Two balls for a quota of two: losing one leaves too few, so the warning comes long before the 20
// s are over.
TEST_F(ArcadeTest, NotEnoughFirstThenTheTimeOutLineWithoutASecondJingle) {
  custom = plainBlock(2, 2, 20);
  custom.spikes = {{100, 100, 0, {}}};
  useCustom();
  Arcade& a = open();
  app->advance(5000);
  touchSpikes(1, balls().front());
  EXPECT_EQ(a.signLine()->text(), "Not enough");
  EXPECT_TRUE(a.state().playing) << "the sign only warns";
  app->advance(2100);
  EXPECT_DOUBLE_EQ(a.retrySign().x, 140);
  // 5000 + 2100 + 13000 = 20100 ms, just past the limit. The sign is already in place, so only its
  // line changes.
  app->advance(13000);
  EXPECT_EQ(a.signLine()->text(), "Time is out");
  EXPECT_EQ(count({"\"op\":\"play\"", "failn2.mp3"}), 1u);
  EXPECT_EQ(count({"\"op\":\"retrySign\""}), 1u);
  EXPECT_DOUBLE_EQ(a.retrySign().x, 140) << "no second slide";
}

// Five balls at 100 each and 30 seconds left at 10 each make 500 + 300 = 800.
TEST_F(ArcadeTest, WinByThePushScores800WithThirtySecondsLeft) {
  Arcade& a = open();
  tiltTowards(180);
  app->advance(15010);
  ASSERT_EQ(a.state().secondsLeft, 30);
  for (auto& b : balls()) touchExit(1, b);
  // The exit is complete at the last contact, but the win is found by the next push, so the score
  // is read only after another 50 ms.
  EXPECT_EQ(a.state().exitsCompleted, 1);
  EXPECT_EQ(a.exitLabel(1)->text(), "0");
  app->advance(50);
  EXPECT_EQ(settingNum("currentScore"), 800);
  EXPECT_EQ(settingNum("currentTime"), 30);
  EXPECT_FALSE(a.state().playing);
  EXPECT_EQ(count({"\"op\":\"completed\"", "\"score\":800"}), 1u);
  EXPECT_EQ(count({"\"op\":\"play\"", "\"channel\":7", "win1.mp3"}), 1u);
  EXPECT_EQ(count({"\"op\":\"stop\"", "\"channel\":8"}), 1u);
  EXPECT_TRUE(a.completedSign().isVisible);
  EXPECT_LT(a.completedSign().xScale, 0.5) << "it grows from 0.1";
  EXPECT_LT(a.completedSign().x, 0);

  // The sign takes 1500 ms from the win and the scene changes 3500 ms after it. This point lies
  // between the two, and the 2000 ms further down pass the second.
  app->advance(1500);
  EXPECT_DOUBLE_EQ(a.completedSign().x, 240);
  EXPECT_DOUBLE_EQ(a.completedSign().xScale, 1);
  EXPECT_NE(findText(a.hudGroup(), "300"), nullptr) << "the time bonus floats by the countdown";
  EXPECT_EQ(a.state().secondsLeft, 30) << "the countdown stopped";
  EXPECT_EQ(count({"\"ev\":\"scene\"", "\"to\":\"result\""}), 0u);
  app->advance(2000);
  EXPECT_EQ(count({"\"ev\":\"scene\"", "\"to\":\"result\"", "overFromBottom"}), 1u);
  EXPECT_EQ(count({"\"op\":\"completed\""}), 1u) << "a win happens once";
}

// Six balls for a quota of five: the quota is met, but the win waits for the time-out, at 2000 +
// 500 + 7600 = 10100 ms of a 10 s level. With no seconds left the score is the bare 500.
TEST_F(ArcadeTest, TimeOutWithEveryQuotaMetWinsWithoutBonus) {
  custom = plainBlock(6, 5, 10);
  useCustom();
  Arcade& a = open();
  tiltTowards(180);
  app->advance(2000);
  // One list taken before the contacts keeps the indices steady, whatever the scene does with a
  // ball that has reached its exit.
  auto all = balls();
  for (int i = 0; i < 5; ++i) touchExit(1, all[i]);
  app->advance(500);
  EXPECT_TRUE(a.state().playing) << "a spare ball is still in play";
  app->advance(7600);
  EXPECT_FALSE(a.state().playing);
  EXPECT_EQ(a.countdownText()->text(), "0 s");
  EXPECT_EQ(settingNum("currentScore"), 500);
  EXPECT_EQ(settingNum("currentTime"), 0);
  EXPECT_FALSE(a.retrySign().isVisible);
  app->advance(1600);
  EXPECT_EQ(named(a.hudGroup(), "floatScore"), 0u) << "no time bonus to show";
}

// The win has stored its score but its change to the result screen is still pending; a retry must
// drop that change and set the score and time back to 0.
TEST_F(ArcadeTest, RetryWhileTheCompletedSignGrowsCancelsTheResult) {
  Arcade& first = open();
  tiltTowards(180);
  app->advance(3010);
  for (auto& b : balls()) touchExit(1, b);
  app->advance(600);
  // 3 s have passed, so 42 are left: 500 for the balls and 420 for the time.
  ASSERT_EQ(settingNum("currentScore"), 500 + 420);
  ASSERT_TRUE(first.retryButton()->onTouch);
  app->touchEvent(TouchEvent::Phase::Began, 28, 248);
  app->touchEvent(TouchEvent::Phase::Ended, 28, 248);
  app->advance(50);
  Arcade& second = arcade();
  // Only the address of the first visit is used from here on; its members are not read after the
  // retry.
  EXPECT_NE(&first, &second);
  EXPECT_EQ(settingNum("currentScore"), 0);
  EXPECT_EQ(settingNum("currentTime"), 0);
  EXPECT_EQ(second.state().ballsLeft[kGreen], 5);
  // Longer than the 3500 ms after which the cancelled win would have opened the result screen.
  app->advance(5000);
  EXPECT_EQ(count({"\"ev\":\"scene\"", "\"to\":\"result\""}), 0u);
  EXPECT_EQ(count({"\"ev\":\"scene\"", "\"to\":\"arcade\"", "crossfade"}), 1u);
}

TEST_F(ArcadeTest, BackAsksForTheLevelGrid) {
  open();
  // The back button answers to the first phase of the touch, so no release is sent.
  app->touchEvent(TouchEvent::Phase::Began, 28, 296);
  app->step();
  EXPECT_EQ(count({"\"ev\":\"scene\"", "\"to\":\"levels\"", "crossfade"}), 1u);
  EXPECT_EQ(app->scenes.current(), "levels");
}

// A retry cleans the visit first and the scene manager cleans it again on leaving. The second run
// must stop what began in between without repeating what the first has done.
TEST_F(ArcadeTest, CleanUpRunsTwiceAndStopsWhatHandlersStartedBetween) {
  Arcade& a = open();
  app->advance(1300);  // the ambience plays
  // Sounds may have been freed before this point, so the frees are counted from here.
  size_t disposed = count({"\"op\":\"dispose\""});
  a.cleanForRetry();
  EXPECT_EQ(a.pendingTimers(), 0u);
  EXPECT_EQ(a.activeTransitions(), 0u);
  EXPECT_EQ(app->accelerometer.size(), 0u);
  EXPECT_FALSE(a.retryButton()->onTouch || a.backButton()->onTouch);
  size_t once = count({"\"op\":\"dispose\""}) - disposed;
  EXPECT_EQ(count({"\"op\":\"stop\"", "\"channel\":2"}), 1u);

  // Between the two runs the exits still take balls: what that starts goes with the second run.
  touchExit(1, balls().front());
  EXPECT_GT(a.activeTransitions(), 0u);
  a.clean();  // as the scene manager does when it leaves the screen
  EXPECT_EQ(a.activeTransitions(), 0u) << "the floating score is cancelled";
  EXPECT_EQ(a.pendingTimers(), 0u);
  EXPECT_EQ(count({"\"op\":\"dispose\""}) - disposed, once) << "nothing is freed twice";
  EXPECT_EQ(count({"\"op\":\"stop\"", "\"channel\":2"}), 1u) << "the ambience is stopped once";
}

// A visit whose clean-up leaves out one cancel: a second particle timer that clean() knows nothing of.
struct ArcadeWithAForgottenTimer : Arcade {
  // Points to a counter in the test, which can still be read when the visit is gone.
  int* fired;
  explicit ArcadeWithAForgottenTimer(int* f) : fired(f) {}
  GroupPtr create() override {
    GroupPtr g = Arcade::create();
    // Started after the base has built the scene; the final 0 makes it repeat without end, so only
    // the end of the visit can stop it.
    App::current().timers.performWithDelay(
        2000,
        [this](const TimerEvent&) {
          ++*fired;
          spawnParticle();  // the visit's own objects: gone with it
        },
        0);
    return g;
  }
};

TEST_F(ArcadeTest, ATimerTheCleanUpForgetsEndsWithTheVisit) {
  int fired = 0;
  app->scenes.registerScene("arcade",
                            [&fired] { return std::make_unique<ArcadeWithAForgottenTimer>(&fired); });
  open();
  app->advance(4100);
  // It fired at 2000 and 4000 ms. The 6000 ms after the scene change would add three more if the
  // timer still ran, each on a scene that has been left.
  ASSERT_EQ(fired, 2);
  app->scenes.changeScene("levels", "crossfade");
  app->step();
  app->advance(6000);
  EXPECT_EQ(fired, 2) << "the timer outlived the visit and its objects";
  EXPECT_EQ(app->accelerometer.size(), 0u);
}

}  // namespace
}  // namespace tw::test
