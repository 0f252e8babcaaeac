// Level play: the tilt push, the countdown, the win, the retry sign, retry, back and the clean-up.
#include <cmath>

#include "engine/core/Trace.h"
#include "engine/display/Shapes.h"
#include "engine/platform/App.h"
#include "game/gameplay/Arcade.h"
#include "game/shell/Shell.h"

namespace tw::game {

// Every handler and timer set here captures `this` and is undone by clean().
void Arcade::startPlay() {
  App& app = App::current();
  retryButton_->onTouch = [this](const TouchEvent& e) { return onRetry(e); };
  backButton_->onTouch = [this](const TouchEvent& e) { return onBack(e); };
  accelListener_ = app.accelerometer.add([this](const AccelerometerEvent& e) { onTilt(e); });
  whatTimeTimer_ = app.timers.performWithDelay(
      1000, [this](const TimerEvent&) { onSecond(); }, 0);
  // A one-shot that starts the repeating push after 100 ms. Each stage has its own handle, so
  // clean() can stop play before or after the push has begun.
  gravityStartTimer_ = app.timers.performWithDelay(100, [this](const TimerEvent&) {
    gravityBoostTimer_ = App::current().timers.performWithDelay(
        50, [this](const TimerEvent&) { pushBalls(); }, 0);
  });
  playMusicTimer_ = app.timers.performWithDelay(1100, [this](const TimerEvent&) { playAmbience(); });
}

// Only records the angle; pushBalls() turns it into force, so the last tilt keeps acting until a
// new reading comes.
void Arcade::onTilt(const AccelerometerEvent& e) { st_.tiltAngle = tiltAngleOf(e.xGravity, e.yGravity); }

void Arcade::pushBalls() {
  double fx = 0, fy = 0;
  pushForce(st_.tiltAngle, st_.pushStrength, fx, fy);
  Physics& ph = Physics::get();
  // Walks a copy of the child list, so the loop stays valid if the group changes meanwhile, and
  // skips balls already removed.
  for (const ObjectPtr& ball : std::vector<ObjectPtr>(ballGroup_->children()))
    if (!ball->removed()) ph.applyForce(*ball, fx, fy, ball->x, ball->y);
  // The push goes on after the level ends, but completeLevel() clears `playing`, so the win is
  // taken only once.
  if (st_.playing && st_.allDone()) {
    // Stopping the countdown first freezes `secondsLeft`, which the score display uses, and keeps
    // onSecond() from ending the level a second time.
    App::current().timers.cancel(whatTimeTimer_);
    completeLevel();
  }
}

// At zero the exits decide: fewer completed than required is a time-out, otherwise the level is
// won with no seconds left.
void Arcade::onSecond() {
  App& app = App::current();
  st_.secondsLeft -= 1;
  countdownText_->updateText(std::to_string(st_.secondsLeft) + " s");
  if (st_.secondsLeft <= 0 && st_.exitsCompleted < st_.exitsRequired) {
    // The sign may already be up with the not-enough line. showRetrySign() ignores a second call,
    // so only its first line is changed.
    if (textSign1_) {
      textSign1_->updateText(texts_.timeOutLine);
      trace("level").str("op", "signLine").str("line", texts_.timeOutLine);
    } else {
      showRetrySign(texts_.timeOutLine);
    }
    trace("level").str("op", "timeOut").num("points", st_.exitPoints);
    countdownText_->updateText("0 s");
    st_.playing = false;
    for (const ObjectPtr& e : exits_)
      if (e) e->isVisible = true;
  } else if (st_.secondsLeft <= 0) {
    countdownText_->updateText("0 s");
    completeLevel();
  }
  // Both endings above clear `playing`, so this stops the countdown; the rest of the step still
  // runs to show and fade the 0.
  if (!st_.playing) app.timers.cancel(whatTimeTimer_);
  if (st_.secondsLeft <= 3) {
    // The big digit is created on exactly 3 and then rewritten for 2, 1 and 0.
    if (st_.secondsLeft == 3) {
      bigTimerText_ = newRetinaText("3", app.contentWidth() / 2, app.contentHeight() / 2, gameFont_, 180, 255,
                                    255, 255, "center", hudGroup_.get());
      bigTimerText_->fitInside(contentBox());
      bigTimerText_->alpha = 0.5;
      PlayOptions o;
      o.channel = 8;
      app.audio().play(tick_, o);
    }
    // A countdown that starts at 3 or less steps straight past 3, so there is no digit to update.
    if (!bigTimerText_) return;
    if (st_.secondsLeft == 0) {
      TweenParams p;
      p.alpha = 0;
      p.time = 2000;
      bigFade_ = app.tweens.to(bigTimerText_, p);
    }
    bigTimerText_->updateText(std::to_string(std::max(0, st_.secondsLeft)));
  }
}

// Reached from pushBalls() when everything is done early, or from onSecond() at zero. The sign
// takes 1500 ms to slide in and the result screen follows 2000 ms later, about 3.5 s in all.
void Arcade::completeLevel() {
  Shell& sh = Shell::get();
  App& app = sh.app;
  // Silences the tick, which may still be playing if the win comes in the last three seconds.
  app.audio().stop(8);
  PlayOptions o;
  o.channel = 7;
  app.audio().play(winJingle_, o);
  completedSign_->isVisible = true;
  completedSign_->xScale = completedSign_->yScale = 0.1;
  // Score and time are handed on through the shell's variables, so they are stored before the
  // change to the result screen is scheduled.
  sh.variables.set("currentScore", st_.score());
  sh.variables.set("currentTime", st_.secondsLeft);
  st_.playing = false;
  trace("level")
      .str("op", "completed")
      .num("score", st_.score())
      .num("secondsLeft", st_.secondsLeft)
      .num("points", st_.exitPoints);
  TweenParams p;
  p.x = app.contentWidth() / 2;
  p.xScale = p.yScale = 1;
  p.time = 1500;
  p.easing = Easing::OutExpo;
  // The result timer is created only when the slide ends, so cancelling the tween in clean() also
  // prevents the change of screen.
  p.onComplete = [this](DisplayObject&) {
    App& a = App::current();
    trace("level").str("op", "completedSignIn");
    goToResult_ = a.timers.performWithDelay(
        2000, [](const TimerEvent&) { App::current().scenes.changeScene("result", "overFromBottom"); });
    // Ten points are shown for each second left, so 12 seconds float up as "120"; a win at zero
    // shows nothing.
    if (st_.secondsLeft > 0) {
      double x = countdownText_->defaultX + 20, y = countdownText_->defaultY + 10;
      floatScore(std::to_string(10 * st_.secondsLeft), x, y, 24, 0);
    }
  };
  transitionList_.push_back(app.tweens.to(completedSign_, p));
}

// The number lands up to 9 left or 10 right of x, and 4 above to 15 below y. It then runs two
// tweens, 400 ms and 1000 ms, and removes itself.
void Arcade::floatScore(const std::string& text, double x, double y, double size, int grey) {
  App& app = App::current();
  int dx = app.random.range(-9, 10), dy = app.random.range(-4, 15);
  auto t = newRetinaText(text, x + dx, y + dy, gameFont_, size, grey, grey, grey, "center", hudGroup_.get());
  t->fitInside(contentBox());
  t->alpha = 0.8;
  t->name = "floatScore";
  TweenParams grow;
  grow.xScale = grow.yScale = 1;
  grow.time = 400;
  grow.onComplete = [this](DisplayObject& o) {
    TweenParams shrink;
    shrink.xScale = shrink.yScale = 0.1;
    shrink.time = 1000;
    shrink.onComplete = [](DisplayObject& gone) { gone.removeSelf(); };
    // The callback gets a plain reference, so shared_from_this() supplies the owning pointer the
    // next tween needs. Listing that tween lets clean() cancel it as well.
    transitionList_.push_back(App::current().tweens.to(o.shared_from_this(), shrink));
  };
  transitionList_.push_back(app.tweens.to(t, grow));
}

// signPicture_ doubles as the shown-already flag, so the first caller's jingle and line win and
// later calls return at once.
void Arcade::showRetrySign(const std::string& line) {
  if (signPicture_) return;
  App& app = App::current();
  const double H = app.contentHeight();
  PlayOptions o;
  o.channel = 9;
  app.audio().play(failJingle_, o);
  signPicture_ = newImage(retrySign_.get(), "art/gameBgTryAgain.png", 160, 80, 0, H - 72);
  signPicture_->name = "retrySign";
  // The sign works as a second retry button.
  signPicture_->onTouch = [this](const TouchEvent& e) { return onRetry(e); };
  // Both lines stay on the sign, inside its red rim.
  const Box onSign = Box::of(*signPicture_).inset(10, 4);
  textSign1_ = newRetinaText(line, 0, H - 82, gameFont_, 18, 0, 0, 0, "center", retrySign_.get());
  textSign1_->fitInside(onSign);
  newRetinaText(texts_.tryAgainLine, 0, H - 62, gameFont_, 18, 0, 0, 0, "center", retrySign_.get())
      ->fitInside(onSign);
  trace("level").str("op", "retrySign").str("line", line).num("secondsLeft", st_.secondsLeft);
  retrySign_->isVisible = true;
  TweenParams p;
  // The picture is 160 wide and centred on the group, so at 140 it spans x 60 to 220, just clear
  // of the side bar's edge at 58.
  p.x = 140;
  p.time = 2000;
  p.easing = Easing::OutExpo;
  p.onComplete = [](DisplayObject&) { trace("level").str("op", "retrySignIn"); };
  transitionList_.push_back(app.tweens.to(retrySign_, p));
}

bool Arcade::onRetry(const TouchEvent& e) {
  if (e.phase != TouchEvent::Phase::Began) return true;
  // Cleaning first removes the touch handlers and timers, so neither another tap nor a pending
  // result change can interfere with the restart.
  cleanForRetry();
  trace("level").str("op", "retry");
  // This timer captures nothing from the scene and is started after the clean-up, so it still
  // fires once the visit has been stopped.
  App::current().timers.performWithDelay(10, [](const TimerEvent&) {
    App::current().scenes.changeScene("arcade", Shell::get().variables.str("changeEffect"));
  });
  return true;
}

bool Arcade::onBack(const TouchEvent& e) {
  if (e.phase != TouchEvent::Phase::Began) return true;
  App::current().scenes.changeScene("levels", Shell::get().variables.str("changeEffect"));
  return true;
}

void Arcade::freeSounds() {
  Audio& au = App::current().audio();
  // The ambience loads 1100 ms into play, so an earlier exit finds 0 here. Channel 2 is then left
  // alone, as whatever plays there isn't this visit's.
  if (music2_) {
    au.stop(2);
    au.dispose(music2_);
    music2_ = 0;
  }
  // Freeing a sound stops it where it plays, and only there: another screen's sounds stay.
  auto release = [&au](SoundId& id) {
    au.dispose(id);
    id = 0;
  };
  for (SoundId* id : {&winJingle_, &failJingle_, &tick_}) release(*id);
  for (SoundId& v : voices_) release(v);
  for (SoundId* id : {&correctExit_, &wrongExit_, &death_}) release(*id);
}

void Arcade::clean() {
  App& app = App::current();
  freeSounds();
  // signPicture_ is null unless the retry sign was shown. The handlers hold `this` and must not
  // outlive the visit.
  for (ObjectPtr* o : {&signPicture_, &retryButton_, &backButton_})
    if (*o) (*o)->onTouch = nullptr;
  app.accelerometer.remove(accelListener_);
  accelListener_ = 0;
  for (TimerHandle* h :
       {&gravityStartTimer_, &gravityBoostTimer_, &playMusicTimer_, &whatTimeTimer_, &goToResult_}) {
    // Cancelling and resetting leaves empty handles, so a second run has nothing of the first
    // visit's to act on.
    app.timers.cancel(*h);
    h->reset();
  }
  // The line is missing if create() never ran, and may already have been removed with the board.
  if (destroyLine_ && !destroyLine_->removed()) Physics::get().setCollisionListener(*destroyLine_, nullptr);
  app.timers.cancel(particlesTimer_);
  for (auto& h : timerList_) app.timers.cancel(h);
  timerList_.clear();
  for (auto& h : transitionList_) app.tweens.cancel(h);
  transitionList_.clear();
  for (auto& h : armingTimers_) app.timers.cancel(h);
  app.tweens.cancel(bigFade_);
}

}  // namespace tw::game
