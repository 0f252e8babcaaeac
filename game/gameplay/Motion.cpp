/*
 * Advances movers and spikes by one tick; everything remembered between ticks lives in the
 * caller's structs.
 */
#include "game/gameplay/Motion.h"

namespace tw::game {

double moverTick(MoverFields& m, char axis, double step, double p) {
  double start = axis == 'x' ? m.xStart : m.yStart, end = axis == 'x' ? m.xEnd : m.yEnd;
  if (p >= end)
    m.side = -1;
  else if (p <= start)
    m.side = 1;
  return m.side == 1 ? p + step : p - step;
}

double SpinState::tick() {
  if (n <= 50) {
    step = 5;
  } else if (n <= 100) {
  } else if (n <= 150) {
    extra += 0.5;
    step = 5 + extra;
  } else if (n <= 200) {
    extra -= 0.5;
    step = 5 + extra;
  } else {
    // The increment below leaves n at 1, so later cycles skip the n = 0 tick.
    n = 0;
  }
  ++n;
  return step;
}

}  // namespace tw::game
