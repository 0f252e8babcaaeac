/*
 * Builds a card that slides in over another screen and closes on a touch. create notes the build
 * time and starts the slide, onCard compares a release with that time, and clean stops the slide
 * and unhooks the touch handlers.
 */
#include "game/screens/Tutorial.h"

#include "engine/core/Log.h"
#include "game/shell/Shell.h"

namespace tw::game {

GroupPtr Tutorial::create() {
  Shell& sh = Shell::get();
  App& app = sh.app;
  const double W = app.contentWidth(), H = app.contentHeight();
  shownAt_ = app.now();
  const long long world = sh.variables.num("world"), level = sh.variables.num("level");

  auto group = newGroup();
  if (level != 1 || world < 1 || world > 3) {
    logLine("tutorial: none for world " + sh.variables.str("world") + " level " + sh.variables.str("level"));
    return group;
  }
  // The screen beneath must not act while the card is up.
  blocker_ = newRect(group.get(), W / 2, H / 2, W, H);
  // Not drawn, yet it still takes the touches that miss the card.
  blocker_->isVisible = false;
  blocker_->isHitTestable = true;
  blocker_->onTouch = [](const TouchEvent&) { return true; };

  card_ =
      newImage(group.get(), "art/tutorial" + std::to_string(world) + ".png", 425, 284, W + kOffside, H / 2);
  card_->onTouch = [this](const TouchEvent& e) { return onCard(e); };
  TweenParams p;
  p.x = W / 2;
  p.time = kSlideTime;
  p.delay = kSlideDelay;
  p.easing = Easing::OutExpo;
  slide_ = app.tweens.to(card_, p);
  return group;
}

bool Tutorial::onCard(const TouchEvent& e) {
  App& app = Shell::get().app;
  // Counted from the build, not from the card's arrival: a release at 900 ms is ignored, one at
  // 1000 ms closes the card even while it slides.
  if (e.phase == TouchEvent::Phase::Ended && app.now() - shownAt_ >= kCloseAfter) app.scenes.hideOverlay();
  return true;
}

void Tutorial::clean() {
  Shell* sh = Shell::find();
  if (!sh) return;  // the app is going down with everything the pop-up made
  sh->app.tweens.cancel(slide_);
  // Both are null when create made no card.
  if (card_) card_->onTouch = nullptr;
  if (blocker_) blocker_->onTouch = nullptr;
}

}  // namespace tw::game
