// Pictures of the result screen, the level grid and the world carousel.
#include <cmath>
#include <string>

#include "tools/artbake/Noise.h"
#include "tools/artbake/Paint.h"
#include "tools/artbake/Picture.h"
#include "tools/artbake/Registry.h"
#include "tools/artbake/Scenery.h"

namespace tw::artbake {
namespace {

struct MedalColours {
  Colour light, mid, dark;
};
const MedalColours kGold{Colour::hex(0xFFF1A0), Colour::hex(0xF5C125), Colour::hex(0xA87208)};
const MedalColours kSilver{Colour::hex(0xFFFFFF), Colour::hex(0xC9D2DC), Colour::hex(0x7D8894)};
const MedalColours kBronze{Colour::hex(0xFFD2A6), Colour::hex(0xD98A4A), Colour::hex(0x8A4A1C)};

void fillCircle(cairo_t* cr, double x, double y, double r, const Colour& c) {
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  setColour(cr, c);
  cairo_fill(cr);
}

// A medal of radius R on two ribbon tails, with a star embossed in the middle.
void drawMedal(cairo_t* cr, double cx, double cy, double r, const MedalColours& m) {
  for (int side : {-1, 1}) {
    polygonPath(cr, {{cx + side * r * 0.15, cy - r * 0.2},
                     {cx + side * r * 0.75, cy + r * 1.05},
                     {cx + side * r * 0.45, cy + r * 0.95},
                     {cx + side * r * 0.3, cy + r * 1.2},
                     {cx - side * r * 0.2, cy + r * 0.1}});
    setColour(cr, side < 0 ? Colour::hex(0xD6335A) : Colour::hex(0x2F6FD6));
    cairo_fill(cr);
  }
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.35, r * 0.1, cx, cy, r);
  addStop(g, 0, m.light);
  addStop(g, 0.6, m.mid);
  addStop(g, 1, m.dark);
  cairo_arc(cr, cx, cy - r * 0.1, r * 0.8, 0, 2 * M_PI);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_arc(cr, cx, cy - r * 0.1, r * 0.8, 0, 2 * M_PI);
  setColour(cr, m.dark);
  cairo_set_line_width(cr, r * 0.06);
  cairo_stroke(cr);
  starPath(cr, cx, cy - r * 0.1, r * 0.45, r * 0.2, 5, 0);
  setColour(cr, m.light.withAlpha(0.85));
  cairo_fill(cr);
}

// The empty place of a medal not yet earned: a dashed ring with a question mark.
void drawNoMedal(cairo_t* cr, double cx, double cy, double r) {
  fillCircle(cr, cx, cy, r * 0.8, Colour::hex(0xFFFFFF, 0.25));
  double dash = r * 0.25;
  cairo_set_dash(cr, &dash, 1, 0);
  cairo_arc(cr, cx, cy, r * 0.8, 0, 2 * M_PI);
  setColour(cr, Colour::hex(0xFFFFFF, 0.85));
  cairo_set_line_width(cr, r * 0.07);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  TextStyle q;
  q.size = r * 0.9;
  q.fill = Colour::hex(0xFFFFFF, 0.9);
  drawText(cr, "?", cx, cy, q);
}

// A padlock of size S: a steel shackle, light enough to show on a dark tile, over a golden body.
void drawPadlock(cairo_t* cr, double cx, double cy, double s) {
  cairo_arc(cr, cx, cy - s * 0.15, s * 0.32, M_PI, 2 * M_PI);
  cairo_set_line_width(cr, s * 0.15);
  setColour(cr, Colour::hex(0x4A4F57));
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, s * 0.09);
  setColour(cr, Colour::hex(0xD3D8DF));
  cairo_stroke(cr);
  roundedRectPath(cr, cx - s * 0.45, cy - s * 0.15, s * 0.9, s * 0.7, s * 0.1);
  setColour(cr, Colour::hex(0xF2B632));
  cairo_fill_preserve(cr);
  setColour(cr, Colour::hex(0x9A6A10));
  cairo_set_line_width(cr, s * 0.04);
  cairo_stroke(cr);
  fillCircle(cr, cx, cy + s * 0.12, s * 0.1, Colour::hex(0x6B4A08));
}

void drawResultBackground(Picture& pic) {
  cairo_t* cr = pic.cr();
  double w = pic.width(), h = pic.height();
  drawSky(cr, w, h, Colour::hex(0xFF9F5A), Colour::hex(0xFFE7A8));
  drawSun(cr, 430, 70, 30, 16, Colour::hex(0xFFF2A0));
  drawCloud(cr, 120, 60, 100);
  drawCloud(cr, 330, 40, 80, 0.85);
  drawHill(cr, w, h, 300, 14, 1.1, 0.3, Colour::hex(0x9EDB6E), Colour::hex(0x5DAE45));
  drawHill(cr, w, h, 340, 10, 0.9, 2.0, Colour::hex(0x74C653), Colour::hex(0x3E9A36));
  // A dark glass board behind every white text of the screen, from the level line over the medal down to
  // the best line, and right out past the share label; it stops above the buttons.
  const double x = 40, y = 88, bw = 438, bh = 180, r = 24;
  cairo_pattern_t* board = cairo_pattern_create_linear(0, y, 0, y + bh);
  addStop(board, 0, Colour::hex(0x2E1A08, 0.66));
  addStop(board, 1, Colour::hex(0x3A2410, 0.6));
  roundedRectPath(cr, x, y, bw, bh, r);
  cairo_set_source(cr, board);
  cairo_fill(cr);
  cairo_pattern_destroy(board);
  roundedRectPath(cr, x + 1, y + 1, bw - 2, bh - 2, r - 1);
  setColour(cr, Colour::hex(0xFFF0D0, 0.35));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void drawBigButton(Picture& pic) {
  lippedButton(pic, Colour::hex(0x003A1A, 0.45), Colour::hex(0x2E7D1E), Colour::hex(0x9BE36A),
               Colour::hex(0x4CB52E), Colour::hex(0x2E8A1C));
}

void drawShareIcon(Picture& pic) {
  cairo_t* cr = pic.cr();
  roundedRectPath(cr, 1, 1, 30, 30, 6);
  setColour(cr, Colour::hex(0x3B5998));
  cairo_fill(cr);
  TextStyle f;
  f.family = kSans;
  f.size = 26;
  f.italic = false;
  drawText(cr, "f", 18, 18, f);
}

void drawStar(Picture& pic) {
  cairo_t* cr = pic.cr();
  starPath(cr, 12.5, 13, 12, 5.2, 5, 0);
  setColour(cr, Colour::hex(0xFFD83A));
  cairo_fill_preserve(cr);
  setColour(cr, Colour::hex(0xC98A00));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// A level tile: a glossy frame round a deep face. The grid writes the level's number (16 units above the
// centre) and its best score (10 below) in white on the face; the state shows as a medal in the corner or as
// a padlock low on the face, below the number.
void drawLevelIcon(Picture& pic, const std::string& state) {
  cairo_t* cr = pic.cr();
  const bool locked = state == "locked";
  const Colour frameTop = Colour::hex(locked ? 0xC9CED6 : 0x9BE36A),
               frameBottom = Colour::hex(locked ? 0x7D858F : 0x3FA22C),
               border = Colour::hex(locked ? 0x5A616A : 0x2A7A1C),
               faceTop = Colour::hex(locked ? 0x4C5563 : 0x2B7A27),
               faceBottom = Colour::hex(locked ? 0x323945 : 0x1B551A);
  glossyPanel(cr, 3, 3, 56, 56, 12, frameTop, frameBottom, border, 2);
  const double fx = 7.5, fy = 7.5, fs = 47, fr = 8.5;
  cairo_pattern_t* face = cairo_pattern_create_linear(0, fy, 0, fy + fs);
  addStop(face, 0, faceTop);
  addStop(face, 1, faceBottom);
  roundedRectPath(cr, fx, fy, fs, fs, fr);
  cairo_set_source(cr, face);
  cairo_fill(cr);
  cairo_pattern_destroy(face);
  // Sunk into the frame: a shade along the face's top edge and a glint along its bottom.
  roundedRectPath(cr, fx + 0.5, fy + 0.5, fs - 1, fs - 1, fr);
  cairo_pattern_t* bevel = cairo_pattern_create_linear(0, fy, 0, fy + fs);
  addStop(bevel, 0, Colour::hex(0x000000, 0.45));
  addStop(bevel, 0.5, Colour::hex(0x000000, 0));
  addStop(bevel, 1, Colour::hex(0xFFFFFF, 0.3));
  cairo_set_source(cr, bevel);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_pattern_destroy(bevel);
  if (locked) drawPadlock(cr, 31, 40, 21);
  if (state == "bronz") drawMedal(cr, 49, 16, 9, kBronze);
  if (state == "silver") drawMedal(cr, 49, 16, 9, kSilver);
  if (state == "gold") drawMedal(cr, 49, 16, 9, kGold);
}

void drawMoreButton(Picture& pic) {
  roundedRectPath(pic.cr(), 0, 0, 66, 16, 8);
  setColour(pic.cr(), Colour::hex(0x000000, 0.2));
  cairo_fill(pic.cr());
}

enum class Season { summer, autumn, winter };

void drawCard(Picture& pic, Season season) {
  cairo_t* cr = pic.cr();
  double w = pic.width(), h = pic.height();
  softShadow(
      pic, [&](cairo_t* m) { roundedRectPath(m, 6, 8, w - 12, h - 12, 20); }, 0, 3, 4, Colour::hex(0, 0.4));
  cairo_save(cr);
  roundedRectPath(cr, 6, 6, w - 12, h - 12, 20);
  cairo_clip(cr);
  Rng rng(seedOf(season == Season::summer   ? "summerCard"
                 : season == Season::autumn ? "autumnCard"
                                            : "winterCard"));
  if (season == Season::summer) {
    drawSky(cr, w, h, Colour::hex(0x3C9FE6), Colour::hex(0xBFE8FF));
    drawSun(cr, 150, 45, 20, 12, Colour::hex(0xFFE066));
    drawHill(cr, w, h, 190, 10, 1.0, 0.5, Colour::hex(0x8ED65E), Colour::hex(0x4EA83A));
    drawPalm(cr, 40, 200, 90, 0.2);
  } else if (season == Season::autumn) {
    drawSky(cr, w, h, Colour::hex(0xE8874A), Colour::hex(0xFFD9A0));
    drawCloud(cr, 60, 50, 60, 0.8);
    drawHill(cr, w, h, 190, 10, 1.2, 1.5, Colour::hex(0xD9A441), Colour::hex(0x9A6A22));
    for (int i = 0; i < 14; ++i) {
      leafPath(cr, rng.range(15, w - 15), rng.range(20, h - 20), 12, 6, rng.range(0, 6.28));
      setColour(cr, i % 2 ? Colour::hex(0xC8431E) : Colour::hex(0xF29B1D));
      cairo_fill(cr);
    }
  } else {
    drawSky(cr, w, h, Colour::hex(0x6E8FC9), Colour::hex(0xDDE8F7));
    drawHill(cr, w, h, 190, 8, 1.0, 0.8, Colour::hex(0xFFFFFF), Colour::hex(0xCFDDEE));
    drawPine(cr, 45, 205, 80, Colour::hex(0x2F6B4A), true);
    drawPine(cr, 160, 200, 60, Colour::hex(0x2F6B4A), true);
    for (int i = 0; i < 16; ++i) {
      snowflakePath(cr, rng.range(10, w - 10), rng.range(10, h - 60), rng.range(2, 5), rng.range(0, 1));
      setColour(cr, Colour::hex(0xFFFFFF, 0.9));
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    }
  }
  cairo_restore(cr);
  roundedRectPath(cr, 6, 6, w - 12, h - 12, 20);
  setColour(cr, Colour::hex(0xFFFFFF, 0.9));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // A dark ribbon across the card, its white edge too, behind the card's texts (the name, score and count
  // lines, from 32 units above the card's middle to 27 below; the summer card is drawn 10 units higher):
  // deep enough for their small white letters whatever the season paints beneath.
  const double top = h / 2 - 44, bottom = h / 2 + 48, fade = 6, span = bottom - top + 2 * fade;
  cairo_save(cr);
  roundedRectPath(cr, 4.5, 4.5, w - 9, h - 9, 21.5);
  cairo_clip(cr);
  cairo_pattern_t* band = cairo_pattern_create_linear(0, top - fade, 0, bottom + fade);
  addStop(band, 0, Colour::hex(0x0A1420, 0));
  addStop(band, fade / span, Colour::hex(0x0A1420, 0.6));
  addStop(band, 1 - fade / span, Colour::hex(0x0A1420, 0.6));
  addStop(band, 1, Colour::hex(0x0A1420, 0));
  cairo_rectangle(cr, 0, top - fade, w, span);
  cairo_set_source(cr, band);
  cairo_fill(cr);
  cairo_pattern_destroy(band);
  cairo_restore(cr);
}

void drawWorldLock(Picture& pic) {
  cairo_t* cr = pic.cr();
  double w = pic.width(), h = pic.height();
  // The lock is shown 8 units above the card's centre: its veil sits 8 lower to cover the card alone.
  roundedRectPath(cr, 6, 14, w - 12, h - 20, 20);
  setColour(cr, Colour::hex(0x202633, 0.32));
  cairo_fill(cr);
  drawPadlock(cr, w / 2, 62, 50);
}

BakeJob picture(const std::string& name, double w, double h, DrawFn draw, Hd hd = Hd::with) {
  return {name, [=](Output& o) { bakePicture(o, name, w, h, draw, hd); }};
}

std::vector<BakeJob> progressionPictures() {
  std::vector<BakeJob> jobs = {
      picture("menu/rotavaneResultBg.jpg", 512, 384, drawResultBackground),
      picture("menu/bigBtnBg.png", 168, 67, drawBigButton),
      picture("menu/fb2.png", 32, 32, drawShareIcon),
      picture("menu/star.png", 25, 25, drawStar),
      picture("menu/big_gold.png", 90, 90, [](Picture& p) { drawMedal(p.cr(), 45, 52, 30, kGold); }),
      picture("menu/big_silver.png", 90, 90, [](Picture& p) { drawMedal(p.cr(), 45, 52, 30, kSilver); }),
      picture("menu/big_bronz.png", 90, 90, [](Picture& p) { drawMedal(p.cr(), 45, 52, 30, kBronze); }),
      picture("menu/big_none.png", 90, 90, [](Picture& p) { drawNoMedal(p.cr(), 45, 50, 30); }),
      picture("menu/moreButton.png", 66, 16, drawMoreButton),
      picture("menu/summerSelectBg.png", 195, 242, [](Picture& p) { drawCard(p, Season::summer); }),
      picture("menu/autumnSelectBg.png", 195, 240, [](Picture& p) { drawCard(p, Season::autumn); }),
      picture("menu/winterSelectBg.png", 195, 240, [](Picture& p) { drawCard(p, Season::winter); }),
      picture("menu/worldLock.png", 195, 240, drawWorldLock),
  };
  for (const char* state : {"locked", "none", "bronz", "silver", "gold"})
    jobs.push_back(picture(std::string("menu/") + state + ".png", 62, 62,
                           [state](Picture& p) { drawLevelIcon(p, state); }));
  return jobs;
}

const bool kRegistered = registerArea("progression pictures", &progressionPictures);

}  // namespace
}  // namespace tw::artbake
