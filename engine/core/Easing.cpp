/*
 * Computes tween values, pinned to the start and end values outside the duration, which also
 * avoids dividing by zero.
 */
#include "engine/core/Easing.h"

#include <cmath>

namespace tw {

double ease(Easing e, double t, double duration, double start, double change) {
  if (duration <= 0 || t >= duration) return start + change;
  if (t <= 0) return start;
  switch (e) {
    case Easing::Linear:
      return change * t / duration + start;
    case Easing::OutExpo:
      return change * (-std::pow(2.0, -10.0 * t / duration) + 1.0) + start;
    case Easing::InOutQuad: {
      double u = t / (duration / 2);
      if (u < 1) return change / 2 * u * u + start;
      // At t 75 of 100 with change 10, u becomes 0.5 and the result is start + 8.75.
      u -= 1;
      return -change / 2 * (u * (u - 2) - 1) + start;
    }
  }
  return start + change;
}

}  // namespace tw
