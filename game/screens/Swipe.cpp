/*
 * Sorts touches into taps and sideways swipes: from start x 100, x 79 is "left" and x 80 "none".
 */
#include "game/screens/Swipe.h"

namespace tw::game {

std::string Swipe::classify(const TouchEvent& e) {
  if (e.xStart > e.x + kThreshold) return "left";
  if (e.xStart < e.x - kThreshold) return "right";
  return "none";
}

bool Swipe::track(const TouchEvent& e) {
  direction_ = classify(e);
  return e.phase == TouchEvent::Phase::Ended && direction_ != "none";
}

}  // namespace tw::game
