#pragma once

namespace tw::game {

/// The fields a mover carries: its start and end on both axes (board units) and its heading.
struct MoverFields {
  double xStart = 0, xEnd = 0, yStart = 0, yEnd = 0;
  int side = 1;     ///< 1 towards the end, -1 back towards the start
  char axis = 'x';  ///< the axis it moves along (as started)
  double step = 0;  ///< board units a 50 ms tick (as started)
};

/// One 50 ms tick of a mover at position P on its axis, with start S and end E: turns at or past either
/// end, then moves by STEP. Returns the new position.
double moverTick(MoverFields& m, char axis, double step, double p);

/// The spin of one spikes object: 10 ms ticks, a cycle of 201 ticks (100 at 5 degrees, 50 speeding up by
/// 0.5 a tick to 30, 50 slowing back, one at 5 while the counter starts over).
struct SpinState {
  double step = 5;  ///< degrees a tick
  int n = 0;        ///< tick counter
  double extra = 0;
  /// One tick: the degrees to turn by (clockwise).
  double tick();
};

}  // namespace tw::game
