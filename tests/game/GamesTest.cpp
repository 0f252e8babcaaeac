/*
 * Serves feeds and pictures from a local server, opens the page of one promoted game and checks
 * what it downloads, shows and opens. Two clocks matter: settle() waits in real time for
 * downloads, while runTo() moves the game's time for fades. The temporary folder is the state that
 * visits share, because a page that finds its files there asks for nothing. Loops over cases call
 * make() and then useFeedHost(), since the new app needs a shell that knows the server.
 */
#include <filesystem>

#include "engine/io/Assets.h"
#include "game/promotion/Games.h"
#include "game/promotion/MoreGames.h"
#include "game/promotion/Promo.h"
#include "tests/game/FeedFixture.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/RunGame.h"

namespace tw::test {
namespace {

using game::Games;

struct GamePage : FeedFixture {
  std::string temp(const std::string& name) const { return app->temporaryDir() + "/" + name; }
};

TEST_F(GamePage, AFirstVisitDownloadsThePictureThenTheIconAndALaterOneTakesTheFolder) {
  serveGames(3);
  Games& g = page(2);
  // page() waits only for the list's downloads; the page's own have just begun.
  EXPECT_TRUE(busy());
  // The list made requests before the page did, so only the last two belong to the page: the
  // picture, then the icon.
  auto asked = trace.find({"\"ev\":\"download\"", "\"op\":\"request\""});
  ASSERT_GE(asked.size(), 2u);
  EXPECT_NE(asked[asked.size() - 2].find("bg2.jpg"), std::string::npos);
  EXPECT_NE(asked.back().find("icon2.png"), std::string::npos);
  ASSERT_TRUE(settle());
  EXPECT_FALSE(busy());
  ASSERT_TRUE(g.picture());
  EXPECT_EQ(g.picture()->width(), 480);
  EXPECT_EQ(g.picture()->x, 240);
  ASSERT_TRUE(g.icon());
  EXPECT_EQ(g.icon()->x, 220);
  EXPECT_EQ(g.icon()->y, 160);
  EXPECT_EQ(g.icon()->parent(), g.infoLayer().get());
  EXPECT_EQ(g.title()->text(), "Game 2");
  // The layer comes in a second after the icon, over half a second.
  const double t = now();
  // Counted from t, the fade runs from about 1000 to 1500, so 900 falls before it and 1600 after
  // it.
  runTo(t + 900);
  EXPECT_EQ(g.infoLayer()->alpha, 0);
  runTo(t + 1600);
  EXPECT_EQ(g.infoLayer()->alpha, 1);

  const size_t before = trace.find({"\"ev\":\"download\"", "\"op\":\"request\""}).size();
  leave();
  // Opened directly, because page() would go through the list again and could add requests to the
  // count.
  Games& again = open<Games>("games");
  // There is no settle() here: the picture and icon must be present as soon as the page is built.
  EXPECT_FALSE(busy());
  EXPECT_TRUE(again.picture());
  EXPECT_TRUE(again.icon());
  EXPECT_EQ(trace.find({"\"ev\":\"download\"", "\"op\":\"request\""}).size(), before);
}

TEST_F(GamePage, TheFirstTouchOnThePictureHidesTheLayerAndTheNextShowsIt) {
  serveGames(1);
  Games& g = page(1);
  ASSERT_TRUE(settle());
  runTo(now() + 1600);
  // The centre is taken while the layer shows, and used below to touch the same spot once it is
  // hidden.
  auto [bx, by] = centre(g.downloadButton());
  app->touchEvent(TouchEvent::Phase::Began, 460, 20);  // the picture, clear of the layer's box
  runTo(now() + 600);
  EXPECT_EQ(g.infoLayer()->alpha, 0);
  app->touchEvent(TouchEvent::Phase::Began, bx, by);  // the hidden button takes nothing: the picture does
  EXPECT_EQ(count({"\"ev\":\"openURL\""}), 0u);
  runTo(now() + 600);
  EXPECT_EQ(g.infoLayer()->alpha, 1);
  EXPECT_TRUE(g.layerShown());
}

TEST_F(GamePage, TheDownloadButtonOpensTheStoreOfThePlatform) {
  // The fields six and seven are the feed's sixth and seventh values, which go to indexes 5 and 6.
  // With "Linux" the sixth is opened and with "Android" the seventh; web is the flag the trace
  // records with the address.
  struct Case {
    const char* platform;
    std::string six, seven, opened;
    bool web;
  };
  for (const Case& c :
       {Case{"Linux", "https://store/six", "https://store/seven", "https://store/six", true},
        Case{"Android", "https://store/six", "https://store/seven", "https://store/seven", true},
        Case{"Linux", "itms-apps://store/six", "", "itms-apps://store/six", false},
        Case{"Android", "", "javascript:alert(1)", "javascript:alert(1)", false}}) {
    make();
    useFeedHost(server->base());
    setenv("TUMBLEWICK_PLATFORM", c.platform, 1);
    auto one = game(1);
    one[5] = c.six;
    one[6] = c.seven;
    serveGames({one});
    Games& g = page(1);
    ASSERT_TRUE(settle());
    // The button lies on the info layer, so the tap has to wait until the layer has come in.
    runTo(now() + 1600);
    tapOn(g.downloadButton());
    auto opened = trace.find({"\"ev\":\"openURL\""});
    ASSERT_EQ(opened.size(), 1u) << c.platform << " " << c.opened;
    EXPECT_NE(opened[0].find("\"url\":\"" + c.opened + "\""), std::string::npos) << opened[0];
    EXPECT_NE(opened[0].find(c.web ? "\"web\":true" : "\"web\":false"), std::string::npos) << opened[0];
    unsetenv("TUMBLEWICK_PLATFORM");
  }
}

TEST_F(GamePage, MissingPicturesLeaveGapsButTheLayerStillComes) {
  struct Case {
    const char* what;
    bool pictureOk, iconOk;
  };
  for (Case c :
       {Case{"no picture", false, true}, Case{"no icon", true, false}, Case{"neither", false, false}}) {
    make();
    useFeedHost(server->base());
    auto one = game(1);
    // Nothing is served under this name, so the download fails.
    if (!c.pictureOk) one[1] = picUrl("gone.jpg");
    if (!c.iconOk) one[2] = picUrl("gone.png");
    serveGames({one});
    Games& g = page(1);
    ASSERT_TRUE(settle());
    EXPECT_FALSE(busy()) << c.what;
    EXPECT_EQ(static_cast<bool>(g.picture()), c.pictureOk) << c.what;
    EXPECT_EQ(static_cast<bool>(g.icon()), c.iconOk) << c.what;
    // The layer's delay must start after a failed icon as well, or the page would stay without its
    // text and buttons.
    runTo(now() + 1600);
    EXPECT_EQ(g.infoLayer()->alpha, 1) << c.what;
    tapOn(g.backButton());
    app->step();
    EXPECT_EQ(app->scenes.current(), "more_games") << c.what;
    // The folder outlives make(), so it is emptied to keep one case's files from serving the next.
    std::filesystem::remove_all(app->temporaryDir());
    std::filesystem::create_directories(app->temporaryDir());
  }
}

TEST_F(GamePage, AnEntryOfAnyShapeShowsAPageThatLeads) {
  // The entries have no values, one, seven with no usable address, and five with an overlong text
  // and two markup characters.
  for (std::vector<std::string> entry : {std::vector<std::string>{},
                                         {"x"},
                                         {"a", "b", "c", "", "", "", ""},
                                         {std::string(5000, 'w'), "<", "&", "d", "t"}}) {
    make();
    useFeedHost(server->base());
    // gameXml() writes values as they are, so a bare "<" or "&" would break the whole feed.
    // Escaped, they reach the page as one-character values.
    for (auto& v : entry)
      if (v == "<" || v == "&") v = v == "<" ? "&lt;" : "&amp;";
    serveGames({entry, game(2)});
    Games& g = page(1);
    ASSERT_TRUE(settle());
    EXPECT_FALSE(busy());
    EXPECT_FALSE(g.picture());
    runTo(now() + 1600);
    tapOn(g.backButton());
    app->step();
    EXPECT_EQ(app->scenes.current(), "more_games");
  }
}

// What an earlier run left in the folder is a picture only when it passes the check; else both are
// fetched again, as on a first visit.
TEST_F(GamePage, FilesInTheFolderThatAreNoPicturesAreFetchedAgain) {
  struct Case {
    const char* what;
    std::string icon, picture;
  };
  serveGames(1);
  const std::string icon = readFile(served.file("pics/icon1.png")),
                    bg = readFile(served.file("pics/bg1.jpg"));
  const Case cases[] = {
      {"a cut icon", icon.substr(0, icon.size() / 2), bg},
      {"an empty icon", "", bg},
      {"a captive portal's page as the picture", icon, "<html><body>Sign in</body></html>"},
      {"a cut picture", icon, bg.substr(0, bg.size() / 2)},
  };
  for (const Case& c : cases) {
    make();
    useFeedHost(server->base());
    // The files must be in place before page(1), which decides from them whether to download.
    writeFile(temp("icon1.png"), c.icon);
    writeFile(temp("bg1.jpg"), c.picture);
    Games& g = page(1);
    ASSERT_TRUE(settle()) << c.what;
    // One bad file is enough to fetch both: with a cut icon beside a whole bg1.jpg, each is still
    // requested once.
    EXPECT_EQ(requests("bg1.jpg"), 1u) << c.what;
    EXPECT_EQ(requests("icon1.png"), 1u) << c.what;
    EXPECT_TRUE(g.picture()) << c.what;
    EXPECT_TRUE(g.icon()) << c.what;
    EXPECT_EQ(cached("icon1.png"), icon) << c.what;
  }
}

TEST_F(GamePage, DownloadsThatAreNoPicturesLeaveTheEarlierFiles) {
  serveGames(1);
  // The first visit fills the folder with good files, whose bytes are compared below.
  page(1);
  ASSERT_TRUE(settle());
  const std::string icon = cached("icon1.png"), bg = cached("bg1.jpg");
  ASSERT_FALSE(icon.empty());
  std::filesystem::remove(temp("icon1.png"));  // so the next visit downloads both again
  struct Case {
    const char* what;
    std::string served;
  };
  for (const Case& c : {Case{"a captive portal's page", "<html><body>Sign in</body></html>"},
                        Case{"nothing", ""}, Case{"a cut picture", bg.substr(0, bg.size() / 2)}}) {
    make();
    useFeedHost(server->base());
    auto one = game(1);
    serveText("pics/hostile.jpg", c.served);
    one[1] = picUrl("hostile.jpg");
    serveGames({one});
    Games& g = page(1);
    ASSERT_TRUE(settle()) << c.what;
    // The earlier picture stays in the folder but isn't shown in place of the failed one: the page
    // has a gap.
    EXPECT_FALSE(g.picture()) << c.what;
    EXPECT_EQ(cached("bg1.jpg"), bg) << c.what;
    // The icon arrived whole in this case too, so it is removed again; otherwise the next case
    // would find both files and download nothing.
    std::filesystem::remove(temp("icon1.png"));
  }
}

// The renderer keeps its textures for the run: a page whose picture was downloaded anew shows the new one.
TEST_F(GamePage, APictureReplacedSinceAnEarlierVisitShowsAsItIsNow) {
  // One screen serves both visits, so a texture kept from the first could still be drawn in the
  // second.
  TestScreen screen;
  auto one = game(1);
  one[2] = picUrl("none.png");  // no icon: the next visit downloads both again
  // This has to follow game(1), which copies its own bg1.jpg to the same place.
  serveText("pics/bg1.jpg", jpegOf(480, 320, 220, 30, 30));
  serveGames({one});
  page(1);
  ASSERT_TRUE(settle());
  runTo(now() + 300);
  screen.draw(app->stage.root());
  // The colour 220, 30, 30 is 0xDC1E1E, and near() allows for JPEG loss. The point (40, 40) is
  // clear of the info layer.
  EXPECT_TRUE(screen.near(40, 40, 0xDC1E1E)) << std::hex << screen.at(40, 40);
  leave();
  // Name and size stay the same and only the colour changes, so a stale texture would show red.
  serveText("pics/bg1.jpg", jpegOf(480, 320, 30, 30, 220));
  Games& again = open<Games>("games");
  ASSERT_TRUE(settle());
  ASSERT_TRUE(again.picture());
  runTo(now() + 300);
  screen.draw(app->stage.root());
  EXPECT_TRUE(screen.near(40, 40, 0x1E1EDC)) << std::hex << screen.at(40, 40);
}

// A display of scale 2 loads the "@2" variant of the game's own pictures; a downloaded file must be the one
// shown, never an "@2" file beside it that nothing downloaded or checked.
TEST_F(GamePage, DownloadedPicturesShowByTheirExactNames) {
  // The setting is shared by the whole process. The member reads the old value before the
  // constructor changes it, and the destructor restores it however the test ends.
  struct HighResolution {
    bool was = Assets::get().highResolution();
    HighResolution() { Assets::get().setHighResolution(true); }
    ~HighResolution() { Assets::get().setHighResolution(was); }
  } highRes;
  serveGames(1);
  servePicture("promo.jpg", "promo.jpg");
  serveText("games/ads/ads/ads.xml",
            "<promo><p>" + picUrl("promo.jpg") +
                "</p><i>https://ios/game</i><o>https://other/game</o><t>other</t></promo>");
  for (const char* planted : {"image1@2.png", "icon1@2.png", "bg1@2.jpg", "promo@2.jpg"})
    writeFile(temp(planted), pngOf(8, 8, 0, 255, 0));

  Games& g = page(1);
  ASSERT_TRUE(settle());
  // These pointers are copies that keep the images alive; opening the list next replaces the page,
  // and g must not be used after that.
  const ImagePtr picture = g.picture(), icon = g.icon();
  const ImagePtr tile = open<game::MoreGames>("more_games").tile(1);
  vars().set("whatScreen", "menu");
  GroupPtr promoGroup = newGroup(&app->stage.topLevel());
  game::promo::start(promoGroup, false, "tumblewick on", 240, 280);
  ASSERT_TRUE(settle());
  ImagePtr banner;
  for (auto& c : promoGroup->children())
    if (c->name == "promoBanner") banner = std::static_pointer_cast<Image>(c);
  struct Case {
    const char* name;
    ImagePtr shown;
  };
  const Case cases[] = {
      {"bg1.jpg", picture}, {"icon1.png", icon}, {"image1.png", tile}, {"promo.jpg", banner}};
  for (const Case& c : cases) {
    ASSERT_TRUE(c.shown) << c.name;
    EXPECT_EQ(c.shown->path(), temp(c.name));
    EXPECT_TRUE(c.shown->fromOutside) << c.name;
  }
}

TEST_F(GamePage, LeavingBeforeThePicturesArriveShowsNothingAndEndsTheIndicator) {
  serveGames(1);
  page(1);
  EXPECT_TRUE(busy());
  leave();
  EXPECT_FALSE(busy());
  // The downloads end with the page gone, and a late arrival must not bring the indicator back.
  ASSERT_TRUE(settle());
  EXPECT_FALSE(busy());
}

}  // namespace
}  // namespace tw::test
