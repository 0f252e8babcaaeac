/*
 * Rasterises a board's shapes and works out which pixels are floor. computeBoardFields() first
 * fills the distances and solid pixels, then marks where a ball's centre fits and floods that area
 * from the ball starts. If no start fits, or the flood comes to the picture's edge, it falls back
 * to the convex hull of the walls and returns early. Otherwise it widens the flooded area with two
 * exact distance transforms and a second flood, so that the floor meets the walls.
 */
#include "tools/artbake/BoardMask.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

namespace tw::artbake {
namespace {

double segmentDistance(Point p, Point a, Point b) {
  double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Exact squared Euclidean distance transform along one line (Felzenszwalb and Huttenlocher).
void distance1d(const std::vector<double>& f, std::vector<double>& d, std::vector<int>& v,
                std::vector<double>& z) {
  // Each sample is a parabola of height f[q] rooted at q, and the result is their lower envelope.
  // v holds the roots of the parabolas on it, and parabola k is the lowest between z[k] and z[k +
  // 1]. F needs at least one sample and finite values. For {0, big, big, 0} the outer two meet at
  // 9 / 6 = 1.5, which gives {0, 1, 1, 0}.
  int n = static_cast<int>(f.size());
  v.assign(static_cast<size_t>(n), 0);
  z.assign(static_cast<size_t>(n) + 1, 0);
  int k = 0;
  const double inf = std::numeric_limits<double>::infinity();
  z[0] = -inf;
  z[1] = inf;
  for (int q = 1; q < n; ++q) {
    double s;
    while (true) {
      int r = v[static_cast<size_t>(k)];
      s = ((f[q] + q * q) - (f[r] + r * r)) / (2.0 * q - 2.0 * r);
      // The new parabola hides the last one when they cross at or before the point where that one
      // begins, so it is dropped and the one before it is tried.
      if (s <= z[static_cast<size_t>(k)] && k > 0) {
        --k;
        continue;
      }
      break;
    }
    ++k;
    v[static_cast<size_t>(k)] = q;
    z[static_cast<size_t>(k)] = s;
    z[static_cast<size_t>(k) + 1] = inf;
  }
  d.assign(static_cast<size_t>(n), 0);
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (z[static_cast<size_t>(k) + 1] < q) ++k;
    int r = v[static_cast<size_t>(k)];
    d[static_cast<size_t>(q)] = (q - r) * (q - r) + f[static_cast<size_t>(r)];
  }
}

// Squared pixel distance from each pixel to the nearest pixel where SET is non-zero.
std::vector<double> distanceTo(const std::vector<uint8_t>& set, int w, int h) {
  // Finite on purpose: with infinity, distance1d() would subtract infinity from infinity and get
  // NaN. If SET marks nothing, the results stay at about this value.
  const double big = 1e12;
  std::vector<double> grid(set.size());
  for (size_t i = 0; i < set.size(); ++i) grid[i] = set[i] ? 0 : big;
  std::vector<double> f, d, z;
  std::vector<int> v;
  // The columns give squared vertical distances, and the row pass adds the horizontal part to
  // them, so the two passes together are exact in the plane.
  for (int x = 0; x < w; ++x) {
    f.resize(static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) f[static_cast<size_t>(y)] = grid[static_cast<size_t>(y) * w + x];
    distance1d(f, d, v, z);
    for (int y = 0; y < h; ++y) grid[static_cast<size_t>(y) * w + x] = d[static_cast<size_t>(y)];
  }
  for (int y = 0; y < h; ++y) {
    f.assign(grid.begin() + static_cast<long>(y) * w, grid.begin() + static_cast<long>(y + 1) * w);
    distance1d(f, d, v, z);
    std::copy(d.begin(), d.end(), grid.begin() + static_cast<long>(y) * w);
  }
  return grid;
}

// Marks in OUT every pixel reachable from the marked ones through pixels where PASS is true (4-connected).
void flood(std::vector<uint8_t>& out, int w, int h, const std::vector<uint8_t>& pass) {
  std::deque<int> queue;
  for (int i = 0; i < w * h; ++i)
    if (out[static_cast<size_t>(i)]) queue.push_back(i);
  while (!queue.empty()) {
    int i = queue.front();
    queue.pop_front();
    int x = i % w, y = i / w;
    const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    for (const auto& n : next) {
      if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= h) continue;
      size_t j = static_cast<size_t>(n[1]) * w + n[0];
      if (!out[j] && pass[j]) {
        out[j] = 1;
        queue.push_back(static_cast<int>(j));
      }
    }
  }
}

}  // namespace

// Builds one chain from left to right over the sorted points and the other on the way back. Points
// on a straight side are dropped, so points all on one line leave fewer than three, which the
// caller has to allow for. The last point repeats the first and is cut off at the end.
std::vector<Point> convexHull(std::vector<Point> pts) {
  std::sort(pts.begin(), pts.end(), [](Point a, Point b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  if (pts.size() < 3) return pts;
  auto cross = [](Point o, Point a, Point b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  std::vector<Point> hull(2 * pts.size());
  size_t k = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0) --k;
    hull[k++] = pts[i - 1];
  }
  hull.resize(k - 1);
  return hull;
}

// Counts the edges crossed by a ray to the right of P; an odd count means inside. Each edge
// includes only one of its end heights, so a shared corner is not counted twice, and level edges
// are skipped before the division. For (5,5) in a square from 0 to 10 only the side at x = 10
// counts.
bool insidePolygon(const std::vector<Point>& polygon, Point p) {
  bool in = false;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Point& a = polygon[i];
    const Point& b = polygon[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

BoardFields computeBoardFields(const BoardGeometry& board, int scale, double ballRadius) {
  BoardFields f;
  f.scale = scale;
  f.width = static_cast<int>(std::lround(board.width * scale));
  f.height = static_cast<int>(std::lround(board.height * scale));
  int w = f.width, h = f.height;
  size_t n = static_cast<size_t>(w) * h;
  // Distances are worked out only within this margin around each shape's box and are capped at it.
  // A value of ballRadius + 6 in wallDistance therefore means that far or farther.
  const double reachMargin = ballRadius + 6;
  f.wallDistance.assign(n, static_cast<float>(reachMargin));
  std::vector<float> barDistance(n, static_cast<float>(reachMargin));
  std::vector<uint8_t> solid(n, 0);

  std::vector<std::pair<const std::vector<Point>*, bool>> shapes;  // shape, is an exit bar
  for (const auto& s : board.walls) shapes.emplace_back(&s, false);
  for (const auto& s : board.bars) shapes.emplace_back(&s, true);
  for (const auto& [shape, isBar] : shapes) {
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    for (const Point& p : *shape) {
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    int x0 = std::max(0, static_cast<int>(std::floor((minX - reachMargin) * scale)));
    int x1 = std::min(w - 1, static_cast<int>(std::ceil((maxX + reachMargin) * scale)));
    int y0 = std::max(0, static_cast<int>(std::floor((minY - reachMargin) * scale)));
    int y1 = std::min(h - 1, static_cast<int>(std::ceil((maxY + reachMargin) * scale)));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        Point p{(x + 0.5) / scale, (y + 0.5) / scale};
        size_t i = static_cast<size_t>(y) * w + x;
        double d = 0;
        if (insidePolygon(*shape, p)) {
          solid[i] = 1;
        } else {
          d = 1e9;
          for (size_t k = 0, j = shape->size() - 1; k < shape->size(); j = k++)
            d = std::min(d, segmentDistance(p, (*shape)[j], (*shape)[k]));
        }
        f.wallDistance[i] = std::min(f.wallDistance[i], static_cast<float>(d));
        if (isBar) barDistance[i] = std::min(barDistance[i], static_cast<float>(d));
      }
  }

  // Where a ball's centre may be: clear of every shape by its radius, and inside the picture. An exit takes
  // a ball that touches it, so a ball never slips past a bar through a slot barely wider than itself.
  const double barMargin = 2.5;
  std::vector<uint8_t> centreFree(n, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      double ux = (x + 0.5) / scale, uy = (y + 0.5) / scale;
      double edge = std::min({ux, uy, board.width - ux, board.height - uy});
      size_t i = static_cast<size_t>(y) * w + x;
      // Bars count in wallDistance too, and the second test adds their extra margin: a ball of
      // radius 10 needs 10 units to a wall but 12.5 to a bar.
      centreFree[i] =
          f.wallDistance[i] >= ballRadius && barDistance[i] >= ballRadius + barMargin && edge >= ballRadius;
    }
  std::vector<uint8_t> reach(n, 0);
  bool seeded = false;
  for (const Point& s : board.ballStarts) {
    // A start may overlap a wall a little (the physics pushes such balls out): take the nearest free spot.
    int cx = static_cast<int>(s.x * scale), cy = static_cast<int>(s.y * scale), best = -1;
    double bestD = 1e18;
    int r = static_cast<int>(ballRadius * 1.5 * scale);
    for (int y = std::max(0, cy - r); y <= std::min(h - 1, cy + r); ++y)
      for (int x = std::max(0, cx - r); x <= std::min(w - 1, cx + r); ++x) {
        size_t i = static_cast<size_t>(y) * w + x;
        double d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        if (centreFree[i] && d < bestD) bestD = d, best = static_cast<int>(i);
      }
    if (best >= 0) reach[static_cast<size_t>(best)] = 1, seeded = true;
  }
  f.floor.assign(n, 0);
  if (seeded) flood(reach, w, h, centreFree);
  // Balls that reach the picture's edge have left the board: the walls do not close it. Then the floor is
  // everything inside the walls' outline.
  bool leaks = false;
  for (int x = 0; x < w && !leaks && seeded; ++x)
    for (int y = 0; y < h; ++y) {
      double ux = (x + 0.5) / scale, uy = (y + 0.5) / scale;
      // Ball centres are kept at least a radius from the border, so a ball pressed against it lies
      // in this band. The band has to be wider than a pixel, or no pixel centre might fall into
      // it.
      if (std::min({ux, uy, board.width - ux, board.height - uy}) < ballRadius + 1.5 &&
          reach[static_cast<size_t>(y) * w + x]) {
        leaks = true;
        break;
      }
    }
  if (!seeded || leaks) {
    f.leaked = true;
    std::vector<Point> all;
    for (const auto& wall : board.walls) all.insert(all.end(), wall.begin(), wall.end());
    std::vector<Point> hull = convexHull(all);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        size_t i = static_cast<size_t>(y) * w + x;
        // With fewer than three hull points there is no outline, and every pixel outside the
        // shapes becomes floor.
        f.floor[i] =
            !solid[i] && (hull.size() < 3 || insidePolygon(hull, {(x + 0.5) / scale, (y + 0.5) / scale}));
      }
    return f;
  }

  // The floor: what the balls' bodies cover, grown into the corners the balls cannot fill, never past a wall.
  // Walls count a little thicker while growing, so the hair-thin tips of wedges let nothing through.
  std::vector<double> toReach = distanceTo(reach, w, h);
  // In a right-angled corner the centre of a resting ball is 1.41 radii from the corner point, so
  // 1.5 radii reach it. distanceTo() gives squared pixels, which is why the limits are scaled and
  // squared.
  double grow = (ballRadius * 1.5) * scale, seal = 0.8;
  std::vector<uint8_t> near(n, 0);
  for (size_t i = 0; i < n; ++i) near[i] = f.wallDistance[i] > seal && toReach[i] <= grow * grow;
  // The growth is a flood and not a plain distance test, as the near pixels behind a thin wall are
  // close enough but not connected.
  std::vector<uint8_t> grown = reach;
  flood(grown, w, h, near);
  std::vector<double> toGrown = distanceTo(grown, w, h);
  // The growth stopped 0.8 units short of the walls, so the floor is widened by that and 0.75 more
  // to leave no seam. Solid pixels are left out, so the floor ends at the wall's face.
  double back = (seal + 0.75) * scale;
  for (size_t i = 0; i < n; ++i) f.floor[i] = !solid[i] && toGrown[i] <= back * back;
  return f;
}

}  // namespace tw::artbake
