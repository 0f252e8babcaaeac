/*
 * Turns a block's walls and exits into the drawn rim of the board. The constructor moves the walls
 * into picture units, keeps those beyond the field's edge as rim walls and samples the four edges
 * against them: covered stretches become rectangles, open ones stay gaps. The drawing methods are
 * const and work from this state, which is set once. draw() textures the rectangles and shades
 * their joint outline, while drawGoals() searches the same edges again to fit a mouth into the gap
 * at each exit.
 */
#include "tools/artbake/BoardFrame.h"

#include <algorithm>
#include <cmath>

#include "tools/artbake/BoardMask.h"

namespace tw::artbake {
namespace {

using game::LevelBlock;

// Has length 1, so the dot product with a unit normal in draw() is a plain cosine between -1 and
// 1.
const Point kLight{-0.6, -0.8};  // towards the light: top left, as for the walls
constexpr double kStep = 0.25;   // units between samples along an edge
constexpr double kTouch = 1.0;  // a rim wall this close to the edge closes it: no ball gets through 1 unit

// Units from the picture's edge in to the field's edge, by world, as the level rules place the rim.
double frameOf(int world) { return world == 2 ? 35 : 30; }

// Projects P onto the line through A and B and clamps the foot to the segment. With A (0,0) and B
// (10,0), the point (3,4) is 4 away, while (13,4) is measured from B and is 5 away. When A equals
// B the length is 0, and the distance is taken to A.
double segmentDistance(Point p, Point a, Point b) {
  double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

double polygonDistance(Point p, const std::vector<Point>& poly) {
  if (insidePolygon(poly, p)) return 0;
  double best = 1e300;
  for (size_t i = 0; i < poly.size(); ++i)
    best = std::min(best, segmentDistance(p, poly[i], poly[(i + 1) % poly.size()]));
  return best;
}

// Any name other than blue or red gives green, so an unknown name is not reported.
BallColour colourOfName(const std::string& name) {
  if (name == "blue") return BallColour::blue;
  if (name == "red") return BallColour::red;
  return BallColour::green;
}

std::vector<Point> placed(const std::vector<game::BoardPoint>& pts, double ox, double oy) {
  std::vector<Point> out;
  for (const auto& p : pts) out.push_back({p.x + ox, p.y + oy});
  return out;
}

}  // namespace

// The order matters: isRim() needs the half sizes, and covered() needs the full list of rim walls,
// so both are set before the edges are scanned. Block coordinates start at the board's centre,
// which is why adding ox_ and oy_ turns them into picture units. Shapes with fewer than three
// points enclose nothing and are skipped.
BoardFrame::BoardFrame(const LevelBlock& block) {
  ox_ = block.pictureWidth / 2;
  oy_ = block.pictureHeight / 2;
  halfWidth_ = ox_ - frameOf(block.world);
  halfHeight_ = oy_ - frameOf(block.world);
  for (const auto& w : block.walls) {
    std::vector<Point> pts = placed(w.points, ox_, oy_);
    if (pts.size() >= 3 && isRim(pts)) rimWalls_.push_back(pts);
  }
  const double d = kDepth;
  for (int edge = 0; edge < 4; ++edge) {
    const double h = half(edge);
    double from = 0;
    bool open = false;
    // Walks the edge from -h to h and closes a run at the first open sample. The final step counts
    // as not covered, so a run still open there is closed too, with its end at h.
    for (double t = -h;; t += kStep) {
      const bool last = t >= h;
      const bool c = !last && covered(edge, std::min(t, h));
      if (c && !open) from = t, open = true;
      if ((!c || last) && open) {
        // A run that starts within two steps of the edge's start is stretched to it, so no sliver
        // stays open beside the corner. With h = 200, a run first covered at -199.5 starts at
        // -200, and one whose next open sample is at 50 ends at 49.75.
        double a = from <= -h + 2 * kStep ? -h : from, b = last ? h : t - kStep;
        if (b - a > 0.5) {
          Rect r = edge == 0   ? Rect{ox_ + a, oy_ - halfHeight_ - d, ox_ + b, oy_ - halfHeight_}
                   : edge == 2 ? Rect{ox_ + a, oy_ + halfHeight_, ox_ + b, oy_ + halfHeight_ + d}
                   : edge == 1 ? Rect{ox_ + halfWidth_, oy_ + a, ox_ + halfWidth_ + d, oy_ + b}
                               : Rect{ox_ - halfWidth_ - d, oy_ + a, ox_ - halfWidth_, oy_ + b};
          // pieces_ and horizontal_ must grow together, because draw() reads both by the same
          // index.
          pieces_.push_back(r);
          horizontal_.push_back(edge % 2 == 0);
        }
        open = false;
      }
      if (last) break;
    }
  }
  // A corner is filled when either edge runs into it, so every run ends square or turns the corner.
  const double L = ox_ - halfWidth_, R = ox_ + halfWidth_, T = oy_ - halfHeight_, B = oy_ + halfHeight_;
  struct Corner {
    int a;
    double ta;
    int b;
    double tb;
    Rect r;
  };
  // Each corner is tested one unit in from the end of both its edges, as t is 0 at an edge's
  // middle. The square has sides of kDepth and meets the edge pieces without overlapping them.
  const Corner corners[] = {
      {0, -halfWidth_ + 1, 3, -halfHeight_ + 1, {L - d, T - d, L, T}},
      {0, halfWidth_ - 1, 1, -halfHeight_ + 1, {R, T - d, R + d, T}},
      {2, halfWidth_ - 1, 1, halfHeight_ - 1, {R, B, R + d, B + d}},
      {2, -halfWidth_ + 1, 3, halfHeight_ - 1, {L - d, B, L, B + d}},
  };
  for (const Corner& c : corners)
    if (covered(c.a, c.ta) || covered(c.b, c.tb)) pieces_.push_back(c.r), horizontal_.push_back(true);
}

// Judges a wall by the mean of its points, not by its area or nearest point, so a wedge may reach
// into the field and still count as rim. The half unit of slack keeps a wall centred right on the
// edge out of the rim. WALL needs at least one point, as the sums are divided by its size.
bool BoardFrame::isRim(const std::vector<Point>& wall) const {
  double cx = 0, cy = 0;
  for (const Point& p : wall) cx += p.x, cy += p.y;
  cx /= static_cast<double>(wall.size());
  cy /= static_cast<double>(wall.size());
  return std::fabs(cx - ox_) > halfWidth_ + 0.5 || std::fabs(cy - oy_) > halfHeight_ + 0.5;
}

Point BoardFrame::onEdge(int edge, double t) const {
  switch (edge) {
    case 0:
      return {ox_ + t, oy_ - halfHeight_};
    case 1:
      return {ox_ + halfWidth_, oy_ + t};
    case 2:
      return {ox_ + t, oy_ + halfHeight_};
    default:
      return {ox_ - halfWidth_, oy_ + t};
  }
}

bool BoardFrame::covered(int edge, double t) const {
  const Point p = onEdge(edge, t);
  for (const auto& w : rimWalls_)
    if (polygonDistance(p, w) <= kTouch) return true;
  return false;
}

// Steps outwards from T both ways until the next sample is covered or lies past the end of the
// edge. If the rim covers everything up to -20 and from 30 on, a start at 0 gives {-19.75, 29.75}.
// T is first pulled one step inside the edge, so an exit placed beyond a corner still finds a gap
// there.
std::pair<double, double> BoardFrame::gapAround(int edge, double t) const {
  const double h = half(edge);
  t = std::clamp(t, -h + kStep, h - kStep);
  if (covered(edge, t)) return {t, t};
  double a = t, b = t;
  while (a - kStep >= -h && !covered(edge, a - kStep)) a -= kStep;
  while (b + kStep <= h && !covered(edge, b + kStep)) b += kStep;
  return {a, b};
}

void BoardFrame::path(cairo_t* cr) const {
  for (const Rect& r : pieces_) cairo_rectangle(cr, r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
}

void BoardFrame::draw(Picture& pic, const Season& season, cairo_surface_t* tile) const {
  cairo_t* cr = pic.cr();
  const int scale = pic.scale();
  for (size_t i = 0; i < pieces_.size(); ++i) {
    const Rect& r = pieces_[i];
    cairo_pattern_t* material = cairo_pattern_create_for_surface(tile);
    cairo_pattern_set_extend(material, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(material, CAIRO_FILTER_GOOD);
    cairo_matrix_t m;
    // Cairo's pattern matrix leads from the picture to the tile, and the call made last applies
    // first: move the piece's corner to 0, turn it if it is vertical, then go from units to tile
    // pixels. The turn makes the grain run down the side pieces.
    cairo_matrix_init_scale(&m, scale, scale);
    if (!horizontal_[i]) cairo_matrix_rotate(&m, -M_PI / 2);
    cairo_matrix_translate(&m, -r.x0, -r.y0);
    cairo_pattern_set_matrix(material, &m);
    cairo_rectangle(cr, r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
    cairo_set_source(cr, material);
    cairo_fill(cr);
    cairo_pattern_destroy(material);
  }

  // Light and shade along the frame's outline, from a blurred copy of its shape: the joints of its pieces
  // stay seamless, and every cap of a gap is lit like the end of a wall.
  SurfacePtr shape = makeSurface(CAIRO_FORMAT_A8, pic.pixelWidth(), pic.pixelHeight());
  {
    cairo_t* m = cairo_create(shape.get());
    cairo_scale(m, scale, scale);
    path(m);
    cairo_set_source_rgba(m, 0, 0, 0, 1);
    cairo_fill(m);
    cairo_destroy(m);
  }
  SurfacePtr soft = makeSurface(CAIRO_FORMAT_A8, pic.pixelWidth(), pic.pixelHeight());
  {
    cairo_t* m = cairo_create(soft.get());
    cairo_set_source_surface(m, shape.get(), 0, 0);
    cairo_paint(m);
    cairo_destroy(m);
  }
  blurSurface(soft.get(), 1.8 * scale);
  // Cairo needs a flush before its pixels are read directly. Both surfaces have the same format
  // and width, so the one stride below fits both.
  cairo_surface_flush(shape.get());
  cairo_surface_flush(soft.get());
  const unsigned char* sd = cairo_image_surface_get_data(shape.get());
  const unsigned char* bd = cairo_image_surface_get_data(soft.get());
  const int stride = cairo_image_surface_get_stride(soft.get());
  const int pw = pic.pixelWidth(), ph = pic.pixelHeight();
  auto at = [&](const unsigned char* d, int x, int y) {
    return d[std::clamp(y, 0, ph - 1) * stride + std::clamp(x, 0, pw - 1)] / 255.0;
  };
  SurfacePtr shade = makeSurface(CAIRO_FORMAT_ARGB32, pw, ph);
  const Colour edgeDark = season.wallDark.darker(0.45);
  shadePixels(shade.get(), scale, [&](double x, double y) {
    const int px = static_cast<int>(x * scale), py = static_cast<int>(y * scale);
    if (at(sd, px, py) < 0.5) return Colour::hex(0, 0);
    // The slope per pixel times the pixels per unit gives the slope per unit, so the light looks
    // alike at each scale.
    const double gx = (at(bd, px + 1, py) - at(bd, px - 1, py)) / 2 * scale;
    const double gy = (at(bd, px, py + 1) - at(bd, px, py - 1)) / 2 * scale;
    const double g = std::hypot(gx, gy);
    if (g < 1e-4) return Colour::hex(0, 0);
    const double strength = std::min(1.0, g * 2.2);
    // On the top outer edge the gradient points down, so facing is 0.8 and the white gets up to
    // 0.42 * 0.8 = 0.34 alpha. On the right outer edge facing is -0.6, which gives black at up to
    // 0.23.
    const double facing = -(gx * kLight.x + gy * kLight.y) / g;  // the outline's outward normal is -grad
    const double rim = at(bd, px, py) < 0.62 ? 0.55 : 0;         // a dark line right on the outline
    if (rim > 0) return edgeDark.withAlpha(rim);
    return facing > 0 ? Colour::hex(0xFFFFFF, 0.42 * facing * strength)
                      : Colour::hex(0x000000, 0.38 * -facing * strength);
  });
  cairo_save(cr);
  // The shade has one pixel per picture pixel, so it is painted without the context's transform.
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, shade.get(), 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
}

void BoardFrame::drawGoals(cairo_t* cr, const LevelBlock& block) const {
  for (const auto& e : block.exits) {
    // The exit belongs to the edge it oversteps most. With half sizes 200 and 150, an exit at
    // (210, 40) is 10 past the side and 110 short of the bottom, so it goes to the right edge. A
    // tie goes to the top or bottom.
    const bool side = std::fabs(e.x) - halfWidth_ > std::fabs(e.y) - halfHeight_;
    const int edge = side ? (e.x > 0 ? 1 : 3) : (e.y < 0 ? 0 : 2);
    auto [g0, g1] = gapAround(edge, side ? e.y : e.x);
    if (g1 - g0 < 1) g0 = (side ? e.y : e.x) - 25, g1 = g0 + 50;  // no gap: mark the bar's middle
    const bool longBar = e.bar == game::ExitBar::Long;
    // The added 5 or 6 is half the bar's thickness of 10 or 12, so the mouth ends at the bar's
    // outer face.
    const double across =
        (side ? std::fabs(e.x) - halfWidth_ : std::fabs(e.y) - halfHeight_) + (longBar ? 5 : 6);
    // The mouth in local terms: along the edge from g0 to g1, out from the field's edge by ACROSS.
    const Point a = onEdge(edge, g0), b = onEdge(edge, g1);
    const Point out = edge == 0   ? Point{0, -1}
                      : edge == 1 ? Point{1, 0}
                      : edge == 2 ? Point{0, 1}
                                  : Point{-1, 0};
    const std::vector<Point> mouth = {
        a, b, {b.x + out.x * across, b.y + out.y * across}, {a.x + out.x * across, a.y + out.y * across}};
    const Colour c = ballBase(colourOfName(e.colour));
    cairo_save(cr);
    const double cx = e.x + ox_, cy = e.y + oy_;
    const double barW = longBar ? 10 : 87, barH = longBar ? 100 : 12;
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, e.rotation * M_PI / 180);
    cairo_rectangle(cr, -barW / 2, -barH / 2, barW, barH);
    // Cairo keeps the current path across a restore, so the bar stays turned while the fill and
    // line use the normal transform.
    cairo_restore(cr);
    setColour(cr, c.darker(0.25));
    cairo_fill_preserve(cr);
    setColour(cr, c.lighter(0.6));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);

    const Point mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
    cairo_pattern_t* depth =
        cairo_pattern_create_linear(mid.x, mid.y, mid.x + out.x * across, mid.y + out.y * across);
    addStop(depth, 0, c.lighter(0.3));
    addStop(depth, 1, c.darker(0.15));
    polygonPath(cr, mouth);
    cairo_set_source(cr, depth);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(depth);
    cairo_save(cr);
    // Clipping uses up the path, so the mouth is built again below for its outline. The clip
    // itself ends with the restore.
    cairo_clip(cr);
    for (double k = -120; k <= 120; k += 4.5) {  // the net
      cairo_move_to(cr, mid.x + k - 60, mid.y - 60);
      cairo_line_to(cr, mid.x + k + 60, mid.y + 60);
      cairo_move_to(cr, mid.x + k + 60, mid.y - 60);
      cairo_line_to(cr, mid.x + k - 60, mid.y + 60);
    }
    // All the net's lines are stroked as one path, so the see-through white does not add up where
    // they cross.
    setColour(cr, Colour::hex(0xFFFFFF, 0.3));
    cairo_set_line_width(cr, 0.45);
    cairo_stroke(cr);
    cairo_restore(cr);
    polygonPath(cr, mouth);
    setColour(cr, c.lighter(0.6));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    ballMarkPath(cr, colourOfName(e.colour), mid.x + out.x * across * 0.55, mid.y + out.y * across * 0.55,
                 3.6, 0);
    setColour(cr, Colour::hex(0xFFFFFF, 0.92));
    cairo_fill(cr);
  }
}

void BoardFrame::drawLabelPlates(cairo_t* cr, const LevelBlock& block, const Season& season) const {
  for (const auto& e : block.exits) {
    const double x = e.label.x + ox_, y = e.label.y + oy_;
    const Colour c = ballBase(colourOfName(e.colour));
    // The label point sits 3.5 units in from the plate's left side and halfway down its height of
    // 17.
    roundedRectPath(cr, x - 3.5, y - 8.5, 20, 17, 4.5);
    setColour(cr, season.outsideDark.darker(0.55).withAlpha(0.82));
    cairo_fill_preserve(cr);
    setColour(cr, c.lighter(0.25));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
}

}  // namespace tw::artbake
