/*
 * Checks the promotion banner from feed to tap against a local test server. A test puts a feed and
 * a picture on the server, calls start(), and lets settle() see the downloads through; the banner
 * and its close button then appear as named children of the group, or don't. Only after that does
 * the virtual clock matter, for the group's slide from y 360 to 280. Tests that call make() must
 * set the feed host and call menu() again before start(), because both the app and the group are
 * new.
 */
#include "engine/physics/Physics.h"
#include "game/promotion/Promo.h"
#include "tests/game/FeedFixture.h"
#include "tests/support/PictureFiles.h"

namespace tw::test {
namespace {

namespace promo = game::promo;

// Plays the part of the menu: it owns the group that the banner is put into and sets the screen
// name that must still hold when the downloads arrive.
struct PromoBanner : FeedFixture {
  GroupPtr group;

  void SetUp() override {
    FeedFixture::SetUp();
    // A skip raised in the base SetUp returns only from that function, so this one has to stop by
    // itself.
    if (IsSkipped()) return;
    servePicture("promo.jpg", "promo.jpg");
    menu();
  }
  /// A stand-in for the main menu: its promo group below the screen, and "menu" as the screen.
  void menu() {
    open<Blank>("blank");
    vars().set("whatScreen", "menu");
    group = newGroup(&app->stage.topLevel());
    group->y = 360;
  }
  // The feed carries four values: the picture's address, the link for ios, the link for other
  // systems, and a tag naming the promoted game. Without a PICTURE argument it points at the
  // promo.jpg that SetUp serves.
  void serveFeed(const std::string& tag, const std::string& picture = "") {
    serveText("games/ads/ads/ads.xml", "<promo><p>" + (picture.empty() ? picUrl("promo.jpg") : picture) +
                                           "</p><i>https://ios/game</i><o>https://other/game</o><t>" + tag +
                                           "</t></promo>");
  }
  // The text is this game's own tag, and a feed with the same tag shows no banner. 240 becomes the
  // banner's x, and 280 the y where the group comes to rest.
  void start(bool withBody = false) { promo::start(group, withBody, "tumblewick on", 240, 280); }
  ObjectPtr banner() const { return find("promoBanner"); }
  ObjectPtr closeButton() const { return find("promoClose"); }
  // Null when there is no group or no child of that name, which is how the tests see that nothing
  // is shown.
  ObjectPtr find(const std::string& name) const {
    if (group)
      for (auto& c : group->children())
        if (c->name == name) return c;
    return nullptr;
  }
};

TEST_F(PromoBanner, ItSlidesInWithItsCloseButtonOnTheCorner) {
  serveFeed("some other game");
  const double t0 = now();
  start();
  ASSERT_TRUE(settle());
  ObjectPtr b = banner(), c = closeButton();
  ASSERT_TRUE(b);
  ASSERT_TRUE(c);
  EXPECT_EQ(b->x, 240);
  EXPECT_EQ(b->y, 0);
  EXPECT_EQ(b->width(), 320);
  EXPECT_EQ(b->height(), 75);
  // The banner's top right corner in the group: 240 + 320 / 2 = 400 across and 0 - 75 / 2 = -37.5
  // down.
  EXPECT_EQ(c->x, 400);
  EXPECT_EQ(c->y, -37.5);
  EXPECT_EQ(c->width(), 25);
  EXPECT_FALSE(Physics::get().started() && Physics::get().hasBody(*b));
  const double shown = now();
  // The slide is timed from the end of the downloads, whose length varies, and not from the call
  // to start().
  EXPECT_GT(shown, t0);
  runTo(shown + 100);
  EXPECT_LT(group->y, 360);
  EXPECT_GT(group->y, 280);
  // At 100 ms the group was still between 360 and 280; by 760 ms it rests exactly at 280. Other
  // tests wait 800 ms so that they find the banner in its final place.
  runTo(shown + 760);
  EXPECT_EQ(group->y, 280);
}

TEST_F(PromoBanner, NoBannerWhenAnythingFails) {
  struct Case {
    const char* what;
    std::function<void(PromoBanner&)> arrange;
  };
  const Case cases[] = {
      {"the feed promotes this game", [](PromoBanner& t) { t.serveFeed("tumblewick on"); }},
      {"no feed", [](PromoBanner&) {}},
      {"no picture", [](PromoBanner& t) { t.serveFeed("other", t.picUrl("none.jpg")); }},
      {"a picture that is none",
       [](PromoBanner& t) {
         // Only the opening characters of a GIF, with no picture after them, under a .jpg name.
         t.serveText("pics/fake.jpg", "GIF89a");
         t.serveFeed("other", t.picUrl("fake.jpg"));
       }},
      {"three values",
       [](PromoBanner& t) { t.serveText("games/ads/ads/ads.xml", "<promo><p>x</p><i/><o/></promo>"); }},
      {"no address", [](PromoBanner& t) { t.serveFeed("other", "promo.jpg"); }},
      {"broken feed", [](PromoBanner& t) { t.serveText("games/ads/ads/ads.xml", "<promo><p>"); }},
      {"a captive portal's page",
       [](PromoBanner& t) {
         // This parses as markup and even has three p elements, so a check for well-formed text
         // alone would let it through.
         t.serveText("games/ads/ads/ads.xml",
                     "<html><head><title>Sign in</title></head><body><p>a</p><p>b</p><p>c</p></body></html>");
       }},
      {"an empty 204", [](PromoBanner& t) { t.useFeedHost(t.server->base() + "/status/204"), t.menu(); }},
      {"the menu was left",
       [](PromoBanner& t) {
         t.serveFeed("other");
         t.start();
         // The name changes after the request is out, so it has to be looked at when the answers
         // arrive, not just at the call.
         t.vars().set("whatScreen", "worlds");
       }},
      {"the screen that asked left before the feed came",
       [](PromoBanner& t) {
         t.serveFeed("other");
         t.start();
         t.open<Blank>("blank");
       }},
      {"the screen that asked left before the picture came",
       [](PromoBanner& t) {
         t.serveFeed("other");
         t.start();
         // Waits until the feed is complete, so the screen is left while the picture is the part
         // still to come.
         ASSERT_TRUE(t.pumpUntil([&] { return t.count({"\"op\":\"complete\"", "ads.xml"}) > 0; }));
         t.open<Blank>("blank");
       }},
      {"the group was removed",
       [](PromoBanner& t) {
         t.serveFeed("other");
         t.start();
         t.group->removeSelf();
       }},
  };
  for (const Case& c : cases) {
    make();
    useFeedHost(server->base());
    menu();
    // The served folder outlasts make(), so a feed from an earlier case would otherwise answer in
    // "no feed".
    std::filesystem::remove(served.file("games/ads/ads/ads.xml"));
    c.arrange(*this);
    // Cases that had to act after the request have called start() themselves and left a download
    // in the trace; the others are started here.
    if (count({"\"ev\":\"download\"", "ads.xml"}) == 0) start();
    ASSERT_TRUE(settle()) << c.what;
    EXPECT_FALSE(banner()) << c.what;
    EXPECT_FALSE(closeButton()) << c.what;
    // One case removes the group itself; in the rest it must still wait at 360, since a failed
    // promotion may not slide in an empty group.
    if (!group->removed()) {
      EXPECT_EQ(group->y, 360) << c.what;
    }
    EXPECT_EQ(count({"\"ev\":\"promo\""}), 0u) << c.what;
  }
}

TEST_F(PromoBanner, ATapReleasedOnTheBannerOpensThePlatformsAddressOnce) {
  struct Case {
    const char* os;
    const char* laterOs;
    const char* opened;
  };
  // The third case starts on ios and switches to android before the feed is in; the ios link must
  // still open.
  for (Case c : {Case{"ios", "ios", "https://ios/game"}, Case{"android", "android", "https://other/game"},
                 Case{"ios", "android", "https://ios/game"}}) {
    make();
    useFeedHost(server->base());
    menu();
    serveFeed("other");
    shell->onlineStuff.os = c.os;
    start();
    shell->onlineStuff.os = c.laterOs;  // the value at the call decides
    ASSERT_TRUE(settle());
    runTo(now() + 800);
    ASSERT_TRUE(banner());
    auto [x, y] = centre(banner());
    app->touchEvent(TouchEvent::Phase::Began, 100, 100);  // begun elsewhere, released over the banner
    app->touchEvent(TouchEvent::Phase::Ended, x, y);
    app->touchEvent(TouchEvent::Phase::Began, x, y);  // begun over it, released elsewhere
    app->touchEvent(TouchEvent::Phase::Ended, 100, 100);
    // Two gestures were made and one address opened: where the finger lifts decides, not where it
    // went down.
    auto opened = trace.find({"\"ev\":\"openURL\""});
    ASSERT_EQ(opened.size(), 1u) << c.os;
    EXPECT_NE(opened[0].find(c.opened), std::string::npos) << opened[0];
  }
}

TEST_F(PromoBanner, TheCloseButtonTakesBothAwayAndTheGroupStays) {
  serveFeed("other");
  start();
  ASSERT_TRUE(settle());
  runTo(now() + 800);
  ASSERT_TRUE(closeButton());
  auto [x, y] = centre(closeButton());
  // No Ended follows: the close button acts on the press, while the banner's link waits for the
  // release.
  app->touchEvent(TouchEvent::Phase::Began, x, y);
  EXPECT_FALSE(banner());
  EXPECT_FALSE(closeButton());
  EXPECT_EQ(group->y, 280);
}

TEST_F(PromoBanner, ABodyWhenAsked) {
  // Physics has to run before the banner is made for it to be given a body.
  Physics::get().start();
  serveFeed("other");
  start(true);
  ASSERT_TRUE(settle());
  ASSERT_TRUE(banner());
  EXPECT_TRUE(Physics::get().hasBody(*banner()));
}

TEST_F(PromoBanner, AFeedOrPictureOfTheWrongKindLeavesTheEarlierFiles) {
  serveFeed("other");
  start();
  ASSERT_TRUE(settle());
  // The good files' contents are the yardstick: a bad answer must leave them as they are, not
  // overwrite them.
  const std::string feed = cached("ads.xml"), picture = cached("promo.jpg");
  ASSERT_FALSE(picture.empty());
  struct Case {
    const char* what;
    std::function<void(PromoBanner&)> arrange;
  };
  const Case cases[] = {
      {"a captive portal's page as the feed",
       [](PromoBanner& t) {
         t.serveText("games/ads/ads/ads.xml", "<html><body><p>Sign in</p></body></html>");
       }},
      {"a captive portal's page as the picture",
       [](PromoBanner& t) {
         t.serveText("pics/portal.jpg", "<html><body>Sign in</body></html>");
         t.serveFeed("other", t.picUrl("portal.jpg"));
       }},
      {"an empty picture",
       [](PromoBanner& t) { t.serveFeed("other", t.server->url("/status/204/promo.jpg")); }},
  };
  for (const Case& c : cases) {
    make();
    useFeedHost(server->base());
    menu();
    c.arrange(*this);
    start();
    ASSERT_TRUE(settle()) << c.what;
    EXPECT_FALSE(banner()) << c.what;
    EXPECT_EQ(cached("promo.jpg"), picture) << c.what;
    // Picks the checks by the case's wording. Only the first case has "feed" in its text; the
    // other two serve a valid new feed, which may replace the cached one.
    if (std::string(c.what).find("feed") != std::string::npos) {
      EXPECT_EQ(cached("ads.xml"), feed) << c.what;
    }
  }
}

// A second banner in one run shows its own picture, not the first one's the renderer had kept.
TEST_F(PromoBanner, ASecondBannerShowsItsNewPicture) {
  TestScreen screen;
  // Same address and size as the picture served later, but red (220, 30, 30 is DC1E1E) where that
  // one is blue (1E1EDC), so the colour tells which is drawn.
  serveText("pics/promo.jpg", jpegOf(320, 75, 220, 30, 30));
  serveFeed("other");
  start();
  ASSERT_TRUE(settle());
  runTo(now() + 800);
  screen.draw(app->stage.root());
  // Inside the banner, which at rest covers x 80 to 400 and y 242.5 to 317.5.
  EXPECT_TRUE(screen.near(200, 280, 0xDC1E1E)) << std::hex << screen.at(200, 280);
  serveText("pics/promo.jpg", jpegOf(320, 75, 30, 30, 220));
  start();
  ASSERT_TRUE(settle());
  runTo(now() + 800);
  screen.draw(app->stage.root());
  EXPECT_TRUE(screen.near(200, 280, 0x1E1EDC)) << std::hex << screen.at(200, 280);
}

// A picture that passes the check but doesn't decode within its bounds shows nothing, and nothing there
// opens the link.
TEST_F(PromoBanner, ABannerWhosePictureDoesNotDecodeTakesNoTouch) {
  TestScreen screen;
  serveText("pics/promo.jpg", scanBombJpeg(512, 512, 300));
  serveFeed("other");
  start();
  ASSERT_TRUE(settle());
  runTo(now() + 800);
  ASSERT_TRUE(banner());
  // Drawn before the tap, so the renderer has already met the bad picture when the touch arrives.
  // The banner object itself exists, as the assertion above shows.
  screen.draw(app->stage.root());
  auto [x, y] = centre(banner());
  tap(x, y);
  EXPECT_EQ(count({"\"ev\":\"openURL\""}), 0u);
}

TEST_F(PromoBanner, EachCallFetchesAfresh) {
  serveFeed("other");
  start();
  ASSERT_TRUE(settle());
  start();
  ASSERT_TRUE(settle());
  // Two requests for each file: the second start() doesn't settle for the copies the first one
  // cached.
  EXPECT_EQ(count({"\"ev\":\"download\"", "\"op\":\"request\"", "ads.xml"}), 2u);
  EXPECT_EQ(count({"\"ev\":\"download\"", "\"op\":\"request\"", "promo.jpg"}), 2u);
}

}  // namespace
}  // namespace tw::test
