#pragma once
#include "engine/core/Tweens.h"
#include "engine/display/Shapes.h"
#include "engine/scene/SceneManager.h"

namespace tw::game {

/// The tutorial pop-up "tutorial1", shown over a screen: for level 1 of a world, that world's tutorial
/// card slides in from beyond the right edge; a touch that ends on it closes the pop-up once it has been
/// up a second. Other levels have no card and show nothing.
class Tutorial : public Scene {
 public:
  static constexpr double kOffside = 200;                        ///< start beyond the right edge
  static constexpr double kSlideDelay = 500, kSlideTime = 2000;  ///< ms
  static constexpr double kCloseAfter = 1000;                    ///< ms from the build

  GroupPtr create() override;
  void clean() override;

  // What tests read.
  const ImagePtr& card() const { return card_; }
  const RectPtr& blocker() const { return blocker_; }

 private:
  bool onCard(const TouchEvent& e);

  ImagePtr card_;
  RectPtr blocker_;
  TweenHandle slide_;
  double shownAt_ = 0;
};

}  // namespace tw::game
