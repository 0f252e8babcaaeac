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

// The rim comes from the picture and the world: a board of world 2's size moves the rim lines out.
TEST(LevelRules, RimFollowsThePictureAndTheWorld) {
  LevelBlock b = sound(10);
  const Rim one = rimOf(b);
  EXPECT_EQ(one.halfWidth, 125);
  EXPECT_EQ(one.halfHeight, 125);
  b.world = 2, b.pictureWidth = 370, b.pictureHeight = 340;
  const Rim two = rimOf(b);
  EXPECT_EQ(two.halfWidth, 150);
  EXPECT_EQ(two.halfHeight, 135);
  b.world = 3, b.pictureWidth = 440, b.pictureHeight = 350;
  const Rim three = rimOf(b);
  EXPECT_EQ(three.halfWidth, 190);
  EXPECT_EQ(three.halfHeight, 145);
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

}  // namespace
}  // namespace tw::tools
