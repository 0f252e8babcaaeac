// Pictures of the gameplay scene: side bar, buttons, signs, exit bars, spikes and platform.
#include <cmath>

#include "tools/artbake/BallArt.h"
#include "tools/artbake/Paint.h"
#include "tools/artbake/Picture.h"
#include "tools/artbake/Registry.h"
#include "tools/artbake/Scenery.h"

namespace tw::artbake {
namespace {

// Cream panel for black texts; the picture is taller than the screen (its centre sits at the screen's).
void drawSideBar(Picture& pic) {
  // The panel stops 5 units short of the right edge, which leaves room there for its shadow. At 58
  // units wide the cream part ends at x = 53.
  cairo_t* cr = pic.cr();
  double w = pic.width(), h = pic.height();
  softShadow(
      pic, [&](cairo_t* m) { cairo_rectangle(m, 0, 0, w - 5, h); }, 2, 0, 2.5, Colour::hex(0x000000, 0.4));
  cairo_pattern_t* body = cairo_pattern_create_linear(0, 0, w, 0);
  addStop(body, 0, Colour::hex(0xFFF3D2));
  addStop(body, 0.8, Colour::hex(0xFFF9E8));
  addStop(body, 1, Colour::hex(0xF1DDAE));
  cairo_rectangle(cr, 0, 0, w - 5, h);
  cairo_set_source(cr, body);
  cairo_fill(cr);
  cairo_pattern_destroy(body);
  // The gold trim runs from w - 8 to w - 4.5, half a unit past the cream, so it covers the panel's
  // edge. The lighter line after it lies on the trim's left side and must be drawn second.
  cairo_rectangle(cr, w - 8, 0, 3.5, h);
  setColour(cr, Colour::hex(0xE39A3B));
  cairo_fill(cr);
  cairo_rectangle(cr, w - 8, 0, 1, h);
  setColour(cr, Colour::hex(0xFFD28A));
  cairo_fill(cr);
  // Wells behind the level (screen y 8-72) and the countdown (screen y 90-118); screen y = picture y - 32.
  auto well = [&](double top, double height) {
    // TOP is a screen y. Adding 32 turns it into a picture y, because the picture is 384 tall,
    // shares its centre with the screen and so begins 32 units above it.
    roundedRectPath(cr, 4, top + 32, w - 16, height, 7);
    setColour(cr, Colour::hex(0xF2DFB3, 0.9));
    cairo_fill_preserve(cr);
    setColour(cr, Colour::hex(0xD6B57A, 0.9));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  };
  well(8, 66);
  // Fills picture y 122 to 150, which is screen y 90 to 118.
  well(90, 28);
  // Dotted stitching down the panel.
  static const double kStitch[] = {2, 3};
  // The dash stays set on the context, so a solid line added after the stitching would need it
  // cleared first.
  cairo_set_dash(cr, kStitch, 2, 0);
  cairo_move_to(cr, 2.5, 0);
  cairo_line_to(cr, 2.5, h);
  setColour(cr, Colour::hex(0xE0BE82));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

// Draws the shadow, then the glossy face, then the icon, for both round buttons. ICON must only
// add a path and leave the painting to this function, which uses that path twice: once for a dark
// outline and once for the white fill.
void drawRoundButton(Picture& pic, const Colour& top, const Colour& bottom,
                     const std::function<void(cairo_t*)>& icon) {
  cairo_t* cr = pic.cr();
  double w = pic.width(), h = pic.height();
  softShadow(
      pic, [&](cairo_t* m) { roundedRectPath(m, 2, 2.5, w - 4, h - 4, 8); }, 0, 1, 1.2,
      Colour::hex(0x000000, 0.45));
  glossyPanel(cr, 2, 1.5, w - 4, h - 4, 8, top, bottom, bottom.darker(0.35), 1.3);
  // Drops any path left over from the panel, so that the stroke and fill below touch the icon
  // alone.
  cairo_new_path(cr);
  icon(cr);
  setColour(cr, bottom.darker(0.5).withAlpha(0.6));
  cairo_set_line_width(cr, 1.6);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The outline goes first and the white fill covers its inner half, so about 0.8 of the 1.6 units
  // shows round the icon. The path has to be preserved for that fill.
  cairo_stroke_preserve(cr);
  setColour(cr, Colour::hex(0xFFFFFF));
  cairo_fill(cr);
}

void drawRetryButton(Picture& pic) {
  // The lambda holds PIC by reference, which works because drawRoundButton calls it before
  // returning. The icon sits half a unit above the middle.
  drawRoundButton(pic, Colour::hex(0x7EDB5A), Colour::hex(0x2E9A2C),
                  [&](cairo_t* cr) { circularArrowPath(cr, pic.width() / 2, pic.height() / 2 - 0.5, 9, 4); });
}

void drawBackButton(Picture& pic) {
  drawRoundButton(pic, Colour::hex(0xFFB54A), Colour::hex(0xE46A10),
                  [&](cairo_t* cr) { backArrowPath(cr, pic.width() / 2, pic.height() / 2 - 0.5, 20, 14); });
}

// A glossy blue panel with a gold rim and stars; the white word sits in its middle.
void drawFinishedSign(Picture& pic) {
  cairo_t* cr = pic.cr();
  double w = pic.width(), h = pic.height();
  // For the 319 x 169 picture this gives a panel 291 wide, from y 38 to 134. The space above is
  // for the stars, and confetti falls both above and below.
  double x = 14, y = 38, pw = w - 28, ph = 96;
  softShadow(
      pic, [&](cairo_t* m) { roundedRectPath(m, x, y, pw, ph, 24); }, 0, 5, 6, Colour::hex(0x000000, 0.45));
  // Ribbon tails behind the panel.
  for (double side : {-1.0, 1.0}) {
    // The inner edge lies 4 units inside the panel's side, so the panel drawn later hides the
    // joint. With w = 319 the left tail starts at x = 18 and its tips, 18 further out, just reach
    // the picture's edge at 0. The point only 10 out cuts the notch.
    double cx = w / 2 + side * (pw / 2 - 4);
    cairo_move_to(cr, cx, y + 30);
    cairo_line_to(cr, cx + side * 18, y + 34);
    cairo_line_to(cr, cx + side * 10, y + 58);
    cairo_line_to(cr, cx + side * 18, y + 84);
    cairo_line_to(cr, cx, y + 80);
    cairo_close_path(cr);
    setColour(cr, Colour::hex(0xC0392B));
    cairo_fill(cr);
  }
  glossyPanel(cr, x, y, pw, ph, 24, Colour::hex(0x5AA8FF), Colour::hex(0x1F4FC2), Colour::hex(0xF7C534), 5);
  roundedRectPath(cr, x + 8, y + 8, pw - 16, ph - 16, 17);
  setColour(cr, Colour::hex(0xFFFFFF, 0.35));
  cairo_set_line_width(cr, 1.2);
  static const double kDash[] = {4, 3};
  cairo_set_dash(cr, kDash, 2, 0);
  cairo_stroke(cr);
  // Without this reset the outlines of the stars below would be dashed too.
  cairo_set_dash(cr, nullptr, 0, 0);
  // Three stars crown it, the middle one largest.
  const double stars[][3] = {{w / 2 - 52, 34, 16}, {w / 2, 24, 24}, {w / 2 + 52, 34, 16}};
  // Each star is painted whole, shadow first, before the next one starts. The third number is the
  // outer radius; the inner one is 0.48 of it.
  for (const auto& s : stars) {
    softShadow(
        pic, [&](cairo_t* m) { starPath(m, s[0], s[1], s[2], s[2] * 0.48, 5, 0); }, 0, 2, 2,
        Colour::hex(0x000000, 0.35));
    starPath(cr, s[0], s[1], s[2], s[2] * 0.48, 5, 0);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, s[1] - s[2], 0, s[1] + s[2]);
    addStop(g, 0, Colour::hex(0xFFF3A0));
    addStop(g, 1, Colour::hex(0xF2A81C));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColour(cr, Colour::hex(0xB8700E));
    cairo_set_line_width(cr, 1.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
  // The draws come from one generator in a fixed order, so adding, removing or reordering a call
  // to rng moves the pieces that follow.
  Rng rng(seedOf("finishedBg"));
  static const uint32_t confetti[] = {0xFFD23F, 0xFF6F91, 0x7FE07A, 0xFFFFFF, 0x6FD6FF};
  for (int i = 0; i < 22; ++i) {
    // About half the pieces fall below the panel (y 140 to 165) and the rest above it (y 4 to 30).
    double cx = rng.range(6, w - 6),
           cy = rng.chance(0.5) ? rng.range(y + ph + 6, h - 4) : rng.range(4, y - 8);
    // Keeps the upper pieces off the stars, which reach 68 units either side of the middle. A
    // skipped piece is not replaced, so 22 is an upper limit.
    if (cy < y && std::fabs(cx - w / 2) < 80) continue;
    // The rotation matters only while the rectangle's path is built. Cairo stores path points
    // already transformed, so the fill after the restore still paints a turned piece.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, rng.range(0, M_PI));
    cairo_rectangle(cr, -2.5, -1.2, 5, 2.4);
    cairo_restore(cr);
    // The 4 is the last index of confetti and must change with the table's length.
    setColour(cr, Colour::hex(confetti[rng.pick(0, 4)]));
    cairo_fill(cr);
  }
}

// A pale card for two black lines.
void drawTryAgainSign(Picture& pic) {
  cairo_t* cr = pic.cr();
  double w = pic.width(), h = pic.height();
  softShadow(
      pic, [&](cairo_t* m) { roundedRectPath(m, 4, 4, w - 8, h - 8, 12); }, 0, 2.5, 3,
      Colour::hex(0x000000, 0.45));
  glossyPanel(cr, 4, 4, w - 8, h - 8, 12, Colour::hex(0xFFFBEE), Colour::hex(0xF8E6BC), Colour::hex(0xD9483B),
              3);
  // A hairline across the middle parts the two lines of text: at 160 x 80 it runs from x = 14 to
  // 146 at y = 40.5.
  cairo_rectangle(cr, 14, h / 2 + 0.5, w - 28, 0.8);
  setColour(cr, Colour::hex(0xE0B57A, 0.8));
  cairo_fill(cr);
  // Two pins hold it up.
  for (double x : {16.0, w - 16}) {
    cairo_arc(cr, x, 11, 3, 0, 2 * M_PI);
    setColour(cr, Colour::hex(0xD9483B));
    cairo_fill(cr);
    cairo_arc(cr, x - 0.8, 10.2, 1, 0, 2 * M_PI);
    setColour(cr, Colour::hex(0xFFFFFF, 0.8));
    cairo_fill(cr);
  }
}

// Exit bars are hidden in play and shown after a time-out to say where the exits were: bright chevrons.
void drawExitBar(Picture& pic) {
  cairo_t* cr = pic.cr();
  double w = pic.width(), h = pic.height();
  // One function serves both bar pictures: the 10 x 100 one is upright with thick = 10, the 87 x
  // 12 one lies flat with thick = 12. Gradient and chevrons follow from this choice.
  bool upright = h > w;
  double thick = upright ? w : h;
  // The radius is half the short side of the inset rectangle, which makes the ends fully round.
  roundedRectPath(cr, 0.5, 0.5, w - 1, h - 1, thick / 2 - 0.5);
  cairo_pattern_t* g =
      upright ? cairo_pattern_create_linear(0, 0, w, 0) : cairo_pattern_create_linear(0, 0, 0, h);
  addStop(g, 0, Colour::hex(0xFFF6B0));
  addStop(g, 0.5, Colour::hex(0xFFD23F));
  addStop(g, 1, Colour::hex(0xF29A1A));
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  double len = upright ? h : w;
  // Starts and stops one thickness beyond the bar, leaving the clip to cut the pattern at the
  // rounded ends. For the 87 x 12 bar the chevrons start at s = -12 and follow every 16.8 units,
  // pointing right; on an upright bar they point down.
  for (double s = -thick; s < len + thick; s += thick * 1.4) {
    if (upright) {
      cairo_move_to(cr, 0, s);
      cairo_line_to(cr, w / 2, s + thick * 0.5);
      cairo_line_to(cr, w, s);
    } else {
      cairo_move_to(cr, s, 0);
      cairo_line_to(cr, s + thick * 0.5, h / 2);
      cairo_line_to(cr, s, h);
    }
  }
  setColour(cr, Colour::hex(0xFFFFFF, 0.75));
  cairo_set_line_width(cr, thick * 0.22);
  cairo_stroke(cr);
  cairo_restore(cr);
  setColour(cr, Colour::hex(0x9A5A08));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// A spinning star of steel spikes round a red core; it fills the circle of radius 12 the balls hit.
void drawSpikes(Picture& pic) {
  cairo_t* cr = pic.cr();
  // The width alone sets the centre, so the picture must be square; at 25 units c is 12.5.
  double c = pic.width() / 2;
  starPath(cr, c, c, 12.2, 6.8, 10, 0);
  // The inner circle is shifted up and to the left, which puts the highlight there and makes the
  // steel look lit from that side. The core's gradient does the same.
  cairo_pattern_t* steel = cairo_pattern_create_radial(c - 3, c - 4, 1, c, c, 12.5);
  addStop(steel, 0, Colour::hex(0xFFFFFF));
  addStop(steel, 0.5, Colour::hex(0xB9C3CF));
  addStop(steel, 1, Colour::hex(0x5C6878));
  cairo_set_source(cr, steel);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(steel);
  setColour(cr, Colour::hex(0x2E3540));
  cairo_set_line_width(cr, 0.9);
  // Mitred joins keep the ten tips sharp; round ones would blunt them.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_stroke(cr);
  cairo_arc(cr, c, c, 5.6, 0, 2 * M_PI);
  cairo_pattern_t* core = cairo_pattern_create_radial(c - 1.5, c - 2, 0.5, c, c, 5.6);
  addStop(core, 0, Colour::hex(0xFF9A8A));
  addStop(core, 1, Colour::hex(0xB3160E));
  cairo_set_source(cr, core);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(core);
  setColour(cr, Colour::hex(0x5E0A06));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // A dark cross on the core reads as "danger" without colour.
  cairo_move_to(cr, c - 2.3, c - 2.3);
  cairo_line_to(cr, c + 2.3, c + 2.3);
  cairo_move_to(cr, c + 2.3, c - 2.3);
  cairo_line_to(cr, c - 2.3, c + 2.3);
  // Both arms belong to one path and are stroked together, so the translucent white does not grow
  // denser where they cross.
  setColour(cr, Colour::hex(0xFFFFFF, 0.9));
  cairo_set_line_width(cr, 1.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// A wooden plank with rivets; it fills its whole 50 x 10 rectangle, which is its body.
void drawPlatform(Picture& pic) {
  cairo_t* cr = pic.cr();
  double w = pic.width(), h = pic.height();
  roundedRectPath(cr, 0.3, 0.3, w - 0.6, h - 0.6, 2.5);
  cairo_pattern_t* wood = cairo_pattern_create_linear(0, 0, 0, h);
  addStop(wood, 0, Colour::hex(0xF2B868));
  addStop(wood, 0.5, Colour::hex(0xD98B3A));
  addStop(wood, 1, Colour::hex(0xA65F22));
  cairo_set_source(cr, wood);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(wood);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  // Two gently waved grain lines. The control points at x = 15 and 30 are fixed and suit a plank
  // 50 units wide.
  for (double y : {3.2, 6.4}) {
    cairo_move_to(cr, 3, y);
    cairo_curve_to(cr, 15, y - 0.8, 30, y + 0.8, w - 3, y);
  }
  setColour(cr, Colour::hex(0x8A4A17, 0.45));
  cairo_set_line_width(cr, 0.5);
  cairo_stroke(cr);
  cairo_restore(cr);
  setColour(cr, Colour::hex(0x6B3510));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // The rivets come after the grain so that they cover it. Each is a dark disc with a small light
  // one up and to the left as its glint.
  for (double x : {4.5, w - 4.5}) {
    cairo_arc(cr, x, h / 2, 1.6, 0, 2 * M_PI);
    setColour(cr, Colour::hex(0x5A6470));
    cairo_fill(cr);
    cairo_arc(cr, x - 0.4, h / 2 - 0.4, 0.6, 0, 2 * M_PI);
    setColour(cr, Colour::hex(0xE8EEF4));
    cairo_fill(cr);
  }
}

// Centred in a 16 x 16 picture; radius 7.6 leaves 0.4 units free all round.
void drawCountBall(Picture& pic, BallColour c) { drawBall(pic.cr(), c, 8, 8, 7.6, 0); }

// Lists the pictures with their sizes in units. Nothing is drawn here: each job keeps its own
// copies of name, size and draw function, because it runs after this function has returned.
std::vector<BakeJob> gameplayPictures() {
  auto job = [](std::string name, double w, double h, DrawFn draw) {
    return BakeJob{name, [=](Output& o) { bakePicture(o, name, w, h, draw); }};
  };
  return {
      job("art/sideBar.png", 58, 384, drawSideBar),
      job("art/gameBtnRepeat.png", 37, 36, drawRetryButton),
      job("art/gameBtnBack.png", 37, 27, drawBackButton),
      job("art/green.png", 16, 16, [](Picture& p) { drawCountBall(p, BallColour::green); }),
      job("art/blue.png", 16, 16, [](Picture& p) { drawCountBall(p, BallColour::blue); }),
      job("art/red.png", 16, 16, [](Picture& p) { drawCountBall(p, BallColour::red); }),
      job("art/finishedBg.png", 319, 169, drawFinishedSign),
      job("art/gameBgTryAgain.png", 160, 80, drawTryAgainSign),
      job("art/short.png", 87, 12, drawExitBar),
      job("art/long.png", 10, 100, drawExitBar),
      job("art/spikes.png", 25, 25, drawSpikes),
      job("art/platform.png", 50, 10, drawPlatform),
  };
}

// Initialising this constant is what registers the area, before any job can be looked up; no code
// here reads its value.
const bool kRegistered = registerArea("gameplay pictures", &gameplayPictures);

}  // namespace
}  // namespace tw::artbake
