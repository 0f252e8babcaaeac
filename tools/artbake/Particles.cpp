// The falling particles of the three worlds: dandelion fluff, an autumn leaf and a snowflake.
#include <cmath>

#include "tools/artbake/Paint.h"
#include "tools/artbake/Picture.h"
#include "tools/artbake/Registry.h"
#include "tools/artbake/Scenery.h"

namespace tw::artbake {
namespace {

// Dandelion fluff drifting over the spring boards.
void drawFluff(Picture& pic) {
  cairo_t* cr = pic.cr();
  double cx = 9.5, cy = 4.2;
  cairo_move_to(cr, cx, cy);
  cairo_curve_to(cr, cx - 2, cy + 2.5, cx - 4, cy + 4, cx - 6.5, cy + 5.2);
  setColour(cr, Colour::hex(0x8C7A5A, 0.9));
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  for (int i = 0; i < 11; ++i) {
    // Eleven spokes 18 degrees apart span a half circle over the hub, tilted by 0.2 radians. The
    // loop for the dots repeats this formula and must stay in step with it.
    double a = -M_PI + i * M_PI / 10 - 0.2;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + std::cos(a) * 4.6, cy + std::sin(a) * 3.8);
  }
  setColour(cr, Colour::hex(0xFFFFFF, 0.95));
  cairo_set_line_width(cr, 0.5);
  cairo_stroke(cr);
  for (int i = 0; i < 11; ++i) {
    double a = -M_PI + i * M_PI / 10 - 0.2;
    cairo_arc(cr, cx + std::cos(a) * 4.6, cy + std::sin(a) * 3.8, 0.7, 0, 2 * M_PI);
    // cairo joins each arc to the current point. Closing makes that joining line run out and back
    // with no area; left open, the fill would also cover the space between the dots.
    cairo_close_path(cr);
  }
  cairo_arc(cr, cx, cy, 0.9, 0, 2 * M_PI);
  setColour(cr, Colour::hex(0xFFFFFF));
  cairo_fill(cr);
}

// A turning leaf, orange into red, for the autumn world.
void drawLeaf(Picture& pic) {
  cairo_t* cr = pic.cr();
  // The half length of 5.25 at 45 degrees spans about 3.7 each way, from (2.3, 9.7) to (9.7, 2.3).
  // The gradient follows this diagonal, and the vein from 2.6 to 9.4 stops just inside the tips.
  leafPath(cr, 6, 6, 10.5, 5.2, -M_PI / 4);
  cairo_pattern_t* g = cairo_pattern_create_linear(1, 11, 11, 1);
  addStop(g, 0, Colour::hex(0xC8452B));
  addStop(g, 1, Colour::hex(0xF0A83A));
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  setColour(cr, Colour::hex(0x7A2E14, 0.9));
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  cairo_move_to(cr, 2.6, 9.4);
  cairo_line_to(cr, 9.4, 2.6);
  setColour(cr, Colour::hex(0x7A2E14, 0.7));
  cairo_set_line_width(cr, 0.5);
  cairo_stroke(cr);
}

void drawSnowflake(Picture& pic) {
  cairo_t* cr = pic.cr();
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  snowflakePath(cr, 6, 6, 5.2, 0);
  setColour(cr, Colour::hex(0x6F9CC8, 0.85));
  cairo_set_line_width(cr, 1.6);
  // Keeps the path for a second, thinner stroke: white 0.8 wide over blue 1.6 wide leaves a blue
  // rim of 0.4 on each side.
  cairo_stroke_preserve(cr);
  setColour(cr, Colour::hex(0xFFFFFF));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

std::vector<BakeJob> particles() {
  auto job = [](std::string name, double w, double h, DrawFn draw) {
    // The job captures name, sizes and draw function by value, because it runs after this lambda's
    // parameters are gone.
    return BakeJob{name, [=](Output& o) { bakePicture(o, name, w, h, draw); }};
  };
  return {
      job("art/fluf1.png", 15, 10, drawFluff),
      job("art/leaf.png", 12, 12, drawLeaf),
      job("art/snowflake.png", 12, 12, drawSnowflake),
  };
}

// The initialiser runs registerArea during static initialisation; the constant exists to carry
// that call.
const bool kRegistered = registerArea("gameplay particles", &particles);

}  // namespace
}  // namespace tw::artbake
