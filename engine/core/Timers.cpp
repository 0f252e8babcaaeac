/*
 * Keeps timers as shared records that handles, lifetimes and the list all refer to, so cancelling
 * is just setting a flag on the record. advanceTo drops flagged records and fires the due ones one
 * at a time, moving the clock to each due time.
 */
#include "engine/core/Timers.h"

#include <algorithm>
#include <cmath>

namespace tw {

bool TimerHandle::pending() const {
  auto r = rec_.lock();
  return r && !r->cancelled;
}

TimerHandle Timers::performWithDelay(double delayMs, std::function<void(const TimerEvent&)> fn,
                                     int iterations) {
  auto r = std::make_shared<TimerRecord>();
  r->delay = std::max(0.0, delayMs);
  r->due = now_ + r->delay;
  r->iterations = iterations;
  r->seq = nextSeq_++;
  r->fn = std::move(fn);
  r->owner = Owner::now();
  if (auto life = r->owner.lock()) life->join(r);
  timers_.push_back(r);
  return TimerHandle(r);
}

void Timers::cancel(const TimerHandle& h) {
  if (auto r = h.rec_.lock()) r->cancelled = true;
}

void Timers::cancelAll() {
  // Handles and a running advanceTo may still hold these records, so each is flagged as well as
  // dropped.
  for (auto& r : timers_) r->cancelled = true;
  timers_.clear();
}

size_t Timers::pendingCount() const {
  return std::count_if(timers_.begin(), timers_.end(), [](const auto& r) { return !r->cancelled; });
}

void Timers::advanceTo(double nowMs) {
  // The earliest timer is sought afresh after each callback, so one made on the way fires in its
  // turn. With a repeat of 10 ms, advancing from 0 to 25 fires at 10 and 20 and leaves it due at
  // 30.
  for (;;) {
    // Cancelled timers are dropped here, never mid-walk, so callbacks may cancel anything.
    std::erase_if(timers_, [](const auto& r) { return r->cancelled; });
    std::shared_ptr<TimerRecord> next;
    for (auto& r : timers_) {
      if (r->due > nowMs + 1e-9) continue;
      if (!next || r->due < next->due - 1e-9 || (std::abs(r->due - next->due) <= 1e-9 && r->seq < next->seq))
        next = r;
    }
    if (!next) break;
    now_ = next->due;
    next->fired++;
    // Settled before the callback runs, so pending() is already false during the last firing.
    bool last = next->iterations > 0 && next->fired >= next->iterations;
    if (last)
      next->cancelled = true;
    else
      next->due += std::max(next->delay, 1e-3);  // a zero-delay repeating timer fires once per ms at most
    TimerEvent ev{next->fired, TimerHandle(next)};
    auto fn = next->fn;  // the callback may cancel (and so drop) its own timer
    Lifetime::Use owner(next->owner.lock());
    if (fn) fn(ev);
  }
  now_ = nowMs;
}

}  // namespace tw
