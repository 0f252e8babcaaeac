#pragma once
// The rules every level block keeps, checked from its data alone: shared by `leveltool check` and the level
// tests. Each broken rule comes back as a readable line, so a designer or a test sees them all at once.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "game/gameplay/LevelBlock.h"
#include "tools/leveltool/BoardGeometry.h"
#include "tools/leveltool/Reach.h"

namespace tw::tools {

inline constexpr std::array<int, 6> kTimeLimits{45, 60, 75, 90, 100, 120};  ///< seconds
inline constexpr double kPushStrength = 4;  ///< every level pushes with this, or its negative
inline constexpr int kMaxExits = 3, kMaxSpikes = 3;
inline constexpr double kRiderReach = 20;  ///< board units a riding spikes object starts from its platform

/// The names of the rules, as the first words of `checkLevel`'s lines.
namespace rule {
inline constexpr char kLevelNumber[] = "level number";
inline constexpr char kTimeLimit[] = "time limit";
inline constexpr char kPushStrength[] = "push strength";
inline constexpr char kBoardPicture[] = "board picture";
inline constexpr char kExits[] = "exits";
inline constexpr char kExitColours[] = "exit colours";
inline constexpr char kWorldColours[] = "world colours";
inline constexpr char kBallCounts[] = "ball counts";
inline constexpr char kSpikes[] = "spikes";
inline constexpr char kMovers[] = "movers";
inline constexpr char kOrder[] = "order";
inline constexpr char kWallShapes[] = "wall shapes";
inline constexpr char kExitGaps[] = "exit gaps";
inline constexpr char kBallStarts[] = "ball starts";
}  // namespace rule

/// One broken rule: its name (one of `rule::`) and what breaks it.
struct RuleBreak {
  std::string rule;
  std::string detail;
};

/// Every rule BLOCK breaks, in rule order; empty when it is sound.
std::vector<RuleBreak> ruleBreaks(const game::LevelBlock& block);

/// Every rule of the level builder that BLOCK breaks, one line each, "rule: what breaks it" (none: sound).
std::vector<std::string> checkLevel(const game::LevelBlock& block);

/// The rim lines of B's world (world 1's for a world there is not).
Rim rimOf(const game::LevelBlock& b);

/// The gap of B's rim in front of exit E (see the overload with a rim).
std::pair<double, double> rimGap(const game::LevelBlock& b, const game::ExitSpec& e);

/// "1-10" for world 1 level 10.
std::string levelName(const game::LevelBlock& b);

/// A number as people write it: 1.5, -125, 0.1.
std::string num(double v);

/// One line per entry, for failure messages.
std::string joined(const std::vector<std::string>& lines);

/// B's broken shape rules, each line naming the level and the wall: "1-10 wall 5: not clockwise on screen".
std::vector<std::string> wallShapeBreaks(const game::LevelBlock& b);

/// B's broken exit, colour and ball count rules, each line naming the level: "1-10: 11 green balls
/// spawned, 12 at start".
std::vector<std::string> ballAndExitBreaks(const game::LevelBlock& b);

}  // namespace tw::tools
