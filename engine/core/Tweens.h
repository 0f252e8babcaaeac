#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Easing.h"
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

/// Value animations on the virtual clock. One whose object is gone ends silently.
class Tweens {
 public:
  /// Animates OBJ from its current values to P's, starting after P.delay.
  TweenHandle to(const ObjectPtr& obj, TweenParams p);
  /// Sets OBJ to P's values now and animates back to the values it had.
  TweenHandle from(const ObjectPtr& obj, TweenParams p);
  void cancel(const TweenHandle& h);
  void cancelAll();
  /// Moves every animation to time NOWMS (ms).
  void advanceTo(double nowMs);
  size_t activeCount() const;

 private:
  std::vector<std::shared_ptr<TweenRecord>> tweens_;
  double now_ = 0;
};

struct TweenRecord {
  ObjectWeak obj;
  TweenParams p;
  double startAt = 0;
  bool started = false, cancelled = false;
  double from[6] = {0, 0, 0, 0, 0, 0};
};

}  // namespace tw
