// Board pictures, drawn from each level block's own wall shapes so that what the player sees is what the
// balls hit. Every block of the level list gets one, so new levels bake without a change here.
#include "tools/artbake/BoardArt.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "game/gameplay/LevelBlock.h"
#include "tools/artbake/BallArt.h"
#include "tools/artbake/BoardFrame.h"
#include "tools/artbake/BoardMask.h"
#include "tools/artbake/BoardMaterials.h"
#include "tools/artbake/Paint.h"
#include "tools/artbake/Picture.h"
#include "tools/artbake/Registry.h"

namespace tw::artbake {
namespace {

using game::LevelBlock;

// In the same units as the block's walls, not pixels.
constexpr double kBallRadius = 7;
constexpr double kBevel = 2.2;   // units of lit or shaded rim inside each wall
const Point kLight{-0.6, -0.8};  // towards the light: top left

struct ExitMark {
  std::vector<Point> bar;
  Point centre;
  double angle;  // radians, the bar's rotation
  BallColour colour;
};

void warn(const std::string& line) { std::fprintf(stderr, "artbake: %s\n", line.c_str()); }

// Green is also the fallback for an empty or unknown name.
BallColour colourOf(const std::string& name) {
  if (name == "blue") return BallColour::blue;
  if (name == "red") return BallColour::red;
  return BallColour::green;
}

// Turns the corner offsets about the centre; with y down, positive degrees turn clockwise on
// screen. A 10 by 100 bar at 90 degrees takes its corner offset (-5, -50) to (50, -5).
std::vector<Point> rotatedRect(double cx, double cy, double w, double h, double degrees) {
  double a = degrees * M_PI / 180, c = std::cos(a), s = std::sin(a);
  std::vector<Point> pts;
  for (auto [dx, dy] : {std::pair{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}})
    pts.push_back({cx + dx * c - dy * s, cy + dx * s + dy * c});
  return pts;
}

// Turns a block into picture units; shapes that cannot be drawn are left out with a warning.
BoardGeometry geometryOf(const LevelBlock& b, std::vector<ExitMark>& exits) {
  BoardGeometry g;
  g.width = b.pictureWidth;
  g.height = b.pictureHeight;
  // Block coordinates have their origin at the picture's centre, while the picture's is at the top
  // left. In a picture 800 wide, x = -400 lands on 0.
  double ox = b.pictureWidth / 2, oy = b.pictureHeight / 2;
  for (size_t i = 0; i < b.walls.size(); ++i) {
    std::vector<Point> pts;
    bool finite = true;
    for (const auto& p : b.walls[i].points) {
      finite = finite && std::isfinite(p.x) && std::isfinite(p.y);
      pts.push_back({p.x + ox, p.y + oy});
    }
    // A single infinite or NaN coordinate drops the whole wall. The warning counts walls from 1 in
    // the block's own list, so its number can differ from the index in the geometry once a wall
    // has been dropped.
    if (pts.size() < 3 || !finite) {
      warn(b.picture + ": wall " + std::to_string(i + 1) + " is not a polygon, left out");
      continue;
    }
    g.walls.push_back(pts);
  }
  for (const auto& e : b.exits) {
    bool longBar = e.bar == game::ExitBar::Long;
    ExitMark m;
    m.bar = rotatedRect(e.x + ox, e.y + oy, longBar ? 10 : 87, longBar ? 100 : 12, e.rotation);
    m.centre = {e.x + ox, e.y + oy};
    m.angle = e.rotation * M_PI / 180;
    m.colour = colourOf(e.colour);
    g.bars.push_back(m.bar);
    exits.push_back(m);
  }
  // Each spawn is a slanted grid with both ends included: i from 0 to 2 and j from 0 to 1 give six
  // balls. An end below its start gives none.
  for (const auto& s : b.spawns)
    for (int i = s.i0; i <= s.i1; ++i)
      for (int j = s.j0; j <= s.j1; ++j)
        g.ballStarts.push_back({s.x0 + s.xi * i + s.xj * j + ox, s.y0 + s.yi * i + s.yj * j + oy});
  return g;
}

// Shoelace sum in which j trails i by one, starting from the last point to close the outline. With
// y down, a unit square listed clockwise on screen gives +1. An empty list gives 0.
double signedArea(const std::vector<Point>& p) {
  double a = 0;
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += p[j].x * p[i].y - p[i].x * p[j].y;
  return a / 2;
}

// A band along the upper edges of a wall (moss, fallen leaves or snow), inside the wall only.
void drawTrim(cairo_t* cr, const std::vector<Point>& wall, const Season& season, double orient) {
  double thick = season.kind == SeasonKind::winter ? 3.4 : 2.4;
  for (size_t i = 0; i < wall.size(); ++i) {
    Point a = wall[i], b = wall[(i + 1) % wall.size()];
    double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    // Passes over edges too short to carry a trim, and keeps the division by the length below away
    // from zero.
    if (len < 4) continue;
    double nx = dy / len * orient, ny = -dx / len * orient;  // outward normal
    // Up is negative y, so this keeps edges whose outward normal lies within about 53 degrees of
    // straight up.
    if (ny > -0.6) continue;
    cairo_save(cr);
    polygonPath(cr, wall);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, a.x - nx, a.y - ny);
    int steps = std::max(2, static_cast<int>(len / 2));
    for (int k = steps; k >= 0; --k) {
      double t = static_cast<double>(k) / steps;
      // Depth ripples between 0.3 and 1 times the thickness, 1.02 to 3.4 units in winter. Using t
      // * len keeps the ripple about 7 units long on any edge, and a.x shifts it from edge to
      // edge.
      double wave = thick * (0.65 + 0.35 * std::sin(t * len * 0.9 + a.x));
      cairo_line_to(cr, a.x + dx * t - nx * wave, a.y + dy * t - ny * wave);
    }
    cairo_line_to(cr, b.x + nx, b.y + ny);
    cairo_line_to(cr, a.x + nx, a.y + ny);
    cairo_close_path(cr);
    Colour trim = season.wallTrim;
    setColour(cr, trim.withAlpha(season.kind == SeasonKind::autumn ? 0.8 : 0.95));
    cairo_fill_preserve(cr);
    if (season.kind == SeasonKind::winter) {
      setColour(cr, Colour::hex(0xA9C3DE, 0.8));
      cairo_set_line_width(cr, 0.5);
      cairo_stroke(cr);
    }
    cairo_restore(cr);
  }
}

// Paints in layers: material, trim, bevel, then outline. The bevel therefore shades the snow or
// moss as well as the wall beneath.
void drawWall(cairo_t* cr, const std::vector<Point>& wall, const Season& season, cairo_surface_t* tile,
              int scale, int index) {
  // Material, its grain along the wall's longest edge.
  size_t longest = 0;
  double best = 0;
  for (size_t i = 0; i < wall.size(); ++i) {
    Point a = wall[i], b = wall[(i + 1) % wall.size()];
    double len = std::hypot(b.x - a.x, b.y - a.y);
    if (len > best) best = len, longest = i;
  }
  Point a = wall[longest], b = wall[(longest + 1) % wall.size()];
  double angle = std::atan2(b.y - a.y, b.x - a.x);
  // Folds the direction into -90 to 90 degrees, so an edge listed from right to left gets the same
  // grain as its reverse: 170 becomes -10.
  if (angle > M_PI / 2) angle -= M_PI;
  if (angle < -M_PI / 2) angle += M_PI;
  cairo_pattern_t* material = cairo_pattern_create_for_surface(tile);
  cairo_pattern_set_extend(material, CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(material, CAIRO_FILTER_GOOD);
  // Maps picture units to tile pixels, and takes effect from the last call to the first: move the
  // edge's start to the origin, turn the edge level, shift, then scale. The shift by index, 22 by
  // 10 units for wall 2, gives each wall its own piece of the tile.
  cairo_matrix_t m;
  cairo_matrix_init_scale(&m, scale, scale);
  cairo_matrix_translate(&m, index * 11.0, index * 5.0);
  cairo_matrix_rotate(&m, -angle);
  cairo_matrix_translate(&m, -a.x, -a.y);
  cairo_pattern_set_matrix(material, &m);
  polygonPath(cr, wall);
  cairo_set_source(cr, material);
  cairo_fill(cr);
  cairo_pattern_destroy(material);

  double orient = signedArea(wall) >= 0 ? 1 : -1;  // screen-clockwise walls have positive area (y down)
  drawTrim(cr, wall, season, orient);

  // Bevel: each edge lit or shaded by how it faces the light, as a band inside the wall.
  cairo_save(cr);
  polygonPath(cr, wall);
  cairo_clip(cr);
  for (size_t i = 0; i < wall.size(); ++i) {
    Point p = wall[i], q = wall[(i + 1) % wall.size()];
    double dx = q.x - p.x, dy = q.y - p.y, len = std::hypot(dx, dy);
    if (len < 1e-6) continue;
    double nx = dy / len * orient, ny = -dx / len * orient;
    // Both vectors have length 1, so this is a cosine. A level top edge gives 0.8 and a white of
    // alpha 0.336; a bottom edge gives -0.8 and a black of alpha 0.304, before the 0.55 below.
    double facing = nx * kLight.x + ny * kLight.y;
    Colour c = facing > 0 ? Colour::hex(0xFFFFFF, 0.42 * facing) : Colour::hex(0x000000, 0.38 * -facing);
    // Strokes are centred on the edge and the clip hides the outer half, so widths of 4.4 and 2.2
    // reach 2.2 and 1.1 units inwards. The strip nearest the edge gets both coats, which softens
    // the step.
    for (double width : {2 * kBevel, kBevel}) {
      cairo_move_to(cr, p.x, p.y);
      cairo_line_to(cr, q.x, q.y);
      setColour(cr, c.withAlpha(c.a * 0.55));
      cairo_set_line_width(cr, width);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    }
  }
  cairo_restore(cr);
  // Drawn after the restore has lifted the clip, so the line shows at its full width.
  polygonPath(cr, wall);
  setColour(cr, season.wallDark.darker(0.45).withAlpha(0.9));
  cairo_set_line_width(cr, 0.6);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// Works from back to front: surroundings, floor, goals, shadow, frame, inner walls, label plates.
// The floor is painted on a surface of its own and let through a mask, so the surroundings stay
// visible wherever the balls cannot go.
void drawBoard(Picture& pic, const LevelBlock& block) {
  cairo_t* cr = pic.cr();
  const Season& season = seasonOfWorld(block.world);
  std::vector<ExitMark> exits;
  BoardGeometry geo = geometryOf(block, exits);
  BoardFields fields = computeBoardFields(geo, pic.scale(), kBallRadius);
  // Reported at scale 1 only, so drawing the same board at a larger scale does not repeat the
  // warning.
  if (fields.leaked && pic.scale() == 1)
    warn(block.picture + ": the walls leave the balls no closed room; the floor fills the walls' outline");
  // Depends on the picture's name and not on the scale, so shading and decoration start from the
  // same seed at every size.
  uint32_t seed = static_cast<uint32_t>(seedOf(block.picture.c_str()));

  // Beyond the rim, with a darker edge that frames the picture.
  double w = pic.width(), h = pic.height();
  shadePixels(pic.surface(), pic.scale(), [&](double x, double y) {
    // Distance to the nearest picture side: brightness climbs from 0.82 at the border to 0.91 at 6
    // units and is full from 12 inwards.
    double edge = std::min({x, y, w - x, h - y});
    return outsideShade(season, x, y, seed).scaled(0.82 + 0.18 * std::min(1.0, edge / 12));
  });

  // Floor, darkened a little where it meets the walls.
  SurfacePtr floor = makeSurface(CAIRO_FORMAT_ARGB32, pic.pixelWidth(), pic.pixelHeight());
  shadePixels(floor.get(), pic.scale(), [&](double x, double y) {
    // The fields are stored per pixel, so units are scaled up first; the minimum keeps a point on
    // the far side within the last column.
    int px = std::min(fields.width - 1, static_cast<int>(x * pic.scale()));
    int py = std::min(fields.height - 1, static_cast<int>(y * pic.scale()));
    double d = fields.wallDistance[static_cast<size_t>(py) * fields.width + px];
    // Brightness is 0.84 against a wall, about 0.94 at distance 5, and nears 1 in the open.
    return floorShade(season, x, y, seed).scaled(1 - 0.16 * std::exp(-d / 5));
  });
  {
    // A second context, scaled so that decorations are placed in picture units like everything
    // else.
    cairo_t* fc = cairo_create(floor.get());
    cairo_scale(fc, pic.scale(), pic.scale());
    Rng rng(seed);
    decorateFloor(fc, season, fields, rng);
    cairo_destroy(fc);
  }
  SurfacePtr mask = makeSurface(CAIRO_FORMAT_A8, pic.pixelWidth(), pic.pixelHeight());
  // Cairo needs a flush before its pixels are written directly and a mark_dirty after. Rows are
  // stepped by stride, which can be longer than the width.
  cairo_surface_flush(mask.get());
  unsigned char* md = cairo_image_surface_get_data(mask.get());
  int stride = cairo_image_surface_get_stride(mask.get());
  for (int y = 0; y < fields.height; ++y)
    for (int x = 0; x < fields.width; ++x)
      md[y * stride + x] = fields.floor[static_cast<size_t>(y) * fields.width + x] ? 255 : 0;
  cairo_surface_mark_dirty(mask.get());
  // The radius grows with the scale, so the floor's edge looks equally soft at every size.
  blurSurface(mask.get(), 0.8 * pic.scale());
  cairo_save(cr);
  // Floor and mask are already in device pixels; under the picture's scale they would be enlarged
  // a second time.
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, floor.get(), 0, 0);
  cairo_mask_surface(cr, mask.get(), 0, 0);
  cairo_restore(cr);

  // The rim's wedges stay in the physics; the picture shows an even frame over them instead.
  const BoardFrame frame(block);
  frame.drawGoals(cr, block);

  softShadow(
      pic,
      [&](cairo_t* m) {
        frame.path(m);
        for (const auto& wall : geo.walls)
          if (!frame.isRim(wall)) polygonPath(m, wall);
      },
      2, 3, 2.5, Colour::hex(0x1A1408, 0.45));

  SurfacePtr tile = wallTile(season, pic.scale());
  frame.draw(pic, season, tile.get());
  // Rim walls are skipped but still counted, so a wall's index, and with it its piece of the tile,
  // is its place in the whole list.
  for (size_t i = 0; i < geo.walls.size(); ++i)
    if (!frame.isRim(geo.walls[i])) drawWall(cr, geo.walls[i], season, tile.get(), pic.scale(), int(i));
  frame.drawLabelPlates(cr, block, season);
}

// Null blocks and blocks without a picture name get no job. Each job keeps a pointer to its block,
// not a copy, so the level list must outlive the jobs.
std::vector<BakeJob> boardJobs() {
  std::vector<BakeJob> jobs;
  for (const LevelBlock* block : game::allLevelBlocks()) {
    if (!block || block->picture.empty()) continue;
    jobs.push_back({block->picture + ".jpg", [block](Output& o) { bakeBoard(o, *block); }});
  }
  return jobs;
}

// Registers the boards as a side effect of static initialisation.
const bool kRegistered = registerArea("boards", &boardJobs);

}  // namespace

// Rejects a zero or negative size before any surface is made, and names the picture in the error.
void bakeBoard(Output& out, const LevelBlock& block) {
  if (!(block.pictureWidth > 0 && block.pictureHeight > 0))
    throw std::runtime_error(block.picture + ": picture size must be positive");
  bakePicture(out, block.picture + ".jpg", block.pictureWidth, block.pictureHeight,
              [&block](Picture& pic) { drawBoard(pic, block); });
}

}  // namespace tw::artbake
