#pragma once
// Rules every level block must keep, shared by the level data tests. Each check returns the rules it finds
// broken as readable lines that name the level, so a test can print them all at once.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "game/gameplay/LevelBlock.h"

namespace tw::test::levels {

using game::BoardPoint;
using game::ExitBar;
using game::ExitSpec;
using game::LevelBlock;
using game::MoverSpec;
using game::SpawnSpec;
using Polygon = std::vector<BoardPoint>;

inline constexpr double kBallRadius = 7;     ///< board units
inline constexpr double kSpikesRadius = 12;  ///< board units

/// "1-10" for world 1 level 10.
inline std::string levelName(const LevelBlock& b) {
  return std::to_string(b.world) + "-" + std::to_string(b.level);
}

/// A number as people write it: 1.5, -125, 0.1.
inline std::string num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

/// One line per entry, for failure messages.
inline std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return s;
}

/// 0, 1, 2 for "green", "blue", "red"; -1 for anything else.
inline int colourIndex(const std::string& c) {
  return c == "green" ? 0 : c == "blue" ? 1 : c == "red" ? 2 : -1;
}

/// Signed area in square units; positive when the points run clockwise on screen (y down).
inline double signedArea(const Polygon& p) {
  double a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const BoardPoint& u = p[i];
    const BoardPoint& v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return a / 2;
}

/// Broken shape rules of B's walls: 3 to 5 distinct points, convex, clockwise on screen.
inline std::vector<std::string> wallShapeBreaks(const LevelBlock& b) {
  std::vector<std::string> out;
  for (size_t i = 0; i < b.walls.size(); ++i) {
    const Polygon& p = b.walls[i].points;
    const std::string who = levelName(b) + " wall " + std::to_string(i + 1) + ": ";
    if (p.size() < 3 || p.size() > 5) {
      out.push_back(who + std::to_string(p.size()) + " points, not 3 to 5");
      continue;
    }
    for (size_t m = 0; m < p.size(); ++m)
      for (size_t n = m + 1; n < p.size(); ++n)
        if (std::hypot(p[m].x - p[n].x, p[m].y - p[n].y) < 1e-9) out.push_back(who + "two points coincide");
    const double area = signedArea(p);
    if (area <= 0) out.push_back(who + "not clockwise on screen");
    for (size_t m = 0; m < p.size(); ++m) {
      const BoardPoint& a = p[m];
      const BoardPoint& c = p[(m + 1) % p.size()];
      const BoardPoint& d = p[(m + 2) % p.size()];
      // Every corner must turn the way the whole outline runs; a straight corner counts as a kink.
      const double turn = (c.x - a.x) * (d.y - c.y) - (c.y - a.y) * (d.x - c.x);
      if (turn * (area < 0 ? -1 : 1) <= 1e-9) {
        out.push_back(who + "not convex at point " + std::to_string((m + 1) % p.size() + 1));
        break;
      }
    }
  }
  return out;
}

/// How many shapes with how many points, and the extent of all their points.
struct WallSummary {
  int shapes = 0;
  std::array<int, 3> withPoints{0, 0, 0};  ///< shapes with 3, 4 and 5 points
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
};

inline WallSummary summariseWalls(const LevelBlock& b) {
  WallSummary s;
  s.shapes = static_cast<int>(b.walls.size());
  s.minX = s.minY = std::numeric_limits<double>::max();
  s.maxX = s.maxY = std::numeric_limits<double>::lowest();
  for (const auto& w : b.walls) {
    if (w.points.size() >= 3 && w.points.size() <= 5) ++s.withPoints[w.points.size() - 3];
    for (const auto& p : w.points) {
      s.minX = std::min(s.minX, p.x);
      s.maxX = std::max(s.maxX, p.x);
      s.minY = std::min(s.minY, p.y);
      s.maxY = std::max(s.maxY, p.y);
    }
  }
  return s;
}

/// Where each ball of S starts, in the order they are made (outer index i, inner index j).
inline std::vector<BoardPoint> ballStarts(const SpawnSpec& s) {
  std::vector<BoardPoint> out;
  for (int i = s.i0; i <= s.i1; ++i)
    for (int j = s.j0; j <= s.j1; ++j)
      out.push_back({s.x0 + s.xi * i + s.xj * j, s.y0 + s.yi * i + s.yj * j});
  return out;
}

/// Broken ball and exit rules: 1 to 3 exits of known colours with quotas above 0; the balls spawned of each
/// colour equal the balls at start and cover the sum of that colour's quotas.
inline std::vector<std::string> ballAndExitBreaks(const LevelBlock& b) {
  std::vector<std::string> out;
  const std::string who = levelName(b) + ": ";
  const char* names[3] = {"green", "blue", "red"};
  if (b.exits.empty() || b.exits.size() > 3) out.push_back(who + std::to_string(b.exits.size()) + " exits");
  std::array<int, 3> quota{0, 0, 0}, spawned{0, 0, 0};
  for (size_t k = 0; k < b.exits.size(); ++k) {
    const ExitSpec& e = b.exits[k];
    const int c = colourIndex(e.colour);
    if (c < 0)
      out.push_back(who + "exit " + std::to_string(k + 1) + " has unknown colour \"" + e.colour + "\"");
    else
      quota[c] += e.quota;
    if (e.quota <= 0) out.push_back(who + "exit " + std::to_string(k + 1) + " has no quota");
  }
  for (size_t k = 0; k < b.spawns.size(); ++k) {
    const int c = colourIndex(b.spawns[k].colour);
    if (c < 0)
      out.push_back(who + "spawn " + std::to_string(k + 1) + " has unknown colour \"" + b.spawns[k].colour +
                    "\"");
    else
      spawned[c] += b.spawns[k].count();
  }
  for (int c = 0; c < 3; ++c) {
    if (spawned[c] != b.balls[c])
      out.push_back(who + std::to_string(spawned[c]) + " " + names[c] + " balls spawned, " +
                    std::to_string(b.balls[c]) + " at start");
    if (b.balls[c] < quota[c])
      out.push_back(who + std::to_string(b.balls[c]) + " " + names[c] + " balls for quotas of " +
                    std::to_string(quota[c]));
  }
  return out;
}

/// The rectangle of W x H centred at (CX, CY) turned by ROTATION degrees (clockwise on screen).
inline Polygon rectangle(double cx, double cy, double w, double h, double rotation) {
  const double r = rotation * 3.14159265358979323846 / 180, c = std::cos(r), s = std::sin(r);
  Polygon out;
  for (auto [u, v] : {std::pair{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}})
    out.push_back({cx + u * c - v * s, cy + u * s + v * c});
  return out;
}

/// Exit E's solid bar: the short one is 87 x 12, the long one 10 x 100, before turning.
inline Polygon barOf(const ExitSpec& e) {
  return e.bar == ExitBar::Short ? rectangle(e.x, e.y, 87, 12, e.rotation)
                                 : rectangle(e.x, e.y, 10, 100, e.rotation);
}

/// Where a mover turns on its own axis: at the first 50 ms tick at or past its end, as the game counts.
inline double moverReach(const MoverSpec& m) {
  const double start = m.axis == 'x' ? m.x : m.y, end = start + m.travel;
  double p = start;
  for (int tick = 0; tick < 100000 && p < end; ++tick) p += m.step;
  return p;
}

/// The area a platform (50 x 10 before turning) covers over its whole travel.
inline Polygon platformSweep(const MoverSpec& m) {
  const bool upright = std::fabs(std::fmod(std::fabs(m.rotation), 180.0) - 90) < 1e-9;
  double w = upright ? 10 : 50, h = upright ? 50 : 10;
  double cx = m.x, cy = m.y;
  const double reach = moverReach(m), start = m.axis == 'x' ? m.x : m.y;
  (m.axis == 'x' ? cx : cy) = (start + reach) / 2;
  (m.axis == 'x' ? w : h) += std::fabs(reach - start);
  return rectangle(cx, cy, w, h, 0);
}

/// Distance from P to the convex polygon POLY (either winding); 0 inside it or on its edge.
inline double distanceToPolygon(BoardPoint p, const Polygon& poly) {
  bool inside = true;
  double best = std::numeric_limits<double>::max();
  const double sign = signedArea(poly) >= 0 ? 1 : -1;
  for (size_t i = 0; i < poly.size(); ++i) {
    const BoardPoint& a = poly[i];
    const BoardPoint& c = poly[(i + 1) % poly.size()];
    const double ex = c.x - a.x, ey = c.y - a.y, len2 = ex * ex + ey * ey;
    if (sign * (ex * (p.y - a.y) - ey * (p.x - a.x)) < 0) inside = false;
    const double t = len2 > 0 ? std::clamp(((p.x - a.x) * ex + (p.y - a.y) * ey) / len2, 0.0, 1.0) : 0;
    best = std::min(best, std::hypot(p.x - a.x - t * ex, p.y - a.y - t * ey));
  }
  return inside ? 0 : best;
}

/// How deep a circle at C of radius R reaches into B's deepest wall (0 when it is clear of them all).
inline double wallOverlap(const LevelBlock& b, BoardPoint c, double r) {
  double depth = 0;
  for (const auto& w : b.walls) depth = std::max(depth, r - distanceToPolygon(c, w.points));
  return depth;
}

/// How far two convex polygons overlap along their shallowest separating direction; 0 when apart or
/// only touching.
inline double overlapDepth(const Polygon& a, const Polygon& b) {
  double best = std::numeric_limits<double>::max();
  for (const Polygon* poly : {&a, &b})
    for (size_t i = 0; i < poly->size(); ++i) {
      const BoardPoint& u = (*poly)[i];
      const BoardPoint& v = (*poly)[(i + 1) % poly->size()];
      const double nx = v.y - u.y, ny = u.x - v.x, len = std::hypot(nx, ny);
      if (len == 0) continue;
      auto span = [&](const Polygon& q) {
        std::pair<double, double> s{1e300, -1e300};
        for (const auto& p : q) {
          const double d = (p.x * nx + p.y * ny) / len;
          s = {std::min(s.first, d), std::max(s.second, d)};
        }
        return s;
      };
      const auto [aMin, aMax] = span(a);
      const auto [bMin, bMax] = span(b);
      best = std::min(best, std::min(aMax, bMax) - std::max(aMin, bMin));
    }
  return std::max(0.0, best);
}

/// Which rim an exit lies beyond, from where its bar sits: the side rims for bars further out in x.
inline bool inSideRim(const ExitSpec& e) { return std::fabs(e.x) > std::fabs(e.y); }

/// The stretch of the rim line (x or y = +-HALF) facing exit E's bar that no wall touches, within the
/// field: the gap the exit lies beyond, as {from, to} along the rim (x for the top and bottom rims, y for
/// the side ones). {t, t} when a wall closes the rim right in front of the bar's centre.
inline std::pair<double, double> rimGap(const LevelBlock& b, const ExitSpec& e, double half = 125) {
  const bool side = inSideRim(e);
  const double line = std::copysign(half, side ? e.x : e.y);
  const double along = std::clamp(side ? e.y : e.x, -half, half);
  auto open = [&](double t) {
    const BoardPoint p = side ? BoardPoint{line, t} : BoardPoint{t, line};
    for (const auto& w : b.walls)
      if (distanceToPolygon(p, w.points) <= 1e-9) return false;
    return true;
  };
  if (!open(along)) return {along, along};
  // A gap ends where a wall meets the line, or at the corner of the field.
  auto edge = [&](double dir) {
    double inside = along, t = along;
    while (open(t)) {
      inside = t;
      if (std::fabs(t) >= half) return t;
      t = std::clamp(t + dir * 0.25, -half, half);
    }
    for (int i = 0; i < 40; ++i) {  // the open side stays in INSIDE, the closed side in T
      const double mid = (inside + t) / 2;
      (open(mid) ? inside : t) = mid;
    }
    return inside;
  };
  return {edge(-1), edge(1)};
}

/// The places a ball's centre can reach from B's ball starts, on a grid of 1-unit cells over the board
/// and a margin around it. Walls, exit bars and spikes block; platforms are left out, since they move
/// away again. A cell is open when a ball centred on it stays CLEARANCE units from every obstacle
/// (a clearance of 9 asks for passages 18 units wide; just under 7 lets a ball through any slit it fits).
class Reach {
 public:
  Reach(const LevelBlock& b, double clearance, double half = 125) : clearance_(clearance) {
    for (const auto& w : b.walls) addObstacle(w.points);
    for (const auto& e : b.exits) {
      bars_.push_back(barOf(e));
      addObstacle(bars_.back());
    }
    for (const auto& s : b.spikes) spikes_.push_back({s.x, s.y});
    extent_ = half + 40;
    size_ = static_cast<int>(2 * extent_);
    open_.assign(static_cast<size_t>(size_) * size_, 0);
    seen_.assign(open_.size(), 0);
    for (int gy = 0; gy < size_; ++gy)
      for (int gx = 0; gx < size_; ++gx) open_[index(gx, gy)] = clearAt(centre(gx, gy));
    std::vector<int> todo;
    for (const auto& s : b.spawns)
      for (const BoardPoint& p : ballStarts(s)) {
        const int start = nearestOpen(p, 12);
        if (start < 0) {
          stranded_.push_back(p);
        } else if (!seen_[start]) {
          seen_[start] = 1;
          todo.push_back(start);
        }
      }
    while (!todo.empty()) {
      const int c = todo.back();
      todo.pop_back();
      const int gx = c % size_, gy = c / size_;
      if (gx == 0 || gy == 0 || gx == size_ - 1 || gy == size_ - 1) escapes_ = true;
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const int nx = gx + dx, ny = gy + dy;
        if (nx < 0 || ny < 0 || nx >= size_ || ny >= size_) continue;
        const int n = index(nx, ny);
        if (open_[n] && !seen_[n]) {
          seen_[n] = 1;
          todo.push_back(n);
        }
      }
    }
  }

  /// True when a ball can roll from some start up against exit K's bar (1-based).
  bool reachesExit(int k) const {
    const Polygon& bar = bars_.at(static_cast<size_t>(k - 1));
    for (int c = 0; c < size_ * size_; ++c)
      if (seen_[c] && distanceToPolygon(centre(c % size_, c / size_), bar) <= clearance_ + 1.5) return true;
    return false;
  }
  /// True when a ball centre can get to P.
  bool reaches(BoardPoint p) const {
    const int gx = static_cast<int>(std::floor(p.x + extent_)),
              gy = static_cast<int>(std::floor(p.y + extent_));
    return gx >= 0 && gy >= 0 && gx < size_ && gy < size_ && seen_[index(gx, gy)];
  }
  /// True when a ball can roll past the rim and the bars out of the board.
  bool escapes() const { return escapes_; }
  /// Ball starts with no open cell near them: walled in.
  const std::vector<BoardPoint>& stranded() const { return stranded_; }

 private:
  struct Box {
    double minX, minY, maxX, maxY;
  };
  void addObstacle(const Polygon& p) {
    Box box{1e300, 1e300, -1e300, -1e300};
    for (const auto& q : p)
      box = {std::min(box.minX, q.x), std::min(box.minY, q.y), std::max(box.maxX, q.x),
             std::max(box.maxY, q.y)};
    obstacles_.push_back({p, box});
  }
  int index(int gx, int gy) const { return gy * size_ + gx; }
  BoardPoint centre(int gx, int gy) const { return {gx + 0.5 - extent_, gy + 0.5 - extent_}; }
  bool clearAt(BoardPoint p) const {
    for (const auto& [poly, box] : obstacles_) {
      const double dx = std::max({box.minX - p.x, 0.0, p.x - box.maxX});
      const double dy = std::max({box.minY - p.y, 0.0, p.y - box.maxY});
      if (dx >= clearance_ || dy >= clearance_) continue;  // too far off for its box to matter
      if (distanceToPolygon(p, poly) < clearance_) return false;
    }
    for (const auto& s : spikes_)
      if (std::hypot(p.x - s.x, p.y - s.y) - kSpikesRadius < clearance_) return false;
    return true;
  }
  int nearestOpen(BoardPoint p, double within) const {
    int best = -1;
    double bestD = within;
    for (int gy = 0; gy < size_; ++gy)
      for (int gx = 0; gx < size_; ++gx) {
        const BoardPoint c = centre(gx, gy);
        const double d = std::hypot(c.x - p.x, c.y - p.y);
        if (d <= bestD && open_[index(gx, gy)]) bestD = d, best = index(gx, gy);
      }
    return best;
  }

  double clearance_ = 0, extent_ = 0;
  int size_ = 0;
  std::vector<std::pair<Polygon, Box>> obstacles_;
  std::vector<Polygon> bars_;
  std::vector<BoardPoint> spikes_;
  std::vector<char> open_, seen_;
  std::vector<BoardPoint> stranded_;
  bool escapes_ = false;
};

}  // namespace tw::test::levels
