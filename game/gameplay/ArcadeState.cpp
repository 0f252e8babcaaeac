/*
 * Does the bookkeeping of one level: deliveries and losses lower the balls left, and the tests
 * compare that stock with what the exits still need.
 */
#include "game/gameplay/ArcadeState.h"

#include <cmath>

namespace tw::game {

int colourIndex(const std::string& tag) {
  if (tag == "green") return kGreen;
  if (tag == "blue") return kBlue;
  if (tag == "red") return kRed;
  return -1;
}

const char* colourName(int colour) {
  static const char* names[] = {"green", "blue", "red"};
  return colour >= 0 && colour < 3 ? names[colour] : "";
}

bool ArcadeState::deliver(int k, int c) {
  --ballsLeft[c];
  int& got = exitDelivered[k - 1][c];
  ++got;
  exitPoints += 100;
  if (got != exitQuota[k - 1][c]) return false;
  ++exitsCompleted;
  return true;
}

bool ArcadeState::notEnough(int c) const {
  int left = ballsLeft[c], sum = 0;
  bool short1 = false;
  for (int k = 0; k < 3; ++k) {
    int need = exitQuota[k][c] - exitDelivered[k][c];  // negative after deliveries beyond the quota
    // Quotas of 2 and 2 with 4 balls: three deliveries to the first exit leave 1 ball and needs of
    // -1 and 2. The sum is 1, so only this exit-by-exit test reports the shortage.
    short1 = short1 || left < need;
    sum += need;
  }
  return short1 || left < sum;
}

int ArcadeState::labelValue(int k, int c) const {
  int r = exitQuota[k - 1][c] - exitDelivered[k - 1][c];
  return r >= 0 ? r : -1;
}

bool ArcadeState::allDone() const {
  return exitsCompleted >= exitsRequired && ballsLeft[kGreen] == 0 && ballsLeft[kBlue] == 0 &&
         ballsLeft[kRed] == 0;
}

double tiltAngleOf(double gx, double gy) {
  // The shift puts atan2's range at -360 to 0, which the next line wraps. A reading of (0, -1)
  // goes -90, -270, 90: a push to the right.
  double a = std::atan2(gy, gx) * 180 / M_PI - 180;
  return a < 0 ? a + 360 : a;
}

void pushForce(double angle, double strength, double& fx, double& fy) {
  const double a = angle * M_PI / 180;
  fx = std::sin(a) * strength;
  fy = std::cos(a) * strength;
}

}  // namespace tw::game
