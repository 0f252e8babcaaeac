#pragma once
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
  /// Puts the scene manager's view into the stage, beneath the top level.
  void setSceneView(const GroupPtr& view);

  /// Sends a touch to the topmost visible object under the point with a listener, then beneath while
  /// listeners return false. Returns true when a listener stopped it.
  bool dispatchTouch(const TouchEvent& ev);

 private:
  GroupPtr root_, top_, overlay_;
};

/// Asks OBJ and, beneath it, its subtree for the touch (topmost first).
bool dispatchTouchTo(DisplayObject& obj, const TouchEvent& ev);

}  // namespace tw
