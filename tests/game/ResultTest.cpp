/*
 * Checks the result screen that follows a won level: medal, stars and sting, saving, the buttons,
 * the ad banner and the rating prompt. The screen takes its input from the shell's variables, so
 * win() fills them in first, then opens the screen and notes the time of its build. What follows
 * runs on timers from that moment: the medal at 100 ms, the sting at 500 ms and the rating prompt
 * at 1000 ms. Most tests therefore step to just before or after one of these with runTo(built +
 * ...) and read the screen, the variables, the saved file or the trace.
 */
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <set>

#include "engine/display/Shapes.h"
#include "game/screens/MedalThresholds.h"
#include "game/screens/Result.h"
#include "tests/game/ProgressionFixture.h"
#include "tests/support/RunGame.h"

namespace tw::test {
namespace {

using game::Result;
using game::Variables;

// Adds the win itself to the progression fixture, along with access to the open result screen and
// the saved file.
struct ResultScreen : ProgressionFixture {
  /// A win of world W level L with SCORE, TIMELIMIT and SECONDSLEFT, then the result screen's build.
  Result& win(int w, int l, long long score, int timeLimit = 45, int secondsLeft = 10) {
    // These must be set before open(), whose tick builds the screen from them.
    vars().set("world", w);
    vars().set("level", l);
    vars().set("currentScore", score);
    vars().set("currentTime", secondsLeft);
    vars().set("timeLimit", timeLimit);
    built = 0;
    Result& r = open<Result>("result");
    built = now();
    return r;
  }
  // Valid only while the result screen is the current one: on another screen the cast gives null,
  // which is dereferenced here.
  Result& result() { return *dynamic_cast<Result*>(app->scenes.currentScene()); }
  std::string fileText() { return readFile(shell->store.path().string()); }
  // Virtual time in ms of the last build, the zero point for the delays the tests check.
  double built = 0;
};

// One score and all that it must lead to. On a fresh table the win's score is also the best score,
// so it alone decides the medal.
struct MedalCase {
  int world, level;
  long long best;
  const char* medal;
  const char* sting;  // "" for none
  int channel, stars;
};

struct Medals : ResultScreen, ::testing::WithParamInterface<MedalCase> {};

TEST_P(Medals, TheBestScoreEarnsItsMedalStingAndStars) {
  const MedalCase c = GetParam();
  Result& r = win(c.world, c.level, c.best);
  // Kept because a score below bronze must leave the level's state as it was; "none" is shown but
  // not written.
  const std::string before = vars().str(Variables::levelKey(c.world, c.level));
  EXPECT_EQ(r.medal(), "");
  runTo(built + 80);
  EXPECT_EQ(r.medal(), "") << "the medal step waits 100 ms";
  runTo(built + 101);
  EXPECT_EQ(r.medal(), c.medal);
  auto step = trace.find({"\"ev\":\"result\"", "\"op\":\"medal\""});
  ASSERT_EQ(step.size(), 1u);
  EXPECT_NEAR(timeOf(step[0]), built + 100, 1);
  EXPECT_EQ(vars().str(Variables::levelKey(c.world, c.level)),
            std::string(c.medal) == "none" ? before : c.medal);
  // With no medal the screen still asks for a picture, menu/big_none.png.
  EXPECT_EQ(static_cast<Image&>(*r.medalPicture()).requested, std::string("menu/big_") + c.medal + ".png");
  runTo(built + 600);
  EXPECT_EQ(r.starsMade(), static_cast<size_t>(c.stars));
  auto played = trace.find({"\"ev\":\"sound\"", "\"op\":\"play\"", "win"});
  if (*c.sting) {
    auto on = trace.find({"\"op\":\"play\"", c.sting, "\"channel\":" + std::to_string(c.channel) + ","});
    ASSERT_EQ(on.size(), 1u);
    // 400 ms after the medal step, each medal's sting on a channel of its own.
    EXPECT_NEAR(timeOf(on[0]), built + 500, 1);
  }
  // "win" is part of all three sting names, so this also catches a second sting of another medal.
  EXPECT_EQ(played.size(), *c.sting ? 1u : 0u);
}

// The scores sit on both sides of each limit. On level 1-1 bronze starts at 700, silver at 750 and
// gold at 800, so 749 is still bronze and 750 is silver. Reaching the limit is enough.
INSTANTIATE_TEST_SUITE_P(OnAndAroundThresholds, Medals,
                         ::testing::Values(MedalCase{1, 1, 690, "none", "", 0, 0},
                                           MedalCase{1, 1, 699, "none", "", 0, 0},
                                           MedalCase{1, 1, 700, "bronz", "winbronze.mp3", 9, 3},
                                           MedalCase{1, 1, 740, "bronz", "winbronze.mp3", 9, 3},
                                           MedalCase{1, 1, 749, "bronz", "winbronze.mp3", 9, 3},
                                           MedalCase{1, 1, 750, "silver", "winsilver.mp3", 8, 9},
                                           MedalCase{1, 1, 799, "silver", "winsilver.mp3", 8, 9},
                                           MedalCase{1, 1, 800, "gold", "wingold.mp3", 7, 18},
                                           MedalCase{1, 1, 5000, "gold", "wingold.mp3", 7, 18},
                                           MedalCase{2, 9, 1549, "none", "", 0, 0},
                                           MedalCase{2, 9, 1550, "bronz", "winbronze.mp3", 9, 3},
                                           MedalCase{3, 15, 2649, "silver", "winsilver.mp3", 8, 9},
                                           MedalCase{3, 15, 2650, "gold", "wingold.mp3", 7, 18},
                                           MedalCase{1, 14, 1399, "silver", "winsilver.mp3", 8, 9}));

TEST(MedalThresholds, EveryLevelClimbsFromBronzeToGold) {
  for (int w = 1; w <= 3; ++w)
    for (int l = 1; l <= 15; ++l) {
      auto t = game::medalThresholds(w, l);
      // Strictly rising limits keep each medal within reach; two equal ones would leave the lower
      // medal without a score.
      EXPECT_LT(t.bronze, t.silver) << w << "-" << l;
      EXPECT_LT(t.silver, t.gold) << w << "-" << l;
    }
  EXPECT_EQ(game::medalThresholds(2, 4).gold, 1400);
  EXPECT_EQ(game::medalThresholds(3, 10).bronze, 1350);
  // World 4 lies outside the three worlds, and there even a million points earn nothing.
  EXPECT_EQ(game::medalFor(1'000'000, game::medalThresholds(4, 1)), "none");
}

TEST_F(ResultScreen, AWinEqualToTheBestIsNoNewBestButRewritesTheMedal) {
  vars().set("w1_lv3_score", 1450);
  vars().set("w1_lv3", "none");  // as a damaged file might leave it
  // The stored 1450 is worth silver, so the medal step puts the damaged state right from the best
  // score. Stars and sting need a new best, which an equal score isn't.
  Result& r = win(1, 3, 1450);
  EXPECT_FALSE(r.newBest());
  runTo(built + 700);
  EXPECT_EQ(vars().str("w1_lv3"), "silver");
  EXPECT_EQ(r.starsMade(), 0u);
  EXPECT_EQ(count({"\"op\":\"play\"", "winsilver"}), 0u);
}

TEST_F(ResultScreen, ALowerScoreAfterGoldShowsGoldAndPlaysNothing) {
  vars().set("w1_lv1_score", 900);
  vars().set("w1_lv1", "gold");
  // 600 would be below bronze on this level; the medal comes from the best score, 900, and not
  // from the latest.
  Result& r = win(1, 1, 600);
  runTo(built + 700);
  EXPECT_EQ(r.bestScore(), 900);
  EXPECT_EQ(r.medal(), "gold");
  EXPECT_EQ(vars().num("w1_lv1_score"), 900);
  EXPECT_EQ(r.bestLine()->text(), "High Score: 900");
  EXPECT_EQ(count({"\"op\":\"play\"", "wingold"}), 0u);
}

TEST_F(ResultScreen, BelowBronzeNoStateIsWrittenAndNextStillShows) {
  Result& r = win(1, 4, 300);
  runTo(built + 150);
  EXPECT_EQ(r.medal(), "none");
  EXPECT_EQ(vars().str("w1_lv4"), "locked");
  EXPECT_TRUE(r.nextButton()->isVisible);
}

TEST_F(ResultScreen, TheBuildSavesTheBestAndCounterAndTheMedalReachesTheNextSave) {
  win(1, 1, 760);
  // Read before another tick runs, so it is exactly what the build saved. 760 is silver on this
  // level, but the medal step hasn't run yet.
  std::string first = fileText();
  EXPECT_NE(first.find("w1_lv1_score=760,"), std::string::npos);
  EXPECT_NE(first.find("rateTheGame=1,"), std::string::npos);
  EXPECT_NE(first.find("w1_lv1=none,"), std::string::npos) << "the medal comes 100 ms after the save";
  runTo(built + 200);
  EXPECT_EQ(vars().str("w1_lv1"), "silver");
  // The medal step changes only the variables. It takes another save, here that of the next build,
  // to bring the medal into the file.
  win(1, 2, 100);  // the next result screen's save carries it
  EXPECT_NE(fileText().find("w1_lv1=silver,"), std::string::npos);
}

TEST_F(ResultScreen, AFailedSaveKeepsTheOldFileWhole) {
  win(1, 1, 720);
  const std::string good = fileText();
  // Lets the medal step change the variables, so they already differ from the file before the
  // failing save.
  runTo(built + 200);
  // A file-size limit makes the save's writes fail part-way, as a full disk would.
  struct rlimit old;
  getrlimit(RLIMIT_FSIZE, &old);
  // By default SIGXFSZ ends the process; once ignored, a write over the limit just returns an
  // error.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit tiny = old;
  // Only the soft limit goes down. The hard limit stays, so the old value can be set again without
  // special rights.
  tiny.rlim_cur = 64;
  setrlimit(RLIMIT_FSIZE, &tiny);
  win(1, 2, 900);
  // Put back before the checks, because the limit holds for every file this process writes, not
  // only the save.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(fileText(), good);
  // A fresh table, so the 720 can come only from the file.
  game::Variables back;
  shell->store.loadData(back);
  EXPECT_EQ(back.num("w1_lv1_score"), 720);
}

TEST_F(ResultScreen, NextIsHiddenAndDeafForTheFirst100Ms) {
  Result& r = win(1, 5, 1500);
  EXPECT_FALSE(r.nextButton()->isVisible);
  // Where Next will appear. The step after it would carry out a scene change if the hidden button
  // had taken the tap.
  tap(380, 270);
  app->step();
  EXPECT_EQ(app->scenes.current(), "result");
  EXPECT_EQ(vars().num("level"), 5);
  runTo(built + 101);
  EXPECT_TRUE(r.nextButton()->isVisible);
  EXPECT_EQ(r.nextText()->text(), "Next");
}

// A world and level, the scene Next must ask for and the level number left behind. After level 15
// the number stays, since the way leads to a world choice or the end.
struct NextCase {
  int world, level;
  const char* scene;  // where Next asks to go
  int levelAfter;
};

TEST_F(ResultScreen, NextLeadsOnByWorldAndLevel) {
  for (NextCase c :
       {NextCase{1, 5, "arcade", 6}, NextCase{1, 15, "worlds", 15}, NextCase{2, 15, "worlds", 15},
        NextCase{3, 15, "endscreen", 15}, NextCase{1, 1, "arcade", 2}}) {
    SCOPED_TRACE(std::to_string(c.world) + "-" + std::to_string(c.level));
    make();
    win(c.world, c.level, 100);  // below bronze: Next leads on all the same
    runTo(built + 120);
    tap(380, 270);
    // Checked before the step: the tap sets the level at once, while the scene changes on the next
    // tick.
    EXPECT_EQ(vars().num("level"), c.levelAfter);
    EXPECT_EQ(vars().num("world"), c.world);
    app->step();
    std::string to = c.scene;
    if (app->scenes.has(to))
      EXPECT_EQ(app->scenes.current(), to);
    else
      EXPECT_EQ(app->scenes.current(), "result") << "a screen not built yet: logged, and the result stays";
  }
}

TEST_F(ResultScreen, BackAndPlayAgainActOnPress) {
  win(1, 7, 800);
  // Only the press is sent, so a button that waited for the release would leave the result screen
  // up.
  app->touchEvent(TouchEvent::Phase::Began, 100, 270);
  app->step();
  EXPECT_EQ(app->scenes.current(), "levels");
  win(1, 7, 800);
  app->touchEvent(TouchEvent::Phase::Began, 240, 270);
  app->step();
  EXPECT_EQ(app->scenes.current(), "arcade");
  // Play again must leave the level number alone, or the arcade would open another level.
  EXPECT_EQ(vars().num("level"), 7);
}

TEST_F(ResultScreen, ShowsTimeUsedAndScoreInTheChosenLanguage) {
  Result& r = win(1, 2, 880, 60, 23);
  // Time used is the limit less what was left: 60 - 23 = 37.
  EXPECT_EQ(r.timeValue()->text(), "37s");
  EXPECT_EQ(r.scoreValue()->text(), "880");
  vars().set("language", "polish");
  // 800 is below the 880 just stored, so the line shows the record and not this win's score.
  Result& p = win(1, 2, 800);
  EXPECT_EQ(p.bestLine()->text(), "Rekord: 880");
  // An unknown language gives empty labels, which leaves just the colon and the number.
  vars().set("language", "klingon");
  Result& k = win(1, 2, 800);
  EXPECT_EQ(k.bestLine()->text(), ": 880");
  EXPECT_EQ(Result::textsFor("german").next, "Nachste");
  EXPECT_EQ(Result::textsFor("spanish").playAgain, "Tocala otra vez");
  EXPECT_EQ(Result::textsFor("italian").back, "Indietro");
}

TEST_F(ResultScreen, TheBannerShowsAt100By0WhileTheScreenIsUp) {
  win(1, 1, 800);
  EXPECT_EQ(
      count({"\"service\":\"ads\"", "\"call\":\"show\"", "\"100.000000\"", "\"0.000000\"", "\"60.000000\""}),
      1u);
  EXPECT_TRUE(shell->ads.showing());
  app->scenes.changeScene("levels", "");
  app->step();
  EXPECT_FALSE(shell->ads.showing());
  // A new app also empties the trace, so the show call counted above can't be counted again.
  make();
  vars().set("ads", "no");
  win(1, 1, 800);
  EXPECT_EQ(count({"\"service\":\"ads\"", "\"call\":\"show\""}), 0u);
}

TEST_F(ResultScreen, StarsStartWhereTheMedalIsOnScreenWhileTheScreenSlidesIn) {
  vars().set("world", 1);
  vars().set("level", 1);
  vars().set("currentScore", 900);
  vars().set("currentTime", 10);
  vars().set("timeLimit", 45);
  // win() opens the screen without an effect, so the variables are set by hand here to have it
  // slide in.
  app->scenes.changeScene("result", "overFromBottom");  // as the gameplay scene brings it in
  app->step();
  Result& r = result();
  built = now();
  // The medal's height once the slide is over, to compare with where it was when the stars burst.
  const double settled = app->contentHeight() / 2 - 50;
  std::set<const DisplayObject*> seen;
  double firstMedalY = -1;
  while (now() < built + 300) {
    // Taken before the step, as the stars are made during it: they must start where the medal was
    // at that moment, not where it will rest.
    const bool hadMedal = r.medalPicture() != nullptr;
    std::pair<double, double> medal{0, 0};
    if (hadMedal) medal = centre(r.medalPicture());
    app->step();
    for (const ObjectPtr& o : app->stage.topLevel().children()) {
      // Each star is judged once, on the first tick it is seen, before it has flown off.
      if (o->name != "star" || !seen.insert(o.get()).second) continue;
      ASSERT_TRUE(hadMedal) << "a star before the medal";
      if (firstMedalY < 0) firstMedalY = medal.second;
      // One physics step has moved the star since it was made: a few units at most.
      EXPECT_NEAR(o->x, medal.first, 6) << "star " << seen.size();
      EXPECT_NEAR(o->y, medal.second, 6) << "star " << seen.size();
    }
  }
  EXPECT_EQ(seen.size(), 18u);
  // y grows downwards, so a medal more than 40 units below its resting place is still on its way
  // up.
  EXPECT_GT(firstMedalY, settled + 40) << "the screen was still sliding up when the stars burst";
}

TEST_F(ResultScreen, CleaningCancelsItsTimersAndIsSafeTwice) {
  Result& r = win(1, 1, 900);
  runTo(built + 110);  // the stars are being made
  // At 110 ms the medal step has run but the sting, due at 500 ms, hasn't, so there is something
  // to cancel.
  EXPECT_GT(r.pendingTimers(), 0u);
  r.clean();
  EXPECT_EQ(r.pendingTimers(), 0u);
  r.clean();
  runTo(built + 1000);
  EXPECT_EQ(count({"\"op\":\"play\"", "wingold"}), 0u) << "the sting's timer went with the screen";
}

// The counter before the win, and whether that win must bring up the prompt.
struct RatingCase {
  long long before;
  bool prompt;
};

TEST_F(ResultScreen, TheRatingPromptComesAtExactlyTen) {
  for (RatingCase c :
       {RatingCase{7, false}, RatingCase{8, false}, RatingCase{9, true}, RatingCase{10, false}}) {
    SCOPED_TRACE(c.before);
    make();
    vars().set("rateTheGame", c.before);
    shell->onlineStuff.promoOn = false;
    win(1, 1, 100);
    // The build counts the win first and then compares: 9 becomes 10 and prompts, while 10 becomes
    // 11 and doesn't.
    EXPECT_EQ(vars().num("rateTheGame"), c.before + 1);
    EXPECT_EQ(shell->onlineStuff.promoOn, c.prompt) << "set at once, before the prompt";
    runTo(built + 980);
    EXPECT_FALSE(app->alerts.showing());
    runTo(built + 1001);
    EXPECT_EQ(app->alerts.showing(), c.prompt);
    if (c.prompt) {
      auto shown = trace.find({"\"ev\":\"alert\"", "\"op\":\"show\"", "please rate the game."});
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_NEAR(timeOf(shown[0]), built + 1000, 1);
      EXPECT_EQ(app->alerts.buttons(), (std::vector<std::string>{"Later.", "Rate now!"}));
    }
  }
}

TEST_F(ResultScreen, LaterRestartsTheCountAndRateNowOpensTheRatingPage) {
  vars().set("rateTheGame", 9);
  win(1, 1, 100);
  runTo(built + 1001);
  app->alerts.press(1);
  // Back to 0, so the prompt returns after ten more wins.
  EXPECT_EQ(vars().num("rateTheGame"), 0);

  vars().set("rateTheGame", 9);
  win(1, 1, 100);
  runTo(built + 1001);
  app->alerts.press(2);  // "Rate now!"
  // The counter stays at 10, so the next win makes it 11 and the prompt doesn't come back.
  EXPECT_EQ(vars().num("rateTheGame"), 10);
  double pressed = now();
  runTo(pressed + 250);
  auto opened = trace.find({"\"ev\":\"openURL\""});
  ASSERT_EQ(opened.size(), 1u);
  // The page opens 200 ms after the press; 17 ms allows for one tick.
  EXPECT_NEAR(timeOf(opened[0]), pressed + 200, 17);
  EXPECT_NE(opened[0].find("\"url\":\"itms-apps://"), std::string::npos) << opened[0];
  EXPECT_NE(opened[0].find("/WebObjects/MZStore.woa/wa/viewContentsUserReviews?type=Purple+Software&id=" +
                           shell->onlineStuff.rateGameNumber),
            std::string::npos)
      << opened[0];
  EXPECT_NE(opened[0].find("\"opened\":false"), std::string::npos);
}

TEST_F(ResultScreen, ThePromptShowsOverTheNextScreenWhenTheResultIsLeft) {
  vars().set("rateTheGame", 9);
  win(1, 1, 100);
  // Leaves long before the prompt is due at 1000 ms. Its timer has to outlive the screen, unlike
  // the sting's, which clean() cancels.
  app->touchEvent(TouchEvent::Phase::Began, 100, 270);  // Back at once
  runTo(built + 1001);
  EXPECT_EQ(app->scenes.current(), "levels");
  EXPECT_TRUE(app->alerts.showing());
}

TEST_F(ResultScreen, OnAndroidTheCounterNeverMoves) {
  // Set before the win that must see it; the fixture's TearDown unsets it, so later tests don't
  // run as Android.
  setenv("TUMBLEWICK_PLATFORM", "Android", 1);
  vars().set("rateTheGame", 9);
  win(1, 1, 100);
  runTo(built + 1100);
  EXPECT_EQ(vars().num("rateTheGame"), 9);
  EXPECT_FALSE(app->alerts.showing());
}

}  // namespace
}  // namespace tw::test
