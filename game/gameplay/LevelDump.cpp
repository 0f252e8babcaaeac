/*
 * Writes a built level as JSON text, so that what the builder really made can be inspected.
 * dumpLevel selects a level, creates a scene for it, has levelJson read the live objects and then
 * takes the scene down. levelJson combines the state's values, the builder's record of made things
 * and the children of the ball group; the small helpers format numbers, pictures and fixtures.
 */
#include "game/gameplay/LevelDump.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/display/Shapes.h"
#include "engine/io/Assets.h"
#include "engine/platform/App.h"
#include "game/gameplay/Arcade.h"
#include "game/shell/Shell.h"

namespace tw::game {

namespace {

std::string num(double v) {
  // JSON has no form for infinity or NaN, so these become null.
  if (!std::isfinite(v)) return "null";
  char buf[32];
  // Ten significant digits hide binary rounding noise: 0.1 prints as 0.1, and 310 without a
  // decimal point.
  std::snprintf(buf, sizeof buf, "%.10g", v);
  return buf;
}

const char* bodyTypeName(BodyType t) {
  return t == BodyType::Static ? "static" : t == BodyType::Kinematic ? "kinematic" : "dynamic";
}

std::string pictureOf(const DisplayObject& o) {
  if (o.kind() != DisplayObject::Kind::Image) return "";
  const auto& img = static_cast<const Image&>(o);
  // The requested name is preferred; otherwise the asset folder is cut from the path, so with the
  // folder "res" the path "res/art/a.png" gives "art/a.png". A path outside the folder stays
  // whole.
  if (!img.requested.empty()) return img.requested;
  const std::string& dir = Assets::get().dir();
  const std::string& p = img.path();
  return p.rfind(dir + "/", 0) == 0 ? p.substr(dir.size() + 1) : p;
}

void writeFixture(std::ostream& out, const FixtureDef& f, const DisplayObject& o) {
  out << "{";
  // Points win over a radius, and a fixture with neither takes the object's width and height, as
  // exits and platforms do.
  if (!f.points.empty()) {
    out << "\"shape\":\"polygon\",\"points\":[";
    for (size_t i = 0; i < f.points.size(); ++i)
      out << (i ? "," : "") << "[" << num(f.points[i].first) << "," << num(f.points[i].second) << "]";
    out << "]";
  } else if (f.radius > 0) {
    out << "\"shape\":\"circle\",\"radius\":" << num(f.radius);
  } else {
    out << "\"shape\":\"rect\",\"width\":" << num(o.width()) << ",\"height\":" << num(o.height());
  }
  out << ",\"density\":" << num(f.density) << ",\"friction\":" << num(f.friction)
      << ",\"bounce\":" << num(f.bounce) << ",\"sensor\":" << (f.isSensor ? "true" : "false") << "}";
}

void writeColours(std::ostream& out, const std::array<int, 3>& v) {
  out << "{\"green\":" << v[0] << ",\"blue\":" << v[1] << ",\"red\":" << v[2] << "}";
}

}  // namespace

// Reads the scene as it stands at the call. The time limit comes from secondsLeft, so it equals
// the block's limit only until the countdown has lowered it.
std::string levelJson(Arcade& a) {
  const ArcadeState& st = a.state();
  std::ostringstream out;
  out << "{\"world\":" << a.block().world << ",\"level\":" << a.block().level;
  out << ",\"values\":{\"timeLimit\":" << st.secondsLeft << ",\"ballsAtStart\":";
  writeColours(out, st.ballsAtStart);
  out << ",\"pushStrength\":" << num(st.pushStrength) << ",\"exitsRequired\":" << st.exitsRequired
      << ",\"exitQuota\":[";
  for (int k = 0; k < 3; ++k) {
    out << (k ? "," : "");
    writeColours(out, st.exitQuota[k]);
  }
  out << "]},\"objects\":[";
  bool first = true;
  for (const Arcade::Made& m : a.made()) {
    const DisplayObject& o = *m.object;
    out << (first ? "" : ",") << "\n{\"kind\":" << Trace::quote(m.kind)
        << ",\"name\":" << Trace::quote(o.name) << ",\"tag\":" << Trace::quote(o.myName);
    first = false;
    // The kind decides the cast: makeLabel records its text objects under this word, so another
    // type of object must not use it.
    if (m.kind == "label") {
      const auto& t = static_cast<const RetinaText&>(o);
      out << ",\"text\":" << Trace::quote(t.text()) << ",\"anchor\":" << Trace::quote(t.align)
          << ",\"x\":" << num(t.defaultX) << ",\"y\":" << num(t.defaultY) << ",\"size\":" << num(t.size() / 2)
          << ",\"colour\":" << Trace::quote(m.colour) << "}";
      continue;
    }
    out << ",\"picture\":" << Trace::quote(pictureOf(o)) << ",\"x\":" << num(o.x) << ",\"y\":" << num(o.y)
        << ",\"rotation\":" << num(o.rotation) << ",\"width\":" << num(o.width())
        << ",\"height\":" << num(o.height()) << ",\"visible\":" << (o.isVisible ? "true" : "false");
    out << ",\"body\":";
    if (!m.hasBody) {
      out << "null";
    } else {
      out << "{\"type\":\"" << bodyTypeName(m.bodyType) << "\",\"fixtures\":[";
      for (size_t i = 0; i < m.fixtures.size(); ++i) {
        out << (i ? "," : "");
        writeFixture(out, m.fixtures[i], o);
      }
      out << "]}";
    }
    // Objects that do not move have no entry, and their JSON simply lacks the mover key.
    if (const MoverFields* f = a.moverFields(o)) {
      out << ",\"mover\":{\"xStart\":" << num(f->xStart) << ",\"xEnd\":" << num(f->xEnd)
          << ",\"yStart\":" << num(f->yStart) << ",\"yEnd\":" << num(f->yEnd) << ",\"side\":" << f->side
          << ",\"axis\":\"" << f->axis << "\",\"step\":" << num(f->step) << "}";
    }
    out << "}";
  }
  out << "],\"balls\":[";
  first = true;
  // Balls are not in the made list, so they are read from their group; one that has left the group
  // is not written.
  for (const ObjectPtr& b : a.ballGroup().children()) {
    out << (first ? "" : ",") << "\n{\"colour\":" << Trace::quote(b->myName) << ",\"x\":" << num(b->x)
        << ",\"y\":" << num(b->y);
    if (b->kind() == DisplayObject::Kind::Sprite)
      out << ",\"sequence\":" << Trace::quote(static_cast<const Sprite&>(*b).sequence());
    out << "}";
    first = false;
  }
  out << "]}\n";
  return out.str();
}

std::string dumpLevel(int world, int level) {
  // Checked before anything is changed, so an unknown level leaves the shell variables alone and
  // gives an empty string.
  if (!findLevelBlock(world, level)) {
    logLine("no level block for world " + std::to_string(world) + " level " + std::to_string(level));
    return "";
  }
  Shell& sh = Shell::get();
  // create() takes no arguments, so world and level are set in the shell variables first. They
  // keep these values after the dump.
  sh.variables.set("world", world);
  sh.variables.set("level", level);
  Arcade arcade;
  GroupPtr g = arcade.create();
  // The text must be built before clean() and removeSelf(), because levelJson reads the live
  // objects.
  std::string json = levelJson(arcade);
  arcade.clean();
  g->removeSelf();
  return json;
}

}  // namespace tw::game
