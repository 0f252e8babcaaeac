// Every level block, as data, against the rules that every block obeys; and the checker itself against
// blocks broken on purpose, one rule at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/gameplay/LevelBlock.h"
#include "tools/leveltool/LevelRules.h"
#include "tools/leveltool/Reach.h"

namespace tw::tools {
namespace {

using game::LevelBlock;

TEST(LevelRules, EveryBlockKeepsEveryRuleOfTheBuilder) {
  for (const LevelBlock* b : game::allLevelBlocks())
    EXPECT_TRUE(checkLevel(*b).empty()) << levelName(*b) << " breaks:\n" << joined(checkLevel(*b));
}

TEST(LevelRules, EachLevelHasOneBlockAndTheFirstLevelIsThere) {
  ASSERT_NE(game::findLevelBlock(1, 1), nullptr);
  std::set<std::pair<int, int>> seen;
  for (const LevelBlock* b : game::allLevelBlocks()) {
    EXPECT_TRUE(seen.insert({b->world, b->level}).second) << levelName(*b) << " has two blocks";
    EXPECT_EQ(game::findLevelBlock(b->world, b->level), b) << levelName(*b) << " is found elsewhere";
  }
}

// One fault put into a sound block, and the rule that must name it.
struct Fault {
  const char* what;
  std::function<void(LevelBlock&)> breakIt;
  const char* rule;
};

// Breaks a copy of BASE with each fault in turn; checkLevel must give a line on the fault's rule.
void expectEachNamed(const LevelBlock& base, const std::vector<Fault>& faults) {
  ASSERT_TRUE(checkLevel(base).empty()) << joined(checkLevel(base));
  for (const Fault& f : faults) {
    LevelBlock b = base;
    f.breakIt(b);
    const std::vector<std::string> lines = checkLevel(b);
    const bool named = std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.rfind(std::string(f.rule) + ": ", 0) == 0;
    });
    EXPECT_TRUE(named) << f.what << ": wanted a line on \"" << f.rule << "\", got:\n" << joined(lines);
  }
}

// World 1 level 10: two exits in the bottom rim; level 15 brings spikes and platforms.
LevelBlock sound(int level) { return *game::findLevelBlock(1, level); }

// clang-format off
const std::vector<Fault> kFaults = {
    {"an unknown world", [](LevelBlock& b) { b.world = 4; }, rule::kLevelNumber},
    {"level 16", [](LevelBlock& b) { b.level = 16; }, rule::kLevelNumber},
    {"a time limit of 50 s", [](LevelBlock& b) { b.timeLimit = 50; }, rule::kTimeLimit},
    {"a push of 3", [](LevelBlock& b) { b.pushStrength = 3; }, rule::kPushStrength},
    {"another level's picture", [](LevelBlock& b) { b.picture = "art/lv3"; }, rule::kBoardPicture},
    {"a picture of world 2's size", [](LevelBlock& b) { b.pictureWidth = 370; }, rule::kBoardPicture},
    {"no exit", [](LevelBlock& b) { b.exits.clear(); }, rule::kExits},
    {"four exits", [](LevelBlock& b) { b.exits.resize(4, b.exits[0]); }, rule::kExits},
    {"an exit without a quota", [](LevelBlock& b) { b.exits[1].quota = 0; }, rule::kExits},
    {"a blue exit 1", [](LevelBlock& b) { b.exits[0].colour = "blue"; }, rule::kExitColours},
    {"an exit of no colour", [](LevelBlock& b) { b.exits[1].colour = "pink"; }, rule::kExitColours},
    {"a blue exit in world 1", [](LevelBlock& b) { b.exits[1].colour = "blue"; }, rule::kWorldColours},
    {"blue balls in world 1",
     [](LevelBlock& b) { b.spawns[1].colour = "blue"; b.balls = {6, 6, 0}; }, rule::kWorldColours},
    {"red balls in world 2",
     [](LevelBlock& b) { b.world = 2; b.spawns[1].colour = "red"; b.balls = {6, 0, 6}; }, rule::kWorldColours},
    {"too few balls for the quotas", [](LevelBlock& b) { b.exits[1].quota = 8; }, rule::kBallCounts},
    {"a ball fewer spawned than counted", [](LevelBlock& b) { b.spawns[1].i1 = 5; }, rule::kBallCounts},
    {"a spawn of no colour", [](LevelBlock& b) { b.spawns[1].colour = "grey"; }, rule::kBallCounts},
    {"a spawn whose range runs backwards", [](LevelBlock& b) { b.spawns[1].i1 = 0; }, rule::kBallCounts},
    {"four spikes objects", [](LevelBlock& b) { b.spikes.resize(4); }, rule::kSpikes},
    {"a wall listed counter-clockwise",
     [](LevelBlock& b) { b.walls[4].points = {{-5, -125}, {-5, -25}, {4.5, -25}, {4.5, -125}}; }, rule::kWallShapes},
    {"a concave wall",
     [](LevelBlock& b) { b.walls[4].points = {{-5, -125}, {4.5, -125}, {0, -75}, {4.5, -25}, {-5, -25}}; },
     rule::kWallShapes},
    {"a wall with a straight corner",
     [](LevelBlock& b) { b.walls[4].points = {{-5, -125}, {4.5, -125}, {4.5, -75}, {4.5, -25}, {-5, -25}}; },
     rule::kWallShapes},
    {"a wall whose points coincide",
     [](LevelBlock& b) { b.walls[4].points = {{-5, -125}, {4.5, -125}, {4.5, -125}, {-5, -25}}; }, rule::kWallShapes},
    {"a wall of two points", [](LevelBlock& b) { b.walls[4].points.resize(2); }, rule::kWallShapes},
    {"a wall of six points",
     [](LevelBlock& b) { b.walls[4].points = {{-5, -125}, {0, -127}, {4.5, -125}, {4.5, -25}, {0, -23}, {-5, -25}}; },
     rule::kWallShapes},
    {"an exit that lies on no gap", [](LevelBlock& b) { b.exits[0].x = 0; }, rule::kExitGaps},
    {"an exit bar reaching into the field", [](LevelBlock& b) { b.exits[0].y = 128; }, rule::kExitGaps},
    {"an exit bar far beyond its gap", [](LevelBlock& b) { b.exits[0].y = 170; }, rule::kExitGaps},
    {"an exit bar across its rim", [](LevelBlock& b) { b.exits[0].rotation = 90; }, rule::kExitGaps},
    {"an exit bar short of its gap",  // the bottom rim and the post beside exit 1 cut back: a gap of 95
     [](LevelBlock& b) {
       b.walls[2].points = {{30, 125}, {0, 134.5}, {-84.5, 125}};
       b.walls[16].points = {{75, 55}, {85, 55}, {85, 115}, {75, 115}};
     },
     rule::kExitGaps},
    {"a spawn outside the rim", [](LevelBlock& b) { b.spawns[0].y0 = -140; }, rule::kBallStarts},
    {"a ball so deep in the rim it is pushed out",
     [](LevelBlock& b) { b.spawns[0].x0 = -134; b.spawns[0].xi = 0; b.spawns[0].y0 = 0; }, rule::kBallStarts},
};
// clang-format on

TEST(LevelRules, CheckerNamesTheRuleEachFaultBreaks) { expectEachNamed(sound(10), kFaults); }

// Movers and the creation order, on a level that has spikes and two platforms.
TEST(LevelRules, CheckerCatchesBrokenRidersAndOrders) {
  // Spikes 1 moved beside the first platform and riding with it, as the builder takes a rider: sound.
  LevelBlock riding = sound(15);
  riding.spikes[0].x = riding.movers[0].x, riding.spikes[0].y = riding.movers[0].y + 16;
  game::MoverSpec rider = riding.movers[0];
  rider.spikes = 1, rider.x = riding.spikes[0].x, rider.y = riding.spikes[0].y;
  riding.movers.push_back(rider);

  const std::vector<Fault> faults = {
      {"a mover on axis z", [](LevelBlock& b) { b.movers[0].axis = 'z'; }, rule::kMovers},
      {"a mover that stands still", [](LevelBlock& b) { b.movers[1].step = 0; }, rule::kMovers},
      {"a rider away from its spikes", [](LevelBlock& b) { b.movers.back().x += 5; }, rule::kMovers},
      {"a rider of spikes the level lacks", [](LevelBlock& b) { b.movers.back().spikes = 3; }, rule::kMovers},
      {"a rider out of step with its platform", [](LevelBlock& b) { b.movers.back().step = 2; },
       rule::kMovers},
      {"spikes ridden twice", [](LevelBlock& b) { b.movers.push_back(b.movers.back()); }, rule::kMovers},
      {"an order that leaves out a label",
       [](LevelBlock& b) {
         b.order = {{game::PieceKind::Exit, 1},    {game::PieceKind::Exit, 2},
                    {game::PieceKind::Label, 2},   {game::PieceKind::Spikes, 1},
                    {game::PieceKind::Spikes, 2},  {game::PieceKind::Platform, 1},
                    {game::PieceKind::Platform, 2}};
       },
       rule::kOrder},
      {"an order that names a piece twice",
       [](LevelBlock& b) {
         b.order = {
             {game::PieceKind::Exit, 1},     {game::PieceKind::Label, 1},    {game::PieceKind::Exit, 2},
             {game::PieceKind::Label, 2},    {game::PieceKind::Spikes, 1},   {game::PieceKind::Spikes, 2},
             {game::PieceKind::Platform, 1}, {game::PieceKind::Platform, 1}, {game::PieceKind::Platform, 2}};
       },
       rule::kOrder},
      {"an order of its own beside labels made before their exits",
       [](LevelBlock& b) {
         b.order = {{game::PieceKind::Label, 1},    {game::PieceKind::Exit, 1},
                    {game::PieceKind::Label, 2},    {game::PieceKind::Exit, 2},
                    {game::PieceKind::Spikes, 1},   {game::PieceKind::Spikes, 2},
                    {game::PieceKind::Platform, 1}, {game::PieceKind::Platform, 2}};
         b.labelBeforeExit = true;
       },
       rule::kOrder},
      {"an order that names the rider as a platform",
       [](LevelBlock& b) {
         b.order = {
             {game::PieceKind::Exit, 1},     {game::PieceKind::Label, 1},    {game::PieceKind::Exit, 2},
             {game::PieceKind::Label, 2},    {game::PieceKind::Spikes, 1},   {game::PieceKind::Spikes, 2},
             {game::PieceKind::Platform, 1}, {game::PieceKind::Platform, 2}, {game::PieceKind::Platform, 3}};
       },
       rule::kOrder},
  };
  expectEachNamed(riding, faults);
}

TEST(LevelRules, ASoundOrderOfItsOwnPasses) {
  LevelBlock b = sound(15);
  b.order = {{game::PieceKind::Spikes, 2}, {game::PieceKind::Platform, 2}, {game::PieceKind::Exit, 2},
             {game::PieceKind::Label, 1},  {game::PieceKind::Exit, 1},     {game::PieceKind::Spikes, 1},
             {game::PieceKind::Label, 2},  {game::PieceKind::Platform, 1}};
  EXPECT_TRUE(checkLevel(b).empty()) << joined(checkLevel(b));
}

// The rim is its world's; a block of no world is measured against world 1's.
TEST(LevelRules, RimIsTheWorlds) {
  LevelBlock b = sound(10);
  struct Case {
    int world;
    double halfWidth, halfHeight;
  };
  for (const Case& c : {Case{1, 125, 125}, Case{2, 150, 135}, Case{3, 190, 145}, Case{4, 125, 125}}) {
    b.world = c.world;
    const Rim rim = rimOf(b);
    EXPECT_EQ(rim.halfWidth, c.halfWidth) << "world " << c.world;
    EXPECT_EQ(rim.halfHeight, c.halfHeight) << "world " << c.world;
  }
}

// An exit near a corner of a wide board lies beyond the top rim, though it sits further out in x than in y.
TEST(LevelRules, ExitsBelongToTheRimTheyLieBeyond) {
  const Rim wide{190, 145};
  game::ExitSpec top;
  top.x = 165, top.y = -152;
  EXPECT_FALSE(inSideRim(top, wide));
  game::ExitSpec right;
  right.x = 197, right.y = 100, right.rotation = 90;
  EXPECT_TRUE(inSideRim(right, wide));
}

// The narrower checks name the level, the wall and the rule: break a copy of 1-10 and look.
TEST(LevelRules, ShapeRulesNameTheLevelTheWallAndTheRule) {
  struct Case {
    std::vector<game::BoardPoint> points;
    std::string rule;
  };
  const std::vector<Case> cases = {
      {{{0, 0}, {0, 10}, {10, 10}, {10, 0}}, "1-10 wall 5: not clockwise on screen"},
      {{{0, 0}, {10, 0}, {2, 2}, {10, 10}, {0, 10}}, "1-10 wall 5: not convex"},
      {{{0, 0}, {5, 0}, {10, 0}, {10, 10}}, "1-10 wall 5: not convex"},
      {{{0, 0}, {10, 0}, {10, 0}, {0, 10}}, "1-10 wall 5: two points coincide"},
      {{{0, 0}, {10, 0}}, "1-10 wall 5: 2 points, not 3 to 5"},
      {{{0, 0}, {4, -2}, {8, 0}, {10, 4}, {8, 8}, {0, 8}}, "1-10 wall 5: 6 points, not 3 to 5"},
  };
  LevelBlock copy = sound(10);
  ASSERT_TRUE(wallShapeBreaks(copy).empty()) << joined(wallShapeBreaks(copy));
  for (const Case& c : cases) {
    copy.walls[4].points = c.points;
    const std::string found = joined(wallShapeBreaks(copy));
    EXPECT_NE(found.find(c.rule), std::string::npos) << "wanted \"" << c.rule << "\", got:\n" << found;
  }
}

TEST(LevelRules, BallRulesNameMissingBallsAndOverfullQuotas) {
  struct Case {
    const char* what;
    std::function<void(LevelBlock&)> breakIt;
    const char* line;
  };
  const Case cases[] = {
      {"one ball fewer than the level starts with", [](LevelBlock& b) { b.spawns[1].i1 = 5; },
       "1-10: 11 green balls spawned, 12 at start"},
      {"a quota past the balls", [](LevelBlock& b) { b.exits[1].quota = 8; },
       "1-10: 12 green balls for quotas of 13"},
  };
  ASSERT_TRUE(ballAndExitBreaks(sound(10)).empty()) << joined(ballAndExitBreaks(sound(10)));
  for (const Case& c : cases) {
    LevelBlock copy = sound(10);
    c.breakIt(copy);
    const std::string found = joined(ballAndExitBreaks(copy));
    EXPECT_NE(found.find(c.line), std::string::npos) << c.what << ": wanted \"" << c.line << "\", got:\n"
                                                     << found;
  }
}

// The escape check catches a way off the board: a bar moved out of reach of its rim, or a rim that stops
// at the rim line beside a bar that lies far out, leaves room for a ball to slip between them.
TEST(LevelReach, ABallSlipsOffTheBoardPastABarMovedOutOrARimCutBack) {
  struct Case {
    const char* what;
    int world, level;
    std::function<void(LevelBlock&)> breakIt;
  };
  const Case cases[] = {
      {"top rim: the bar's inner edge 20 beyond the rim line", 2, 1,
       [](LevelBlock& b) { b.exits[0].x = 113, b.exits[0].y = -161; }},
      {"right rim", 2, 5, [](LevelBlock& b) { b.exits[1].x = 176, b.exits[1].y = 112; }},
      {"left rim", 2, 8, [](LevelBlock& b) { b.exits[0].x = -175, b.exits[0].y = 7; }},
      {"left rim, beside the closed corner", 2, 11, [](LevelBlock& b) { b.exits[0].x = -175; }},
      {"the bottom-right corner", 3, 10, [](LevelBlock& b) { b.exits[2].x = 225; }},
      {"exit 1's bar lies 15 units out, past a rim that ends on the rim line", 1, 10,
       [](LevelBlock& b) {
         b.walls[1].points = {{125, -125}, {134.5, 0}, {125, 125}};
       }},
  };
  for (const Case& c : cases) {
    LevelBlock copy = *game::findLevelBlock(c.world, c.level);
    ASSERT_FALSE(Reach(copy, kBallRadius - 0.1).escapes()) << levelName(copy);
    c.breakIt(copy);
    EXPECT_TRUE(Reach(copy, kBallRadius - 0.1).escapes()) << levelName(copy) << ", " << c.what;
  }
}

// A wall across the way to an exit cuts that exit off, and only that one.
TEST(LevelReach, AWallAcrossThePassageCutsItsExitOff) {
  struct Case {
    int world, level;
    game::WallShape lid;
    double clearance;
    int cut;  ///< the exit no ball reaches any more
  };
  const Case cases[] = {
      {1, 10, {{{85, 55}, {125, 55}, {125, 65}, {85, 65}}}, 9, 1},            // over exit 1's corridor
      {2, 12, {{{-150, -6}, {-130, -6}, {-130, 45}, {-150, 45}}}, 8, 2},      // in front of exit 2's gap
      {3, 15, {{{-190, 125}, {-140, 125}, {-140, 145}, {-190, 145}}}, 8, 2},  // in front of exit 2's gap
  };
  for (const Case& c : cases) {
    LevelBlock copy = *game::findLevelBlock(c.world, c.level);
    copy.walls.push_back(c.lid);
    const Reach reach(copy, c.clearance);
    for (int k = 1; k <= static_cast<int>(copy.exits.size()); ++k)
      EXPECT_EQ(reach.reachesExit(k), k != c.cut) << levelName(copy) << " exit " << k;
  }
}

}  // namespace
}  // namespace tw::tools
