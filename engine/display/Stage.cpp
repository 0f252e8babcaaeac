#include "engine/display/Stage.h"

namespace tw {

Stage::Stage()
    : root_(std::make_shared<Group>()), top_(std::make_shared<Group>()), overlay_(std::make_shared<Group>()) {
  root_->insert(top_);
  root_->insert(overlay_);
}

void Stage::setSceneView(const GroupPtr& view, SceneTouch dispatch) {
  root_->insert(0, view);
  view_ = view;
  sceneTouch_ = std::move(dispatch);
}

namespace {
bool takesHits(const DisplayObject& o) { return (o.isVisible && o.alpha > 0) || o.isHitTestable; }
}  // namespace

bool dispatchTouchTo(DisplayObject& obj, const TouchEvent& ev) {
  if (!takesHits(obj) || obj.removed()) return false;
  if (obj.kind() == DisplayObject::Kind::Group) {
    // Children may be removed by a listener: walk a copy, topmost first.
    auto kids = static_cast<Group&>(obj).children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
      if (dispatchTouchTo(**it, ev)) return true;
  }
  if (!obj.onTouch) return false;
  double lx, ly;
  if (!obj.contentToLocal(ev.x, ev.y, lx, ly) || !obj.hitLocal(lx, ly)) return false;
  TouchEvent e = ev;
  e.target = &obj;
  auto fn = obj.onTouch;  // the listener may remove its object
  return fn(e);
}

bool Stage::dispatchTouch(const TouchEvent& ev) {
  if (overlay_->numChildren() > 0) {
    dispatchTouchTo(*overlay_, ev);
    return true;
  }
  if (!sceneTouch_) return dispatchTouchTo(*root_, ev);
  if (!takesHits(*root_)) return false;
  // Topmost first, as dispatchTouchTo walks; a listener may change the list.
  auto kids = root_->children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    if (*it == view_ ? sceneTouch_(ev) : dispatchTouchTo(**it, ev)) return true;
  }
  return false;
}

}  // namespace tw
