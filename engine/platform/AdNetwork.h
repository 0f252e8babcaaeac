#pragma once
#include <memory>
#include <string>

#include "engine/core/Timers.h"
#include "engine/display/Group.h"

namespace tw {

/// Ad network stand-in: a visible placeholder strip where a banner would be, refreshed on its interval.
class AdNetwork {
 public:
  static constexpr double kBannerWidth = 320, kBannerHeight = 48;
  void init(const std::string& provider, const std::string& applicationId);
  /// Shows a banner with its top-left corner at (x, y), refreshed every INTERVAL seconds.
  void show(const std::string& type, double x, double y, double intervalSeconds, Group& layer,
            Timers& timers);
  void hide(Timers& timers);
  bool started() const { return started_; }
  bool showing() const { return banner_ && !banner_->removed(); }

 private:
  bool started_ = false;
  GroupPtr banner_;
  TimerHandle refresh_;
  int shown_ = 0;
};

}  // namespace tw
