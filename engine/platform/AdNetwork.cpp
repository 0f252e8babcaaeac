/*
 * Draws a labelled strip where an ad banner would be and reports each step to ServiceLog, whose
 * answer decides whether init and show take effect. show first clears the previous strip and timer
 * through hide, then builds the new ones.
 */
#include "engine/platform/AdNetwork.h"

#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "engine/platform/Services.h"

namespace tw {

void AdNetwork::init(const std::string& provider, const std::string& appId) {
  started_ = ServiceLog::record("ads", "init", {provider, appId});
}

void AdNetwork::show(const std::string& type, double x, double y, double interval, Group& layer,
                     Timers& timers) {
  if (!started_) return;
  // Comes before the request is recorded, so a refused show still takes the old banner down.
  hide(timers);
  if (!ServiceLog::record("ads", "show",
                          {type, std::to_string(x), std::to_string(y), std::to_string(interval)}))
    return;
  banner_ = newGroup(&layer);
  // The strip is drawn round the group's origin, so the corner is shifted by half the size: x = 0
  // puts the group at 160.
  banner_->x = x + kBannerWidth / 2;
  banner_->y = y + kBannerHeight / 2;
  auto bg = newRect(banner_.get(), 0, 0, kBannerWidth, kBannerHeight);
  bg->fill = Color::rgb255(40, 40, 48, 0.85);
  bg->stroke = Color::rgb255(255, 255, 255, 0.5);
  bg->strokeWidth = 1;
  auto label = std::make_shared<Text>("Advertisement", "Helvetica", 24);
  label->fitBox = Box::of(*bg).inset(4, 0);
  label->place(0, 0, Align::Center, 0.5);
  label->color = Color::rgb255(220, 220, 220);
  banner_->insert(label);
  refresh_ = timers.performWithDelay(
      interval * 1000,
      [this](const TimerEvent&) { ServiceLog::record("ads", "refresh", {std::to_string(++shown_)}); }, 0);
}

void AdNetwork::hide(Timers& timers) {
  // The timer is cancelled even when no banner is up; only the removal and its log entry depend on
  // one.
  timers.cancel(refresh_);
  if (banner_) {
    banner_->removeSelf();
    banner_.reset();
    ServiceLog::record("ads", "hide", {});
  }
}

}  // namespace tw
