// The world backgrounds behind the board: a spring meadow, a summer beach and a winter night.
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
  double w = pic.width(), h = pic.height();
  const Season& s = seasonOfWorld(1);
  drawSky(cr, w, h, s.skyTop, s.skyBottom);
  drawSun(cr, 460, 60, 22, 12, Colour::hex(0xFFE066));
  drawCloud(cr, 110, 70, 80);
  drawCloud(cr, 300, 40, 100);
  drawCloud(cr, 470, 150, 60, 0.85);
  drawHill(cr, w, h, 230, 22, 1.4, 0.3, Colour::hex(0xA6DE7A), Colour::hex(0x7CC45A));
  drawTree(cr, 96, hillY(96, w, 230, 22, 1.4, 0.3) + 40, 120, Colour::hex(0x5DB54A), true, rng);
  drawTree(cr, 478, hillY(478, w, 230, 22, 1.4, 0.3) + 40, 130, Colour::hex(0x58AE45), true, rng);
  drawHill(cr, w, h, 300, 14, 0.9, 1.9, Colour::hex(0x7ACB57), Colour::hex(0x46A23A));
  static const uint32_t petals[] = {0xFFFFFF, 0xFFD1E6, 0xFFF27A, 0xD9C2FF};
  for (int i = 0; i < 90; ++i) {
    double x = rng.range(0, w), y = rng.range(hillY(x, w, 300, 14, 0.9, 1.9) + 6, h);
    drawFlower(cr, x, y, rng.range(4, 9), Colour::hex(petals[rng.pick(0, 3)]));
  }
  for (int i = 0; i < 6; ++i) {  // butterflies
    double x = rng.chance(0.5) ? rng.range(70, 130) : rng.range(440, 500), y = rng.range(120, 280);
    Colour c = Colour::hex(i % 2 ? 0xFFB3D1 : 0xFFE27A);
    for (double side : {-1.0, 1.0}) {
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

void drawSummer(Picture& pic, Rng& rng) {
  cairo_t* cr = pic.cr();
  double w = pic.width(), h = pic.height();
  const Season& s = seasonOfWorld(2);
  drawSky(cr, w, 190, s.skyTop, s.skyBottom);
  drawSun(cr, 90, 56, 26, 14, Colour::hex(0xFFD84A));
  drawCloud(cr, 260, 60, 90);
  drawCloud(cr, 450, 90, 70, 0.9);
  cairo_pattern_t* sea = cairo_pattern_create_linear(0, 180, 0, 300);
  addStop(sea, 0, Colour::hex(0x2C9ED6));
  addStop(sea, 1, Colour::hex(0x49D0D8));
  cairo_rectangle(cr, 0, 180, w, h - 180);
  cairo_set_source(cr, sea);
  cairo_fill(cr);
  cairo_pattern_destroy(sea);
  for (int i = 0; i < 7; ++i)
    drawWaveLine(cr, w, 196 + i * 15, 30 + i * 4, 3 + i * 0.6, Colour::hex(0xFFFFFF, 0.3 + i * 0.04), 1.4);
  // Beach, and surf along its edge.
  drawHill(cr, w, h, 318, 10, 0.7, 1.2, Colour::hex(0xF9E3A6), Colour::hex(0xEFCB7E));
  for (double x = 0; x < w; x += 3) {
    double y = hillY(x, w, 318, 10, 0.7, 1.2);
    cairo_arc(cr, x, y, 2.2 + 1.2 * std::sin(x * 0.3), 0, 2 * M_PI);
  }
  setColour(cr, Colour::hex(0xFFFFFF, 0.8));
  cairo_fill(cr);
  drawPalm(cr, 88, 360, 170, 26);
  drawPalm(cr, 486, 372, 180, -30);
  for (int i = 0; i < 14; ++i) {  // shells and starfish on the sand
    double x = rng.range(0, w), y = rng.range(hillY(x, w, 318, 10, 0.7, 1.2) + 10, h - 4);
    if (rng.chance(0.4)) {
      starPath(cr, x, y, 5, 2.2, 5, rng.range(0, 1));
      setColour(cr, Colour::hex(0xFF8A5B));
    } else {
      cairo_arc(cr, x, y, 2.6, M_PI, 2 * M_PI);
      cairo_close_path(cr);
      setColour(cr, Colour::hex(0xFFF4EA));
    }
    cairo_fill(cr);
  }
  for (int i = 0; i < 4; ++i) {  // gulls
    double x = rng.chance(0.5) ? rng.range(40, 130) : rng.range(430, 500), y = rng.range(110, 160);
    cairo_move_to(cr, x - 6, y);
    cairo_curve_to(cr, x - 4, y - 4, x - 1, y - 3, x, y);
    cairo_curve_to(cr, x + 1, y - 3, x + 4, y - 4, x + 6, y);
    setColour(cr, Colour::hex(0xFFFFFF));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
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
  for (auto [dy, r] : {std::pair{-14.0, 16.0}, {-38.0, 11.0}, {-55.0, 8.0}}) {
    cairo_arc(cr, sx, sy + dy, r, 0, 2 * M_PI);
    cairo_pattern_t* g = cairo_pattern_create_radial(sx - r * 0.4, sy + dy - r * 0.4, 1, sx, sy + dy, r);
    addStop(g, 0, Colour::hex(0xFFFFFF));
    addStop(g, 1, Colour::hex(0xC9D8EC));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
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
  cairo_rectangle(cr, sx - 10, sy - 48, 20, 4);
  setColour(cr, Colour::hex(0xE0412A));
  cairo_fill(cr);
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
    jobs.push_back({name, [=](Output& o) {
                      bakePicture(o, name, 512, 386, [=](Picture& pic) {
                        Rng rng(seedOf(name.c_str()));
                        if (world == 1) drawSpring(pic, rng);
                        if (world == 2) drawSummer(pic, rng);
                        if (world == 3) drawWinter(pic, rng);
                      });
                    }});
  }
  return jobs;
}

const bool kRegistered = registerArea("gameplay backgrounds", &backgrounds);

}  // namespace
}  // namespace tw::artbake
