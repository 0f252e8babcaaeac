/*
 * Runs the list of more games against a feed server of its own and checks what becomes of the feed
 * and its thumbnails. A test puts files on the server, opens the list and pumps until the
 * downloads settle; then it reads pages, dots, tiles and requests, or swipes and taps. make()
 * starts a fresh run, after which the feed host is set again, while the download folder keeps its
 * files, which the failure tests rely on to compare old and new.
 */
#include "game/promotion/MoreGames.h"
#include "tests/game/FeedFixture.h"
#include "tests/support/RunGame.h"

namespace tw::test {
namespace {

using game::MoreGames;

struct GamesList : FeedFixture {
  // Returns without waiting, so the tests can look at the busy state or leave while a download is
  // running.
  MoreGames& list() { return open<MoreGames>("more_games"); }
  /// Opens the list and waits for the feed and every thumbnail.
  MoreGames& loaded() {
    MoreGames& l = list();
    EXPECT_TRUE(settle());
    return l;
  }
  std::pair<double, double> stripPosition(const ObjectPtr& tile) const { return {tile->x, tile->y}; }
};

TEST_F(GamesList, FeedsOfEachSizeGivePagesDotsAndTiles) {
  struct Case {
    int games, pages, dots, tiles;
  };
  // Four games fill a page and a part page counts, so 9 give 3; a single page shows no dots.
  // Seventeen give 5 pages but only 16 tiles and as many thumbnail requests.
  for (Case c : {Case{1, 1, 0, 1}, Case{4, 1, 0, 4}, Case{9, 3, 3, 9}, Case{17, 5, 5, 16}}) {
    make();
    useFeedHost(server->base());
    serveGames(c.games);
    MoreGames& l = list();
    EXPECT_TRUE(busy()) << c.games;
    EXPECT_EQ(vars().str("whatScreen"), "more");
    ASSERT_TRUE(settle());
    EXPECT_FALSE(busy()) << c.games;
    EXPECT_EQ(l.pages(), c.pages) << c.games;
    ASSERT_EQ(static_cast<int>(l.dots().size()), c.dots) << c.games;
    for (int k = 1; k <= c.dots; ++k) {
      EXPECT_EQ(l.dots()[k - 1]->x, 200 + 20 * k);
      EXPECT_EQ(l.dots()[k - 1]->y, 320 - 28);
      EXPECT_EQ(l.dots()[k - 1]->radius, 6);
      EXPECT_EQ(l.dots()[k - 1]->alpha, k == 1 ? 1 : 0.5);
    }
    int tiles = 0;
    for (int i = 1; i <= c.games; ++i) tiles += l.tile(i) != nullptr;
    EXPECT_EQ(tiles, c.tiles) << c.games;
    EXPECT_EQ(l.nextAvailable(), c.pages > 1);
    EXPECT_FALSE(l.previousAvailable());
    EXPECT_EQ(requests("image"), static_cast<size_t>(c.tiles)) << c.games;
    ASSERT_TRUE(shell->onlineStuff.xml);
    EXPECT_EQ(shell->onlineStuff.xml->children.size(), static_cast<size_t>(c.games));
  }
}

TEST_F(GamesList, TilesLieAtTheirSlotsAndFadeIn) {
  serveGames(9);
  MoreGames& l = list();
  // Stops at the first tile, while it is still fading in; waiting for everything could miss that.
  ASSERT_TRUE(pumpUntil([&] { return l.tile(1) != nullptr; }));
  EXPECT_LT(l.tile(1)->alpha, 1);
  ASSERT_TRUE(settle());
  runTo(now() + 600);
  struct Slot {
    int game;
    double x, y;
  };
  // Two columns at 126 and 354, two rows at 74 and 204, and 480 more for each page: game 8 is the
  // fourth on page 2, so x is 480 + 354 = 834.
  for (Slot s : {Slot{1, 126, 74}, Slot{2, 354, 74}, Slot{3, 126, 204}, Slot{4, 354, 204}, Slot{5, 606, 74},
                 Slot{8, 834, 204}, Slot{9, 2 * 480 + 126, 74}}) {
    ASSERT_TRUE(l.tile(s.game)) << s.game;
    EXPECT_EQ(l.tile(s.game)->x, s.x) << s.game;
    EXPECT_EQ(l.tile(s.game)->y, s.y) << s.game;
    EXPECT_EQ(l.tile(s.game)->width(), 223);
    EXPECT_EQ(l.tile(s.game)->height(), 123);
    EXPECT_EQ(l.tile(s.game)->alpha, 1);
  }
  // Thumbnails are asked for in the games' order.
  auto asked = trace.find({"\"ev\":\"download\"", "\"op\":\"request\"", "image"});
  ASSERT_EQ(asked.size(), 9u);
  for (int i = 1; i <= 9; ++i)
    EXPECT_NE(asked[i - 1].find("image" + std::to_string(i) + ".png"), std::string::npos);
}

TEST_F(GamesList, SwipesTurnPagesWithinTheFeed) {
  serveGames(9);
  MoreGames& l = loaded();
  struct Step {
    double dx;
    int page;
    bool previous, next;
  };
  // Right on page 1 and left on page 3 change nothing; 20 units is no swipe.
  for (Step s : {Step{50, 1, false, true}, Step{-20, 1, false, true}, Step{-21, 2, true, true},
                 Step{-100, 3, true, false}, Step{-100, 3, true, false}, Step{60, 2, true, true}}) {
    // Each step goes on from the page the one before reached. The limit lies between 20 and 21
    // units, and a drag to the left, with dx below 0, turns to the next page.
    drag(300, 139, 300 + s.dx, 139);  // between the rows of tiles
    EXPECT_EQ(l.page(), s.page) << s.dx;
    EXPECT_EQ(l.previousAvailable(), s.previous) << s.dx;
    EXPECT_EQ(l.nextAvailable(), s.next) << s.dx;
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(l.dots()[k - 1]->alpha, k == s.page ? 1 : 0.5);
    // The page and dots change on release, but the strip needs a second to arrive; page 3 rests at
    // -960.
    runTo(now() + 1100);
    EXPECT_EQ(l.strip()->x, -480.0 * (s.page - 1)) << s.dx;
  }
}

TEST_F(GamesList, TheStripSlidesForASecondInOutQuadratic) {
  serveGames(5);
  MoreGames& l = loaded();
  const double t0 = now();
  drag(300, 139, 200, 139);
  runTo(t0 + 250);
  const double quarter = l.strip()->x;
  runTo(t0 + 500);
  EXPECT_NEAR(l.strip()->x, -240, 12);
  // An in-out quadratic covers an eighth of the way in the first quarter, so about -60; steady
  // speed would give -120.
  EXPECT_GT(quarter, -100);  // slow at first
  runTo(t0 + 950);
  EXPECT_GT(l.strip()->x, -480);
  runTo(t0 + 1020);
  EXPECT_EQ(l.strip()->x, -480);
}

TEST_F(GamesList, ATapOnATileOpensItsPageButASwipeOverItDoesNot) {
  serveGames(9);
  MoreGames& l = loaded();
  auto [x, y] = centre(l.tile(2));
  drag(x - 21, y, x, y);  // ends on the tile after a swipe: a page turn, nothing opens
  app->step();
  EXPECT_EQ(app->scenes.current(), "more_games");
  EXPECT_EQ(l.page(), 1);  // a right swipe on page 1
  runTo(now() + 1100);
  // One unit less and the same drag counts as a tap.
  drag(x - 20, y, x, y);
  app->step();
  EXPECT_EQ(app->scenes.current(), "games");
  EXPECT_EQ(shell->onlineStuff.games, "2");
}

TEST_F(GamesList, AFailedFeedSaysSoKeepsTheEarlierFileAndTheNextVisitTriesAgain) {
  serveGames(4);
  loaded();
  // Kept to show that none of the failures below overwrites the stored feed.
  const std::string good = cached("games.xml");
  ASSERT_NE(good.find("<games>"), std::string::npos);
  struct Case {
    const char* what;
    std::string host;
    const char* served;  // the feed served under the host's path, if any
  };
  const std::string base = server->base();
  TempDir other;
  // Started only to get an address where nothing answers once it is stopped.
  FeedServer stopped(other.path());
  const std::string gone = stopped.base();
  stopped.stop();
  const Case cases[] = {
      {"no feed there", base + "/none", nullptr},
      {"500", base + "/status/500", nullptr},
      {"an empty 204", base + "/status/204", nullptr},
      {"cut in the middle", base + "/cut", nullptr},
      {"server stopped", gone, nullptr},
      {"never answers", base + "/hang", nullptr},
      {"a page that is no XML", base + "/broken", "<html><body>"},
      {"a captive portal's page", base + "/portal",
       "<html><head><title>Sign in</title></head><body><form><input name=\"user\"/></form></body></html>"},
      {"an error document", base + "/error", "<error><code>403</code><message>Forbidden</message></error>"},
      {"no games", base + "/empty", "<games/>"},
      {"text only", base + "/text", "<games>hello</games>"},
  };
  for (const Case& c : cases) {
    make();
    useFeedHost(c.host, "1500");
    // The part of the host after the base and its slash is the folder to serve from: base +
    // "/broken" gives broken/games/ads/games.xml. A case with served text therefore needs a host
    // below base.
    if (c.served) serveText(c.host.substr(base.size() + 1) + "/games/ads/games.xml", c.served);
    MoreGames& l = list();
    ASSERT_TRUE(pumpUntil([&] { return app->alerts.showing(); })) << c.what;
    EXPECT_EQ(app->alerts.title(), "No internet!");
    EXPECT_EQ(app->alerts.message(), "Internet connection is require!");
    EXPECT_EQ(app->alerts.buttons(), std::vector<std::string>{"OK"});
    EXPECT_FALSE(busy()) << c.what;
    EXPECT_EQ(l.pages(), 0);
    // Nothing is kept in memory, so the next visit asks for the feed again.
    EXPECT_FALSE(shell->onlineStuff.xml) << c.what;
    EXPECT_EQ(cached("games.xml"), good) << c.what;
    EXPECT_TRUE(app->alerts.press(1));
    // The back button still leads out.
    tapOn(l.backButton());
    app->step();
    EXPECT_EQ(app->scenes.current(), "main_menu") << c.what;
  }
  useFeedHost(base);
  MoreGames& again = loaded();
  EXPECT_EQ(again.pages(), 1);
  EXPECT_TRUE(again.tile(4));
}

TEST_F(GamesList, ThumbnailsThatAreNoPictureKeepTheEarlierOnes) {
  serveGames(4);
  loaded();
  std::vector<std::string> good;
  for (int i = 1; i <= 4; ++i) good.push_back(cached("image" + std::to_string(i) + ".png"));
  make();
  useFeedHost(server->base());
  auto games = std::vector<std::vector<std::string>>{game(1), game(2), game(3), game(4)};
  // A game's first field is its picture address; the four here give an empty answer, a web page,
  // an empty file and half a PNG.
  games[0][0] = server->url("/status/204/pics/thumb1.png");
  serveText("pics/portal.png", "<html><body>Sign in to the network</body></html>");
  games[1][0] = picUrl("portal.png");
  serveText("pics/empty.png", "");
  games[2][0] = picUrl("empty.png");
  const std::string png = readFile(served.file("pics/thumb4.png"));
  serveText("pics/cut.png", png.substr(0, png.size() / 2));
  games[3][0] = picUrl("cut.png");
  serveGames(games);
  MoreGames& l = loaded();
  for (int i = 1; i <= 4; ++i) {
    // The bad downloads show no tile on this visit, yet the files from the earlier run must stay
    // byte for byte.
    EXPECT_FALSE(l.tile(i)) << i;
    EXPECT_EQ(cached("image" + std::to_string(i) + ".png"), good[i - 1]) << i;
  }
  // The list laid out again from the folder shows what was kept.
  leave();
  MoreGames& again = list();
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(again.tile(i)) << i;
}

TEST_F(GamesList, AFailedOrBrokenThumbnailLeavesItsTileOut) {
  auto games = std::vector<std::vector<std::string>>{game(1), game(2), game(3), game(4)};
  games[1][0] = picUrl("missing.png");
  serveText("pics/text.png", "<html>not a picture</html>");
  games[2][0] = picUrl("text.png");
  // Not an address a picture can be fetched from; the tile is left out like the missing ones, and
  // the wait still ends.
  games[3][0] = "javascript:alert(1)";
  serveGames(games);
  MoreGames& l = loaded();
  EXPECT_TRUE(l.tile(1));
  EXPECT_FALSE(l.tile(2));
  EXPECT_FALSE(l.tile(3));
  EXPECT_FALSE(l.tile(4));
  EXPECT_FALSE(busy());
}

TEST_F(GamesList, ASecondVisitDownloadsNothingAndShowsTheTilesAtOnce) {
  serveGames(6);
  loaded();
  // Same run, no make(): the list must come from what the first visit kept, so this count may not
  // move.
  const size_t before = requests();
  leave();
  MoreGames& l = list();
  EXPECT_FALSE(busy());
  EXPECT_EQ(requests(), before);
  EXPECT_EQ(l.pages(), 2);
  for (int i = 1; i <= 6; ++i) {
    ASSERT_TRUE(l.tile(i)) << i;
    EXPECT_EQ(l.tile(i)->alpha, 1);
  }
}

TEST_F(GamesList, DownloadsThatEndAfterTheListWasLeftMakeNothing) {
  serveGames(3);
  list();
  leave();
  // The download was still running when the list closed, so it ends here with no screen to fill.
  ASSERT_TRUE(settle());
  EXPECT_FALSE(app->alerts.showing());
  EXPECT_FALSE(busy());
  EXPECT_FALSE(shell->onlineStuff.xml);
  // A failed one neither.
  useFeedHost(server->base() + "/none");
  list();
  leave();
  ASSERT_TRUE(settle());
  EXPECT_FALSE(app->alerts.showing());
}

TEST_F(GamesList, CloudsDriftEveryFrameAndWrap) {
  serveGames(1);
  MoreGames& l = loaded();
  // Read after loading, as the clouds have drifted on by then; one step then adds a single frame's
  // 0.5 and 0.4.
  const double x1 = l.cloud(1)->x, x2 = l.cloud(2)->x;
  app->step();
  EXPECT_DOUBLE_EQ(l.cloud(1)->x, x1 + 0.5);
  EXPECT_DOUBLE_EQ(l.cloud(2)->x, x2 + 0.4);
  // One more 0.5 would make 1100.3; instead the cloud starts over at -100.
  l.cloud(1)->x = 1099.8;
  app->step();
  EXPECT_EQ(l.cloud(1)->x, -100);
}

TEST_F(GamesList, OddFeedsShowWhatTheyCan) {
  struct Case {
    const char* what;
    std::string feed;
    int pages;
  };
  std::string many = "<games>";
  for (int i = 0; i < 50000; ++i) many += "<g/>";
  many += "</games>";
  // The first feed has two games, one with a nested entry and one empty. In the other, 50000 are
  // cut to kMaxGames, and adding 3 before dividing by 4 rounds the pages up.
  for (const Case& c : {Case{"short games", "<games><a><b/></a><a/></games>", 1},
                        Case{"fifty thousand", many, (MoreGames::kMaxGames + 3) / 4}}) {
    make();
    useFeedHost(server->base());
    serveText("games/ads/games.xml", c.feed);
    MoreGames& l = loaded();
    EXPECT_EQ(l.pages(), c.pages) << c.what;
    EXPECT_FALSE(busy()) << c.what;
    EXPECT_FALSE(app->alerts.showing()) << c.what;
  }
}

}  // namespace
}  // namespace tw::test
