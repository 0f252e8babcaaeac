// Pictures of the splash screen and the language screen.
#include <cmath>
#include <vector>

#include "tools/artbake/Paint.h"
#include "tools/artbake/Picture.h"
#include "tools/artbake/Registry.h"
#include "tools/artbake/Scenery.h"

namespace tw::artbake {
namespace {

// Light in the middle, where the maker's web address is written in black.
void drawLogoBackground(Picture& pic) {
  cairo_t* cr = pic.cr();
  double w = pic.width(), h = pic.height();
  cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h * 0.45, 20, w / 2, h * 0.45, w * 0.75);
  addStop(p, 0, Colour::hex(0xFFFFFF));
  addStop(p, 0.55, Colour::hex(0xEAF6FB));
  addStop(p, 1, Colour::hex(0xB9DDEE));
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  Rng rng(seedOf("quellmarLogoBg"));
  for (int i = 0; i < 26; ++i) {
    double x = rng.range(0, w), y = rng.range(0, h), r = rng.range(8, 34);
    double d = std::hypot(x - w / 2, (y - h / 2) * 1.4);
    if (d < 150) continue;
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    setColour(cr, Colour::hex(rng.chance(0.5) ? 0x8FD3E8 : 0xBDE7C8, rng.range(0.15, 0.35)));
    cairo_fill(cr);
  }
  for (int i = 0; i < 3; ++i)
    drawWaveLine(cr, w, h - 42 + i * 13, 46, 6, Colour::hex(0x3BA6C8, 0.35 - i * 0.08), 3);
}

// The maker's emblem: a spring welling up from a wave, then its name.
void drawLogo(Picture& pic) {
  cairo_t* cr = pic.cr();
  double h = pic.height();
  double cx = 40, cy = h / 2, r = 34;
  softShadow(
      pic, [&](cairo_t* m) { cairo_arc(m, cx, cy, r, 0, 2 * M_PI); }, 1.5, 2.5, 3,
      Colour::hex(0x0B2E4F, 0.4));
  cairo_pattern_t* disc = cairo_pattern_create_radial(cx - 10, cy - 12, 4, cx, cy, r);
  addStop(disc, 0, Colour::hex(0x6FE3F0));
  addStop(disc, 0.6, Colour::hex(0x1D9BC4));
  addStop(disc, 1, Colour::hex(0x0F5C94));
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_set_source(cr, disc);
  cairo_fill(cr);
  cairo_pattern_destroy(disc);
  // Drop.
  cairo_move_to(cr, cx, cy - 24);
  cairo_curve_to(cr, cx + 4, cy - 14, cx + 12, cy - 6, cx + 12, cy + 2);
  cairo_arc(cr, cx, cy + 2, 12, 0, M_PI);
  cairo_curve_to(cr, cx - 12, cy - 6, cx - 4, cy - 14, cx, cy - 24);
  cairo_close_path(cr);
  setColour(cr, Colour::hex(0xFFFFFF, 0.95));
  cairo_fill(cr);
  cairo_arc(cr, cx - 4, cy + 1, 3.2, 0, 2 * M_PI);
  setColour(cr, Colour::hex(0x8FE6F5));
  cairo_fill(cr);
  // Wave across the bottom of the disc.
  cairo_save(cr);
  cairo_arc(cr, cx, cy, r - 0.5, 0, 2 * M_PI);
  cairo_clip(cr);
  cairo_move_to(cr, cx - r, cy + 18);
  cairo_curve_to(cr, cx - 18, cy + 8, cx - 8, cy + 26, cx + 4, cy + 17);
  cairo_curve_to(cr, cx + 14, cy + 9, cx + 24, cy + 24, cx + r, cy + 14);
  cairo_line_to(cr, cx + r, cy + r);
  cairo_line_to(cr, cx - r, cy + r);
  cairo_close_path(cr);
  setColour(cr, Colour::hex(0xFFFFFF, 0.85));
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_arc(cr, cx, cy, r - 1, 0, 2 * M_PI);
  setColour(cr, Colour::hex(0xFFFFFF, 0.9));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);

  TextStyle name;
  name.size = 56;
  name.fill = Colour::hex(0x164A7E);
  name.outline = 2.2;
  name.outlineColour = Colour::hex(0xFFFFFF);
  name.shadowDx = 1.5;
  name.shadowDy = 2.5;
  name.shadowColour = Colour::hex(0x0B2E4F, 0.35);
  double room = pic.width() - 88;
  double wide = textWidth(cr, "Quellmar", name);
  if (wide > room) name.size *= room / wide;
  drawText(cr, "Quellmar", 84, cy - 2, name, Align::left);
}

// A dark hedge along the bottom, its bushes topping out up to 5 units above CRESTY: leaves in deep greens,
// dark enough that the white lines and labels the screens write there (back, addresses, contact line) read
// at a glance.
void drawHedge(Picture& pic, double crestY, Rng& rng) {
  cairo_t* cr = pic.cr();
  double w = pic.width(), h = pic.height();
  struct Bush {
    double x, y, r;
  };
  std::vector<Bush> bushes;
  for (double x = -10; x < w + 30; x += rng.range(26, 38)) {
    double r = rng.range(18, 24);
    bushes.push_back({x, crestY + r - rng.range(0, 5), r});
  }
  auto outline = [&](cairo_t* m) {
    for (const Bush& b : bushes) {
      cairo_new_sub_path(m);
      cairo_arc(m, b.x, b.y, b.r, 0, 2 * M_PI);
    }
    cairo_rectangle(m, -2, crestY + 16, w + 4, h - crestY);
  };
  softShadow(pic, outline, 0, -1, 3, Colour::hex(0x0E2A0C, 0.4));
  cairo_pattern_t* base = cairo_pattern_create_linear(0, crestY, 0, h);
  addStop(base, 0, Colour::hex(0x245F24));
  addStop(base, 1, Colour::hex(0x11331A));
  cairo_rectangle(cr, -2, crestY + 16, w + 4, h - crestY);
  cairo_set_source(cr, base);
  cairo_fill(cr);
  cairo_pattern_destroy(base);
  // Each bush is lit from the upper left and fringed with leaves along its top.
  for (const Bush& b : bushes) {
    cairo_pattern_t* p =
        cairo_pattern_create_radial(b.x - b.r * 0.35, b.y - b.r * 0.45, b.r * 0.1, b.x, b.y, b.r * 1.1);
    addStop(p, 0, Colour::hex(0x35792E));
    addStop(p, 0.7, Colour::hex(0x245F24));
    addStop(p, 1, Colour::hex(0x1A4A1E));
    cairo_arc(cr, b.x, b.y, b.r, 0, 2 * M_PI);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    for (double a = M_PI * 1.05; a < M_PI * 1.95; a += rng.range(0.16, 0.24)) {
      double lx = b.x + std::cos(a) * b.r, ly = b.y + std::sin(a) * b.r;
      leafPath(cr, lx, ly, rng.range(5, 8), rng.range(2.5, 3.5), a + rng.range(-0.4, 0.4));
      setColour(cr, rng.chance(0.5) ? Colour::hex(0x2A6A28) : Colour::hex(0x1F5421));
      cairo_fill(cr);
    }
  }
  // Leaves in shade over the whole hedge.
  for (int i = 0; i < 220; ++i) {
    double x = rng.range(0, w), y = rng.range(crestY + 6, h);
    leafPath(cr, x, y, rng.range(4, 7), rng.range(2, 3), rng.range(0, 2 * M_PI));
    setColour(cr, rng.chance(0.6) ? Colour::hex(0x143C19, 0.7) : Colour::hex(0x2C6C2A, 0.6));
    cairo_fill(cr);
  }
}

// The language screen and the menus: a sunny spring meadow under a sky with room for five buttons, and a
// hedge at the bottom. No lettering and nothing that looks like a ball: the screens write and roll over it.
void drawStartBackground(Picture& pic) {
  cairo_t* cr = pic.cr();
  double w = pic.width(), h = pic.height();
  drawSky(cr, w, h, Colour::hex(0x47A9EA), Colour::hex(0xCDEEFF));
  drawSun(cr, 70, 52, 26, 14, Colour::hex(0xFFE066));
  drawCloud(cr, 180, 64, 90);
  drawCloud(cr, 410, 48, 110);
  drawCloud(cr, 300, 150, 70, 0.8);
  drawCloud(cr, 60, 170, 60, 0.75);
  drawHill(cr, w, h, 282, 16, 1.2, 0.6, Colour::hex(0x9EDB6E), Colour::hex(0x6DBA4B));
  Rng rng(seedOf("rotavaneStartBg"));
  drawTree(cr, 470, hillY(470, w, 282, 16, 1.2, 0.6) + 6, 110, Colour::hex(0x5DB54A), true, rng);
  drawTree(cr, 34, hillY(34, w, 282, 16, 1.2, 0.6) + 6, 90, Colour::hex(0x58AE45), true, rng);
  const double meadow = 302, hedge = 312;
  drawHill(cr, w, h, meadow, 6, 0.8, 2.4, Colour::hex(0x74C653), Colour::hex(0x4EA83E));
  for (int i = 0; i < 40; ++i) {
    double x = rng.range(0, w), y = rng.range(hillY(x, w, meadow, 6, 0.8, 2.4) + 4, hedge + 4);
    static const uint32_t petals[] = {0xFFFFFF, 0xFFD1E6, 0xFFF27A, 0xD9C2FF};
    drawFlower(cr, x, y, rng.range(4, 7), Colour::hex(petals[rng.pick(0, 3)]));
  }
  drawHedge(pic, hedge, rng);
}

// A chunky orange button with a darker lip below; the white label sits on its face.
void drawMediumButton(Picture& pic) {
  lippedButton(pic, Colour::hex(0x3A1A00, 0.45), Colour::hex(0xB04E08), Colour::hex(0xFFB54A),
               Colour::hex(0xEE7412), Colour::hex(0xB8540C));
  cairo_t* cr = pic.cr();
  const double x = 4, y = 4, w = pic.width() - 8, h = 54, r = 15;
  roundedRectPath(cr, x + 3, y + 3, w - 6, h - 6, r - 3);
  setColour(cr, Colour::hex(0xFFE2A8, 0.6));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

std::vector<BakeJob> shellPictures() {
  return {
      {"menu/quellmarLogoBg.jpg",
       [](Output& o) { bakePicture(o, "menu/quellmarLogoBg.jpg", 512, 384, drawLogoBackground); }},
      {"menu/quellmarLogo.png",
       [](Output& o) { bakePicture(o, "menu/quellmarLogo.png", 308, 81, drawLogo); }},
      {"menu/rotavaneStartBg.jpg",
       [](Output& o) { bakePicture(o, "menu/rotavaneStartBg.jpg", 512, 384, drawStartBackground); }},
      {"menu/mediumBtnBg.png",
       [](Output& o) { bakePicture(o, "menu/mediumBtnBg.png", 100, 67, drawMediumButton); }},
  };
}

const bool kRegistered = registerArea("shell pictures", &shellPictures);

}  // namespace
}  // namespace tw::artbake
