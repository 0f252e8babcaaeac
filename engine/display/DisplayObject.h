#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Affine.h"

namespace tw {

class Group;
class DisplayObject;

/// An RGBA colour, each part 0..1.
struct Color {
  double r = 1, g = 1, b = 1, a = 1;
  static Color rgb255(int r, int g, int b, double a = 1) { return {r / 255.0, g / 255.0, b / 255.0, a}; }
};

/// A touch: phase, point and the touch's start point, in content units.
struct TouchEvent {
  enum class Phase { Began, Moved, Ended, Cancelled };
  Phase phase = Phase::Began;
  double x = 0, y = 0;
  double xStart = 0, yStart = 0;
  DisplayObject* target = nullptr;  ///< the object being asked (null for screen-wide listeners)
  /// Arrivals counted when the touch began (Lifetime::arrivals): a screen or alert that arrived later
  /// hears none of it.
  uint64_t arrivalsAtStart = UINT64_MAX;
};

/// What ties a display object to something that must go with it (a physics body). Destroying the link
/// releases it; the display knows nothing else of it.
class ObjectLink {
 public:
  virtual ~ObjectLink() = default;
};

/// A node of the display tree. Positioned by its centre (groups by their origin) in the parent's frame.
/// A group owns its children; everything else holds weak handles.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  enum class Kind { Group, Image, Rect, Circle, Text, TextBox, Sprite };
  explicit DisplayObject(Kind kind) : kind_(kind) {}
  virtual ~DisplayObject();
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  Kind kind() const { return kind_; }

  double x = 0, y = 0;  ///< content units, in the parent's frame
  double xScale = 1, yScale = 1;
  double rotation = 0;  ///< degrees, clockwise
  double alpha = 1;     ///< 0..1
  bool isVisible = true;
  bool isHitTestable = false;  ///< takes touches while hidden
  std::string myName;          ///< the game's tag ("green", "hazard", ...)
  std::string name;            ///< for dumps and traces only

  /// Unscaled size in content units (for a circle, its diameter).
  virtual double width() const { return width_; }
  virtual double height() const { return height_; }
  void setSize(double w, double h) {
    width_ = w;
    height_ = h;
  }

  Group* parent() const { return parent_; }
  /// Takes the object and its subtree out of the tree; their links, listeners and animations end.
  void removeSelf();
  bool removed() const { return removed_; }

  /// Touch listener: true stops the touch, false lets it through to what lies beneath.
  std::function<bool(const TouchEvent&)> onTouch;

  /// The link that goes with the object (a physics body); released on removal.
  std::unique_ptr<ObjectLink> link;

  Affine localTransform() const { return Affine::local(x, y, rotation, xScale, yScale); }
  /// Map from this object's frame to content units.
  Affine contentTransform() const;
  /// A content point in this object's frame.
  bool contentToLocal(double cx, double cy, double& lx, double& ly) const;
  /// The object's centre in content units.
  void contentPosition(double& cx, double& cy) const;
  /// Alpha times the alpha of every ancestor.
  double effectiveAlpha() const;
  /// Visible here and in every ancestor.
  bool effectivelyVisible() const;
  /// True when the local point lies on the object.
  virtual bool hitLocal(double lx, double ly) const;

 protected:
  virtual void onRemoved() {}
  double width_ = 0, height_ = 0;

 private:
  friend class Group;
  void markRemoved();
  Kind kind_;
  Group* parent_ = nullptr;
  bool removed_ = false;
};

using ObjectPtr = std::shared_ptr<DisplayObject>;
using ObjectWeak = std::weak_ptr<DisplayObject>;

}  // namespace tw
