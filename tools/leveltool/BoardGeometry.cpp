/*
 * Measures convex polygons and applies those measures to the pieces of a level: bars, platforms,
 * balls, walls and the rim. The sign of the area tells which way an outline runs, and the distance
 * and push-out code uses it to accept either winding. Distance to a polygon is the base of the
 * wall tests: overlap depth, pushing a circle clear and finding a rim gap all ask it. Nothing here
 * keeps state, and the distance and overlap results hold for convex shapes only.
 */
#include "tools/leveltool/BoardGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tw::tools {

using game::BoardPoint;

// Sums the cross product of each pair of neighbouring points, the last paired with the first, and
// halves it. The unit square (0,0), (1,0), (1,1), (0,1) sums to 2 and gives +1; listed backwards
// it gives -1, and an empty polygon gives 0.
double signedArea(const Polygon& p) {
  double a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const BoardPoint& u = p[i];
    const BoardPoint& v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return a / 2;
}

std::vector<std::string> outlineFaults(const Polygon& p) {
  std::vector<std::string> out;
  for (size_t m = 0; m < p.size(); ++m)
    for (size_t n = m + 1; n < p.size(); ++n)
      if (std::hypot(p[m].x - p[n].x, p[m].y - p[n].y) < 1e-9) out.push_back("two points coincide");
  const double area = signedArea(p);
  if (area <= 0) out.push_back("not clockwise on screen");
  for (size_t m = 0; m < p.size(); ++m) {
    const BoardPoint& a = p[m];
    const BoardPoint& c = p[(m + 1) % p.size()];
    const BoardPoint& d = p[(m + 2) % p.size()];
    // Every corner must turn the way the whole outline runs; a straight corner counts as a kink.
    const double turn = (c.x - a.x) * (d.y - c.y) - (c.y - a.y) * (d.x - c.x);
    // The turn is compared with the outline's own direction, so a convex shape listed the wrong
    // way round is reported for its direction only, not for kinks as well. The corner judged is
    // the middle one of the three, numbered from 1: m = 0 reports point 2.
    if (turn * (area < 0 ? -1 : 1) <= 1e-9) {
      out.push_back("not convex at point " + std::to_string((m + 1) % p.size() + 1));
      break;
    }
  }
  return out;
}

bool convexClockwise(const Polygon& p) { return p.size() >= 3 && outlineFaults(p).empty(); }

double distanceToPolygon(BoardPoint p, const Polygon& poly) {
  bool inside = true;
  double best = std::numeric_limits<double>::max();
  const double sign = signedArea(poly) >= 0 ? 1 : -1;
  for (size_t i = 0; i < poly.size(); ++i) {
    const BoardPoint& a = poly[i];
    const BoardPoint& c = poly[(i + 1) % poly.size()];
    const double ex = c.x - a.x, ey = c.y - a.y, len2 = ex * ex + ey * ey;
    // The point is outside a convex shape as soon as it lies on the outer side of one edge; a
    // cross product of exactly 0, on the edge's line, still counts as inside.
    if (sign * (ex * (p.y - a.y) - ey * (p.x - a.x)) < 0) inside = false;
    // T is how far along the edge the nearest point lies, held to 0..1 so that it stays between
    // the ends. An edge of no length is treated as its first point, which avoids a division by
    // zero.
    const double t = len2 > 0 ? std::clamp(((p.x - a.x) * ex + (p.y - a.y) * ey) / len2, 0.0, 1.0) : 0;
    best = std::min(best, std::hypot(p.x - a.x - t * ex, p.y - a.y - t * ey));
  }
  return inside ? 0 : best;
}

// Projects both shapes on the normal of every edge of either one. Convex shapes that are apart
// show a gap on at least one of these normals, so the smallest shared stretch is the answer: spans
// 0..10 and 7..20 share 3, while a gap comes out negative and is raised to 0.
double overlapDepth(const Polygon& a, const Polygon& b) {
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

// The corners start at the top left and run clockwise on screen, so the area is positive for
// positive sizes; turning keeps that order.
Polygon rectangle(double cx, double cy, double w, double h, double rotation) {
  const double r = rotation * 3.14159265358979323846 / 180, c = std::cos(r), s = std::sin(r);
  Polygon out;
  for (auto [u, v] : {std::pair{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}})
    out.push_back({cx + u * c - v * s, cy + u * s + v * c});
  return out;
}

Polygon barOf(const game::ExitSpec& e) {
  return e.bar == game::ExitBar::Short ? rectangle(e.x, e.y, 87, 12, e.rotation)
                                       : rectangle(e.x, e.y, 10, 100, e.rotation);
}

// Steps as the mover does, so it can pass the end: start 0, travel 10 and step 3 give 12. The cap
// on ticks ends the loop when the step is zero, and the start comes back.
double moverReach(const game::MoverSpec& m) {
  const double start = m.axis == 'x' ? m.x : m.y, end = start + m.travel;
  double p = start;
  for (int tick = 0; tick < 100000 && p < end; ++tick) p += m.step;
  return p;
}

Polygon platformSweep(const game::MoverSpec& m) {
  // True for 90, 270 or -90 degrees. Any other angle is taken as lying flat, and the rectangle is
  // then built unturned with its sides already swapped.
  const bool upright = std::fabs(std::fmod(std::fabs(m.rotation), 180.0) - 90) < 1e-9;
  double w = upright ? 10 : 50, h = upright ? 50 : 10;
  double cx = m.x, cy = m.y;
  // The swept box is centred halfway and longer by the distance covered: from 0 to 12 along x, a
  // flat platform gets centre 6 and width 62.
  const double reach = moverReach(m), start = m.axis == 'x' ? m.x : m.y;
  (m.axis == 'x' ? cx : cy) = (start + reach) / 2;
  (m.axis == 'x' ? w : h) += std::fabs(reach - start);
  return rectangle(cx, cy, w, h, 0);
}

std::vector<BoardPoint> ballStarts(const game::SpawnSpec& s) {
  std::vector<BoardPoint> out;
  for (int i = s.i0; i <= s.i1; ++i)
    for (int j = s.j0; j <= s.j1; ++j)
      out.push_back({s.x0 + s.xi * i + s.xj * j, s.y0 + s.yi * i + s.yj * j});
  return out;
}

// A centre inside a wall is at distance 0, so the result never exceeds r, however deep the centre
// lies.
double wallOverlap(const game::LevelBlock& b, BoardPoint c, double r) {
  double depth = 0;
  for (const auto& w : b.walls) depth = std::max(depth, r - distanceToPolygon(c, w.points));
  return depth;
}

BoardPoint pushedOut(const game::LevelBlock& b, BoardPoint c, double r) {
  for (int pass = 0; pass < 8; ++pass) {
    const Polygon* deepest = nullptr;
    // Walls reached into by no more than this count as clear, so rounding left over from one push
    // does not cause another.
    double depth = 1e-9;
    for (const auto& w : b.walls)
      if (r - distanceToPolygon(c, w.points) > depth)
        depth = r - distanceToPolygon(c, w.points), deepest = &w.points;
    if (!deepest) break;
    const Polygon& poly = *deepest;
    const double sign = signedArea(poly) >= 0 ? 1 : -1;
    // A centre exactly on the outline takes the inside way too, since it has no direction from its
    // nearest point to move along.
    const bool inside = distanceToPolygon(c, poly) == 0;
    double nx = 0, ny = 0,
           best = inside ? std::numeric_limits<double>::lowest() : std::numeric_limits<double>::max();
    for (size_t i = 0; i < poly.size(); ++i) {
      const BoardPoint& a = poly[i];
      const BoardPoint& e = poly[(i + 1) % poly.size()];
      const double ex = e.x - a.x, ey = e.y - a.y, len = std::hypot(ex, ey);
      if (len == 0) continue;
      if (inside) {
        // Out through the nearest side, along its outward normal.
        const double ox = sign * ey / len, oy = -sign * ex / len, d = (c.x - a.x) * ox + (c.y - a.y) * oy;
        if (d > best) best = d, nx = ox, ny = oy;
      } else {
        // Away from the nearest point of the outline.
        const double t = std::clamp(((c.x - a.x) * ex + (c.y - a.y) * ey) / (len * len), 0.0, 1.0);
        const double px = a.x + t * ex, py = a.y + t * ey, d = std::hypot(c.x - px, c.y - py);
        if (d < best) best = d, nx = (c.x - px) / d, ny = (c.y - py) / d;
      }
    }
    // Inside, best is minus the depth below the nearest side; outside, it is the distance to the
    // outline. With r = 7, a centre 2 deep moves 9 and one 4 away moves 3, and both end 7 from
    // that side or point.
    c = {c.x + nx * (r - best), c.y + ny * (r - best)};
  }
  return c;
}

WallSummary summariseWalls(const game::LevelBlock& b) {
  WallSummary s;
  s.shapes = static_cast<int>(b.walls.size());
  // The extremes start reversed so that the first point replaces them; a block without wall points
  // keeps them reversed, with minX above maxX.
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

// Compares how far the centre is past each pair of lines: (140, 20) with halves of 125 gives 15
// against -105, a side rim. A tie goes to the top or bottom.
bool inSideRim(const game::ExitSpec& e, const Rim& rim) {
  return std::fabs(e.x) - rim.halfWidth > std::fabs(e.y) - rim.halfHeight;
}

std::pair<double, double> rimGap(const game::LevelBlock& b, const game::ExitSpec& e, const Rim& rim) {
  const bool side = inSideRim(e, rim);
  const double line = side ? std::copysign(rim.halfWidth, e.x) : std::copysign(rim.halfHeight, e.y);
  const double half = side ? rim.halfHeight : rim.halfWidth;  // how far the rim line runs either way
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
    // The caller has found this point open, so the walk starts on open ground and INSIDE holds an
    // open position throughout.
    double inside = along, t = along;
    while (open(t)) {
      inside = t;
      if (std::fabs(t) >= half) return t;
      t = std::clamp(t + dir * 0.25, -half, half);
    }
    // Forty halvings cut the last step of at most 0.25 units to below 1e-12.
    for (int i = 0; i < 40; ++i) {  // the open side stays in INSIDE, the closed side in T
      const double mid = (inside + t) / 2;
      (open(mid) ? inside : t) = mid;
    }
    return inside;
  };
  return {edge(-1), edge(1)};
}

}  // namespace tw::tools
