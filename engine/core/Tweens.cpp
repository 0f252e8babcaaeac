#include "engine/core/Tweens.h"

#include <algorithm>

namespace tw {

namespace {
double* field(DisplayObject& o, int i) {
  switch (i) {
    case 0:
      return &o.x;
    case 1:
      return &o.y;
    case 2:
      return &o.xScale;
    case 3:
      return &o.yScale;
    case 4:
      return &o.rotation;
    default:
      return &o.alpha;
  }
}
std::optional<double>& target(TweenParams& p, int i) {
  switch (i) {
    case 0:
      return p.x;
    case 1:
      return p.y;
    case 2:
      return p.xScale;
    case 3:
      return p.yScale;
    case 4:
      return p.rotation;
    default:
      return p.alpha;
  }
}
}  // namespace

bool TweenHandle::active() const {
  auto r = rec_.lock();
  return r && !r->cancelled;
}

TweenHandle Tweens::to(const ObjectPtr& obj, TweenParams p) {
  auto r = std::make_shared<TweenRecord>();
  r->obj = obj;
  r->p = std::move(p);
  r->startAt = now_ + std::max(0.0, r->p.delay);
  tweens_.push_back(r);
  return TweenHandle(r);
}

TweenHandle Tweens::from(const ObjectPtr& obj, TweenParams p) {
  if (!obj) return {};
  for (int i = 0; i < 6; ++i) {
    auto& t = target(p, i);
    if (!t) continue;
    double current = *field(*obj, i);
    *field(*obj, i) = *t;
    t = current;
  }
  return to(obj, std::move(p));
}

void Tweens::cancel(const TweenHandle& h) {
  if (auto r = h.rec_.lock()) r->cancelled = true;
}

void Tweens::cancelAll() {
  for (auto& r : tweens_) r->cancelled = true;
  tweens_.clear();
}

size_t Tweens::activeCount() const {
  return std::count_if(tweens_.begin(), tweens_.end(), [](const auto& r) { return !r->cancelled; });
}

void Tweens::advanceTo(double nowMs) {
  now_ = nowMs;
  // Callbacks may start or cancel animations: walk a copy, drop the finished afterwards.
  auto walk = tweens_;
  for (auto& r : walk) {
    if (r->cancelled || nowMs < r->startAt) continue;
    auto obj = r->obj.lock();
    if (!obj || obj->removed()) {
      r->cancelled = true;
      continue;
    }
    if (!r->started) {
      r->started = true;
      for (int i = 0; i < 6; ++i) r->from[i] = *field(*obj, i);
      if (r->p.onStart) r->p.onStart(*obj);
      if (r->cancelled) continue;
    }
    double t = nowMs - r->startAt;
    for (int i = 0; i < 6; ++i) {
      auto& goal = target(r->p, i);
      if (goal) *field(*obj, i) = ease(r->p.easing, t, r->p.time, r->from[i], *goal - r->from[i]);
    }
    if (t >= r->p.time) {
      r->cancelled = true;
      if (r->p.onComplete) r->p.onComplete(*obj);
    }
  }
  std::erase_if(tweens_, [](const auto& r) { return r->cancelled; });
}

}  // namespace tw
