#pragma once
#include <functional>

#include "engine/display/Group.h"

namespace tw {

/// The top of the display: the screens' layer, a top level for loose objects, and an overlay for alerts.
class Stage {
 public:
  Stage();
  /// Everything drawn, in order: screens, then loose objects, then the overlay.
  Group& root() { return *root_; }
  GroupPtr rootPtr() { return root_; }
  /// Objects made with no group go here, above the screens.
  Group& topLevel() { return *top_; }
  /// Alerts and the busy indicator; while it has children it takes every touch.
  Group& overlay() { return *overlay_; }
  /// Sends a touch to the screens' layer; true when a listener stopped it.
  using SceneTouch = std::function<bool(const TouchEvent&)>;
  /// Puts the scene manager's view into the stage, beneath the top level. Touches on the view go through
  /// DISPATCH when one is given (the scene manager knows which screen each belongs to).
  void setSceneView(const GroupPtr& view, SceneTouch dispatch = nullptr);

  /// Sends a touch to the topmost visible object under the point with a listener, then beneath while
  /// listeners return false. While the overlay has children it takes the touch whole. Returns true when a
  /// listener stopped it.
  bool dispatchTouch(const TouchEvent& ev);

 private:
  GroupPtr root_, top_, overlay_, view_;
  SceneTouch sceneTouch_;
};

/// Asks OBJ and, beneath it, its subtree for the touch (topmost first).
bool dispatchTouchTo(DisplayObject& obj, const TouchEvent& ev);

}  // namespace tw
