#pragma once
#include <string>

#include "engine/display/Group.h"

namespace tw {

/// A picture shown at a given size in content units.
class Image : public DisplayObject {
 public:
  Image(std::string path, double w, double h) : DisplayObject(Kind::Image), path_(std::move(path)) {
    setSize(w, h);
  }
  /// The file drawn: a resolved path (see Assets).
  const std::string& path() const { return path_; }
  /// The name the game asked for, as it asked (for dumps).
  std::string requested;
  /// A picture that came from outside: decoded off the game's thread, at most twice the size it is
  /// drawn, and shown once that is done.
  bool fromOutside = false;
  /// Set by the renderer when a picture from outside turned out not to decode: nothing shows, so
  /// nothing there takes a touch either.
  bool broken = false;
  bool hitLocal(double lx, double ly) const override { return !broken && DisplayObject::hitLocal(lx, ly); }

 private:
  std::string path_;
};

/// A filled rectangle with an optional stroke.
class Rect : public DisplayObject {
 public:
  Rect(double w, double h) : DisplayObject(Kind::Rect) { setSize(w, h); }
  Color fill{1, 1, 1, 1};
  Color stroke{0, 0, 0, 0};
  double strokeWidth = 0;
};

/// A filled circle.
class Circle : public DisplayObject {
 public:
  explicit Circle(double radius) : DisplayObject(Kind::Circle), radius(radius) {}
  double radius;
  Color fill{1, 1, 1, 1};
  double width() const override { return 2 * radius; }
  double height() const override { return 2 * radius; }
  bool hitLocal(double lx, double ly) const override { return lx * lx + ly * ly <= radius * radius; }
};

using ImagePtr = std::shared_ptr<Image>;
using RectPtr = std::shared_ptr<Rect>;
using CirclePtr = std::shared_ptr<Circle>;

/// Makes a picture from a game name ("menu/x.png") or an absolute path, sized W x H, centred at (x, y).
ImagePtr newImage(Group* parent, const std::string& name, double w, double h, double x = 0, double y = 0);
/// Makes a picture from outside (see Image::fromOutside) of exactly FILE: never a game name, never its "@2"
/// variant, which would be a file nobody checked.
ImagePtr newOutsideImage(Group* parent, const std::string& file, double w, double h, double x = 0,
                         double y = 0);
/// Makes a rectangle W x H centred at (x, y).
RectPtr newRect(Group* parent, double x, double y, double w, double h);
/// Makes a circle of RADIUS centred at (x, y).
CirclePtr newCircle(Group* parent, double x, double y, double radius);

}  // namespace tw
