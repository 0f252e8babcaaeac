/*
 * Paints reusable pieces of landscape straight onto the caller's cairo context, in its user-space
 * units with y growing downwards. Nothing is layered here: later calls cover earlier ones, so a
 * scene goes from sky to sun, clouds, hills and plants. Apart from the sky, the painters save and
 * restore the context, but that does not cover the current path, so callers should arrive with an
 * empty one. The snowflake only adds a path for the caller to stroke. Randomness enters solely
 * through the generator handed to the tree, which scatters flowers over its crown.
 */
#include "tools/artbake/Scenery.h"

#include <cmath>

#include "tools/artbake/Paint.h"

namespace tw::artbake {

void drawSky(cairo_t* cr, double w, double h, const Colour& top, const Colour& bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  addStop(p, 0, top);
  addStop(p, 1, bottom);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // The context keeps its own reference to the pattern, so ours can be dropped once the source is
  // set. The other painters here rely on the same rule.
  cairo_pattern_destroy(p);
}

// Paints from back to front: rays out to 6 radii, a glow out to 2.2, then the disc. With no rays
// the first step is skipped, which also avoids dividing by zero.
void drawSun(cairo_t* cr, double x, double y, double r, int rays, const Colour& colour) {
  cairo_save(cr);
  if (rays > 0) {
    for (int i = 0; i < rays; ++i) {
      // Each ray fills 45% of its share of the circle: 16 rays stand 22.5 degrees apart and are
      // about 10 degrees wide.
      double a = i * 2 * M_PI / rays, da = M_PI / rays * 0.45;
      cairo_move_to(cr, x, y);
      cairo_arc(cr, x, y, r * 6, a - da, a + da);
      cairo_close_path(cr);
    }
    cairo_pattern_t* rp = cairo_pattern_create_radial(x, y, r, x, y, r * 6);
    addStop(rp, 0, colour.withAlpha(0.28));
    // Fading to nothing at the wedges' outer arc hides where they end.
    addStop(rp, 1, colour.withAlpha(0));
    cairo_set_source(cr, rp);
    cairo_fill(cr);
    cairo_pattern_destroy(rp);
  }
  // The glow begins inside the disc's edge, so no gap shows between the two.
  cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, r * 0.8, x, y, r * 2.2);
  addStop(glow, 0, colour.withAlpha(0.5));
  addStop(glow, 1, colour.withAlpha(0));
  cairo_arc(cr, x, y, r * 2.2, 0, 2 * M_PI);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  cairo_pattern_t* disc = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, r * 0.1, x, y, r);
  addStop(disc, 0, colour.lighter(0.7));
  addStop(disc, 1, colour);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_set_source(cr, disc);
  cairo_fill(cr);
  cairo_pattern_destroy(disc);
  cairo_restore(cr);
}

// The point (x, y) is the middle of the cloud's base line, not its centre. At size 100 the puffs
// reach 56 units left, 53 right, 51 up and 18 below that line.
void drawCloud(cairo_t* cr, double x, double y, double size, double alpha) {
  cairo_save(cr);
  double s = size / 100;
  struct Puff {
    double dx, dy, r;
  };
  const Puff puffs[] = {{-30, -10, 20}, {-8, -24, 27}, {20, -16, 22},
                        {38, -6, 15},   {-44, -4, 12}, {4, -6, 24}};
  cairo_new_path(cr);
  for (const Puff& p : puffs) {
    // Without a new sub-path cairo would join each puff to the previous one with a straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + p.dx * s, y + p.dy * s, p.r * s, 0, 2 * M_PI);
  }
  // Fills the gaps between the puffs, from the centre of the leftmost to that of the rightmost.
  cairo_rectangle(cr, x - 44 * s, y - 12 * s, 82 * s, 12 * s);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y - 50 * s, 0, y);
  addStop(p, 0, Colour::hex(0xFFFFFF, alpha));
  addStop(p, 1, Colour::hex(0xE3EEF8, alpha));
  cairo_set_source(cr, p);
  // The arcs and the rectangle run the same way round, so the winding rule merges them into one
  // shape. A single fill keeps a translucent cloud even; filling puff by puff would show the
  // overlaps.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

double hillY(double x, double w, double baseY, double amplitude, double waves, double phase) {
  double t = x / w * waves * 2 * M_PI + phase;
  return baseY - amplitude * (0.7 * std::sin(t) + 0.3 * std::sin(2.3 * t + 1.1));
}

void drawHill(cairo_t* cr, double w, double h, double baseY, double amplitude, double waves, double phase,
              const Colour& top, const Colour& bottom) {
  cairo_save(cr);
  cairo_move_to(cr, -2, h + 2);
  // The outline overshoots the picture by 2 units at the sides and bottom, which keeps its soft
  // edges out of sight.
  for (double x = -2; x <= w + 2; x += 2) cairo_line_to(cr, x, hillY(x, w, baseY, amplitude, waves, phase));
  cairo_line_to(cr, w + 2, h + 2);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, baseY - amplitude, 0, h);
  addStop(p, 0, top);
  addStop(p, 1, bottom);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

// Petals centred at 0.55 r with radius 0.45 r reach exactly r, so size is the full diameter. The
// yellow middle goes on last and covers the small hole they leave.
void drawFlower(cairo_t* cr, double x, double y, double size, const Colour& petals) {
  cairo_save(cr);
  double r = size / 2;
  for (int i = 0; i < 5; ++i) {
    double a = i * 2 * M_PI / 5;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + std::cos(a) * r * 0.55, y + std::sin(a) * r * 0.55, r * 0.45, 0, 2 * M_PI);
  }
  setColour(cr, petals);
  cairo_fill(cr);
  cairo_arc(cr, x, y, r * 0.32, 0, 2 * M_PI);
  setColour(cr, Colour::hex(0xFFD23F));
  cairo_fill(cr);
  cairo_restore(cr);
}

// Stands on baseY. With h 100 the trunk ends 55 up, hidden in a crown centred 68 up whose main
// blob starts at 38; the upper blobs reach about 104. The generator advances only when the tree
// blossoms.
void drawTree(cairo_t* cr, double x, double baseY, double h, const Colour& crown, bool blossom, Rng& rng) {
  cairo_save(cr);
  double trunkW = h * 0.09;
  cairo_move_to(cr, x - trunkW, baseY);
  cairo_curve_to(cr, x - trunkW * 0.6, baseY - h * 0.3, x - trunkW * 0.4, baseY - h * 0.45, x - trunkW * 0.3,
                 baseY - h * 0.55);
  cairo_line_to(cr, x + trunkW * 0.3, baseY - h * 0.55);
  cairo_curve_to(cr, x + trunkW * 0.4, baseY - h * 0.45, x + trunkW * 0.6, baseY - h * 0.3, x + trunkW,
                 baseY);
  cairo_close_path(cr);
  setColour(cr, Colour::hex(0x7A5233));
  cairo_fill(cr);
  // Here cr0 is the crown's radius, the unit of the blob table below, and has nothing to do with
  // the context cr.
  double cy = baseY - h * 0.68, cr0 = h * 0.3;
  const double blobs[][3] = {
      {0, 0, 1}, {-0.7, 0.25, 0.7}, {0.7, 0.2, 0.72}, {-0.35, -0.5, 0.7}, {0.4, -0.45, 0.68}};
  for (const auto& b : blobs) {
    double bx = x + b[0] * cr0, by = cy + b[1] * cr0, br = b[2] * cr0;
    cairo_pattern_t* p = cairo_pattern_create_radial(bx - br * 0.3, by - br * 0.4, br * 0.1, bx, by, br);
    addStop(p, 0, crown.lighter(0.25));
    addStop(p, 1, crown.darker(0.12));
    cairo_arc(cr, bx, by, br, 0, 2 * M_PI);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  if (blossom)
    for (int i = 0; i < 26; ++i) {
      // The square root spreads the flowers evenly over the crown instead of crowding them at its
      // centre.
      double a = rng.range(0, 2 * M_PI), d = std::sqrt(rng.unit()) * cr0 * 1.1;
      drawFlower(cr, x + std::cos(a) * d, cy + std::sin(a) * d * 0.85, h * rng.range(0.05, 0.08),
                 Colour::hex(rng.chance(0.5) ? 0xFFC4DD : 0xFFFFFF));
    }
  cairo_restore(cr);
}

void drawPine(cairo_t* cr, double x, double baseY, double h, const Colour& colour, bool snowy) {
  cairo_save(cr);
  cairo_rectangle(cr, x - h * 0.04, baseY - h * 0.15, h * 0.08, h * 0.15);
  setColour(cr, Colour::hex(0x5A3B25));
  cairo_fill(cr);
  for (int tier = 0; tier < 3; ++tier) {
    // Tiers are painted from the lowest up, each overlapping the one below. With h 100 they span
    // 10 to 52, 36 to 78 and 62 to 104 above the ground, with half-widths 30, 23 and 16.
    double bottom = baseY - h * (0.1 + tier * 0.26), top = bottom - h * 0.42, half = h * (0.3 - tier * 0.07);
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x + half, bottom);
    cairo_line_to(cr, x - half, bottom);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(x - half, 0, x + half, 0);
    addStop(p, 0, colour.lighter(0.12));
    addStop(p, 1, colour.darker(0.25));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Snow goes on before the next tier, which then hides the tip of this cap. Its right corner
    // lies on the tier's slope, since both width and depth use 0.55.
    if (snowy) {
      cairo_move_to(cr, x, top);
      cairo_line_to(cr, x + half * 0.55, top + (bottom - top) * 0.55);
      cairo_curve_to(cr, x + half * 0.2, top + (bottom - top) * 0.62, x - half * 0.2,
                     top + (bottom - top) * 0.5, x - half * 0.55, top + (bottom - top) * 0.58);
      cairo_close_path(cr);
      setColour(cr, Colour::hex(0xFFFFFF, 0.92));
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

// Here lean is how far the top shifts sideways in units, not an angle or a share of the height.
void drawPalm(cairo_t* cr, double x, double baseY, double h, double lean) {
  cairo_save(cr);
  double topX = x + lean, topY = baseY - h;
  cairo_move_to(cr, x - h * 0.05, baseY);
  cairo_curve_to(cr, x, baseY - h * 0.5, topX - h * 0.05, topY + h * 0.3, topX - h * 0.02, topY);
  cairo_line_to(cr, topX + h * 0.02, topY);
  cairo_curve_to(cr, topX + h * 0.03, topY + h * 0.3, x + h * 0.06, baseY - h * 0.5, x + h * 0.05, baseY);
  cairo_close_path(cr);
  setColour(cr, Colour::hex(0xA0703F));
  cairo_fill(cr);
  for (int i = 0; i < 7; ++i) {
    // Seven fronds 30 degrees apart fan over the upper half circle; the extra 0.08 radians breaks
    // the symmetry.
    double a = -M_PI + i * M_PI / 6 + 0.08;
    double len = h * 0.55;
    // Heights are squashed and then dropped by a quarter of the length, so the outer fronds droop.
    // With h 100 the middle tip ends about 16 above the crown's root and the rightmost about 16
    // below it.
    double ex = topX + std::cos(a) * len, ey = topY + std::sin(a) * len * 0.55 + len * 0.25;
    double mx = topX + std::cos(a) * len * 0.5, my = topY + std::sin(a) * len * 0.45 - len * 0.08;
    cairo_move_to(cr, topX, topY);
    cairo_curve_to(cr, mx, my - h * 0.06, mx, my, ex, ey);
    cairo_curve_to(cr, mx, my + h * 0.04, mx, my + h * 0.07, topX, topY + h * 0.03);
    cairo_close_path(cr);
    setColour(cr, Colour::hex(i % 2 ? 0x3E9E3A : 0x2F8A33));
    cairo_fill(cr);
  }
  // The nuts come last so that they cover the roots of the fronds.
  for (int i = 0; i < 3; ++i) {
    cairo_arc(cr, topX - h * 0.04 + i * h * 0.04, topY + h * 0.04, h * 0.03, 0, 2 * M_PI);
    setColour(cr, Colour::hex(0x6B4A26));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// Appends open lines to the current path, so it must be stroked; a fill would show nothing.
void snowflakePath(cairo_t* cr, double x, double y, double r, double angle) {
  for (int i = 0; i < 6; ++i) {
    double a = angle + i * M_PI / 3, c = std::cos(a), s = std::sin(a);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + c * r, y + s * r);
    for (double k : {0.45, 0.72}) {
      // Side twigs shorten towards the tip: after the factor 1.4 below they measure about 0.27 r
      // at 0.45 of the arm and 0.16 r at 0.72.
      double bx = x + c * r * k, by = y + s * r * k, br = r * 0.3 * (1.1 - k);
      for (double side : {-1.0, 1.0}) {
        double b = a + side * M_PI / 3;
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, bx + std::cos(b) * br * 1.4, by + std::sin(b) * br * 1.4);
      }
    }
  }
}

void drawWaveLine(cairo_t* cr, double w, double y, double spacing, double height, const Colour& colour,
                  double lineWidth) {
  cairo_save(cr);
  // Starts one spacing early so that the left edge is covered. Spacing must be above zero, or the
  // loop would not end.
  for (double x = -spacing; x < w + spacing; x += spacing) {
    cairo_move_to(cr, x, y);
    // Each crest takes 0.7 of the spacing and leaves the rest as a gap. The curve rises to three
    // quarters of height: 8 gives a crest of 6.
    cairo_curve_to(cr, x + spacing * 0.25, y - height, x + spacing * 0.5, y - height, x + spacing * 0.7, y);
  }
  setColour(cr, colour);
  cairo_set_line_width(cr, lineWidth);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace tw::artbake
