/*
 * Builds pictures, rectangles and circles as shared objects, positions them and inserts them into
 * the parent when one is given; with a null parent the returned pointer is the only owner.
 */
#include "engine/display/Shapes.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/io/Assets.h"

namespace tw {

namespace {
ImagePtr placed(Group* parent, const std::string& path, const std::string& name, double w, double h, double x,
                double y) {
  auto img = std::make_shared<Image>(path, w, h);
  img->requested = name;
  img->x = x;
  img->y = y;
  if (parent) parent->insert(img);
  return img;
}
}  // namespace

ImagePtr newImage(Group* parent, const std::string& name, double w, double h, double x, double y) {
  std::string path = Assets::get().resolve(name);
  static std::set<std::string> reported;  // once per name: a screen may show one picture many times
  // The set holds resolved paths, so two names that resolve to one file give one log line. The
  // existence test comes first, so only missing paths enter the set.
  if (!fileExists(path) && reported.insert(path).second)
    logLine("missing picture \"" + name + "\" (" + path + "): drawn as a blank");
  return placed(parent, path, name, w, h, x, y);
}

ImagePtr newOutsideImage(Group* parent, const std::string& file, double w, double h, double x, double y) {
  // FILE serves as both the path and the requested name, without passing through Assets::resolve.
  ImagePtr img = placed(parent, file, file, w, h, x, y);
  img->fromOutside = true;
  return img;
}

RectPtr newRect(Group* parent, double x, double y, double w, double h) {
  auto r = std::make_shared<Rect>(w, h);
  r->x = x;
  r->y = y;
  if (parent) parent->insert(r);
  return r;
}

CirclePtr newCircle(Group* parent, double x, double y, double radius) {
  auto c = std::make_shared<Circle>(radius);
  c->x = x;
  c->y = y;
  if (parent) parent->insert(c);
  return c;
}

}  // namespace tw
