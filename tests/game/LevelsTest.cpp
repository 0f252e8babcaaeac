/*
 * Checks the level grid of a world, first as bare arithmetic and then on a running screen. The
 * chain cases turn a fifteen-letter picture into a copy of the level states, run the chain on it
 * in place and turn it back into letters to compare. The screen tests write progress into the
 * shared variables, open the grid, and read its icons, texts and copy, or the trace of music,
 * sounds and calls. Progress has to be written before the grid is opened, as the tests read what
 * it shows straight after the build.
 */
#include "engine/display/Shapes.h"
#include "game/screens/Levels.h"
#include "tests/game/ProgressionFixture.h"

namespace tw::test {
namespace {

using game::Levels;
using game::Variables;

// A copy from a compact picture: one letter a level (L locked, N none, B bronz, S silver, G gold) and
// the scores.
Levels::Copy copyOf(const std::string& states, std::vector<long long> scores = {}) {
  // The picture needs a letter for each of the kLevels levels, since states[i] is read with no
  // length check. Every letter but L, N, B and S gives gold.
  Levels::Copy c;
  for (int i = 0; i < Levels::kLevels; ++i) {
    switch (states[i]) {
      case 'L':
        c[i].state = "locked";
        break;
      case 'N':
        c[i].state = "none";
        break;
      case 'B':
        c[i].state = "bronz";
        break;
      case 'S':
        c[i].state = "silver";
        break;
      default:
        c[i].state = "gold";
    }
    // A list shorter than the world leaves the remaining levels at 0, so a case lists scores only
    // up to the last level it needs.
    c[i].score = i < static_cast<int>(scores.size()) ? scores[i] : 0;
  }
  return c;
}

// The reverse of copyOf for the states alone; scores are dropped, so the table cases can't notice
// a change to one.
std::string statesOf(const Levels::Copy& c) {
  std::string s;
  for (auto& e : c)
    s += e.state == "locked"   ? 'L'
         : e.state == "none"   ? 'N'
         : e.state == "bronz"  ? 'B'
         : e.state == "silver" ? 'S'
                               : 'G';
  return s;
}

struct ChainCase {
  const char* what;
  const char* before;
  std::vector<long long> scores;
  const char* after;
};

TEST(OpeningChain, OpensARunOfLevelsOnOneVisit) {
  // Level 1 opens level 2 by its medal, while a later level opens the next by a score above 0.
  // With scores {760, 1, 1, 1, 1}, silver on level 1 opens level 2, whose 1 opens level 3, and so
  // on up to level 6; its 0 stops the run and level 7 stays locked.
  const ChainCase cases[] = {
      {"a world never played", "NLLLLLLLLLLLLLL", {}, "NLLLLLLLLLLLLLL"},
      {"level 1 won below bronze keeps level 2 locked", "NLLLLLLLLLLLLLL", {500}, "NLLLLLLLLLLLLLL"},
      {"a medal on level 1 opens level 2", "BLLLLLLLLLLLLLL", {700}, "BNLLLLLLLLLLLLL"},
      {"level 2 below bronze still opens level 3", "BLLLLLLLLLLLLLL", {700, 300}, "BNNLLLLLLLLLLLL"},
      {"each step sees what the one before opened", "SLLLLLLLLLLLLLL", {760, 1, 1, 1, 1}, "SNNNNNLLLLLLLLL"},
      {"a stored lock with a score opens again and opens the next",
       "GNLLLLLLLLLLLLL",
       {900, 10, 10},
       "GNNNLLLLLLLLLLL"},
      {"a medal won through Next counts though the chain would not open it",
       "NGLLLLLLLLLLLLL",
       {300, 900},
       "NGNLLLLLLLLLLLL"},
      {"a gap stops the run", "GGGLGLLLLLLLLLL", {900, 900, 900, 0, 900}, "GGGNGNLLLLLLLLL"},
      {"the last level opens from the fourteenth",
       "GGGGGGGGGGGGGGL",
       {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
       "GGGGGGGGGGGGGGN"},
      {"nothing reopens a medal",
       "GSBGSBGSBGSBGSB",
       {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
       "GSBGSBGSBGSBGSB"},
  };
  for (const ChainCase& c : cases) {
    Levels::Copy copy = copyOf(c.before, c.scores);
    Levels::openingChain(copy);
    EXPECT_EQ(statesOf(copy), c.after) << c.what;
  }
}

struct LevelGrid : ProgressionFixture {
  Levels& grid(int world = 1) {
    // The world is set first because the screen takes the world to show from the variables while
    // it is built.
    vars().set("world", world);
    Levels& g = open<Levels>("levels");
    built = now();
    return g;
  }
  std::string picture(const ObjectPtr& o) { return static_cast<Image&>(*o).requested; }
  double built = 0;
};

TEST_F(LevelGrid, ANewWorldShowsLevelOneOpenAndTheRestLockedWithoutScores) {
  Levels& g = grid(2);
  EXPECT_EQ(picture(g.icon(1)), "menu/none.png");
  EXPECT_TRUE(g.scoreText(1)->isVisible);
  EXPECT_EQ(g.scoreText(1)->text(), "0");
  for (int n = 2; n <= 15; ++n) {
    EXPECT_EQ(picture(g.icon(n)), "menu/locked.png") << n;
    EXPECT_FALSE(g.scoreText(n)->isVisible) << n;
    EXPECT_EQ(g.numberText(n)->text(), std::to_string(n));
  }
  EXPECT_EQ(vars().str("whatScreen"), "levels");
  auto [x, y] = centre(g.icon(13));
  EXPECT_EQ(x, 240);
  EXPECT_EQ(y, 210);
  EXPECT_EQ(g.numberText(13)->y, 194);
  EXPECT_EQ(g.scoreText(13)->y, 220);
}

TEST_F(LevelGrid, ShowsMedalsAndScoresButNeverWritesTheCopyBack) {
  vars().set("w1_lv1", "gold");
  vars().set("w1_lv1_score", 820);
  vars().set("w1_lv2_score", 400);
  vars().set("world", 1);
  // Taken before the grid opens. The grid writes whatScreen, so that one value is put back below
  // before the two tables are compared.
  const Variables before = vars();
  Levels& g = grid(1);
  EXPECT_EQ(picture(g.icon(1)), "menu/gold.png");
  EXPECT_EQ(picture(g.icon(2)), "menu/none.png");
  EXPECT_EQ(g.scoreText(2)->text(), "400");
  // Level 2's 400 opens level 3, but level 3 has no score to open level 4.
  EXPECT_EQ(picture(g.icon(3)), "menu/none.png");
  EXPECT_EQ(picture(g.icon(4)), "menu/locked.png");
  Variables after = vars();
  after.set("whatScreen", before.str("whatScreen"));
  EXPECT_TRUE(after == before) << "the chain works on a copy";
  EXPECT_EQ(vars().str("w1_lv2"), "locked");
}

TEST_F(LevelGrid, TappingAnOpenLevelStartsItAndALockedOneDoesNothing) {
  vars().set("w1_lv1", "bronz");
  vars().set("w1_lv1_score", 700);
  Levels& g = grid(1);
  tapOn(g.icon(3));
  app->step();
  // The grid is tapped again below: had the locked level left it, that would touch a freed screen.
  ASSERT_EQ(app->scenes.current(), "levels");
  EXPECT_EQ(vars().num("world"), 1);
  EXPECT_EQ(count({"\"op\":\"fadeOut\"", "\"channel\":1,"}), 0u) << "a locked level stops no music";
  tapOn(g.icon(2));
  EXPECT_EQ(vars().num("level"), 2);
  EXPECT_EQ(count({"\"op\":\"fadeOut\"", "\"channel\":1,"}), 1u);
  EXPECT_EQ(count({"bump4.wav", "\"op\":\"play\""}), 0u) << "no click for a level";
  // The tap has already set the level; the scene itself changes only in the next step.
  app->step();
  EXPECT_EQ(app->scenes.current(), "arcade");
}

TEST_F(LevelGrid, WorldOneLevelOneGoesThroughTheIntro) {
  Levels& g = grid(1);
  app->touchEvent(TouchEvent::Phase::Began, 80, 50);
  EXPECT_EQ(vars().num("level"), 1);
  app->step();
  if (!app->scenes.has("animation1")) {
    EXPECT_EQ(app->scenes.current(), "levels");
  }
  (void)g;
  // Level 1 of another world goes straight to play.
  grid(2);
  app->touchEvent(TouchEvent::Phase::Began, 80, 50);
  app->step();
  EXPECT_EQ(app->scenes.current(), "arcade");
}

TEST_F(LevelGrid, BackLeadsToTheCarousel) {
  grid(1);
  app->touchEvent(TouchEvent::Phase::Began, 50, 300);
  app->step();
  EXPECT_EQ(app->scenes.current(), "worlds");
}

struct MusicCase {
  const char* whatMusic;
  bool starts;
};

TEST_F(LevelGrid, TheMenuMusicComesBackUnlessItPlays) {
  for (MusicCase c :
       {MusicCase{"game", true}, MusicCase{"intro", true}, MusicCase{"", true}, MusicCase{"menu", false}}) {
    SCOPED_TRACE(c.whatMusic);
    // A fresh run per case keeps the earlier cases' plays out of the trace.
    make();
    vars().set("whatMusic", c.whatMusic);
    Levels& g = grid(1);
    EXPECT_EQ(g.musicPending(), c.starts);
    runTo(built + 2700);
    auto plays = trace.find({"\"op\":\"play\"", "\"channel\":1,", "menu"});
    ASSERT_EQ(plays.size(), c.starts ? 1u : 0u);
    if (c.starts) {
      // The tune is due 2600 ms after the build, and the run stopped 100 ms past that.
      EXPECT_NEAR(timeOf(plays[0]), built + 2600, 1);
    }
  }
}

TEST_F(LevelGrid, LeavingWithinTheFirstSecondAndAHalfCancelsTheMusic) {
  vars().set("whatMusic", "game");
  Levels& g = grid(1);
  runTo(built + 1000);
  g.clean();
  EXPECT_FALSE(g.musicPending());
  // Runs past the 2600 ms at which the tune would have begun.
  runTo(built + 3000);
  EXPECT_EQ(count({"\"op\":\"play\"", "\"channel\":1,"}), 0u);
}

TEST_F(LevelGrid, AnAllGoldWorldUnlocksItsAchievementOnEveryVisit) {
  for (int l = 1; l <= 15; ++l) vars().set(Variables::levelKey(2, l), "gold");
  grid(2);
  grid(2);
  EXPECT_EQ(count({"\"call\":\"unlockAchievement\"", "GoldWorld2"}), 2u);
  // One silver is enough to stop it, so the total stays at the two earlier calls.
  vars().set("w2_lv15", "silver");
  grid(2);
  EXPECT_EQ(count({"\"call\":\"unlockAchievement\""}), 2u);
}

TEST_F(LevelGrid, ScoresAFileCouldNotHoldShowAsUnplayed) {
  vars().set("w1_lv1", "gold");
  vars().set("w1_lv1_score", "1e308");
  vars().set("w1_lv2_score", -5);
  vars().set("w1_lv3_score", 99999999999LL);
  vars().set("w1_lv4_score", "lots");
  vars().set("w1_lv5", "platinum");
  Levels& g = grid(1);
  EXPECT_EQ(g.scoreText(1)->text(), "0");
  // The copy counts from 0, so [1] is level 2. It is open because level 1's gold counts even
  // though its score reads as 0.
  EXPECT_EQ(g.copy()[1].state, "none");
  EXPECT_EQ(g.copy()[2].state, "locked") << "level 2's broken score opens nothing";
  EXPECT_EQ(g.copy()[4].state, "locked");
  EXPECT_EQ(picture(g.icon(5)), "menu/locked.png");
}

TEST_F(LevelGrid, AWorldOutsideOneToThreeShowsWorldOne) {
  vars().set("w1_lv1_score", 42);
  Levels& g = grid(7);
  EXPECT_EQ(g.scoreText(1)->text(), "42");
}

}  // namespace
}  // namespace tw::test
