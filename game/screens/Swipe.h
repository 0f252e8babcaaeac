#pragma once
#include <string>

#include "engine/display/DisplayObject.h"

namespace tw::game {

/// The swipe gesture: each touch event is classified by how far its x lies from the touch's start x.
/// More than 20 units to the left is "left", more than 20 to the right "right", anything else (20
/// exactly included) "none"; y is ignored. The latest event's class is kept, so a release is judged by
/// where it ended: "none" is a tap, "left" or "right" a swipe and no tap.
class Swipe {
 public:
  static constexpr double kThreshold = 20;
  /// The class of one event.
  static std::string classify(const TouchEvent& e);
  /// Classifies E and keeps the result; true when E ends a swipe (not a tap).
  bool track(const TouchEvent& e);
  /// The class of the latest event.
  const std::string& direction() const { return direction_; }
  /// True while the latest event, or the release it came from, counts as a tap.
  bool isTap() const { return direction_ == "none"; }

 private:
  std::string direction_ = "none";
};

}  // namespace tw::game
