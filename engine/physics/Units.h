#pragma once
#include <box2d/b2_math.h>

#include <cmath>

namespace tw {

/// The one place where content units meet Box2D's. Both frames have y down and clockwise angles, so
/// nothing is flipped: lengths scale by the units per metre, angles turn between degrees and radians.
/// Masses (kg), forces (N), impulses (N s) and times (s) pass unchanged.
struct Units {
  double perMetre = 20;  ///< content units per metre

  /// Content units to metres.
  float metres(double units) const { return static_cast<float>(units / perMetre); }
  /// A content point or vector to metres.
  b2Vec2 metres(double x, double y) const { return b2Vec2(metres(x), metres(y)); }
  /// Metres to content units.
  double units(float metres) const { return static_cast<double>(metres) * perMetre; }

  /// Degrees (clockwise) to radians (clockwise in Box2D too).
  static float radians(double degrees) { return static_cast<float>(degrees * kPi / 180.0); }
  /// Radians to degrees.
  static double degrees(float radians) { return static_cast<double>(radians) * 180.0 / kPi; }

  static constexpr double kPi = 3.14159265358979323846;
};

}  // namespace tw
