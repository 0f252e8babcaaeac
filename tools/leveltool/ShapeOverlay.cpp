/*
 * Shows a level's physics bodies by adding thin coloured bars to its live display tree and taking
 * a screenshot. The level first runs to 400 ms; then the fixtures of each made object that has a
 * body, and a circle for each ball, become closed polygons whose edges are drawn as bars. Without
 * an arcade to draw on, it gives up and saves no picture.
 */
#include "tools/leveltool/ShapeOverlay.h"

#include <cmath>

#include "engine/display/Shapes.h"
#include "tools/leveltool/Harness.h"

namespace tw::tools {

namespace {

// A segment becomes a rectangle centred on its midpoint and turned to its slope: (0,0) to (0,10)
// gives centre (0,5), length 10 and rotation 90.
void line(Group& g, double x0, double y0, double x1, double y1, const Color& c) {
  auto r = newRect(&g, (x0 + x1) / 2, (y0 + y1) / 2, std::hypot(x1 - x0, y1 - y0), 1.2);
  r->rotation = std::atan2(y1 - y0, x1 - x0) * 180 / M_PI;
  r->fill = c;
}

// The outline of one fixture of OBJ, in the frame of OBJ's parent.
void outline(Group& g, const DisplayObject& obj, const FixtureDef& f, const Color& c) {
  Affine m = obj.localTransform();
  auto at = [&](double x, double y) {
    double ox, oy;
    m.apply(x, y, ox, oy);
    return std::pair{ox, oy};
  };
  std::vector<std::pair<double, double>> pts;
  if (!f.points.empty()) {
    for (auto [x, y] : f.points) pts.push_back(at(x, y));
  } else if (f.radius > 0) {
    for (int i = 0; i < 24; ++i) pts.push_back(at(f.radius * std::cos(i * M_PI / 12), f.radius * std::sin(i * M_PI / 12)));
  } else {
    // A fixture with neither points nor a radius is taken as a box of the object's own size,
    // centred on its origin.
    double hw = obj.width() / 2, hh = obj.height() / 2;
    for (auto [x, y] : {std::pair{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}}) pts.push_back(at(x, y));
  }
  for (size_t i = 0; i < pts.size(); ++i) {
    auto [x0, y0] = pts[i];
    // The modulo joins the last point back to the first, closing the shape.
    auto [x1, y1] = pts[(i + 1) % pts.size()];
    line(g, x0, y0, x1, y1, c);
  }
}

}  // namespace

bool drawShapes(int world, int level, const std::string& file) {
  Harness h(world, level);
  h.runUntil(400);
  game::Arcade* a = h.arcade();
  if (!a) return false;
  Group& board = a->boardGroup();
  auto overlay = newGroup(&board);
  const Color wall = Color::rgb255(255, 0, 80, 0.9), exit = Color::rgb255(0, 200, 255, 0.95),
              mover = Color::rgb255(255, 200, 0, 0.95), ball = Color::rgb255(255, 255, 255, 0.95);
  for (const auto& made : a->made()) {
    if (!made.hasBody || !made.object) continue;
    const Color& c = made.kind == "board" ? wall : made.kind == "exit" ? exit : mover;
    for (const FixtureDef& f : made.fixtures) outline(*overlay, *made.object, f, c);
    if (made.kind == "exit") made.object->isVisible = true;  // the hidden bars, shown for the designer
  }
  for (const ObjectPtr& b : a->ballGroup().children()) {
    FixtureDef f;
    f.radius = 7;
    double sx = b->xScale, sy = b->yScale;
    b->xScale = b->yScale = 1;  // the body's radius is in board units whatever the sprite's scale
    outline(*overlay, *b, f, ball);
    // The screenshot below draws this same ball, so its sprite scale has to be back by then.
    b->xScale = sx;
    b->yScale = sy;
  }
  return h.app().screenshot(file);
}

}  // namespace tw::tools
