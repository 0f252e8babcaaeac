/*
 * Plays a slideshow by moving one long strip of three pictures sideways, with timers for the tune,
 * the arming of touches and the end. Both ways out, a touch and the end timer, meet in leave(),
 * which acts once and goes on to "arcade". clean() cancels whatever is still pending, since the
 * callbacks capture this. Left alone, the show lasts 1500 + 22000 + 2000 = 25500 ms.
 */
#include "game/screens/Intro.h"

#include "engine/core/Log.h"
#include "game/shell/Shell.h"

namespace tw::game {

GroupPtr Intro::create() {
  Shell& sh = Shell::get();
  App& app = sh.app;
  Variables& v = sh.variables;
  const double W = app.contentWidth(), H = app.contentHeight();

  v.set("whatScreen", "animation1");
  const std::string hd = sh.hdSuffix();
  effect_ = v.str("changeEffect");

  auto group = newGroup();
  strip_ = newGroup();
  // Position and size are worked out from the left and top edges: the band covers x from -300 to
  // 2350 and y from -100 to 380 within the strip.
  strip_->x = kStripStartX;
  // The black band runs past both ends of the strip so no edge shows while it slides.
  auto band = newRect(strip_.get(), -300 + 2650 / 2.0, -100 + 480 / 2.0, 2650, 480);
  band->fill = {0, 0, 0, 1};
  newImage(strip_.get(), "art/intro1" + hd + ".jpg", 615, 386, W / 2, H / 2);
  newImage(strip_.get(), "art/intro2" + hd + ".jpg", 614, 386, W / 2 + 614, H / 2);
  newImage(strip_.get(), "art/intro3" + hd + ".jpg", 614, 386, W / 2 + 2 * 614, H / 2);

  TweenParams p;
  p.x = kStripEndX;
  p.time = kSlideTime;
  p.delay = kSlideDelay;
  p.onComplete = [this](DisplayObject&) {
    endTimer_ = Shell::get().app.timers.performWithDelay(kEndDelay, [this](const TimerEvent&) { leave(); });
  };
  slide_ = app.tweens.to(strip_, p);

  area_ = newRect(group.get(), W / 2, H / 2, 480, 320);
  area_->fill = {0, 0, 0, 1};
  area_->onTouch = [this](const TouchEvent& e) { return onTouch(e); };

  if (v.str("music") == "on")
    tuneTimer_ = app.timers.performWithDelay(kTuneDelay, [this](const TimerEvent&) {
      Shell& s = Shell::get();
      tune_ = s.app.audio().loadStream("slide3.mp3");
      PlayOptions o;
      o.channel = kTuneChannel;
      o.loops = 0;
      o.fadeInMs = static_cast<int>(kTuneFadeIn);
      s.app.audio().play(tune_, o);
      // The level grid starts the menu music again when it finds a value other than "menu" here.
      s.variables.set("whatMusic", "intro");
    });

  // Inserted after area_, so the pictures are drawn over that black rectangle, which is there to
  // take the touches.
  group->insert(strip_);
  armTimer_ = app.timers.performWithDelay(kArmDelay, [this](const TimerEvent&) { armed_ = true; });
  return group;
}

bool Intro::onTouch(const TouchEvent& e) {
  if (armed_ && e.phase == TouchEvent::Phase::Began) leave();
  return true;
}

void Intro::stopTune() {
  // 0 means no tune is loaded, which makes a second call harmless: leave() and clean() can both
  // run. The channel is stopped before its sound is disposed of.
  if (!tune_) return;
  Audio& audio = Shell::get().app.audio();
  audio.stop(kTuneChannel);
  audio.dispose(tune_);
  tune_ = 0;
}

void Intro::leave() {
  // A touch and the end timer can both arrive; the flag is set before the scene change so that the
  // second one finds it.
  if (left_) return;
  left_ = true;
  stopTune();
  Shell& sh = Shell::get();
  sh.app.scenes.changeScene("arcade", effect_);
  if (area_) area_->onTouch = nullptr;
  sh.app.timers.cancel(endTimer_);
  sh.app.tweens.cancel(slide_);
}

void Intro::clean() {
  Shell* sh = Shell::find();
  if (!sh) return;  // the app is going down with everything the screen made
  // Left some other way than its own: nothing it started may outlive it.
  if (area_) area_->onTouch = nullptr;
  sh->app.timers.cancel(endTimer_);
  sh->app.timers.cancel(tuneTimer_);
  sh->app.timers.cancel(armTimer_);
  sh->app.tweens.cancel(slide_);
  stopTune();
}

}  // namespace tw::game
