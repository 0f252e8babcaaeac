/*
 * Drives the main menu through its toy, options panel, buttons, alerts and posts, after checking
 * the logo wheel's speed cycle on its own. The fixture boots a shell on a blank scene, opens the
 * menu and notes the time, so the tests can run the clock to set moments after the build. Input
 * arrives as touches, tilt readings or direct calls on the panel; results are read from the
 * objects, the one physics world, the shared variables and the trace. Trace entries pile up
 * through a run, so some tests take a count beforehand and compare.
 */
#include <cmath>
#include <cstdlib>

#include "engine/display/Shapes.h"
#include "engine/physics/Physics.h"
#include "game/screens/LogoWheel.h"
#include "game/screens/MainMenu.h"
#include "tests/game/ProgressionFixture.h"

namespace tw::test {
namespace {

using game::MainMenu;
using game::OptionsPanel;
using game::WheelSpin;

struct WheelCase {
  int tick;
  double degrees;
};

TEST(LogoWheelSpin, ACycleOf401TicksSpeedsUpTo55AndBack) {
  // Degrees turned on a given tick, counted from 1.
  const WheelCase cases[] = {{1, 5},    {101, 5},    {102, 5},   {201, 5}, {202, 5.5}, {250, 29.5},
                             {301, 55}, {302, 54.5}, {400, 5.5}, {401, 5}, {402, 5},   {403, 5},
                             {602, 5},  {603, 5.5},  {702, 55},  {802, 5}, {803, 5}};
  // One spin runs through the whole table, so the ticks must rise from case to case; a repeated
  // tick would skip the loop and leave d at 0.
  WheelSpin spin;
  int tick = 0;
  double total = 0;
  for (const WheelCase& c : cases) {
    double d = 0;
    while (tick < c.tick) {
      d = spin.tick();
      ++tick;
      total += d;
    }
    EXPECT_DOUBLE_EQ(d, c.degrees) << "tick " << c.tick;
  }
  WheelSpin cycle;
  double oneCycle = 0;
  // The rise is 100 ticks averaging 30.25 degrees and the fall 100 averaging 29.75, so a cycle
  // turns 7005 degrees in all.
  for (int i = 0; i < 401; ++i) oneCycle += cycle.tick();
  // 201 ticks at 5, up from 5.5 to 55, down from 54.5 to 5.
  EXPECT_DOUBLE_EQ(oneCycle, 1005 + 3025 + 2975);
  EXPECT_EQ(cycle.spinTicks, 401);
  cycle.tick();
  EXPECT_EQ(cycle.spinTicks, 1) << "the 402nd tick starts the next cycle";
}

struct Menu : ProgressionFixture {
  // Booting is kept apart from the base set-up so a test that calls make() for a fresh run can
  // boot that one too.
  void SetUp() override {
    ProgressionFixture::SetUp();
    boot();
  }
  /// Starts the shell on an empty screen, so the click is loaded, in English.
  void boot() {
    shell->start("blank");
    app->advance(200);
    vars().set("language", "english");
  }
  MainMenu& menu() {
    MainMenu& m = open<MainMenu>("main_menu");
    built = now();
    return m;
  }
  // Sends only the start of a touch, at the object's centre as it is now, so a control that acts
  // on release would not respond and a sliding one is hit where it has got to.
  void press(const ObjectPtr& obj) {
    auto [x, y] = centre(obj);
    app->touchEvent(TouchEvent::Phase::Began, x, y);
  }
  size_t events(const std::string& name) const { return count({"\"call\":\"logEvent\"", name}); }
  std::vector<std::string> alertsShown(const std::string& title) const {
    return trace.find({"\"ev\":\"alert\"", "\"op\":\"show\"", "\"title\":\"" + title + "\""});
  }
  size_t logins() const { return count({"\"service\":\"social\"", "\"call\":\"login\""}); }
  double built = 0;
};

TEST_F(Menu, TheBuildPutsTheOneWorldInOrderForTheToy) {
  MainMenu& m = menu();
  Physics& ph = Physics::get();
  // Rim, wheel, fifteen balls, start and more-games buttons.
  EXPECT_EQ(ph.bodyCount(), 19);
  EXPECT_EQ(m.toy().balls().size(), 15u);
  // The index starts at 0, so the balls stand from x = 95 to x = 305.
  for (size_t i = 0; i < m.toy().balls().size(); ++i) {
    const auto& b = m.toy().balls()[i];
    EXPECT_DOUBLE_EQ(b->x, 80 + 15.0 * (i + 1));
    EXPECT_DOUBLE_EQ(b->y, 50);
    EXPECT_TRUE(b->isPlaying());
    EXPECT_TRUE(ph.hasBody(*b));
  }
  EXPECT_EQ(vars().str("whatScreen"), "menu");
  EXPECT_EQ(m.promoGroup()->y, 360);
}

TEST_F(Menu, ALevelsBallsAreGoneWhenTheToyStarts) {
  vars().set("world", 1);
  vars().set("level", 1);
  open<Scene>("arcade");
  app->advance(1000);
  // Without bodies left from the level, the count of 19 below would prove nothing.
  ASSERT_GT(Physics::get().bodyCount(), 0);
  app->scenes.changeScene("main_menu", "crossfade");  // the level stays in sight during the fade
  app->step();
  ASSERT_EQ(app->scenes.current(), "main_menu");
  EXPECT_EQ(Physics::get().bodyCount(), 19) << "only the menu's bodies share the world with the toy";
  app->advance(2000);
  EXPECT_EQ(Physics::get().bodyCount(), 19);
  leave();
  EXPECT_EQ(Physics::get().bodyCount(), 0) << "the menu's bodies go with its group";
}

TEST_F(Menu, BeforeAnyReadingTheBallsDriftStraightDownThenFollowTheTilt) {
  MainMenu& m = menu();
  EXPECT_DOUBLE_EQ(m.toy().tiltAngle(), 0);
  std::vector<double> x0;
  for (const auto& b : m.toy().balls()) x0.push_back(b->x);
  app->advance(300);
  for (size_t i = 0; i < x0.size(); ++i) {
    // Balls 1 to 6 start at 95 to 170 and are passed over; ball 7, at 185, is the first one
    // checked.
    if (x0[i] < 180) continue;  // the wheel lies beneath the first few
    EXPECT_NEAR(m.toy().balls()[i]->x, x0[i], 1e-6);
    EXPECT_GT(m.toy().balls()[i]->y, 50);
  }
  app->sendAccelerometer(0, -1, 0);  // tilted to the right
  app->step();
  EXPECT_NEAR(m.toy().tiltAngle(), 90, 1e-9);
  const auto& ball = m.toy().balls().back();
  double vx0 = 0, vy0 = 0, vx = 0, vy = 0;
  // The ball is already moving, so its sideways speed is compared with the value at the start of
  // the 200 ms and not with 0.
  Physics::get().getLinearVelocity(*ball, vx0, vy0);
  app->advance(200);
  Physics::get().getLinearVelocity(*ball, vx, vy);
  EXPECT_GT(vx, vx0 + 1);
}

TEST_F(Menu, TheRimKeepsEveryBallInsideThePictureWhateverTheTilt) {
  MainMenu& m = menu();
  // Round the compass, long enough at each side for the balls to pile up against the rim.
  for (double deg = 0; deg < 720; deg += 45) {
    const double a = deg * M_PI / 180;
    // At 0 degrees the pull is (0, 1), straight down, and at 90 it is (1, 0), to the right; two
    // turns make sixteen stops.
    app->tilt().set(std::sin(a), std::cos(a));
    app->advance(1500);
    for (const auto& b : m.toy().balls()) {
      // Measured from the screen's middle, a ball's centre may lie from -16 to 496 across and from
      // -32 to 352 down.
      EXPECT_LT(std::fabs(b->x - 240), 256) << "tilt " << deg;
      EXPECT_LT(std::fabs(b->y - 160), 192) << "tilt " << deg;
    }
  }
}

TEST_F(Menu, TheWheelTurnsFiveDegreesEvery10Ms) {
  MainMenu& m = menu();
  runTo(built + 100);
  EXPECT_DOUBLE_EQ(m.wheel().picture()->rotation, 50);
  EXPECT_EQ(m.wheel().spin().spinTicks, 10);
  leave();
  EXPECT_EQ(app->timers.pendingCount(), 0u) << "the spin and the push end with the menu";
}

TEST_F(Menu, ThePanelSlidesInAfterHalfASecondAndTogglesFromWhereverItIs) {
  MainMenu& m = menu();
  OptionsPanel& p = m.panel();
  const GroupPtr& g = p.group();
  EXPECT_FALSE(g->isVisible);
  EXPECT_DOUBLE_EQ(g->x, -70);
  runTo(built + 480);
  EXPECT_FALSE(g->isVisible);
  runTo(built + 900);
  EXPECT_TRUE(g->isVisible);
  // Half of the 44 units from -70 to -26, which puts the group near -48 at 900 ms.
  EXPECT_NEAR(g->x, -70 + 44 * 0.5, 0.5);
  // Opened while the entry slide still runs: the open slide takes over from here.
  const double from = g->x;
  press(p.toggleIcon());
  EXPECT_EQ(p.iconToggle(), 1);
  EXPECT_EQ(events("options"), 1u);
  // Half of the 500 ms slide: from about -48 towards 70 the group is then near 11.
  app->advance(250);
  EXPECT_NEAR(g->x, from + (70 - from) * 0.5, 1.5);
  EXPECT_NEAR(p.toggleIcon()->rotation, 90, 3);
  for (int i = 0; i < OptionsPanel::kLabels; ++i) EXPECT_DOUBLE_EQ(p.label(i)->x, -26);
  // Closed half way: back to -26 over 500 ms; the labels wait 500 ms, then take 500 ms.
  const double mid = g->x;
  press(p.toggleIcon());
  EXPECT_EQ(p.iconToggle(), 0);
  EXPECT_EQ(events("options"), 2u);
  app->advance(250);
  EXPECT_NEAR(g->x, mid + (-26 - mid) * 0.5, 1.5);
  EXPECT_DOUBLE_EQ(p.label(0)->x, -26);
  // 750 ms after closing, the group has arrived, and the labels are half way through their own
  // slide from -26 to -50, at -38.
  app->advance(500);
  EXPECT_DOUBLE_EQ(g->x, -26);
  EXPECT_DOUBLE_EQ(p.toggleIcon()->rotation, 0);
  EXPECT_NEAR(p.label(0)->x, -38, 1.5);
  app->advance(300);
  for (int i = 0; i < OptionsPanel::kLabels; ++i) EXPECT_DOUBLE_EQ(p.label(i)->x, -50);
}

TEST_F(Menu, TheMusicSwitchFlipsTheTableOnlyAndDrivesTheMenuTune) {
  vars().set("music", "off");
  MainMenu& m = menu();
  OptionsPanel& p = m.panel();
  EXPECT_DOUBLE_EQ(p.label(OptionsPanel::kMusic)->alpha, 0.5);
  EXPECT_EQ(p.musicToggle(), 1);
  // Taken after the build, so only writes caused by the two toggles could raise it.
  const size_t writes = count({"\"ev\":\"settings\""});
  p.toggleMusic();
  EXPECT_DOUBLE_EQ(p.label(OptionsPanel::kMusic)->alpha, 1);
  EXPECT_EQ(vars().str("music"), "on");
  app->advance(1200);
  EXPECT_EQ(count({"\"op\":\"play\"", "\"channel\":1,"}), 1u) << "the menu tune starts 1.1 s later";
  p.toggleMusic();
  EXPECT_DOUBLE_EQ(p.label(OptionsPanel::kMusic)->alpha, 0.5);
  EXPECT_EQ(vars().str("music"), "off");
  app->advance(1300);
  // Here the channel closes the trace entry, so a brace follows the 1 where a play has a comma;
  // either mark keeps channels such as 10 from matching.
  EXPECT_GE(count({"\"op\":\"stop\"", "\"channel\":1}"}), 1u);
  EXPECT_EQ(count({"\"ev\":\"settings\""}), writes) << "nothing is saved";
}

// whatScreen is the value expected right after the press, before the scene changes; more games and
// language leave it at menu.
struct ControlCase {
  const char* what;
  const char* scene;
  const char* whatScreen;
  bool click;
};

TEST_F(Menu, EachControlActsOnPress) {
  const ControlCase cases[] = {{"start", "worlds", "worlds", true},
                               {"more games", "more_games", "menu", false},
                               {"language", "languages", "menu", false},
                               {"info", "info", "info", false}};
  for (const ControlCase& c : cases) {
    make();  // a fresh run: what a left screen shows later (a failed feed's alert) stays out of the way
    boot();
    MainMenu& m = menu();
    // Lets the entry slide end first, then gives the 500 ms opening slide 700 ms, so the label's
    // centre no longer moves when it is pressed.
    runTo(built + 1500);
    if (std::string(c.what) != "start" && std::string(c.what) != "more games") m.panel().toggle();
    runTo(built + 2200);
    ObjectPtr target = c.what == std::string("start")        ? m.startButton()
                       : c.what == std::string("more games") ? m.moreGamesButton()
                       : c.what == std::string("language")
                           ? ObjectPtr(m.panel().label(OptionsPanel::kLanguage))
                           : ObjectPtr(m.panel().label(OptionsPanel::kInfo));
    const size_t clicks = count({"\"op\":\"play\"", "bump4.wav"});
    const size_t changes = count({"\"ev\":\"scene\"", "\"to\":\"" + std::string(c.scene) + "\""});
    press(target);
    EXPECT_EQ(vars().str("whatScreen"), c.whatScreen) << c.what;
    EXPECT_EQ(count({"\"op\":\"play\"", "bump4.wav"}) - clicks, c.click ? 1u : 0u) << c.what;
    app->step();
    EXPECT_EQ(count({"\"ev\":\"scene\"", "\"to\":\"" + std::string(c.scene) + "\""}) - changes, 1u) << c.what;
  }
}

TEST_F(Menu, TheResetAlertsSecondButtonKeepsEverythingAndTheFirstStartsOver) {
  vars().set("language", "german");
  score(1, 3, 400);
  vars().set(game::Variables::levelKey(1, 1), "gold");
  vars().set("music", "off");
  MainMenu& m = menu();
  m.panel().askReset();
  ASSERT_TRUE(app->alerts.showing());
  EXPECT_EQ(app->alerts.title(), "Daten zurücksetzen");
  EXPECT_EQ(app->alerts.buttons(), (std::vector<std::string>{"Ja", "Nicht"}));
  // Buttons count from 1, so 2 is Nicht and leaves the progress alone.
  app->alerts.press(2);
  app->step();
  EXPECT_EQ(app->scenes.current(), "main_menu");
  EXPECT_EQ(vars().num(game::Variables::scoreKey(1, 2)), 400);

  m.panel().askReset();
  app->alerts.press(1);
  EXPECT_EQ(vars().num(game::Variables::scoreKey(1, 2)), 0);
  // A newly made table supplies the expected value, so the test needs no copy of the default.
  EXPECT_EQ(vars().str(game::Variables::levelKey(1, 1)),
            game::Variables().str(game::Variables::levelKey(1, 1)));
  EXPECT_EQ(vars().str("music"), "on");
  EXPECT_EQ(vars().str("language"), "none");
  app->step();
  EXPECT_EQ(app->scenes.current(), "languages");
  EXPECT_EQ(count({"\"ev\":\"scene\"", "\"to\":\"languages\"", "\"effect\":\"\""}), 1u);
}

TEST_F(Menu, ThePromoIsTriedOncePerPromoOn) {
  ASSERT_TRUE(shell->onlineStuff.promoOn);
  // Building the menu uses the flag up, and a second build doesn't set it again.
  menu();
  EXPECT_FALSE(shell->onlineStuff.promoOn);
  menu();
  EXPECT_FALSE(shell->onlineStuff.promoOn);
}

TEST_F(Menu, OnAndroidTwoIconsFillTheFirstPlaces) {
  // Set before the menu is built, as the build picks and places the icons by platform.
  shell->onlineStuff.os = "android";
  MainMenu& m = menu();
  EXPECT_FALSE(m.icon(0)->isVisible);
  EXPECT_EQ(static_cast<Image&>(*m.icon(1)).requested, "menu/of2@2.png");
  EXPECT_DOUBLE_EQ(m.icon(1)->y, 32);
  EXPECT_DOUBLE_EQ(m.icon(2)->y, 68);
  tap(448, 32);
  EXPECT_EQ(count({"\"call\":\"showLeaderboards\""}), 1u);
  EXPECT_EQ(count({"\"ev\":\"openURL\""}), 0u);
}

TEST_F(Menu, TheGameCentreIconOpensItsAppElsewhere) {
  menu();
  // The same spot holds the leaderboard icon on Android; here that one sits below it, at 68.
  tap(448, 32);
  EXPECT_EQ(count({"\"ev\":\"openURL\"", "gamecenter:"}), 1u);
  tap(448, 68);
  EXPECT_EQ(count({"\"call\":\"showLeaderboards\""}), 1u);
}

TEST_F(Menu, TheSocialAlertComesLaterAndSharingTwiceRunsTwoPosts) {
  MainMenu& m = menu();
  press(m.icon(2));
  EXPECT_FALSE(app->alerts.showing());
  app->advance(110);
  ASSERT_EQ(alertsShown("Facebook").size(), 1u);
  EXPECT_EQ(app->alerts.buttons(),
            (std::vector<std::string>{"Go to fan page!", "Share the game!", "Nothing"}));
  app->alerts.press(2);
  // The menu is left before the post is answered: the thanks still come.
  app->scenes.changeScene("blank", "");
  app->step();
  app->advance(300);
  auto post = trace.find({"\"call\":\"request\"", "me/feed"});
  ASSERT_EQ(post.size(), 1u);
  for (const char* part :
       {"message=Check this game! Tumblewick is awesome!", "name=Can you save the Fluff from scary maze?",
        "caption=Great graphics, 45 unique levels and tons of fun. Try it today for FREE!"})
    EXPECT_NE(post[0].find(part), std::string::npos) << part;
  EXPECT_EQ(alertsShown("Posted to Facebook").size(), 1u);
  EXPECT_EQ(events("facebook share main menu"), 1u);
  app->alerts.press(1);

  // postGame is static, so it can run with no menu open; each call logs in and posts anew.
  MainMenu::postGame();
  app->advance(300);
  EXPECT_EQ(logins(), 2u);
  EXPECT_EQ(trace.find({"\"call\":\"request\"", "me/feed"}).size(), 2u);
}

TEST_F(Menu, TheSocialAlertsOtherButtons) {
  shell->onlineStuff.fb = "https://fan.example/page";
  MainMenu& m = menu();
  press(m.icon(2));
  app->advance(110);
  app->alerts.press(1);
  EXPECT_EQ(count({"\"ev\":\"openURL\"", "https://fan.example/page"}), 1u);
  press(m.icon(2));
  app->advance(110);
  app->alerts.press(3);
  app->advance(300);
  EXPECT_EQ(logins(), 0u);
  EXPECT_FALSE(app->alerts.showing());
}

TEST_F(Menu, AFailedLoginShowsTheErrorAtOnce) {
  // Set before make() so that the new run starts with the failing service.
  setenv("TUMBLEWICK_SOCIAL", "fail:denied", 1);
  make();
  boot();
  MainMenu::postGame();
  // Two steps with no clock wait: the error must not depend on the 300 ms a post is given
  // elsewhere.
  app->step();
  app->step();
  auto err = alertsShown("ERROR");
  ASSERT_EQ(err.size(), 1u);
  EXPECT_NE(err[0].find("denied"), std::string::npos);
  EXPECT_EQ(events("facebook share main menu"), 0u);
}

}  // namespace
}  // namespace tw::test
