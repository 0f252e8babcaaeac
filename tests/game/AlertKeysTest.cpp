// The keys on every alert the game makes: Escape presses the answer that changes nothing, Enter the first.
#include <cstdlib>
#include <functional>

#include "game/promotion/MoreGames.h"
#include "game/screens/MainMenu.h"
#include "game/screens/Result.h"
#include "tests/game/FeedFixture.h"

namespace tw::test {
namespace {

using game::MainMenu;
using game::Variables;

// The table's lambdas call these helpers from outside the class, so they have to stay public.
struct AlertKeys : FeedFixture {
  void SetUp() override {
    FeedFixture::SetUp();
    // A return inside the base SetUp ends only that call, so this one looks at the server itself
    // before it touches the shell.
    if (!server->running()) return;
    shell->start("blank");  // the click is loaded
    app->advance(200);
    vars().set("language", "english");
  }
  // Opens the result screen as after a win. With the default of 0 the rating prompt stays away, so
  // the score-post cases meet only their own alert.
  void result(long long rateTheGame = 0) {
    vars().set("world", 1);
    vars().set("level", 3);
    vars().set("currentScore", 900);
    vars().set("currentTime", 20);
    vars().set("timeLimit", 45);
    vars().set("rateTheGame", rateTheGame);
    open<game::Result>("result");
  }
  MainMenu& menu() { return open<MainMenu>("main_menu"); }
  // Sends both phases at the object's centre, so a handler that waits for the release runs as
  // well.
  void press(const ObjectPtr& obj) {
    auto [x, y] = centre(obj);
    app->touchEvent(TouchEvent::Phase::Began, x, y);
    app->touchEvent(TouchEvent::Phase::Ended, x, y);
  }
  size_t opened() const { return count({"\"ev\":\"openURL\""}); }
  size_t logins() const { return count({"\"service\":\"social\"", "\"call\":\"login\""}); }
};

// One row for both tests below. The table is built before any fixture exists, which is why each
// function is handed the fixture when it is called.
struct AlertCase {
  const char* what;
  std::function<void(AlertKeys&)> raise;  ///< brings the alert up
  const char* title;
  const char* escape;                              ///< the label of the button Escape presses
  std::function<void(AlertKeys&)> changedNothing;  ///< checks what Escape left as it was
};

const AlertCase kAlerts[] = {
    {"rating prompt",
     [](AlertKeys& f) {
       // Nine results are already counted, so this one is the tenth and brings up the prompt; the
       // count must then be back at 0.
       f.result(9);
       f.app->advance(1010);
     },
     "If you like Tumblewick and want to see more levels, please rate the game.", "Later.",
     [](AlertKeys& f) {
       EXPECT_EQ(f.opened(), 0u) << "no rating page";
       EXPECT_EQ(f.vars().num("rateTheGame"), 0) << "asked again ten results later";
     }},
    {"reset alert",
     [](AlertKeys& f) {
       // Gives the reset something to wipe: after "No" the 800 must still be there, as must the
       // language from SetUp.
       f.vars().set(Variables::scoreKey(1, 1), 800);
       f.menu().panel().askReset();
     },
     "Reset data", "No",
     [](AlertKeys& f) {
       EXPECT_EQ(f.vars().num(Variables::scoreKey(1, 1)), 800);
       EXPECT_EQ(f.vars().str("language"), "english");
       EXPECT_EQ(f.app->scenes.current(), "main_menu");
     }},
    {"social alert",
     [](AlertKeys& f) {
       f.press(f.menu().icon(2));
       f.app->advance(110);
     },
     "Facebook", "Nothing",
     [](AlertKeys& f) {
       EXPECT_EQ(f.opened(), 0u) << "no fan page";
       EXPECT_EQ(f.logins(), 0u) << "no post";
     }},
    {"game post sent",
     [](AlertKeys& f) {
       // Posting logs in once before the alert shows, so the check expects one login: pressing OK
       // must not start a second.
       MainMenu::postGame();
       f.app->advance(300);
     },
     "Posted to Facebook", "OK", [](AlertKeys& f) { EXPECT_EQ(f.logins(), 1u); }},
    {"game post failed",
     [](AlertKeys& f) {
       // Has to be set before the post starts; the tests unset it after the case.
       setenv("TUMBLEWICK_SOCIAL", "fail:denied", 1);
       MainMenu::postGame();
       f.app->advance(100);
     },
     "ERROR", "OK", [](AlertKeys& f) { EXPECT_EQ(f.logins(), 1u); }},
    {"score post sent",
     [](AlertKeys& f) {
       f.result();
       // The cast to a reference throws if another scene is showing, so the case fails here and
       // not at a wrong object.
       f.press(dynamic_cast<game::Result&>(*f.app->scenes.currentScene()).shareIcon());
       f.app->advance(300);
     },
     "Posted to Facebook", "OK", [](AlertKeys& f) { EXPECT_EQ(f.logins(), 1u); }},
    {"score post failed",
     [](AlertKeys& f) {
       setenv("TUMBLEWICK_SOCIAL", "fail-post:full", 1);
       f.result();
       f.press(dynamic_cast<game::Result&>(*f.app->scenes.currentScene()).shareIcon());
       f.app->advance(300);
     },
     "ERROR", "OK", [](AlertKeys& f) { EXPECT_EQ(f.logins(), 1u); }},
    {"games feed failed",
     [](AlertKeys& f) {
       f.useFeedHost(f.server->base() + "/none", "1500");
       f.open<game::MoreGames>("more_games");
       // A failed ASSERT leaves only this lambda; the test's own check that an alert is showing
       // then ends the test.
       ASSERT_TRUE(f.pumpUntil([&f] { return f.app->alerts.showing(); }));
     },
     "No internet!", "OK", [](AlertKeys& f) { EXPECT_EQ(f.app->scenes.current(), "more_games"); }},
};

TEST_F(AlertKeys, EscapePressesTheAnswerThatChangesNothing) {
  for (const AlertCase& c : kAlerts) {
    SCOPED_TRACE(c.what);
    // gtest has run SetUp once already, so even the first case starts over. The counts of exactly
    // one below depend on nothing being carried over from the previous alert.
    SetUp();  // a fresh app for each alert
    c.raise(*this);
    ASSERT_TRUE(app->alerts.showing());
    ASSERT_EQ(app->alerts.title(), c.title);
    const int escape = app->alerts.escapeButton();
    // Button numbers start at 1, so this also keeps the subtraction below from running under the
    // start of the list.
    ASSERT_GE(escape, 1);
    EXPECT_EQ(app->alerts.buttons()[escape - 1], c.escape);
    app->keyEvent("Escape", true);
    EXPECT_EQ(count({"\"ev\":\"alert\"", "\"op\":\"press\"", "\"index\":" + std::to_string(escape)}), 1u);
    // The press is traced at once, but the alert's closing and whatever the answer sets off get
    // this time to happen, so that changedNothing would notice them.
    app->advance(300);
    app->step();
    EXPECT_FALSE(app->alerts.showing());
    c.changedNothing(*this);
    // The next row may expect a post that succeeds: "score post sent" follows "game post failed".
    unsetenv("TUMBLEWICK_SOCIAL");
  }
}

// Checks only which button is pressed, not what the answer does, so it needs no time after the
// key.
TEST_F(AlertKeys, EnterPressesTheFirstButton) {
  for (const AlertCase& c : kAlerts) {
    SCOPED_TRACE(c.what);
    SetUp();  // a fresh app for each alert
    c.raise(*this);
    ASSERT_TRUE(app->alerts.showing());
    app->keyEvent("Return", true);
    EXPECT_EQ(count({"\"ev\":\"alert\"", "\"op\":\"press\"", "\"index\":1"}), 1u);
    unsetenv("TUMBLEWICK_SOCIAL");
  }
}

}  // namespace
}  // namespace tw::test
