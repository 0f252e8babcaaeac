#include "tools/leveltool/FlowField.h"

#include <algorithm>
#include <cmath>
#include <queue>

#include "tools/leveltool/BoardGeometry.h"
#include "tools/leveltool/LevelRules.h"

namespace tw::tools {

FlowField::FlowField(const game::LevelBlock& block, size_t exit) {
  const std::string& colour = block.exits.at(exit).colour;
  const double margin = 40;
  x0_ = -block.pictureWidth / 2 - margin;
  y0_ = -block.pictureHeight / 2 - margin;
  w_ = static_cast<int>((block.pictureWidth + 2 * margin) / kCell) + 1;
  h_ = static_cast<int>((block.pictureHeight + 2 * margin) / kCell) + 1;
  std::vector<char> open(static_cast<size_t>(w_) * h_, 1);
  std::vector<char> goal(open.size(), 0);
  std::vector<std::vector<game::BoardPoint>> solid;
  for (const auto& s : block.walls) solid.push_back(s.points);
  std::vector<std::vector<game::BoardPoint>> targets;
  for (size_t k = 0; k < block.exits.size(); ++k) {
    // Another exit of the same colour would take the ball too: neither wall nor goal.
    if (k == exit) targets.push_back(barOf(block.exits[k]));
    else if (block.exits[k].colour != colour) solid.push_back(barOf(block.exits[k]));
  }
  // Beyond the rim a path could slip out of one gap and back in at another, as no ball can: out there
  // only the approach to this exit's own bar is open.
  const Rim rim = rimOf(block);
  std::vector<game::BoardPoint> spikes;
  for (const auto& s : block.spikes) spikes.push_back({s.x, s.y});
  dist_.assign(open.size(), kUnreachable);

  std::priority_queue<std::pair<double, int>, std::vector<std::pair<double, int>>, std::greater<>> q;
  for (int cy = 0; cy < h_; ++cy) {
    for (int cx = 0; cx < w_; ++cx) {
      double px = x0_ + cx * kCell, py = y0_ + cy * kCell;
      int i = index(cx, cy);
      if ((std::fabs(px) > rim.halfWidth || std::fabs(py) > rim.halfHeight) &&
          distanceToPolygon({px, py}, targets.front()) > kBeyondRim)
        open[i] = 0;
      for (const auto& p : solid)
        if (distanceToPolygon({px, py}, p) < kBallRadius - 0.5) open[i] = 0;
      for (const auto& s : spikes)
        if (std::hypot(px - s.x, py - s.y) < kSpikesRadius + kBallRadius + 4) open[i] = 0;
      for (const auto& t : targets)
        if (distanceToPolygon({px, py}, t) < kBallRadius + 3) goal[i] = 1;
      if (open[i] && goal[i]) {
        dist_[i] = 0;
        q.push({0, i});
      }
    }
  }
  const int dx[8] = {1, -1, 0, 0, 1, 1, -1, -1}, dy[8] = {0, 0, 1, -1, 1, -1, 1, -1};
  while (!q.empty()) {
    auto [d, i] = q.top();
    q.pop();
    if (d > dist_[i]) continue;
    int cx = i % w_, cy = i / w_;
    for (int k = 0; k < 8; ++k) {
      int nx = cx + dx[k], ny = cy + dy[k];
      if (nx < 0 || ny < 0 || nx >= w_ || ny >= h_) continue;
      int j = index(nx, ny);
      if (!open[j]) continue;
      double nd = d + kCell * (k < 4 ? 1.0 : M_SQRT2);
      if (nd < dist_[j]) {
        dist_[j] = nd;
        q.push({nd, j});
      }
    }
  }
}

double FlowField::distance(double x, double y) const {
  int cx = static_cast<int>(std::lround((x - x0_) / kCell)), cy = static_cast<int>(std::lround((y - y0_) / kCell));
  // A ball pressed against a wall sits on a closed cell: take the best open cell close by.
  double best = kUnreachable;
  for (int r = 0; r <= 4 && best >= kUnreachable; ++r)
    for (int oy = -r; oy <= r; ++oy)
      for (int ox = -r; ox <= r; ++ox) {
        int nx = cx + ox, ny = cy + oy;
        if (nx < 0 || ny < 0 || nx >= w_ || ny >= h_) continue;
        best = std::min(best, dist_[index(nx, ny)] + kCell * std::hypot(ox, oy));
      }
  return best;
}

}  // namespace tw::tools
