#include "tools/artbake/BallArt.h"

#include <cmath>

#include "tools/artbake/Paint.h"

namespace tw::artbake {
namespace {

struct BallLook {
  Colour light, base, dark;
};

// Lightness differs as well as hue (green light, blue and red darker but far apart in hue), and each
// colour carries its own mark, so the balls stay apart for colour-blind players.
BallLook lookOf(BallColour c) {
  switch (c) {
    case BallColour::green:
      return {Colour::hex(0xB8F07A), Colour::hex(0x3DAE3A), Colour::hex(0x12602A)};
    case BallColour::blue:
      return {Colour::hex(0x9CCBFF), Colour::hex(0x2C6BE0), Colour::hex(0x122E86)};
    case BallColour::red:
      return {Colour::hex(0xFFA37E), Colour::hex(0xE0412A), Colour::hex(0x7E1410)};
  }
  return {};
}

}  // namespace

Colour ballBase(BallColour c) { return lookOf(c).base; }

void ballMarkPath(cairo_t* cr, BallColour colour, double cx, double cy, double r, double angle) {
  switch (colour) {
    case BallColour::green:
      leafPath(cr, cx, cy, r * 1.9, r * 0.95, angle - M_PI / 4);
      break;
    case BallColour::blue: {
      // A ring with a small notch, so its turning shows.
      double ro = r, ri = r * 0.55, gap = 0.45;
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx, cy, ro, angle + gap, angle + 2 * M_PI - gap);
      cairo_arc_negative(cr, cx, cy, ri, angle + 2 * M_PI - gap, angle + gap);
      cairo_close_path(cr);
      break;
    }
    case BallColour::red:
      starPath(cr, cx, cy, r * 1.05, r * 0.45, 5, angle);
      break;
  }
}

void drawBall(cairo_t* cr, BallColour colour, double cx, double cy, double r, int frame) {
  BallLook look = lookOf(colour);
  cairo_save(cr);
  // Body: lit from the top left.
  cairo_pattern_t* body = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r);
  addStop(body, 0, look.light);
  addStop(body, 0.45, look.base);
  addStop(body, 1, look.dark);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_set_source(cr, body);
  cairo_fill(cr);
  cairo_pattern_destroy(body);

  // Mark: the star has five-fold symmetry, the others four-fold, so each cycle of four frames loops.
  double step = colour == BallColour::red ? (2 * M_PI / 5) / kBallFrames : (2 * M_PI) / kBallFrames;
  double angle = frame * step;
  double markR = colour == BallColour::blue ? r * 0.5 : colour == BallColour::red ? r * 0.6 : r * 0.54;
  ballMarkPath(cr, colour, cx, cy, markR, angle);
  setColour(cr, look.dark.withAlpha(0.55));
  cairo_set_line_width(cr, r * 0.16);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  setColour(cr, Colour::hex(0xFFFFFF, 0.95));
  cairo_fill(cr);

  // Shine: a highlight that swells a little through the cycle.
  double glow = 0.55 + 0.2 * std::sin(frame * M_PI / 2);
  cairo_save(cr);
  cairo_translate(cr, cx - r * 0.38, cy - r * 0.45);
  cairo_rotate(cr, -M_PI / 5);
  cairo_scale(cr, r * 0.38, r * 0.22);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  setColour(cr, Colour::hex(0xFFFFFF, glow));
  cairo_fill(cr);

  // Rim: keeps the ball apart from any floor.
  cairo_arc(cr, cx, cy, r - r * 0.05, 0, 2 * M_PI);
  setColour(cr, look.dark.darker(0.3).withAlpha(0.9));
  cairo_set_line_width(cr, r * 0.1);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace tw::artbake
