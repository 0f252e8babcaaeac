#pragma once
#include <array>
#include <string>

namespace tw::game {

/// Ball colours, as indices into the per-colour tables.
enum BallColour { kGreen = 0, kBlue = 1, kRed = 2 };

/// The colour index of a tag ("green", "blue", "red"), or -1 for anything else.
int colourIndex(const std::string& tag);
/// The tag of a colour index.
const char* colourName(int colour);

/// The state of one visit to the gameplay scene: the level's values and what play has done to them.
/// Exits are numbered 1..3 as in the game; index 0 of the exit tables is exit 1.
struct ArcadeState {
  bool playing = true;      ///< exits count balls only while true
  int secondsLeft = 0;      ///< seconds left on the countdown
  double tiltAngle = 0;     ///< degrees 0..360, the direction of the push (0: down the screen)
  double pushStrength = 2;  ///< newtons of each push; negative pushes against the tilt
  int exitsRequired = 0;
  int exitsCompleted = 0;  ///< exits whose deliveries have once equalled their quota
  std::array<int, 3> ballsAtStart{};
  std::array<int, 3> ballsLeft{};
  std::array<std::array<int, 3>, 3> exitQuota{};      ///< [exit][colour]
  std::array<std::array<int, 3>, 3> exitDelivered{};  ///< [exit][colour]
  int exitPoints = 0;                                 ///< 100 a ball delivered to an exit of its colour

  /// A ball of colour C taken by exit K (1..3) of that colour: counts it and scores it. True when this
  /// delivery made the exit complete (only the one that reaches the quota exactly does).
  bool deliver(int k, int c);
  /// A ball of colour C that left play without a delivery (wrong exit, spikes).
  void lose(int c) { --ballsLeft[c]; }
  /// True when the balls left of colour C can no longer meet its quotas, exit by exit or together.
  bool notEnough(int c) const;
  /// What exit K's label shows for colour C: the balls it still needs, or nothing (-1) once it has
  /// taken more than its quota, when the label keeps its 0.
  int labelValue(int k, int c) const;
  /// The win test of the push: every exit complete and no ball left in play.
  bool allDone() const;
  /// The score of a win now: deliveries plus 10 a second left.
  int score() const { return exitPoints + 10 * secondsLeft; }
};

/// The push direction of an accelerometer reading (gravity along the device's x and y), degrees 0..360.
double tiltAngleOf(double gx, double gy);
/// The push of STRENGTH newtons towards ANGLE degrees (0: down the screen, 90: right).
void pushForce(double angle, double strength, double& fx, double& fy);

}  // namespace tw::game
