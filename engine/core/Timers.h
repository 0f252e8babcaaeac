#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"

namespace tw {

struct TimerRecord;

/// A weak handle to a timer; cancelling a finished or cancelled timer is harmless.
class TimerHandle {
 public:
  TimerHandle() = default;
  explicit TimerHandle(std::weak_ptr<TimerRecord> r) : rec_(std::move(r)) {}
  /// True while the timer may still fire.
  bool pending() const;
  void reset() { rec_.reset(); }

 private:
  std::weak_ptr<TimerRecord> rec_;
  friend class Timers;
};

/// What a timer's callback is told.
struct TimerEvent {
  int count = 0;  ///< how many times this timer has fired, this one included
  TimerHandle source;
};

/// Timers on the virtual clock: one-shot, n times or forever, fired in order of due time. A timer joins the
/// lifetime current when it is made, and its callback runs with that lifetime current.
class Timers {
 public:
  /// Fires FN after DELAY ms, ITERATIONS times (0 or less: forever), DELAY ms apart.
  TimerHandle performWithDelay(double delayMs, std::function<void(const TimerEvent&)> fn, int iterations = 1);
  /// Stops a timer; safe from inside its own callback, twice, or on an empty handle.
  void cancel(const TimerHandle& h);
  /// Fires every timer due at or before NOWMS, in order of due time (creation order on ties); a timer due
  /// twice fires twice. While a callback runs, now() is that timer's due time.
  void advanceTo(double nowMs);
  /// The current time: the due time of the timer firing, else the time last advanced to.
  double now() const { return now_; }
  /// Sets the time without firing anything: input at the start of a tick happens at the tick's time.
  void setTime(double nowMs) { now_ = nowMs; }
  void cancelAll();
  size_t pendingCount() const;

 private:
  std::vector<std::shared_ptr<TimerRecord>> timers_;
  double now_ = 0;
  unsigned long long nextSeq_ = 0;
};

struct TimerRecord : Cancellable {
  void cancelNow() override { cancelled = true; }
  double due = 0;
  double delay = 0;
  int iterations = 1;
  int fired = 0;
  bool cancelled = false;
  unsigned long long seq = 0;
  std::function<void(const TimerEvent&)> fn;
  Owner owner;
};

}  // namespace tw
