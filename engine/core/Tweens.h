#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Easing.h"
#include "engine/core/Timers.h"
#include "engine/display/DisplayObject.h"

namespace tw {

/// Target values of a value animation and its timing; unset properties are left alone.
struct TweenParams {
  std::optional<double> x, y, xScale, yScale, rotation, alpha;
  double time = 500;  ///< ms
  double delay = 0;   ///< ms
  Easing easing = Easing::Linear;
  std::function<void(DisplayObject&)> onStart;
  std::function<void(DisplayObject&)> onComplete;
};

struct TweenRecord;

/// A weak handle to a value animation; cancelling a finished or cancelled one is harmless.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<TweenRecord> r) : rec_(std::move(r)) {}
  bool active() const;

 private:
  std::weak_ptr<TweenRecord> rec_;
  friend class Tweens;
};

/// Value animations on the virtual clock. One whose object is gone ends silently. An animation starts at
/// the clock's time when it is made (a timer's due time while that timer fires), and its onStart and
/// onComplete run with the clock at their own moment, so what they start counts from there. An animation
/// joins the lifetime current when it is made, and its callbacks run with that lifetime current.
class Tweens {
 public:
  /// Animations on a clock of their own, which only advanceTo moves.
  Tweens() = default;
  /// Animations on CLOCK, the timers' clock, which they also set while their callbacks run.
  explicit Tweens(Timers& clock) : clock_(&clock) {}
  /// Animates OBJ from its current values to P's, starting after P.delay.
  TweenHandle to(const ObjectPtr& obj, TweenParams p);
  /// Sets OBJ to P's values now and animates back to the values it had.
  TweenHandle from(const ObjectPtr& obj, TweenParams p);
  void cancel(const TweenHandle& h);
  void cancelAll();
  /// Moves every animation to time NOWMS (ms), and those that callbacks start on the way.
  void advanceTo(double nowMs);
  size_t activeCount() const;

 private:
  double now() const { return clock_ ? clock_->now() : now_; }
  /// Runs FN with the clock at AT and R's lifetime current, then puts both back.
  void runAt(const TweenRecord& r, double at, const std::function<void()>& fn);
  std::vector<std::shared_ptr<TweenRecord>> tweens_;
  Timers* clock_ = nullptr;
  double now_ = 0;
  int walking_ = 0;
};

struct TweenRecord : Cancellable {
  void cancelNow() override { cancelled = true; }
  ObjectWeak obj;
  TweenParams p;
  double startAt = 0;
  bool started = false, cancelled = false;
  double from[6] = {0, 0, 0, 0, 0, 0};
  Owner owner;
};

}  // namespace tw
