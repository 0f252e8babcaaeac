/*
 * Turns one fixture definition into a Box2D shape and attaches it to a body. addFixture chooses
 * between polygon, circle and rectangle; polygons pass through makePolygon, which merges
 * near-equal points, builds a convex hull and measures its area before Box2D sees anything. A
 * rejected shape is logged and leaves the body as it was.
 */
#include "engine/physics/BodyShapes.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace tw {

namespace {

std::string describe(const DisplayObject& obj) {
  if (!obj.name.empty()) return "\"" + obj.name + "\"";
  if (!obj.myName.empty()) return "\"" + obj.myName + "\"";
  return "an object";
}

// Positive when the path o, a, b turns from +x towards +y, zero when the three lie on one line:
// (0,0), (1,0), (1,1) gives 1.
float cross(const b2Vec2& o, const b2Vec2& a, const b2Vec2& b) { return b2Cross(a - o, b - o); }

// The convex hull of PTS without collinear points (monotone chain). Box2D's own hull asserts on what
// this rejects, so shapes are checked here first.
std::vector<b2Vec2> hullOf(std::vector<b2Vec2> pts) {
  std::sort(pts.begin(), pts.end(),
            [](const b2Vec2& a, const b2Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  // Each of the two passes pushes a point at most once, so twice the input size is enough.
  std::vector<b2Vec2> h(2 * pts.size());
  size_t k = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
    h[k++] = pts[i];
  }
  // The way back starts at the second-to-last point, as the last already ends the first chain. The
  // bound lower keeps this pass from popping that chain. Needs at least one point, or size() - 1
  // wraps round.
  for (size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
    h[k++] = pts[i];
  }
  // The second pass ends on the starting point again, so that copy is cut: a square's four corners
  // leave k at 5 and give 4 points.
  h.resize(k > 1 ? k - 1 : k);
  return h;
}

float areaOf(const std::vector<b2Vec2>& h) {
  float a = 0;
  // Shoelace sum: the unit square adds up to 2, halved to 1. The sign depends on the winding,
  // hence fabs.
  for (size_t i = 0; i < h.size(); ++i) a += b2Cross(h[i], h[(i + 1) % h.size()]);
  return std::fabs(a) / 2;
}

bool makePolygon(b2PolygonShape& shape, const DisplayObject& obj, const FixtureDef& def, const Units& u) {
  const size_t n = def.points.size();
  // Counts the points as given, before near-equal ones are merged, so nine points with one
  // repeated are still refused.
  if (n < 3 || n > static_cast<size_t>(b2_maxPolygonVertices)) {
    logLine("physics: a polygon of " + describe(obj) + " has " + std::to_string(n) +
            " points (3 to 8 are allowed); the shape is left out");
    return false;
  }
  std::vector<b2Vec2> pts;
  for (auto [x, y] : def.points) {
    if (!std::isfinite(x) || !std::isfinite(y)) {
      logLine("physics: a polygon of " + describe(obj) +
              " has a point that is not a number; the shape is left out");
      return false;
    }
    // Merging is judged in metres, after scaling, so the same content points may merge at one
    // scale and stay apart at another.
    b2Vec2 p = u.metres(x, y);
    bool weld = std::any_of(pts.begin(), pts.end(), [&p](const b2Vec2& q) {
      return b2DistanceSquared(p, q) < b2_linearSlop * b2_linearSlop;
    });
    if (!weld) pts.push_back(p);
  }
  std::vector<b2Vec2> hull = pts.size() >= 3 ? hullOf(pts) : std::vector<b2Vec2>{};
  if (hull.size() < 3 || areaOf(hull) < 1e-5f) {
    logLine("physics: a polygon of " + describe(obj) + " has no area; the shape is left out");
    return false;
  }
  // Compared with the merged list, so repeated points alone don't cause this line.
  if (hull.size() < pts.size())
    logLine("physics: a polygon of " + describe(obj) + " is not convex; its convex hull is used");
  shape.Set(hull.data(), static_cast<int32>(hull.size()));
  return true;
}

}  // namespace

bool addFixture(b2Body& body, const DisplayObject& obj, const FixtureDef& def, const Units& u) {
  b2PolygonShape polygon;
  b2CircleShape circle;
  b2FixtureDef fd;
  if (!def.points.empty()) {
    if (!makePolygon(polygon, obj, def, u)) return false;
    fd.shape = &polygon;
  } else if (def.radius > 0 && std::isfinite(def.radius)) {
    circle.m_radius = u.metres(def.radius);
    fd.shape = &circle;
  } else {
    // The rectangle is the object's size as shown; a circle's radius is taken as given.
    const double w = obj.width() * std::fabs(obj.xScale), h = obj.height() * std::fabs(obj.yScale);
    // Written as a negated test so that NaN, which fails every comparison, is refused too.
    if (!(w > 0 && h > 0 && std::isfinite(w) && std::isfinite(h))) {
      logLine("physics: " + describe(obj) + " has no size for a rectangle body; the shape is left out");
      return false;
    }
    // SetAsBox takes half extents: 40 by 20 units at 20 units a metre become 1 and 0.5.
    polygon.SetAsBox(u.metres(w / 2), u.metres(h / 2));
    fd.shape = &polygon;
  }
  // With 0.0 as the first argument, max turns NaN into 0 as well as negative values.
  fd.density = static_cast<float>(std::max(0.0, def.density));
  fd.friction = static_cast<float>(std::max(0.0, def.friction));
  fd.restitution = static_cast<float>(std::max(0.0, def.bounce));
  fd.isSensor = def.isSensor;
  fd.filter.categoryBits = def.categoryBits;
  fd.filter.maskBits = def.maskBits;
  // Box2D clones the shape here, so the local polygon and circle may go out of scope.
  body.CreateFixture(&fd);
  return true;
}

}  // namespace tw
