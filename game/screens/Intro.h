#pragma once
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Timers.h"
#include "engine/core/Tweens.h"
#include "engine/display/Shapes.h"
#include "engine/scene/SceneManager.h"

namespace tw::game {

/// The intro slideshow "animation1": three pictures slide by under the intro tune; a touch once it is
/// armed, or the end of the slide, leads into the level the grid chose.
class Intro : public Scene {
 public:
  /// Timings from the build, ms.
  static constexpr double kSlideDelay = 1500, kSlideTime = 22000, kEndDelay = 2000;
  static constexpr double kTuneDelay = 2000, kTuneFadeIn = 1000, kArmDelay = 2000;
  static constexpr int kTuneChannel = 3;
  static constexpr double kStripStartX = 60, kStripEndX = -1300;

  GroupPtr create() override;
  void clean() override;

  // What tests read.
  const GroupPtr& strip() const { return strip_; }
  const RectPtr& touchArea() const { return area_; }
  bool armed() const { return armed_; }
  bool left() const { return left_; }
  bool tuneStarted() const { return tune_ != 0; }

 private:
  bool onTouch(const TouchEvent& e);
  void leave();
  void stopTune();

  std::string effect_;
  GroupPtr strip_;
  RectPtr area_;
  TweenHandle slide_;
  TimerHandle endTimer_, tuneTimer_, armTimer_;
  SoundId tune_ = 0;
  bool armed_ = false, left_ = false;
};

}  // namespace tw::game
