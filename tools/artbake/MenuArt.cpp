// Pictures of the main menu: the logo, its wheel, the buttons, the corner icons and the options panel.
#include <cmath>

#include "tools/artbake/Paint.h"
#include "tools/artbake/Picture.h"
#include "tools/artbake/Registry.h"

namespace tw::artbake {
namespace {

void fillCircle(cairo_t* cr, double x, double y, double r, const Colour& c) {
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  setColour(cr, c);
  cairo_fill(cr);
}

// The game's name in warm lettering, in two lines right of the wheel: the menu puts the wheel over the
// picture's left part (its centre 60 units left of ours and 12 lower, 80 across), so no letter may lie there.
void drawLogoLettering(Picture& pic) {
  cairo_t* cr = pic.cr();
  const double w = pic.width(), h = pic.height();
  const double wheelRight = w / 2 - 60 + 40 + 3;  // the wheel's right edge with its shadow, in our units
  TextStyle t;
  t.outline = 3;
  t.outlineColour = Colour::hex(0xB2480C);
  t.shadowDy = 4;
  t.shadowColour = Colour::hex(0x5A2A00, 0.45);
  const double left = wheelRight + t.outline + 1, room = w - left - t.outline - 1;
  auto fit = [&](const char* word, double size) {
    t.size = size;
    double wide = textWidth(cr, word, t);
    if (wide > room) t.size *= room / wide;
  };
  fit("Tumble", 36);
  t.fill = Colour::hex(0xFFF3C4);
  drawText(cr, "Tumble", left, h * 0.3, t, Align::left);
  fit("wick", 42);
  t.fill = Colour::hex(0xFFD54A);
  drawText(cr, "wick", w - t.outline - 1, h * 0.7, t, Align::right);
}

// A cartwheel: rim, spokes and hub, so its turn can be seen.
void drawLogoWheel(Picture& pic) {
  cairo_t* cr = pic.cr();
  const double c = 40;
  softShadow(
      pic, [&](cairo_t* m) { cairo_arc(m, c, c + 2, 37, 0, 2 * M_PI); }, 0, 1, 2.5,
      Colour::hex(0x3A1A00, 0.4));
  fillCircle(cr, c, c, 37, Colour::hex(0x8A4A1C));
  fillCircle(cr, c, c, 31, Colour::hex(0xFFD070));
  for (int i = 0; i < 8; ++i) {
    double a = i * M_PI / 4;
    cairo_move_to(cr, c + 8 * std::cos(a), c + 8 * std::sin(a));
    cairo_line_to(cr, c + 31 * std::cos(a), c + 31 * std::sin(a));
  }
  setColour(cr, Colour::hex(0xA85A20));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  for (int i = 0; i < 8; ++i) {
    static const uint32_t dots[] = {0x4CB52E, 0x2F6FD6, 0xD6335A};
    double a = i * M_PI / 4 + M_PI / 8;
    fillCircle(cr, c + 34 * std::cos(a), c + 34 * std::sin(a), 2.2, Colour::hex(dots[i % 3]));
  }
  fillCircle(cr, c, c, 9, Colour::hex(0xE07A1A));
  fillCircle(cr, c - 2, c - 2, 3, Colour::hex(0xFFF1C0));
}

// A glossy button whose face fills the picture less a shadow margin; COLOURS top, bottom, border.
void drawButton(Picture& pic, double radius, const Colour& top, const Colour& bottom, const Colour& border) {
  cairo_t* cr = pic.cr();
  double x = 4, y = 4, w = pic.width() - 8, h = pic.height() - 12;
  softShadow(
      pic, [&](cairo_t* m) { roundedRectPath(m, x, y + 4, w, h, radius); }, 0, 2.5, 2.5,
      Colour::hex(0x1A1A00, 0.45));
  roundedRectPath(cr, x, y + 4, w, h, radius);
  setColour(cr, border);
  cairo_fill(cr);
  glossyPanel(cr, x, y, w, h, radius, top, bottom, border, 2);
}

// The start button: a lively tilted slab that its body's pentagon follows.
void drawStartButton(Picture& pic) {
  cairo_t* cr = pic.cr();
  const double cx = pic.width() / 2, cy = pic.height() / 2;
  std::vector<Point> face = {{cx - 48, cy + 11},
                             {cx - 23, cy - 22.5},
                             {cx + 41, cy - 14.5},
                             {cx + 44, cy + 17.5},
                             {cx - 39, cy + 22}};
  softShadow(
      pic, [&](cairo_t* m) { polygonPath(m, face); }, 0, 3, 3, Colour::hex(0x3A1A00, 0.45));
  polygonPath(cr, face);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - 22, 0, cy + 22);
  addStop(g, 0, Colour::hex(0xFFB54A));
  addStop(g, 1, Colour::hex(0xE0600C));
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  setColour(cr, Colour::hex(0x9A3E06));
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  polygonPath(cr, {{cx - 40, cy + 6}, {cx - 21, cy - 18}, {cx + 37, cy - 11}, {cx + 38, cy - 2}});
  setColour(cr, Colour::hex(0xFFFFFF, 0.25));
  cairo_fill(cr);
}

void drawIconTile(cairo_t* cr, const Colour& top, const Colour& bottom) {
  glossyPanel(cr, 1, 1, 30, 30, 7, top, bottom, Colour::hex(0xFFFFFF, 0.85), 1.2);
}

// The game-centre icon: four coloured bubbles.
void drawGameCentreIcon(Picture& pic) {
  cairo_t* cr = pic.cr();
  drawIconTile(cr, Colour::hex(0xF4F4F8), Colour::hex(0xC9CCD6));
  fillCircle(cr, 12, 12, 6, Colour::hex(0xD6335A));
  fillCircle(cr, 21, 13, 5, Colour::hex(0x2F6FD6));
  fillCircle(cr, 13, 21, 5, Colour::hex(0xF5C125));
  fillCircle(cr, 21, 21, 4.5, Colour::hex(0x4CB52E));
}

// The leaderboards icon: a podium of three bars with a star on top.
void drawLeaderboardsIcon(Picture& pic) {
  cairo_t* cr = pic.cr();
  drawIconTile(cr, Colour::hex(0x6FC7FF), Colour::hex(0x1F6FB8));
  setColour(cr, Colour::hex(0xFFFFFF));
  cairo_rectangle(cr, 6, 17, 6, 9);
  cairo_rectangle(cr, 13, 12, 6, 14);
  cairo_rectangle(cr, 20, 19, 6, 7);
  cairo_fill(cr);
  starPath(cr, 16, 7.5, 4.5, 2, 5, 0);
  setColour(cr, Colour::hex(0xFFD83A));
  cairo_fill(cr);
}

// A wooden board with a tab on its right edge where the toggle icon sits.
void drawOptionsPanel(Picture& pic) {
  cairo_t* cr = pic.cr();
  double w = pic.width(), h = pic.height();
  softShadow(
      pic, [&](cairo_t* m) { roundedRectPath(m, 2, 4, w - 6, h - 8, 14); }, 1, 2, 3, Colour::hex(0, 0.4));
  glossyPanel(cr, 2, 2, w - 6, h - 8, 14, Colour::hex(0x3F8FD6, 0.92), Colour::hex(0x1E4F8A, 0.92),
              Colour::hex(0xFFFFFF, 0.8), 2);
  for (double y : {52.5, 92.5, 132.5}) {
    cairo_move_to(cr, 14, y);
    cairo_line_to(cr, w - 46, y);
  }
  setColour(cr, Colour::hex(0xFFFFFF, 0.3));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// Three bars: the usual sign of a menu; it turns half round while the panel is open.
void drawMenuIcon(Picture& pic) {
  cairo_t* cr = pic.cr();
  fillCircle(cr, 11, 11, 10.5, Colour::hex(0xFFFFFF, 0.95));
  setColour(cr, Colour::hex(0x1E4F8A));
  for (double y : {6.5, 10.0, 13.5}) roundedRectPath(cr, 5, y, 12, 2.2, 1.1);
  cairo_fill(cr);
  polygonPath(cr, {{17, 8}, {20, 11}, {17, 14}});
  cairo_fill(cr);
}

BakeJob picture(const std::string& name, double w, double h, DrawFn draw, Hd hd = Hd::with) {
  return {name, [=](Output& o) { bakePicture(o, name, w, h, draw, hd); }};
}

std::vector<BakeJob> menuPictures() {
  return {
      picture("menu/rotavaneLogoTxt.png", 198, 105, drawLogoLettering),
      picture("menu/rotavaneLogoWheel.png", 80, 80, drawLogoWheel),
      picture("menu/startBtnBg.png", 125, 70, drawStartButton),
      picture("menu/smallBtnBg.png", 110, 50,
              [](Picture& p) {
                drawButton(p, 13, Colour::hex(0x9BE36A), Colour::hex(0x3E9A26), Colour::hex(0x2E7D1E));
              }),
      picture("menu/gc2.png", 32, 32, drawGameCentreIcon),
      picture("menu/of2.png", 32, 32, drawLeaderboardsIcon),
      picture("menu/optionsBg.png", 145, 185, drawOptionsPanel),
      picture("menu/menuIcon.png", 22, 22, drawMenuIcon),
  };
}

const bool kRegistered = registerArea("menu pictures", &menuPictures);

}  // namespace
}  // namespace tw::artbake
