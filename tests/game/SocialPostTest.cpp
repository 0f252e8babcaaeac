/*
 * Drives the sharing of a score through a login, a post request and the alert that follows, and
 * reads the outcome from the trace lines. A test picks how the service behaves with road(), starts
 * a post by tapping the result screen's icon or by calling runSocialPost, then advances the app's
 * clock, because answers arrive only as time passes. The success callback must run on a finished
 * post and stay silent on an error or a cancelled login.
 */
#include <cstdlib>

#include "game/screens/Result.h"
#include "game/screens/SocialPost.h"
#include "tests/game/ProgressionFixture.h"

namespace tw::test {
namespace {

using game::Result;

struct SocialPost : ProgressionFixture {
  // The modes used here are fail and fail-post, with an optional message after a colon, cancel and
  // succeed. The mode may change while the app runs, as the retry test does between two taps.
  void road(const char* how) { setenv("TUMBLEWICK_SOCIAL", how, 1); }
  size_t posts() const {
    return count({"\"service\":\"social\"", "\"call\":\"request\"", "me/feed", "POST"});
  }
  size_t logins() const { return count({"\"service\":\"social\"", "\"call\":\"login\"", "publish_stream"}); }
  std::vector<std::string> alertsShown(const std::string& title) const {
    return trace.find({"\"ev\":\"alert\"", "\"op\":\"show\"", "\"title\":\"" + title + "\""});
  }
  // The values go in before the scene opens; currentScore is the number that the post's message
  // quotes.
  Result& result(long long best = 760, int level = 1) {
    vars().set("world", 1);
    vars().set("level", level);
    vars().set("currentScore", best);
    Result& r = open<Result>("result");
    app->advance(120);  // past the medal step
    return r;
  }
  // Sends one full tap and checks between its two halves that the press alone started no login.
  // The check expects one login for each earlier share(), so it no longer holds after a tap on a
  // hidden icon, which raises sent but not logins().
  void share(Result& r) {
    auto [x, y] = centre(r.shareIcon());
    app->touchEvent(TouchEvent::Phase::Began, x, y);
    EXPECT_EQ(logins(), sent) << "the share icon acts when the touch ends";
    app->touchEvent(TouchEvent::Phase::Ended, x, y);
    ++sent;
  }
  size_t sent = 0;
};

TEST_F(SocialPost, TheScorePostCarriesTheBestScoreAndHidesTheIcon) {
  Result& r = result(760, 1);
  share(r);
  // The login is traced within the tap itself, while the request needs the clock to move.
  EXPECT_EQ(logins(), 1u);
  EXPECT_EQ(posts(), 0u) << "the answer comes later, never inside the call";
  app->advance(100);
  auto post = trace.find({"\"call\":\"request\"", "me/feed"});
  ASSERT_EQ(post.size(), 1u);
  for (const char* part :
       {"message=I play Tumblewick! I just scored 760 points in level 1",
        "name=Do you think you can beat my score?",
        "caption=Play Tumblewick on your mobile to find out! It's FREE!", "picture=https://"})
    EXPECT_NE(post[0].find(part), std::string::npos) << part;
  EXPECT_NE(post[0].find("link=" + shell->onlineStuff.storeLink), std::string::npos);
  EXPECT_FALSE(r.shareIcon()->isVisible);
  EXPECT_FALSE(r.shareLabel()->isVisible);
  EXPECT_EQ(count({"\"call\":\"logEvent\"", "facebook share result"}), 1u);
  app->advance(120);
  auto posted = alertsShown("Posted to Facebook");
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_NE(posted[0].find("\"message\":\"Your new highscore have been posted on your Wall.\""),
            std::string::npos);
  share(r);  // the hidden icon takes no more taps
  app->advance(100);
  EXPECT_EQ(logins(), 1u);
}

// The delay is in milliseconds of the app's clock.
struct FailureCase {
  const char* road;
  double errorDelay;
};

TEST_F(SocialPost, AnErrorShowsTheServicesResponseAfterTheCallersDelay) {
  for (FailureCase c : {FailureCase{"fail:Login refused by the network", 0},
                        FailureCase{"fail:Login refused by the network", 100},
                        FailureCase{"fail-post:Posting refused by the network", 100}}) {
    SCOPED_TRACE(std::string(c.road) + " after " + std::to_string(c.errorDelay));
    road(c.road);
    // Each round needs its own app and trace, since the checks below expect exactly one error
    // event and one alert.
    make();
    // Takes what follows the colon, here "Login refused by the network", which the alert must show
    // word for word.
    std::string response = std::string(c.road).substr(std::string(c.road).find(':') + 1);
    bool posted = false;
    game::runSocialPost(
        {"m", "n", "c", "l", "p"}, [&] { posted = true; }, c.errorDelay);
    // Long enough for the answer and the longest delay of 100 together.
    app->advance(200);
    auto errorEvent = trace.find({"\"service\":\"social\"", "\"call\":\"event\"", "\"error\""});
    auto shown = alertsShown("ERROR");
    ASSERT_EQ(errorEvent.size(), 1u);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("\"message\":\"" + response + "\""), std::string::npos) << shown[0];
    // The delay counts from the error event and not from the call, with 1 ms of tolerance.
    EXPECT_NEAR(timeOf(shown[0]) - timeOf(errorEvent[0]), c.errorDelay, 1);
    EXPECT_FALSE(posted);
  }
}

TEST_F(SocialPost, AFailedScorePostLeavesTheIconForAnotherTry) {
  road("fail-post");
  Result& r = result();
  share(r);
  app->advance(200);
  EXPECT_EQ(alertsShown("ERROR").size(), 1u);
  EXPECT_TRUE(r.shareIcon()->isVisible);
  // The error alert is closed before the second tap.
  app->alerts.press(1);
  road("succeed");
  share(r);
  app->advance(200);
  // The refused request counts as well: in fail-post mode the login succeeds and the request goes
  // out before it fails.
  EXPECT_EQ(posts(), 2u);
  EXPECT_FALSE(r.shareIcon()->isVisible);
}

TEST_F(SocialPost, ACancelledLoginSendsNothingAndShowsNothing) {
  road("cancel");
  Result& r = result();
  share(r);
  bool posted = false;
  game::runSocialPost(
      {"m", "n", "c", "l", "p"}, [&] { posted = true; }, 0);
  app->advance(500);
  // One login comes from the icon and one from the direct call, so both ways in are covered by the
  // cancel.
  EXPECT_EQ(logins(), 2u);
  EXPECT_EQ(posts(), 0u);
  EXPECT_FALSE(app->alerts.showing());
  EXPECT_FALSE(posted);
  EXPECT_TRUE(r.shareIcon()->isVisible);
}

// The clock stands between the two calls, so the second starts before the first is answered.
// Neither may replace the other's login, request or callback.
TEST_F(SocialPost, TwoUsesRunTwoLoginsAndTwoPosts) {
  int done = 0;
  game::runSocialPost(
      {"m", "n", "c", "l", "p"}, [&] { ++done; }, 0);
  game::runSocialPost(
      {"m", "n", "c", "l", "p"}, [&] { ++done; }, 0);
  app->advance(200);
  EXPECT_EQ(logins(), 2u);
  EXPECT_EQ(posts(), 2u);
  EXPECT_EQ(done, 2);
}

TEST_F(SocialPost, EventsAreHandledAfterTheScreenHasGone) {
  Result& r = result();
  share(r);
  app->touchEvent(TouchEvent::Phase::Began, 100, 270);  // Back, before the login answers
  app->step();
  // Unless the screen has really changed by now, the checks below would prove nothing about late
  // answers.
  ASSERT_EQ(app->scenes.current(), "levels");
  app->advance(300);
  EXPECT_EQ(posts(), 1u);
  EXPECT_EQ(alertsShown("Posted to Facebook").size(), 1u);
  EXPECT_EQ(count({"\"call\":\"logEvent\"", "facebook share result"}), 1u);
}

}  // namespace
}  // namespace tw::test
