/*
 * Samples the board as square cells, marks those whose centre keeps the clearance from every
 * obstacle, and flood-fills from the ball starts. The constructor does all of this, and the
 * queries then only read the marks it leaves. Its order matters: obstacles and spikes must be in
 * place, and the grid sized, before any cell is tested.
 */
#include "tools/leveltool/Reach.h"

#include <algorithm>
#include <cmath>

#include "tools/leveltool/LevelRules.h"

namespace tw::tools {

using game::BoardPoint;

Reach::Reach(const game::LevelBlock& b, double clearance) : Reach(b, clearance, rimOf(b)) {}

Reach::Reach(const game::LevelBlock& b, double clearance, const Rim& rim) : clearance_(clearance) {
  for (const auto& w : b.walls) addObstacle(w.points);
  for (const auto& e : b.exits) {
    bars_.push_back(barOf(e));
    addObstacle(bars_.back());
  }
  for (const auto& s : b.spikes) spikes_.push_back({s.x, s.y});
  // The grid is a square centred on the board's origin: half sizes of 160 and 240 give an extent
  // of 280, 560 cells a side and a first centre at -279.5.
  extent_ = std::max(rim.halfWidth, rim.halfHeight) + 40;
  size_ = static_cast<int>(2 * extent_);
  open_.assign(static_cast<size_t>(size_) * size_, 0);
  seen_.assign(open_.size(), 0);
  for (int gy = 0; gy < size_; ++gy)
    for (int gx = 0; gx < size_; ++gx) open_[index(gx, gy)] = clearAt(centre(gx, gy));
  std::vector<int> todo;
  for (const auto& s : b.spawns)
    for (const BoardPoint& p : ballStarts(s)) {
      // A start whose own cell is closed, say close to a wall, still floods from the nearest open
      // cell within 12 units.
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

bool Reach::reachesExit(int k) const {
  const Polygon& bar = bars_.at(static_cast<size_t>(k - 1));
  // The bar is itself an obstacle, so no seen cell is nearer than the clearance; the extra 1.5
  // allows for the grid's coarseness. With a clearance of 9, a seen centre 9 to 10.5 units away
  // counts.
  for (int c = 0; c < size_ * size_; ++c)
    if (seen_[c] && distanceToPolygon(centre(c % size_, c / size_), bar) <= clearance_ + 1.5) return true;
  return false;
}

bool Reach::reaches(BoardPoint p) const {
  // Floor before the cast, since truncation would pull -0.5 to 0 and into the grid.
  const int gx = static_cast<int>(std::floor(p.x + extent_)),
            gy = static_cast<int>(std::floor(p.y + extent_));
  return gx >= 0 && gy >= 0 && gx < size_ && gy < size_ && seen_[index(gx, gy)];
}

void Reach::addObstacle(const Polygon& p) {
  // Starts inside out so that the first point sets all four sides.
  Box box{1e300, 1e300, -1e300, -1e300};
  for (const auto& q : p)
    box = {std::min(box.minX, q.x), std::min(box.minY, q.y), std::max(box.maxX, q.x),
           std::max(box.maxY, q.y)};
  obstacles_.push_back({p, box});
}

bool Reach::clearAt(BoardPoint p) const {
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

int Reach::nearestOpen(BoardPoint p, double within) const {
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

}  // namespace tw::tools
