/*
 * Checks a level block against the rules for levels and describes every break found in words. Each
 * check covers one group of rules and appends to a shared list, so one fault does not hide those
 * in another group. The full run goes through all the checks in a fixed order, while two narrower
 * entry points run a single check and lead each line with the level's name. The checks of gaps and
 * ball starts also need the rim, which comes from the level's world, and lean on the board
 * geometry for bars, gaps and push-outs.
 */
#include "tools/leveltool/LevelRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "game/gameplay/ArcadeState.h"
#include "game/gameplay/LevelWorld.h"

namespace tw::tools {

using game::BoardPoint;
using game::kLevelsPerWorld;
using game::kWorlds;
using game::LevelBlock;
using game::PieceKind;

namespace {

// Indexed by the number colourIndex gives, as are the ball counts and the world's colours, so the
// order here must follow it.
const char* const kColourNames[3] = {"green", "blue", "red"};

// Turns a 0-based position into the 1-based number used in messages: ("exit", 0) gives "exit 1".
std::string nth(const char* what, size_t k) { return std::string(what) + " " + std::to_string(k + 1); }

// "A to B" along a rim. Strings are built up, not "text" + ..., which trips a false -Wrestrict in GCC 12.
std::string span(double a, double b) {
  std::string s = num(a);
  s += " to ";
  s += num(b);
  return s;
}

std::string at(BoardPoint p) {
  std::string s(1, '(');
  s += num(p.x);
  s += ", ";
  s += num(p.y);
  return s + ")";
}

// Collects the breaks of one rule.
struct Breaks {
  // Held by reference: each call appends to the caller's list, which must outlive this object.
  std::vector<RuleBreak>& out;
  const char* rule;
  void operator()(const std::string& detail) const { out.push_back({rule, detail}); }
};

void checkLevelValues(const LevelBlock& b, std::vector<RuleBreak>& out) {
  if (b.world < 1 || b.world > kWorlds || b.level < 1 || b.level > kLevelsPerWorld)
    Breaks{out, rule::kLevelNumber}("world " + std::to_string(b.world) + " level " + std::to_string(b.level) +
                                    " is none of worlds 1 to " + std::to_string(kWorlds) + ", levels 1 to " +
                                    std::to_string(kLevelsPerWorld));
  // The limit must equal one of the listed values; one lying between two of them is a break.
  if (std::find(kTimeLimits.begin(), kTimeLimits.end(), b.timeLimit) == kTimeLimits.end()) {
    std::string limits;
    for (int t : kTimeLimits) limits += (limits.empty() ? "" : ", ") + std::to_string(t);
    Breaks{out, rule::kTimeLimit}(std::to_string(b.timeLimit) + " s is none of " + limits);
  }
  // The sign is free but the size must match exactly, with no tolerance.
  if (std::fabs(b.pushStrength) != kPushStrength)
    Breaks{out, rule::kPushStrength}(num(b.pushStrength) + " is neither " + num(kPushStrength) + " nor " +
                                     num(-kPushStrength));
  const game::LevelWorld* w = game::levelWorld(b.world);
  // Both tests guard what follows: the world's data is read through w, and the level is used as an
  // index into its picture numbers. The bad number itself has been reported above.
  if (!w || b.level < 1 || b.level > kLevelsPerWorld) return;
  const Breaks picture{out, rule::kBoardPicture};
  const std::string name = w->pictureStem + std::to_string(w->pictureNumbers[b.level - 1]);
  if (b.picture != name) picture("\"" + b.picture + "\", not \"" + name + "\"");
  if (b.pictureWidth != w->pictureWidth || b.pictureHeight != w->pictureHeight)
    picture(num(b.pictureWidth) + " x " + num(b.pictureHeight) + " units, not " + num(w->pictureWidth) +
            " x " + num(w->pictureHeight));
}

// Exits, their colours and quotas, the world's colours and the ball counts.
void checkExitsAndBalls(const LevelBlock& b, std::vector<RuleBreak>& out) {
  const Breaks exits{out, rule::kExits}, colours{out, rule::kExitColours}, world{out, rule::kWorldColours},
      counts{out, rule::kBallCounts};
  if (b.exits.empty() || b.exits.size() > kMaxExits)
    exits(std::to_string(b.exits.size()) + " exits, not 1 to " + std::to_string(kMaxExits));
  if (!b.exits.empty() && b.exits[0].colour != "green")
    colours("exit 1 is \"" + b.exits[0].colour + "\", not green");
  const game::LevelWorld* w = game::levelWorld(b.world);
  // A world that is not known allows every colour here, so a wrong world number is reported once
  // under its own rule and not again for each exit and ball.
  auto inWorld = [&](int c) { return !w || w->colours[c]; };
  // Totals by colour, gathered from the exits and spawns below and compared after both loops.
  // Pieces of unknown colour are reported and left out of the totals.
  std::array<int, 3> quotas{}, spawned{};
  for (size_t k = 0; k < b.exits.size(); ++k) {
    const int c = game::colourIndex(b.exits[k].colour);
    if (c < 0)
      colours(nth("exit", k) + " has unknown colour \"" + b.exits[k].colour + "\"");
    else
      quotas[c] += b.exits[k].quota;
    // The test of c comes first because an unknown colour is negative and must not be used as an
    // index.
    if (c >= 0 && !inWorld(c))
      world(nth("exit", k) + " takes " + kColourNames[c] + " in world " + std::to_string(b.world));
    if (b.exits[k].quota <= 0) exits(nth("exit", k) + " has no quota");
  }
  for (size_t k = 0; k < b.spawns.size(); ++k) {
    const game::SpawnSpec& s = b.spawns[k];
    const int c = game::colourIndex(s.colour);
    if (c < 0)
      counts(nth("spawn", k) + " has unknown colour \"" + s.colour + "\"");
    else
      spawned[c] += std::max(0, s.count());
    // Either range running backwards leaves the spawn without balls. The floor of 0 above keeps a
    // negative count from lowering the total of the other spawns.
    if (s.i1 < s.i0 || s.j1 < s.j0) counts(nth("spawn", k) + " makes no balls");
  }
  for (int c = 0; c < 3; ++c) {
    // This and the quota test are independent, so a colour can break both: 10 spawned, 12 at start
    // and quotas of 15 give two lines.
    if (spawned[c] != b.balls[c])
      counts(std::to_string(spawned[c]) + " " + kColourNames[c] + " balls spawned, " +
             std::to_string(b.balls[c]) + " at start");
    if (b.balls[c] < quotas[c])
      counts(std::to_string(b.balls[c]) + " " + kColourNames[c] + " balls for quotas of " +
             std::to_string(quotas[c]) + ", so the level can't be won");
    // Either count is enough, so balls of a colour the world lacks are reported even when only the
    // start count or only the spawns mention them.
    if ((b.balls[c] > 0 || spawned[c] > 0) && !inWorld(c))
      world(std::string(kColourNames[c]) + " balls in world " + std::to_string(b.world));
  }
}

void checkSpikesAndMovers(const LevelBlock& b, std::vector<RuleBreak>& out) {
  if (b.spikes.size() > kMaxSpikes)
    Breaks{out, rule::kSpikes}(std::to_string(b.spikes.size()) +
                               " spikes objects, more than hazard, hazard2, hazard3");
  const Breaks movers{out, rule::kMovers};
  // One counter for each spikes object, telling how many movers ride it.
  std::vector<int> riders(b.spikes.size(), 0);
  for (size_t r = 0; r < b.movers.size(); ++r) {
    const game::MoverSpec& m = b.movers[r];
    const std::string who = nth("mover", r);
    if (m.axis != 'x' && m.axis != 'y') movers(who + " moves on no axis ('" + std::string(1, m.axis) + "')");
    // Written as a negation so that a step that is not a number fails too, as well as zero and
    // negative ones.
    if (!(m.step > 0)) movers(who + " steps " + num(m.step) + " units a tick, not forward");
    // Zero marks a mover that is a platform; other values are the 1-based number of the spikes it
    // carries, and the rest of the loop is for those riders only.
    if (m.spikes == 0) continue;
    // Must come before the lookup below, and skips the remaining tests, which have no spikes to
    // compare with.
    if (m.spikes < 0 || static_cast<size_t>(m.spikes) > b.spikes.size()) {
      movers(who + " rides spikes " + std::to_string(m.spikes) + ", which the level lacks");
      continue;
    }
    const game::SpikesSpec& s = b.spikes[m.spikes - 1];
    // Compared with exactly 2 so that three riders on the same spikes still give one line.
    if (++riders[m.spikes - 1] == 2)
      movers("spikes " + std::to_string(m.spikes) + " ride more than one mover");
    if (std::fabs(s.x - m.x) > 1e-9 || std::fabs(s.y - m.y) > 1e-9)
      movers(who + " starts at " + at({m.x, m.y}) + ", not on the spikes it rides at " + at({s.x, s.y}));
    // Looks for a platform that starts within reach of the spikes and matches the rider exactly in
    // axis, step and travel; with any of these different, the two would not move together.
    const bool withPlatform = std::any_of(b.movers.begin(), b.movers.end(), [&](const game::MoverSpec& p) {
      return p.spikes == 0 && p.axis == m.axis && p.step == m.step && p.travel == m.travel &&
             std::hypot(p.x - s.x, p.y - s.y) <= kRiderReach;
    });
    if (!withPlatform)
      movers(who + " rides spikes with no platform beside them of the same axis, step and travel");
  }
}

const char* pieceName(PieceKind k) {
  switch (k) {
    case PieceKind::Exit:
      return "exit";
    case PieceKind::Label:
      return "label";
    case PieceKind::Spikes:
      return "spikes";
    case PieceKind::Platform:
      return "platform";
  }
  // Reached only for a value outside the enum, such as an integer cast to it.
  return "piece";
}

void checkOrder(const LevelBlock& b, std::vector<RuleBreak>& out) {
  // A level without an order of its own has nothing to check here.
  if (b.order.empty()) return;
  if (b.labelBeforeExit)
    Breaks{out,
           rule::kOrder}("labels before their exits is asked for beside an order of its own, which rules");
  // One map holds the pieces the level has, the other how often the order names each. Comparing
  // them both ways finds strangers and repeats first, then omissions.
  std::map<std::pair<int, int>, int> wanted, named;  // (kind, index) -> times
  for (size_t k = 1; k <= b.exits.size(); ++k) {
    wanted[{static_cast<int>(PieceKind::Exit), static_cast<int>(k)}] = 1;
    wanted[{static_cast<int>(PieceKind::Label), static_cast<int>(k)}] = 1;
  }
  for (size_t k = 1; k <= b.spikes.size(); ++k)
    wanted[{static_cast<int>(PieceKind::Spikes), static_cast<int>(k)}] = 1;
  // A platform is numbered by its place among all movers, riders included: platform, rider,
  // platform gives platforms 1 and 3.
  for (size_t r = 1; r <= b.movers.size(); ++r)
    if (b.movers[r - 1].spikes == 0) wanted[{static_cast<int>(PieceKind::Platform), static_cast<int>(r)}] = 1;
  for (const game::Piece& p : b.order) ++named[{static_cast<int>(p.kind), p.index}];
  const Breaks order{out, rule::kOrder};
  for (const auto& [piece, times] : named) {
    const std::string name =
        std::string(pieceName(static_cast<PieceKind>(piece.first))) + " " + std::to_string(piece.second);
    // A piece the level lacks is reported once, however often it is named; the count matters only
    // for pieces that exist.
    if (!wanted.count(piece))
      order("the order names " + name + ", which the level lacks");
    else if (times > 1)
      order("the order names " + name + " " + std::to_string(times) + " times");
  }
  for (const auto& [piece, times] : wanted)
    if (!named.count(piece))
      order("the order leaves out " + std::string(pieceName(static_cast<PieceKind>(piece.first))) + " " +
            std::to_string(piece.second));
}

void checkWalls(const LevelBlock& b, std::vector<RuleBreak>& out) {
  const Breaks walls{out, rule::kWallShapes};
  for (size_t i = 0; i < b.walls.size(); ++i) {
    const Polygon& p = b.walls[i].points;
    const std::string who = nth("wall", i) + ": ";
    // The outline is judged only when the count of points is right, so an empty or overlong wall
    // gives one line and no more.
    if (p.size() < 3 || p.size() > 5)
      walls(who + std::to_string(p.size()) + " points, not 3 to 5");
    else
      for (const std::string& fault : outlineFaults(p)) walls(who + fault);
  }
}

// Each exit's bar lies just beyond a gap of the rim, along the rim, and spans the gap.
void checkExitGaps(const LevelBlock& b, const Rim& rim, std::vector<RuleBreak>& out) {
  const Breaks gaps{out, rule::kExitGaps};
  for (size_t k = 0; k < b.exits.size(); ++k) {
    const game::ExitSpec& e = b.exits[k];
    const std::string who = nth("exit", k);
    const bool side = inSideRim(e, rim);
    // Multiplying by outward makes distances grow away from the field on every rim, so one set of
    // comparisons serves all four. On the left rim, a bar from x = -140 to -130 becomes 130 to
    // 140.
    const double line = side ? rim.halfWidth : rim.halfHeight, outward = (side ? e.x : e.y) < 0 ? -1 : 1;
    // The bar's extent along the rim and across it, starting reversed so that its first corner
    // sets all four.
    double barFrom = 1e300, barTo = -1e300, inner = 1e300, outer = -1e300;
    for (const BoardPoint& p : barOf(e)) {
      const double along = side ? p.y : p.x, across = outward * (side ? p.x : p.y);
      barFrom = std::min(barFrom, along), barTo = std::max(barTo, along);
      inner = std::min(inner, across), outer = std::max(outer, across);
    }
    const char* rimName =
        side ? (outward < 0 ? "left rim" : "right rim") : (outward < 0 ? "top rim" : "bottom rim");
    // With the line at 125, the bar's near edge may lie from 125 up to but not including 146,
    // which is three ball radii further out.
    if (inner < line - 1e-9)
      gaps(who + "'s bar reaches " + num(line - inner) + " units into the field past the " + rimName);
    else if (inner >= line + 3 * kBallRadius)
      gaps(who + "'s bar lies " + num(inner - line) + " units beyond the " + rimName +
           ", too far to close its gap");
    // The bar's length along the rim must exceed its thickness across it; equal extents count as
    // lying across.
    if (barTo - barFrom <= outer - inner) gaps(who + "'s bar lies across the " + rimName + ", not along it");
    const auto [from, to] = rimGap(b, e, rim);
    // A ball needs its full width, 14 units. The gap's two ends are equal when a wall stands right
    // in front of the bar, and then the message has no open stretch to quote.
    if (to - from < 2 * kBallRadius) {
      std::string open = ": a wall closes the rim before it";
      if (to > from) open = std::string(" (open ").append(span(from, to)).append(")");
      gaps(who + "'s bar lies on no gap of the " + rimName + " a ball fits through" + open);
    } else if (barFrom > from + 1e-9 || barTo < to - 1e-9) {
      gaps(who + "'s bar (" + span(barFrom, barTo) + ") leaves part of its gap (" + span(from, to) +
           ") open");
    }
  }
}

// No ball starts outside the rim, nor so deep in it that the physics would push it out of the board.
void checkBallStarts(const LevelBlock& b, const Rim& rim, std::vector<RuleBreak>& out) {
  for (size_t k = 0; k < b.spawns.size(); ++k)
    for (const BoardPoint& p : ballStarts(b.spawns[k])) {
      // The start is judged after the walls have pushed it, so a ball that overlaps a wall passes
      // as long as it ends within the rim.
      const BoardPoint c = pushedOut(b, p, kBallRadius);
      // A centre exactly on the rim line counts as outside. An unchanged position means no wall
      // moved the ball, which picks the wording of the message.
      if (std::fabs(c.x) >= rim.halfWidth || std::fabs(c.y) >= rim.halfHeight)
        Breaks{out, rule::kBallStarts}(nth("spawn", k) + "'s ball at " + at(p) +
                                       (c.x == p.x && c.y == p.y ? " starts outside the rim"
                                                                 : " is pushed out of the rim, to " + at(c)));
    }
}

// The lines of the narrower checks, which lead with the level's name.
std::vector<std::string> withLevel(const LevelBlock& b, const std::vector<RuleBreak>& breaks,
                                   const char* joint) {
  // The rule's name is dropped here; the line is the level's name, the joint and the detail.
  std::vector<std::string> out;
  for (const RuleBreak& r : breaks) out.push_back(levelName(b) + joint + r.detail);
  return out;
}

}  // namespace

Rim rimOf(const LevelBlock& b) {
  const game::LevelWorld* w = game::levelWorld(b.world);
  // An unknown world borrows the rim of world 1, so the geometry checks can still run on such a
  // level.
  if (!w) w = game::levelWorld(1);
  return {w->rimX, w->rimY};
}

std::pair<double, double> rimGap(const LevelBlock& b, const game::ExitSpec& e) {
  return rimGap(b, e, rimOf(b));
}

// An empty list means that the level keeps every rule checked here. The breaks come in the order
// of the calls below, so moving a call reorders the report.
std::vector<RuleBreak> ruleBreaks(const LevelBlock& b) {
  std::vector<RuleBreak> out;
  const Rim rim = rimOf(b);
  checkLevelValues(b, out);
  checkExitsAndBalls(b, out);
  checkSpikesAndMovers(b, out);
  checkOrder(b, out);
  checkWalls(b, out);
  checkExitGaps(b, rim, out);
  checkBallStarts(b, rim, out);
  return out;
}

std::vector<std::string> checkLevel(const LevelBlock& b) {
  std::vector<std::string> out;
  for (const RuleBreak& r : ruleBreaks(b)) out.push_back(r.rule + ": " + r.detail);
  return out;
}

std::string levelName(const LevelBlock& b) { return std::to_string(b.world) + "-" + std::to_string(b.level); }

// Six significant digits without trailing zeros: 43.5 stays 43.5 and 100.0 becomes 100. Values
// differing only beyond that print alike, though the checks compare them in full.
std::string num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// Every line gets a newline, the last one too; an empty list gives an empty string.
std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return s;
}

// The space as joint gives lines such as "2-3 wall 1: not clockwise on screen".
std::vector<std::string> wallShapeBreaks(const LevelBlock& b) {
  std::vector<RuleBreak> breaks;
  checkWalls(b, breaks);
  return withLevel(b, breaks, " ");
}

// The colon as joint gives lines such as "2-3: exit 1 has no quota".
std::vector<std::string> ballAndExitBreaks(const LevelBlock& b) {
  std::vector<RuleBreak> breaks;
  checkExitsAndBalls(b, breaks);
  return withLevel(b, breaks, ": ");
}

}  // namespace tw::tools
