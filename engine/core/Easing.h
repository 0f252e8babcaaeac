#pragma once

namespace tw {

/// Tweening curves in the common form f(t, duration, start, change).
enum class Easing { Linear, OutExpo, InOutQuad };

/// The value at time T of a change from START by CHANGE over DURATION.
double ease(Easing e, double t, double duration, double start, double change);

}  // namespace tw
