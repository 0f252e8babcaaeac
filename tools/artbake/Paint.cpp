/*
 * Builds outlines, shadows, glossy panels and text on cairo contexts. The path functions only
 * append a closed outline in the caller's units and leave filling or stroking to the caller, which
 * lets softShadow replay the same outline on a mask of its own. lippedButton stacks these pieces
 * from back to front. Colours, line widths and matrices are mostly changed inside save and restore
 * pairs, but cairo does not save the current path, so the order of path calls matters.
 */
#include "tools/artbake/Paint.h"

#include <cmath>

namespace tw::artbake {

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  // A radius over half the shorter side would make the corner arcs overlap. A 100 x 20 box asked
  // for 15 gets 10, which makes its ends half circles.
  r = std::min(r, std::min(w, h) / 2);
  // Without a new sub-path, cairo_arc would draw a line from the last current point to the first
  // corner. Between the four arcs that same joining line forms the straight sides.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void polygonPath(cairo_t* cr, const std::vector<Point>& points) {
  if (points.empty()) return;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, points[0].x, points[0].y);
  for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
  cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    // Tips and notches alternate at half the tip spacing: 5 points give 10 corners 36 degrees
    // apart. Subtracting a quarter turn puts corner 0 at the top, as y grows downwards.
    double a = rotation - M_PI / 2 + i * M_PI / points;
    double r = (i % 2 == 0) ? outer : inner;
    if (i == 0)
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void leafPath(cairo_t* cr, double cx, double cy, double length, double width, double angle) {
  // Points are transformed as they are added, so the leaf keeps its place and angle after the
  // restore, while the caller's matrix comes back unchanged.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  double l = length / 2, w = width / 2;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, -l, 0);
  // A curve stops short of its control points: halfway along it reaches 3/8 * (1.35 + 1.2), about
  // 0.96 of w, so the leaf comes out close to the width asked for.
  cairo_curve_to(cr, -l * 0.4, -w * 1.35, l * 0.45, -w * 1.2, l, 0);
  cairo_curve_to(cr, l * 0.45, w * 1.2, -l * 0.4, w * 1.35, -l, 0);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void heartPath(cairo_t* cr, double cx, double cy, double size) {
  double s = size / 2;
  cairo_new_sub_path(cr);
  // Starts at the bottom tip, goes up the left lobe to the notch and returns down the right. For
  // size 20 the tip lies 9 below cy and the notch 4 above it.
  cairo_move_to(cr, cx, cy + s * 0.9);
  cairo_curve_to(cr, cx - s * 1.3, cy + s * 0.05, cx - s * 0.95, cy - s * 1.05, cx, cy - s * 0.4);
  cairo_curve_to(cr, cx + s * 0.95, cy - s * 1.05, cx + s * 1.3, cy + s * 0.05, cx, cy + s * 0.9);
  cairo_close_path(cr);
}

void softShadow(Picture& pic, const std::function<void(cairo_t*)>& path, double dx, double dy, double blur,
                const Colour& colour) {
  SurfacePtr mask = makeSurface(CAIRO_FORMAT_A8, pic.pixelWidth(), pic.pixelHeight());
  cairo_t* m = cairo_create(mask.get());
  // The mask gets the picture's scale but no other transform set on pic.cr(), so path must draw in
  // plain picture units.
  cairo_scale(m, pic.scale(), pic.scale());
  cairo_translate(m, dx, dy);
  path(m);
  cairo_set_source_rgba(m, 0, 0, 0, 1);
  cairo_fill(m);
  cairo_destroy(m);
  // blurSurface counts in pixels, so the blur is scaled to look the same at every picture scale.
  if (blur > 0) blurSurface(mask.get(), blur * pic.scale());
  cairo_t* cr = pic.cr();
  cairo_save(cr);
  // The mask is already in pixels. Under the picture's own matrix a scale of 2 would enlarge it a
  // second time.
  cairo_identity_matrix(cr);
  setColour(cr, colour);
  cairo_mask_surface(cr, mask.get(), 0, 0);
  cairo_restore(cr);
}

void glossyPanel(cairo_t* cr, double x, double y, double w, double h, double radius, const Colour& top,
                 const Colour& bottom, const Colour& border, double borderWidth) {
  cairo_save(cr);
  roundedRectPath(cr, x, y, w, h, radius);
  cairo_pattern_t* body = cairo_pattern_create_linear(0, y, 0, y + h);
  addStop(body, 0, top);
  addStop(body, 1, bottom);
  cairo_set_source(cr, body);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(body);
  // Uses up the path kept by the fill and confines the sheen and the dark edge to the rounded
  // shape.
  cairo_clip(cr);
  // Sheen: a pale ellipse over the upper half.
  cairo_save(cr);
  cairo_translate(cr, x + w / 2, y + h * 0.05);
  cairo_scale(cr, w * 0.62, h * 0.5);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // Restoring before the fill leaves the ellipse in the path but drops the stretched matrix, so
  // the sheen gradient below is placed in panel units.
  cairo_restore(cr);
  cairo_pattern_t* sheen = cairo_pattern_create_linear(0, y, 0, y + h * 0.55);
  addStop(sheen, 0, Colour::hex(0xFFFFFF, 0.55));
  addStop(sheen, 1, Colour::hex(0xFFFFFF, 0.05));
  cairo_set_source(cr, sheen);
  cairo_fill(cr);
  cairo_pattern_destroy(sheen);
  // A soft dark edge at the bottom gives depth.
  cairo_pattern_t* lip = cairo_pattern_create_linear(0, y + h * 0.7, 0, y + h);
  addStop(lip, 0, Colour::hex(0x000000, 0));
  addStop(lip, 1, Colour::hex(0x000000, 0.18));
  cairo_set_source(cr, lip);
  cairo_paint(cr);
  cairo_pattern_destroy(lip);
  cairo_restore(cr);
  if (borderWidth > 0) {
    cairo_save(cr);
    // A stroke straddles its path, so the path moves in by half the line: a border of 2 is drawn 1
    // unit inside the edge and its outer side meets the panel's.
    double inset = borderWidth / 2;
    roundedRectPath(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset, std::max(0.0, radius - inset));
    setColour(cr, border);
    cairo_set_line_width(cr, borderWidth);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
}

namespace {

void selectFont(cairo_t* cr, const TextStyle& style) {
  cairo_select_font_face(cr, style.family, style.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, style.size);
}

}  // namespace

double textWidth(cairo_t* cr, const std::string& text, const TextStyle& style) {
  cairo_save(cr);
  selectFont(cr, style);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  cairo_restore(cr);
  // This is the inked width, not the advance, so trailing spaces add nothing.
  return e.width;
}

void drawText(cairo_t* cr, const std::string& text, double x, double y, const TextStyle& style, Align align) {
  cairo_save(cr);
  selectFont(cr, style);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  double left = align == Align::left ? x : align == Align::centre ? x - e.width / 2 : x - e.width;
  double ox = left - e.x_bearing;
  // Bearings run from the text origin to the ink, and y_bearing is negative for ink above the
  // baseline. With y_bearing -14 and height 18 the baseline lands at y + 5, so the ink spans y - 9
  // to y + 9.
  double oy = y - (e.y_bearing + e.height / 2);
  // Drops any path the caller left pending, which the fills below would otherwise paint too.
  cairo_new_path(cr);
  if (style.shadowDx != 0 || style.shadowDy != 0) {
    cairo_move_to(cr, ox + style.shadowDx, oy + style.shadowDy);
    cairo_text_path(cr, text.c_str());
    setColour(cr, style.shadowColour);
    // The shadow is widened by the outline as well, so that it matches the silhouette of the
    // outlined text.
    if (style.outline > 0) {
      cairo_set_line_width(cr, style.outline * 2);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke_preserve(cr);
    }
    cairo_fill(cr);
  }
  cairo_move_to(cr, ox, oy);
  cairo_text_path(cr, text.c_str());
  if (style.outline > 0) {
    setColour(cr, style.outlineColour);
    // Half of the stroke lies inside the letters and is covered by the fill that follows, so an
    // outline of 3 needs a line of 6 to show 3 units outside.
    cairo_set_line_width(cr, style.outline * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  setColour(cr, style.fill);
  cairo_fill(cr);
  cairo_restore(cr);
}

void circularArrowPath(cairo_t* cr, double cx, double cy, double r, double thickness) {
  // Runs from -54 to 207 degrees, a sweep of 261 that leaves a gap for the head.
  double start = -M_PI * 0.3, end = start + M_PI * 1.45;
  double ro = r + thickness / 2, ri = r - thickness / 2;
  double ex = std::cos(end), ey = std::sin(end);
  double tx = -ey, ty = ex;  // clockwise tangent at the end
  // The head is wider than the ring: with thickness 4 the ring reaches 2 to each side of r, the
  // head 4.6, and its tip lies 7.6 ahead along the tangent.
  double half = thickness * 1.15, reach = thickness * 1.9;
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, ro, start, end);
  cairo_line_to(cr, cx + ex * (r + half), cy + ey * (r + half));
  cairo_line_to(cr, cx + ex * r + tx * reach, cy + ey * r + ty * reach);
  cairo_line_to(cr, cx + ex * (r - half), cy + ey * (r - half));
  // The inner edge is traced backwards, so that the outline closes as one ring segment.
  cairo_arc_negative(cr, cx, cy, ri, end, start);
  cairo_close_path(cr);
}

void backArrowPath(cairo_t* cr, double cx, double cy, double w, double h) {
  double l = cx - w / 2, r = cx + w / 2, t = cy - h / 2, b = cy + h / 2;
  // The head takes 45% of the width. The shaft extends 22% of h to each side of the middle, so it
  // is 44% of h thick.
  double neck = l + w * 0.45, shaft = h * 0.22;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, l, cy);
  cairo_line_to(cr, neck, t);
  cairo_line_to(cr, neck, cy - shaft);
  cairo_line_to(cr, r, cy - shaft);
  cairo_line_to(cr, r, cy + shaft);
  cairo_line_to(cr, neck, cy + shaft);
  cairo_line_to(cr, neck, b);
  cairo_close_path(cr);
}

void lippedButton(Picture& pic, const Colour& shadow, const Colour& lip, const Colour& top,
                  const Colour& bottom, const Colour& border) {
  cairo_t* cr = pic.cr();
  // A picture 200 wide gets a face from x 4 to 196 and y 4 to 58. The lip, 4 lower, ends at 62, so
  // the picture must be tall enough for that and the shadow.
  const double x = 4, y = 4, w = pic.width() - 8, h = 54, r = 15;
  softShadow(
      pic, [&](cairo_t* m) { roundedRectPath(m, x, y + 4, w, h, r); }, 0, 2.5, 2.5, shadow);
  // The lip is a full panel shape; the face painted over it leaves just the lower strip in view.
  roundedRectPath(cr, x, y + 4, w, h, r);
  setColour(cr, lip);
  cairo_fill(cr);
  glossyPanel(cr, x, y, w, h, r, top, bottom, border, 2);
}

}  // namespace tw::artbake
