// Pictures of the intro slideshow, the end screen's fan-page icon and the tutorial pop-ups.
#include <cmath>

#include "tools/artbake/BallArt.h"
#include "tools/artbake/Noise.h"
#include "tools/artbake/Paint.h"
#include "tools/artbake/Picture.h"
#include "tools/artbake/Registry.h"
#include "tools/artbake/Scenery.h"

namespace tw::artbake {
namespace {

void ballWithShadow(Picture& pic, BallColour c, double x, double y, double r, int frame) {
  softShadow(
      pic, [&](cairo_t* m) { cairo_arc(m, x, y + r * 0.9, r * 0.85, 0, 2 * M_PI); }, 0, 0, r * 0.25,
      Colour::hex(0x1E3A14, 0.35));
  drawBall(pic.cr(), c, x, y, r, frame);
}

// A curved trail of little puffs behind a rolling ball.
void motionPuffs(cairo_t* cr, double x, double y, double dx, double dy, int n) {
  for (int i = 1; i <= n; ++i) {
    cairo_arc(cr, x - dx * i, y - dy * i, 6.0 - i, 0, 2 * M_PI);
    setColour(cr, Colour::hex(0xFFFFFF, 0.55 - 0.08 * i));
    cairo_fill(cr);
  }
}

// The wooden board of the game seen from above: a frame, inner walls and three exits in the ball colours.
void drawBoard(Picture& pic, double x, double y, double w, double h) {
  cairo_t* cr = pic.cr();
  softShadow(
      pic, [&](cairo_t* m) { roundedRectPath(m, x, y + 6, w, h, 18); }, 0, 0, 8, Colour::hex(0x2A1A08, 0.5));
  glossyPanel(cr, x, y, w, h, 18, Colour::hex(0xC98B4E), Colour::hex(0x8A5524), Colour::hex(0x5C3512), 3);
  roundedRectPath(cr, x + 16, y + 16, w - 32, h - 32, 10);
  setColour(cr, Colour::hex(0xF3DDB0));
  cairo_fill(cr);
  const double walls[][4] = {{0.25, 0.1, 0.04, 0.5}, {0.5, 0.45, 0.04, 0.45}, {0.7, 0.12, 0.2, 0.05}};
  for (auto& wl : walls) {
    roundedRectPath(cr, x + w * wl[0], y + h * wl[1], w * wl[2], h * wl[3], 4);
    setColour(cr, Colour::hex(0x8A5524));
    cairo_fill(cr);
  }
  const BallColour exits[3] = {BallColour::green, BallColour::blue, BallColour::red};
  const double spots[3][2] = {{0.12, 0.82}, {0.62, 0.3}, {0.86, 0.78}};
  for (int i = 0; i < 3; ++i) {
    double ex = x + w * spots[i][0], ey = y + h * spots[i][1];
    cairo_arc(cr, ex, ey, 17, 0, 2 * M_PI);
    setColour(cr, Colour::hex(0x3A2410));
    cairo_fill(cr);
    cairo_arc(cr, ex, ey, 17, 0, 2 * M_PI);
    setColour(cr, ballBase(exits[i]));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
}

// The first picture: three balls at play on a spring meadow.
void drawIntro1(Picture& pic) {
  cairo_t* cr = pic.cr();
  double w = pic.width(), h = pic.height();
  drawSky(cr, w, h, Colour::hex(0x47A9EA), Colour::hex(0xCDEEFF));
  drawSun(cr, 520, 70, 34, 16, Colour::hex(0xFFE066));
  drawCloud(cr, 150, 80, 110);
  drawCloud(cr, 380, 60, 90, 0.85);
  drawHill(cr, w, h, 250, 22, 1.0, 0.3, Colour::hex(0x9EDB6E), Colour::hex(0x6DBA4B));
  Rng rng(seedOf("intro1"));
  drawTree(cr, 70, hillY(70, w, 250, 22, 1.0, 0.3) + 8, 140, Colour::hex(0x5DB54A), true, rng);
  drawHill(cr, w, h, 310, 14, 0.8, 2.0, Colour::hex(0x74C653), Colour::hex(0x3E9A36));
  for (int i = 0; i < 60; ++i) {
    double x = rng.range(0, w), y = rng.range(hillY(x, w, 310, 14, 0.8, 2.0) + 6, h);
    static const uint32_t petals[] = {0xFFFFFF, 0xFFD1E6, 0xFFF27A, 0xD9C2FF};
    drawFlower(cr, x, y, rng.range(4, 8), Colour::hex(petals[rng.pick(0, 3)]));
  }
  // One ball hops, the others roll after it.
  ballWithShadow(pic, BallColour::green, 250, 270, 24, 0);
  ballWithShadow(pic, BallColour::blue, 330, 225, 24, 1);
  motionPuffs(cr, 330, 250, -12, -6, 4);
  ballWithShadow(pic, BallColour::red, 410, 280, 24, 2);
}

// The second picture: a gust tips the world and the balls tumble down the hill towards a board.
void drawIntro2(Picture& pic) {
  cairo_t* cr = pic.cr();
  double w = pic.width(), h = pic.height();
  drawSky(cr, w, h, Colour::hex(0xFF9F5A), Colour::hex(0xFFE7A8));
  drawCloud(cr, 120, 70, 120, 0.9);
  drawCloud(cr, 460, 50, 100, 0.8);
  // Wind lines blowing from the left.
  for (int i = 0; i < 5; ++i) {
    double y = 110 + i * 22;
    cairo_move_to(cr, 30 + i * 18, y);
    cairo_curve_to(cr, 120 + i * 18, y - 14, 190 + i * 18, y + 14, 260 + i * 18, y);
    setColour(cr, Colour::hex(0xFFFFFF, 0.7));
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  // A steep slope from the upper left down to the lower right.
  cairo_move_to(cr, 0, 170);
  cairo_curve_to(cr, 200, 200, 380, 300, w, 330);
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  setColour(cr, Colour::hex(0x74C653));
  cairo_fill(cr);
  drawBoard(pic, 400, 250, 190, 120);
  ballWithShadow(pic, BallColour::green, 120, 170, 22, 1);
  motionPuffs(cr, 120, 170, 14, -4, 4);
  ballWithShadow(pic, BallColour::blue, 230, 210, 22, 2);
  motionPuffs(cr, 230, 210, 14, -6, 4);
  ballWithShadow(pic, BallColour::red, 330, 250, 22, 3);
  motionPuffs(cr, 330, 250, 14, -6, 4);
}

// The third picture: the board up close, each ball heading for the exit of its own colour.
void drawIntro3(Picture& pic) {
  cairo_t* cr = pic.cr();
  double w = pic.width(), h = pic.height();
  drawSky(cr, w, h, Colour::hex(0x3C9FE6), Colour::hex(0xBFE8FF));
  drawSun(cr, 80, 60, 26, 14, Colour::hex(0xFFF2A0));
  drawHill(cr, w, h, 320, 12, 1.1, 1.2, Colour::hex(0x9EDB6E), Colour::hex(0x5DAE45));
  const double bx = 110, by = 50, bw = 400, bh = 290;
  drawBoard(pic, bx, by, bw, bh);
  ballWithShadow(pic, BallColour::green, bx + bw * 0.2, by + bh * 0.62, 16, 0);
  ballWithShadow(pic, BallColour::blue, bx + bw * 0.45, by + bh * 0.3, 16, 1);
  ballWithShadow(pic, BallColour::red, bx + bw * 0.75, by + bh * 0.6, 16, 2);
  // Dotted paths show the way home.
  double dash[] = {2, 7};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const double paths[3][4] = {{0.2, 0.66, 0.12, 0.8}, {0.48, 0.3, 0.6, 0.3}, {0.77, 0.64, 0.85, 0.76}};
  for (auto& p : paths) {
    cairo_move_to(cr, bx + bw * p[0], by + bh * p[1]);
    cairo_line_to(cr, bx + bw * p[2], by + bh * p[3]);
    setColour(cr, Colour::hex(0x5C3512, 0.8));
    cairo_stroke(cr);
  }
  cairo_set_dash(cr, nullptr, 0, 0);
}

// The fan-page icon: a rounded blue tile with a white "f" and a small heart.
void drawFanPage(Picture& pic) {
  cairo_t* cr = pic.cr();
  softShadow(
      pic, [&](cairo_t* m) { roundedRectPath(m, 4, 6, 56, 56, 12); }, 0, 0, 2, Colour::hex(0, 0.4));
  glossyPanel(cr, 4, 4, 56, 56, 12, Colour::hex(0x5B7BC8), Colour::hex(0x3B5998), Colour::hex(0x253C6E), 2);
  TextStyle f;
  f.family = kSans;
  f.size = 44;
  f.italic = false;
  drawText(cr, "f", 30, 34, f);
  heartPath(cr, 48, 48, 12);
  setColour(cr, Colour::hex(0xFF5A7A));
  cairo_fill(cr);
}

// A tutorial card: a tilted board on a panel with an arrow showing which way to tip the device.
void drawTutorial(Picture& pic, int n) {
  cairo_t* cr = pic.cr();
  double w = pic.width(), h = pic.height();
  softShadow(
      pic, [&](cairo_t* m) { roundedRectPath(m, 8, 12, w - 16, h - 16, 22); }, 0, 0, 5, Colour::hex(0, 0.45));
  glossyPanel(cr, 8, 8, w - 16, h - 16, 22, Colour::hex(0xFFF4D6), Colour::hex(0xF5D9A0),
              Colour::hex(0xB8540C), 3);
  drawBoard(pic, 40, 60, 220, 170);
  const BallColour c = n == 1 ? BallColour::green : n == 2 ? BallColour::blue : BallColour::red;
  ballWithShadow(pic, c, 150, 145, 14, n - 1);
  // A phone tipped to the right, with a curved arrow.
  cairo_save(cr);
  cairo_translate(cr, 340, 130);
  cairo_rotate(cr, 0.35);
  roundedRectPath(cr, -30, -55, 60, 110, 10);
  setColour(cr, Colour::hex(0x33383F));
  cairo_fill(cr);
  roundedRectPath(cr, -24, -45, 48, 88, 4);
  setColour(cr, Colour::hex(0x9FD4FF));
  cairo_fill(cr);
  cairo_restore(cr);
  circularArrowPath(cr, 340, 130, 75, 8);
  setColour(cr, Colour::hex(0xEE7412));
  cairo_fill(cr);
  TextStyle t;
  t.size = 26;
  t.fill = Colour::hex(0xEE7412);
  t.outline = 1.5;
  t.outlineColour = Colour::hex(0x8A3A00);
  drawText(cr, "Tilt!", 340, 245, t);
}

BakeJob picture(const std::string& name, double w, double h, DrawFn draw, Hd hd = Hd::with) {
  return {name, [=](Output& o) { bakePicture(o, name, w, h, draw, hd); }};
}

std::vector<BakeJob> storyPictures() {
  return {
      picture("art/intro1.jpg", 615, 386, drawIntro1),
      picture("art/intro2.jpg", 614, 386, drawIntro2),
      picture("art/intro3.jpg", 614, 386, drawIntro3),
      picture("menu/fb.png", 64, 64, drawFanPage),
      picture(
          "art/tutorial1.png", 425, 284, [](Picture& p) { drawTutorial(p, 1); }, Hd::without),
      picture(
          "art/tutorial2.png", 425, 284, [](Picture& p) { drawTutorial(p, 2); }, Hd::without),
      picture(
          "art/tutorial3.png", 425, 284, [](Picture& p) { drawTutorial(p, 3); }, Hd::without),
  };
}

const bool kRegistered = registerArea("story pictures", &storyPictures);

}  // namespace
}  // namespace tw::artbake
