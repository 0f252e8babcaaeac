// The world backgrounds behind the board: a spring meadow, an autumn wood and a winter night.
#include <cmath>
#include <string>

#include "tools/artbake/Paint.h"
#include "tools/artbake/Picture.h"
#include "tools/artbake/Registry.h"
#include "tools/artbake/Scenery.h"
#include "tools/artbake/Season.h"

namespace tw::artbake {
namespace {

// The board hides the middle; what shows are the strips at the sides, so the scenery gathers there.
void drawSpring(Picture& pic, Rng& rng) {
  cairo_t* cr = pic.cr();
  // Sky, hills and flowers follow the picture's size, but the sun, clouds and trees stand at fixed
  // coordinates that suit the 512 by 386 asked for in backgrounds(). Things are painted from back
  // to front, so each layer covers what lies behind it.
  double w = pic.width(), h = pic.height();
  const Season& s = seasonOfWorld(1);
  drawSky(cr, w, h, s.skyTop, s.skyBottom);
  drawSun(cr, 460, 60, 22, 12, Colour::hex(0xFFE066));
  drawCloud(cr, 110, 70, 80);
  drawCloud(cr, 300, 40, 100);
  drawCloud(cr, 470, 150, 60, 0.85);
  drawHill(cr, w, h, 230, 22, 1.4, 0.3, Colour::hex(0xA6DE7A), Colour::hex(0x7CC45A));
  // hillY gets the same shape numbers as the drawHill call above; change both together or the
  // trees leave their hill. The nearer hill is painted after them and hides what it overlaps.
  drawTree(cr, 96, hillY(96, w, 230, 22, 1.4, 0.3) + 40, 120, Colour::hex(0x5DB54A), true, rng);
  drawTree(cr, 478, hillY(478, w, 230, 22, 1.4, 0.3) + 40, 130, Colour::hex(0x58AE45), true, rng);
  drawHill(cr, w, h, 300, 14, 0.9, 1.9, Colour::hex(0x7ACB57), Colour::hex(0x46A23A));
  static const uint32_t petals[] = {0xFFFFFF, 0xFFD1E6, 0xFFF27A, 0xD9C2FF};
  for (int i = 0; i < 90; ++i) {
    // x is drawn first because the range of y depends on it: from 6 pixels below the hill's edge
    // to the bottom of the picture.
    double x = rng.range(0, w), y = rng.range(hillY(x, w, 300, 14, 0.9, 1.9) + 6, h);
    drawFlower(cr, x, y, rng.range(4, 9), Colour::hex(petals[rng.pick(0, 3)]));
  }
  for (int i = 0; i < 6; ++i) {  // butterflies
    // A coin toss picks the left or the right strip, keeping the butterflies out of the middle.
    double x = rng.chance(0.5) ? rng.range(70, 130) : rng.range(440, 500), y = rng.range(120, 280);
    Colour c = Colour::hex(i % 2 ? 0xFFB3D1 : 0xFFE27A);
    for (double side : {-1.0, 1.0}) {
      // The unit circle becomes a wing 6.4 wide and 8.8 high through the scaling. Cairo keeps the
      // path when the state is restored, so the fill can follow in normal coordinates. At x = 100
      // the wings span 93.8 to 100.2 and 99.8 to 106.2, and the body covers where they meet.
      cairo_save(cr);
      cairo_translate(cr, x + side * 3, y);
      cairo_scale(cr, 3.2, 4.4);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      setColour(cr, c);
      cairo_fill(cr);
    }
    cairo_rectangle(cr, x - 0.6, y - 3.5, 1.2, 7);
    setColour(cr, Colour::hex(0x5A3B25));
    cairo_fill(cr);
  }
}

void drawAutumn(Picture& pic, Rng& rng) {
  cairo_t* cr = pic.cr();
  double w = pic.width(), h = pic.height();
  const Season& s = seasonOfWorld(2);
  drawSky(cr, w, h, s.skyTop, s.skyBottom);
  drawSun(cr, 90, 70, 28, 0, Colour::hex(0xFFC46B, 0.9));
  drawCloud(cr, 250, 50, 90, 0.8);
  drawCloud(cr, 460, 80, 70, 0.75);
  drawHill(cr, w, h, 210, 20, 1.1, 0.8, Colour::hex(0xD69A52), Colour::hex(0xB9773A));
  static const uint32_t crowns[] = {0xE0702A, 0xC8452B, 0xE9A93A, 0xB5582A};
  // The gap between 120 and 455 leaves the middle free of trees.
  for (double x : {40.0, 120.0, 455.0, 500.0}) {
    double base = hillY(x, w, 210, 20, 1.1, 0.8) + 30;
    drawTree(cr, x, base, rng.range(95, 125), Colour::hex(crowns[rng.pick(0, 3)]), false, rng);
  }
  drawHill(cr, w, h, 296, 12, 0.8, 2.3, Colour::hex(0xA8692F), Colour::hex(0x7A4A22));
  static const uint32_t fallen[] = {0xE37B2C, 0xF0B043, 0xC44A2A, 0x9E5A24};
  for (int i = 0; i < 140; ++i) {  // leaves on the ground and drifting down at the sides
    // Every fourth leaf, 35 of the 140, is in the air; the rest lie between the near hill's edge
    // and the bottom.
    bool drifting = i % 4 == 0;
    double x = rng.chance(0.5) ? rng.range(0, 150) : rng.range(390, w);
    double y = drifting ? rng.range(20, 280) : rng.range(hillY(x, w, 296, 12, 0.8, 2.3) + 4, h);
    double len = rng.range(5, 9);
    leafPath(cr, x, y, len, len * 0.55, rng.range(0, 2 * M_PI));
    setColour(cr, Colour::hex(fallen[rng.pick(0, 3)], drifting ? 0.9 : 1));
    cairo_fill(cr);
  }
}

void drawWinter(Picture& pic, Rng& rng) {
  cairo_t* cr = pic.cr();
  double w = pic.width(), h = pic.height();
  const Season& s = seasonOfWorld(3);
  drawSky(cr, w, h, s.skyTop, s.skyBottom);
  for (int i = 0; i < 60; ++i) {
    cairo_arc(cr, rng.range(0, w), rng.range(0, 200), rng.range(0.5, 1.4), 0, 2 * M_PI);
    setColour(cr, Colour::hex(0xFFFFFF, rng.range(0.4, 0.9)));
    cairo_fill(cr);
  }
  // A friendly moon.
  cairo_arc(cr, 450, 60, 24, 0, 2 * M_PI);
  setColour(cr, Colour::hex(0xFFF6D0));
  cairo_fill(cr);
  // A second circle in a sky colour bites into the upper left of the moon and leaves a crescent.
  // It reaches about 11 pixels past the moon's edge, so its blend of the two sky colours has to
  // match the sky there.
  cairo_arc(cr, 440, 52, 22, 0, 2 * M_PI);
  setColour(cr, s.skyTop.mix(s.skyBottom, 0.2));
  cairo_fill(cr);
  drawHill(cr, w, h, 240, 24, 1.3, 0.8, Colour::hex(0xDDE9F7), Colour::hex(0xB8CCE6));
  for (double x : {40.0, 78.0, 110.0, 440.0, 470.0, 500.0}) {
    double y = hillY(x, w, 240, 24, 1.3, 0.8) + 22;
    drawPine(cr, x, y, rng.range(70, 110), Colour::hex(0x2F6B5A), true);
  }
  drawHill(cr, w, h, 320, 14, 0.8, 2.6, Colour::hex(0xFFFFFF), Colour::hex(0xD5E3F3));
  // A snowman on the right, where the board leaves room.
  double sx = 462, sy = hillY(462, w, 320, 14, 0.8, 2.6) + 8;
  // Three balls from the bottom up, as offsets from the foot; negative is up. They span -30 to 2,
  // -49 to -27 and -63 to -47, so each overlaps the one below.
  for (auto [dy, r] : {std::pair{-14.0, 16.0}, {-38.0, 11.0}, {-55.0, 8.0}}) {
    cairo_arc(cr, sx, sy + dy, r, 0, 2 * M_PI);
    // The gradient starts up and to the left of the centre, which puts the highlight there and
    // shades the rim.
    cairo_pattern_t* g = cairo_pattern_create_radial(sx - r * 0.4, sy + dy - r * 0.4, 1, sx, sy + dy, r);
    addStop(g, 0, Colour::hex(0xFFFFFF));
    addStop(g, 1, Colour::hex(0xC9D8EC));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // Cairo holds its own reference while the pattern is the source; this releases ours, once per
    // ball.
    cairo_pattern_destroy(g);
  }
  // The nose, a triangle pointing right; filling closes its open side.
  cairo_move_to(cr, sx, sy - 55);
  cairo_line_to(cr, sx + 9, sy - 53);
  cairo_line_to(cr, sx, sy - 52);
  setColour(cr, Colour::hex(0xFF8A2A));
  cairo_fill(cr);
  for (double ex : {-3.0, 3.0}) {
    cairo_arc(cr, sx + ex, sy - 58, 1.1, 0, 2 * M_PI);
    setColour(cr, Colour::hex(0x1E2A3A));
    cairo_fill(cr);
  }
  // The scarf covers the join between head and body, at -49 to -47.
  cairo_rectangle(cr, sx - 10, sy - 48, 20, 4);
  setColour(cr, Colour::hex(0xE0412A));
  cairo_fill(cr);
  // Snow comes last and over the whole picture, so it falls in front of hills, trees and snowman.
  for (int i = 0; i < 140; ++i) {
    cairo_arc(cr, rng.range(0, w), rng.range(0, h), rng.range(0.8, 2.2), 0, 2 * M_PI);
    setColour(cr, Colour::hex(0xFFFFFF, rng.range(0.5, 0.95)));
    cairo_fill(cr);
  }
}

std::vector<BakeJob> backgrounds() {
  std::vector<BakeJob> jobs;
  for (int world = 1; world <= 3; ++world) {
    std::string name = "art/worldBG" + std::to_string(world) + ".jpg";
    // Copies world and name, since the job runs after this loop's variables are gone.
    jobs.push_back({name, [=](Output& o) {
                      bakePicture(o, name, 512, 386, [=](Picture& pic) {
                        // Seeding from the file name gives each picture its own repeatable
                        // sequence, whatever order the jobs run in. Renaming a file therefore
                        // changes its picture.
                        Rng rng(seedOf(name.c_str()));
                        if (world == 1) drawSpring(pic, rng);
                        if (world == 2) drawAutumn(pic, rng);
                        if (world == 3) drawWinter(pic, rng);
                      });
                    }});
  }
  return jobs;
}

// Initialising this constant is what registers the area; the function is handed over, not called
// here.
const bool kRegistered = registerArea("gameplay backgrounds", &backgrounds);

}  // namespace
}  // namespace tw::artbake
