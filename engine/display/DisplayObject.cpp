/*
 * Implements the display tree: groups own their children through shared pointers, and each child
 * points back at its parent with a plain pointer that the group sets and clears. Positions, alpha
 * and visibility are worked out by walking up those parent pointers, while bounds and hit tests
 * walk down through the children. Removal is final and spreads to the whole subtree, whereas
 * moving a child to another group only detaches it.
 */
#include "engine/display/DisplayObject.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Group.h"

namespace tw {

DisplayObject::~DisplayObject() = default;

void DisplayObject::removeSelf() {
  if (removed_) return;
  if (parent_) {
    parent_->remove(this);  // marks this subtree removed
  } else {
    markRemoved();
  }
}

void DisplayObject::markRemoved() {
  if (removed_) return;
  // Set before the clean-up, so a call that comes back here returns at once.
  removed_ = true;
  link.reset();
  onTouch = nullptr;
  onRemoved();
}

Affine DisplayObject::contentTransform() const {
  Affine m = localTransform();
  // The left map applies last, so a point passes through the object's own frame first and the
  // outermost group's last.
  for (const Group* p = parent_; p; p = p->parent()) m = p->localTransform() * m;
  return m;
}

bool DisplayObject::contentToLocal(double cx, double cy, double& lx, double& ly) const {
  Affine inv;
  if (!contentTransform().invert(inv)) return false;
  inv.apply(cx, cy, lx, ly);
  return true;
}

void DisplayObject::contentPosition(double& cx, double& cy) const {
  // x and y are already in the parent's frame, so the object's own rotation and scale play no
  // part.
  Affine m = parent_ ? parent_->contentTransform() : Affine{};
  m.apply(x, y, cx, cy);
}

double DisplayObject::effectiveAlpha() const {
  double a = alpha;
  for (const Group* p = parent_; p; p = p->parent()) a *= p->alpha;
  return a;
}

bool DisplayObject::effectivelyVisible() const {
  if (!isVisible) return false;
  for (const Group* p = parent_; p; p = p->parent())
    if (!p->isVisible) return false;
  return true;
}

bool DisplayObject::hitLocal(double lx, double ly) const {
  // The box is centred on the local origin and its edges count: a width of 40 is hit from -20 to
  // 20.
  return std::fabs(lx) <= width() / 2 && std::fabs(ly) <= height() / 2;
}

Group::~Group() {
  // Children held elsewhere outlive the group and would keep a dangling parent pointer. They are
  // not marked removed, so they can be inserted again.
  for (auto& c : children_) c->parent_ = nullptr;
}

void Group::detach(const ObjectPtr& child) {
  if (Group* old = child->parent_) {
    auto& v = old->children_;
    for (auto it = v.begin(); it != v.end(); ++it) {
      if (it->get() == child.get()) {
        v.erase(it);
        break;
      }
    }
  }
  child->parent_ = nullptr;
}

void Group::insert(const ObjectPtr& child) { insert(children_.size(), child); }

void Group::insert(size_t index, const ObjectPtr& child) {
  if (!child || child.get() == this || child->removed()) return;
  ObjectPtr keep = child;  // detaching may drop the last owner
  detach(keep);
  // INDEX counts after the detach: with children A, B, C in this group, inserting A at 2 gives B,
  // C, A. Anything past the end appends.
  if (index > children_.size()) index = children_.size();
  children_.insert(children_.begin() + static_cast<long>(index), keep);
  keep->parent_ = this;
}

void Group::remove(DisplayObject* child) {
  for (auto it = children_.begin(); it != children_.end(); ++it) {
    if (it->get() == child) {
      // The list may hold the last reference, and the child must live through markRemoved(). It
      // leaves the list first, so its removal hook runs with the child already out of the tree.
      ObjectPtr keep = *it;
      children_.erase(it);
      keep->parent_ = nullptr;
      keep->markRemoved();
      return;
    }
  }
}

void Group::onRemoved() {
  // The children stay in this group's list; only their removed state changes.
  for (auto& c : children_) c->markRemoved();
}

bool Group::bounds(double& x0, double& y0, double& x1, double& y1) const {
  bool any = false;
  auto addBox = [&](const Affine& m, double a0, double b0, double a1, double b1) {
    // All four corners are mapped, since under rotation any of them can be the extreme. A child 10
    // wide and 20 high, turned by 90 degrees at the origin, spans -10 to 10 across and -5 to 5
    // down.
    const double cx[4] = {a0, a1, a1, a0}, cy[4] = {b0, b0, b1, b1};
    for (int i = 0; i < 4; ++i) {
      double px, py;
      m.apply(cx[i], cy[i], px, py);
      if (!any) {
        x0 = x1 = px;
        y0 = y1 = py;
        any = true;
      }
      x0 = std::min(x0, px);
      x1 = std::max(x1, px);
      y0 = std::min(y0, py);
      y1 = std::max(y1, py);
    }
  };
  for (auto& c : children_) {
    if (c->kind() == Kind::Group) {
      double a0, b0, a1, b1;
      // A nested group without content adds nothing, not even its position. When nothing adds a
      // box, the result is false and the outputs stay unset, which width() and height() turn into
      // 0.
      if (static_cast<const Group&>(*c).bounds(a0, b0, a1, b1)) addBox(c->localTransform(), a0, b0, a1, b1);
    } else {
      double hw = c->width() / 2, hh = c->height() / 2;
      addBox(c->localTransform(), -hw, -hh, hw, hh);
    }
  }
  return any;
}

double Group::width() const {
  double x0, y0, x1, y1;
  return bounds(x0, y0, x1, y1) ? x1 - x0 : 0;
}

double Group::height() const {
  double x0, y0, x1, y1;
  return bounds(x0, y0, x1, y1) ? y1 - y0 : 0;
}

bool Group::hitLocal(double lx, double ly) const {
  for (auto& c : children_) {
    Affine inv;
    // A child scaled to zero has no inverse and can't be hit.
    if (!c->localTransform().invert(inv)) continue;
    double px, py;
    inv.apply(lx, ly, px, py);
    if (c->hitLocal(px, py)) return true;
  }
  return false;
}

GroupPtr newGroup(Group* parent) {
  auto g = std::make_shared<Group>();
  if (parent) parent->insert(g);
  return g;
}

}  // namespace tw
