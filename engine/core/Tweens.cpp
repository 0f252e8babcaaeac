#include "engine/core/Tweens.h"

#include <algorithm>

namespace tw {

namespace {
// Times are sums of tick lengths and delays: equal within this, they are the same moment.
constexpr double kSameMoment = 1e-9;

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
  r->startAt = now() + std::max(0.0, r->p.delay);
  r->owner = Owner::now();
  if (auto life = r->owner.lock()) life->join(r);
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
  if (!walking_) tweens_.clear();  // mid-walk the cancelled are dropped when the walk ends
}

size_t Tweens::activeCount() const {
  return std::count_if(tweens_.begin(), tweens_.end(), [](const auto& r) { return !r->cancelled; });
}

void Tweens::runAt(const TweenRecord& r, double at, const std::function<void()>& fn) {
  Lifetime::Use owner(r.owner.lock());
  double before = now();
  now_ = at;
  if (clock_) clock_->setTime(at);
  fn();
  now_ = before;
  if (clock_) clock_->setTime(before);
}

void Tweens::advanceTo(double nowMs) {
  now_ = nowMs;
  ++walking_;
  // Callbacks may start or cancel animations, so the list is walked by index and grows as we go: an
  // animation started by a callback is advanced in the same walk. One of no duration made mid-walk
  // waits for the next, or a chain of them would never end.
  const size_t before = tweens_.size();
  for (size_t i = 0; i < tweens_.size(); ++i) {
    std::shared_ptr<TweenRecord> r = tweens_[i];
    if (r->cancelled || nowMs + kSameMoment < r->startAt) continue;
    if (i >= before && r->p.time <= 0) continue;
    auto obj = r->obj.lock();
    if (!obj || obj->removed()) {
      r->cancelled = true;
      continue;
    }
    if (!r->started) {
      r->started = true;
      for (int k = 0; k < 6; ++k) r->from[k] = *field(*obj, k);
      if (r->p.onStart) runAt(*r, r->startAt, [&] { r->p.onStart(*obj); });
      if (r->cancelled) continue;
    }
    double t = std::max(0.0, nowMs - r->startAt);
    if (t + kSameMoment >= r->p.time) t = r->p.time;
    for (int k = 0; k < 6; ++k) {
      auto& goal = target(r->p, k);
      if (goal) *field(*obj, k) = ease(r->p.easing, t, r->p.time, r->from[k], *goal - r->from[k]);
    }
    if (t >= r->p.time) {
      r->cancelled = true;
      if (r->p.onComplete) runAt(*r, r->startAt + r->p.time, [&] { r->p.onComplete(*obj); });
    }
  }
  --walking_;
  if (!walking_) std::erase_if(tweens_, [](const auto& r) { return r->cancelled; });
}

}  // namespace tw
