// The ball and explosion sheets: frames of equal size in one row, left to right.
#include <cmath>

#include "tools/artbake/BallArt.h"
#include "tools/artbake/Paint.h"
#include "tools/artbake/Picture.h"
#include "tools/artbake/Registry.h"

namespace tw::artbake {
namespace {

constexpr double kBallFrame = 16;     // units per ball frame
constexpr int kBallSheetFrames = 12;  // 1-4 green, 5-8 blue, 9-12 red
constexpr double kBlastFrame = 25;    // units per explosion frame
constexpr int kBlastFrames = 8;

void drawBallSheet(Picture& pic) {
  for (int i = 0; i < kBallSheetFrames; ++i) {
    // Division picks the colour and the remainder the rolling frame. With four frames per colour,
    // i = 6 gives colour 1 and frame 2, so the order of BallColour fixes the order on the sheet.
    auto colour = static_cast<BallColour>(i / kBallFrames);
    // Radius 7.6 of a 16 frame: the body radius 7 plus its soft rim.
    drawBall(pic.cr(), colour, i * kBallFrame + kBallFrame / 2, kBallFrame / 2, 7.6, i % kBallFrames);
  }
}

// One burst: a white flash that swells into an orange fireball, throws sparks and thins into warm smoke.
void drawBlastFrame(cairo_t* cr, double cx, double cy, int frame) {
  // Both tables are indexed by frame and need one value per blast frame. The radius peaks at 11.5,
  // inside the 12.5 units from the centre to the edge of a cell.
  static const double fireRadius[kBlastFrames] = {5, 8.5, 11, 11.5, 10.5, 8, 5, 2};
  static const double fireAlpha[kBlastFrames] = {1, 1, 1, 0.9, 0.7, 0.45, 0.25, 0.08};
  // Runs from 0 on the first frame to exactly 1 on the last.
  double t = static_cast<double>(frame) / (kBlastFrames - 1);
  cairo_save(cr);
  if (frame >= 3) {
    // Goes from 0 at frame 3 to 1 at frame 7, as the puffs drift from 5 to 9.5 units out and fade
    // to nothing. They are painted first so that the fire covers them.
    double smoke = (frame - 3) / 4.0;
    for (int i = 0; i < 6; ++i) {
      double a = i * M_PI / 3 + 0.5, d = 5 + 4.5 * smoke;
      cairo_arc(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, 2.6 + 1.8 * smoke, 0, 2 * M_PI);
      setColour(cr, Colour::hex(0x8A6A55, 0.5 * (1 - smoke)));
      cairo_fill(cr);
    }
  }
  double r = fireRadius[frame], k = fireAlpha[frame];
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  addStop(g, 0, Colour::hex(frame < 3 ? 0xFFFFFF : 0xFFF0A0, k));
  addStop(g, 0.4, Colour::hex(0xFFD23A, k));
  addStop(g, 0.8, Colour::hex(0xFF6A12, k * 0.9));
  // Zero alpha at the rim lets the fireball melt into whatever lies behind it.
  addStop(g, 1, Colour::hex(0xD8300C, 0));
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  if (frame >= 1 && frame <= 5) {
    // The shock ring widens as it thins: at frame 5, t is about 0.71, giving a radius near 9.7 and
    // an alpha near 0.24.
    cairo_arc(cr, cx, cy, 4 + 8 * t, 0, 2 * M_PI);
    setColour(cr, Colour::hex(0xFFF6C8, 0.85 * (1 - t)));
    cairo_set_line_width(cr, 1.6 * (1 - t) + 0.3);
    cairo_stroke(cr);
  }
  // All eight sparks gather in one path and are stroked once below. Odd ones are turned a little
  // further, which breaks up the even spacing.
  for (int i = 0; i < 8; ++i) {
    double a = i * M_PI / 4 + 0.2 + (i % 2) * 0.15;
    double d0 = 3 + 9 * t, d1 = d0 + 3 * (1 - t) + 0.5;
    cairo_move_to(cr, cx + std::cos(a) * d0, cy + std::sin(a) * d0);
    cairo_line_to(cr, cx + std::cos(a) * d1, cy + std::sin(a) * d1);
  }
  // At t = 1 the fade would reach -0.1, so it is held at zero and the last frame shows no sparks.
  setColour(cr, Colour::hex(0xFFC02A, std::max(0.0, 1 - t * 1.1)));
  cairo_set_line_width(cr, 1.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void drawBlastSheet(Picture& pic) {
  for (int i = 0; i < kBlastFrames; ++i) {
    // A cairo clip can only shrink, so each cell needs its own save and restore; otherwise the
    // second cell would be cut by the first and stay empty.
    cairo_save(pic.cr());
    cairo_rectangle(pic.cr(), i * kBlastFrame, 0, kBlastFrame, kBlastFrame);
    cairo_clip(pic.cr());
    drawBlastFrame(pic.cr(), i * kBlastFrame + kBlastFrame / 2, kBlastFrame / 2, i);
    cairo_restore(pic.cr());
  }
}

std::vector<BakeJob> sheets() {
  double ballsW = kBallFrame * kBallSheetFrames, blastW = kBlastFrame * kBlastFrames;
  // The sheets measure 192 x 16 and 200 x 25 units. The lambdas capture the widths by value
  // because they run after these locals are gone.
  return {
      {"art/balls.png",
       [=](Output& o) {
         // One job writes both the plain and the @2x file from the same drawing function, though
         // it is listed under the plain name.
         bakePictureAt(o, "art/balls.png", ballsW, kBallFrame, 1, drawBallSheet);
         bakePictureAt(o, "art/balls@2x.png", ballsW, kBallFrame, 2, drawBallSheet);
       }},
      {"art/explosion.png",
       [=](Output& o) {
         bakePictureAt(o, "art/explosion.png", blastW, kBlastFrame, 1, drawBlastSheet);
         bakePictureAt(o, "art/explosion@2x.png", blastW, kBlastFrame, 2, drawBlastSheet);
       }},
  };
}

const bool kRegistered = registerArea("gameplay sheets", &sheets);

}  // namespace
}  // namespace tw::artbake
