// Pictures of the more-games list, the single-game page and the promo banner, and the development
// feed's own pictures of the maker's other games.
#include <cmath>
#include <string>

#include "tools/artbake/Noise.h"
#include "tools/artbake/Paint.h"
#include "tools/artbake/Picture.h"
#include "tools/artbake/Registry.h"
#include "tools/artbake/Scenery.h"

namespace tw::artbake {
namespace {

// One row of the feed's table. The title is lettered on the thumbnail, seeds the game's random
// balls and lends its first letter to the icon; light is the top and dark the bottom of each
// gradient, both as 0xRRGGBB.
struct DevGame {
  const char* title;
  uint32_t light, dark;
};

// The games of the development feed, in the order of its games.xml.
const DevGame kDevGames[] = {
    {"Pebble Pond", 0x7FD8F0, 0x1F6F9E},   {"Lantern Drift", 0xFFD36B, 0xB5521B},
    {"Moss Knights", 0xA8E07A, 0x2E7A36},  {"Comet Kitchen", 0xFF9EC2, 0x8E2A63},
    {"Tidal Tiles", 0x8FE3D4, 0x1C7A72},   {"Owl Post", 0xD9C4FF, 0x4E3A94},
    {"Rusty Rockets", 0xFFB38A, 0x9A3A1C}, {"Snowglobe Sam", 0xE8F4FF, 0x4A6C96},
    {"Beetle Bazaar", 0xF2E27A, 0x6E6A12},
};

// The hills are measured up from the bottom edge and painted far to near: at 384 units high their
// base lines are 314 and 344, so the nearer, darker hill overlaps the other.
void drawMoreBackground(Picture& pic) {
  cairo_t* cr = pic.cr();
  double w = pic.width(), h = pic.height();
  drawSky(cr, w, h, Colour::hex(0x5EB8F2), Colour::hex(0xCDEBFB));
  drawSun(cr, w - 70, 60, 28, 12, Colour::hex(0xFFE27A));
  drawHill(cr, w, h, h - 70, 14, 1.5, 0.3, Colour::hex(0x9ED86E), Colour::hex(0x6FB04A));
  drawHill(cr, w, h, h - 40, 10, 2.2, 1.1, Colour::hex(0x6CBF4F), Colour::hex(0x3F8A32));
}

// Both cloud files share this. At 188 x 136 the cloud gets size 150.4 and its base at 84.3, which
// puts its top near 7.6 and its lowest puff near 111, so nothing is cut off.
void drawCloudPicture(Picture& pic) {
  double w = pic.width(), h = pic.height();
  drawCloud(pic.cr(), w / 2, h * 0.62, w * 0.8);
}

void drawButton(Picture& pic, const char* label, uint32_t top, uint32_t bottom) {
  cairo_t* cr = pic.cr();
  double w = pic.width(), h = pic.height();
  // The corner radius stays half a unit under half the panel's height (17.5 against 18 on the
  // 39-high button), which gives nearly round ends.
  glossyPanel(cr, 1.5, 1.5, w - 3, h - 3, h / 2 - 2, Colour::hex(top), Colour::hex(bottom),
              Colour::hex(0xFFFFFF, 0.9), 2);
  TextStyle s;
  s.size = h * 0.5;
  s.shadowDy = 1;
  drawText(cr, label, w / 2, h / 2, s);
}

// Expects a square picture, as the width serves for both axes. At 25 units the circle has radius
// 11 and its 2-unit rim ends at 12, just inside the edge at 12.5.
void drawClose(Picture& pic) {
  cairo_t* cr = pic.cr();
  double w = pic.width();
  cairo_arc(cr, w / 2, w / 2, w / 2 - 1.5, 0, 2 * M_PI);
  setColour(cr, Colour::hex(0xD23A3A));
  cairo_fill_preserve(cr);
  setColour(cr, Colour::hex(0xFFFFFF));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  double a = w * 0.32, b = w * 0.68;
  // Two separate strokes of the cross in one path, from 8 to 17 on a 25-unit button.
  cairo_move_to(cr, a, a);
  cairo_line_to(cr, b, b);
  cairo_move_to(cr, b, a);
  cairo_line_to(cr, a, b);
  cairo_stroke(cr);
}

// A dev game's scene: its colours in a gradient, a few bright balls, its title when there is room.
void drawDevGame(Picture& pic, const DevGame& g, int seed, bool titled) {
  cairo_t* cr = pic.cr();
  double w = pic.width(), h = pic.height();
  drawSky(cr, w, h, Colour::hex(g.light), Colour::hex(g.dark));
  // The seed comes from the title and the number, so a rebake gives the same balls. Each random
  // draw feeds the next, so adding or removing one in the loop moves the balls that follow.
  Rng rng(seedOf((std::string(g.title) + std::to_string(seed)).c_str()));
  for (int i = 0; i < 7; ++i) {
    double r = rng.range(w * 0.04, w * 0.12);
    cairo_arc(cr, rng.range(0, w), rng.range(0, h), r, 0, 2 * M_PI);
    setColour(cr, Colour::hex(0xFFFFFF, rng.range(0.15, 0.4)));
    cairo_fill(cr);
  }
  if (!titled) return;
  TextStyle s;
  // The smaller limit wins so that long titles fit: at 223 x 123 the height allows 27.1 but the
  // width only 24.8.
  s.size = std::min(h * 0.22, w / 9);
  s.outline = 1.5;
  s.outlineColour = Colour::hex(g.dark);
  s.shadowDy = 2;
  drawText(cr, g.title, w / 2, h / 2, s);
}

// Also expects a square picture. The letter is the title's first byte, so a title has to begin
// with a plain ASCII character.
void drawDevIcon(Picture& pic, const DevGame& g) {
  cairo_t* cr = pic.cr();
  double w = pic.width();
  roundedRectPath(cr, 2, 2, w - 4, w - 4, 18);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, w);
  addStop(p, 0, Colour::hex(g.light));
  addStop(p, 1, Colour::hex(g.dark));
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  TextStyle s;
  s.size = w * 0.5;
  s.shadowDy = 2;
  drawText(cr, std::string(1, g.title[0]), w / 2, w / 2, s);
}

void drawDevBanner(Picture& pic) {
  cairo_t* cr = pic.cr();
  double w = pic.width(), h = pic.height();
  drawSky(cr, w, h, Colour::hex(0xFFB347), Colour::hex(0xE0457B));
  TextStyle s;
  s.size = 26;
  s.shadowDy = 2;
  // This title is written out here, apart from the table, so renaming the game there does not
  // change the banner.
  drawText(cr, "Play Lantern Drift!", w / 2, h / 2, s);
}

std::vector<BakeJob> promoPictures() {
  auto job = [](std::string name, double w, double h, DrawFn draw, Hd hd = Hd::with) {
    // Everything is captured by value because the job runs after this function has returned.
    return BakeJob{name, [=](Output& o) { bakePicture(o, name, w, h, draw, hd); }};
  };
  std::vector<BakeJob> jobs = {
      job("more/bg-h.jpg", 512, 384, drawMoreBackground),
      job("more/cloud1.png", 188, 136, drawCloudPicture),
      job("more/cloud3.png", 94, 74, drawCloudPicture),
      job("more/btn-back.png", 113, 39, [](Picture& p) { drawButton(p, "back", 0x7CC4F5, 0x2F79C9); }),
      job("more/btn-download.png", 185, 43,
          [](Picture& p) { drawButton(p, "download", 0x9BE36B, 0x3C9A2A); }),
      job("more/close.png", 25, 25, drawClose),
      job("devfeed/promo.jpg", 320, 75, drawDevBanner, Hd::without),
  };
  // Files are numbered from 1 and the table from 0. The bound is the table's length written by
  // hand, so a new game needs it raised too.
  for (int i = 1; i <= 9; ++i) {
    const DevGame& g = kDevGames[i - 1];
    const std::string n = std::to_string(i);
    jobs.push_back(job(
        "devfeed/thumb" + n + ".png", 223, 123, [g, i](Picture& p) { drawDevGame(p, g, i, true); },
        Hd::without));
    // Adding 100 to the number gives the background other balls than the thumbnail: game 1 is
    // seeded with 1 there and 101 here.
    jobs.push_back(job(
        "devfeed/bg" + n + ".jpg", 480, 320, [g, i](Picture& p) { drawDevGame(p, g, i + 100, false); },
        Hd::without));
    jobs.push_back(job(
        "devfeed/icon" + n + ".png", 100, 100, [g](Picture& p) { drawDevIcon(p, g); }, Hd::without));
  }
  return jobs;
}

const bool kRegistered = registerArea("promotion pictures", &promoPictures);

}  // namespace
}  // namespace tw::artbake
