/*
 * Builds the sliding options panel and carries out what its labels do. The group comes first, then
 * its contents, then the entry slide and the touch handlers, since each step uses what the earlier
 * ones made. Opening, closing and the entry slide share one tween handle for the group, so a later
 * movement can cancel an earlier one. The music and reset actions work on the shell's settings,
 * while language and info change the scene.
 */
#include "game/screens/OptionsPanel.h"

#include "engine/display/Shapes.h"
#include "game/shell/Shell.h"

namespace tw::game {

namespace {
constexpr const char* kFont = "Lobster 1.4";
constexpr double kEntryDelayMs = 500, kEntryMs = 800, kSlideMs = 500, kLabelsOpenMs = 100;
// One height for each entry of the Label enum, in the same order.
constexpr double kLabelYs[OptionsPanel::kLabels] = {-60, -20, 20, 60};
constexpr double kRim = 6;

bool began(const TouchEvent& e) { return e.phase == TouchEvent::Phase::Began; }
}  // namespace

void OptionsPanel::makeGroup(double y) {
  group_ = newGroup();
  group_->name = "optionsGroup";
  group_->x = kHiddenX;
  group_->y = y;
  group_->isVisible = false;
}

void OptionsPanel::build(const Texts& texts, const std::string& hd) {
  // Kept because askReset needs the alert's words long after the build.
  texts_ = texts;
  auto picture = newImage(group_.get(), "menu/optionsBg" + hd + ".png", 145, 185, 0, 0);
  icon_ = newImage(group_.get(), "menu/menuIcon" + hd + ".png", 22, 22, 50, -52);
  icon_->name = "menuIcon";
  // The labels show on the open panel, between its left rim and the toggle icon's column. They are made
  // where the closed panel hides them, 24 units to the left of where they show: their place moves alike.
  Box shown = Box::of(*picture);
  shown.left += kRim;
  shown.right = Box::of(*icon_).left - kRim;
  const Box place = shown.moved(kLabelsClosedX - kLabelsOpenX, 0);
  for (int i = 0; i < kLabels; ++i) {
    labels_[i] = newRetinaText(texts.labels[i], kLabelsClosedX, kLabelYs[i], kFont, 14, 255, 255, 255,
                               "center", group_.get());
    labels_[i]->fitInside(place);
  }
  // A toggle value of 1 means the music is off, so the first toggleMusic after this turns it on.
  if (Shell::get().variables.str("music") == "off") {
    musicToggle_ = 1;
    labels_[kMusic]->alpha = 0.5;
  }
}

void OptionsPanel::startEntrySlide() {
  TweenParams p;
  p.x = kClosedX;
  p.time = kEntryMs;
  p.delay = kEntryDelayMs;
  // The group stays invisible through the delay and appears only as it begins to move.
  p.onStart = [](DisplayObject& o) { o.isVisible = true; };
  optionsGroupTransition_ = Shell::get().app.tweens.to(group_, p);
}

void OptionsPanel::listen(const std::string& effect) {
  // Only the first phase of a touch acts, so one press toggles once; the other phases are still
  // reported as handled.
  icon_->onTouch = [this](const TouchEvent& e) {
    if (began(e)) toggle();
    return true;
  };
  labels_[kMusic]->onTouch = [this](const TouchEvent& e) {
    if (began(e)) toggleMusic();
    return true;
  };
  // The effect name is copied into the handler, which is called after the caller's string may have
  // gone.
  labels_[kLanguage]->onTouch = [effect](const TouchEvent& e) {
    if (began(e)) Shell::get().app.scenes.changeScene("languages", effect);
    return true;
  };
  labels_[kInfo]->onTouch = [effect](const TouchEvent& e) {
    if (!began(e)) return true;
    Shell& sh = Shell::get();
    sh.variables.set("whatScreen", "info");
    sh.app.scenes.changeScene("info", effect);
    return true;
  };
  labels_[kReset]->onTouch = [this](const TouchEvent& e) {
    if (began(e)) askReset();
    return true;
  };
}

void OptionsPanel::slide(double panelX, double iconRotation, double labelsX, double labelsTime,
                         double labelsDelay) {
  Tweens& tw = Shell::get().app.tweens;
  // The new slide takes over from wherever the running one has got to.
  tw.cancel(optionsGroupTransition_);
  // The handle cancelled above may be the entry slide's.
  tw.cancel(iconTurn_);
  // If the entry slide is cancelled during its delay, its onStart does not get to show the group,
  // so it is shown here.
  group_->isVisible = true;
  TweenParams p;
  p.x = panelX;
  p.time = kSlideMs;
  optionsGroupTransition_ = tw.to(group_, p);
  TweenParams r;
  r.rotation = iconRotation;
  r.time = kSlideMs;
  iconTurn_ = tw.to(icon_, r);
  for (int i = 0; i < kLabels; ++i) {
    tw.cancel(labelMoves_[i]);
    TweenParams l;
    l.x = labelsX;
    l.time = labelsTime;
    // On opening the labels move at once and arrive within 100 ms. On closing they wait 500 ms,
    // until the panel has slid in, and then take another 500 ms.
    l.delay = labelsDelay;
    labelMoves_[i] = tw.to(labels_[i], l);
  }
}

void OptionsPanel::toggle() {
  // Swaps 0 and 1, where 1 is open; the slide below then aims for the new state.
  iconToggle_ = 1 - iconToggle_;
  if (iconToggle_ == 1)
    slide(kOpenX, 180, kLabelsOpenX, kLabelsOpenMs, 0);
  else
    slide(kClosedX, 0, kLabelsClosedX, kSlideMs, kSlideMs);
  Shell::get().analytics.logEvent("options");
}

void OptionsPanel::toggleMusic() {
  Shell& sh = Shell::get();
  musicToggle_ = 1 - musicToggle_;
  // Only the table changes: the choice reaches the file at its next write.
  if (musicToggle_ == 1) {
    labels_[kMusic]->alpha = 0.5;
    sh.variables.set("music", "off");
    sh.stopMusic();
  } else {
    labels_[kMusic]->alpha = 1;
    sh.variables.set("music", "on");
    sh.playMenuMusic();
  }
}

void OptionsPanel::askReset() {
  Shell::get().app.alerts.show(texts_.resetTitle, texts_.resetMessage, {texts_.resetYes, texts_.resetNo},
                               Alerts::EscapeButton{2}, [](int index) {
                                 // Buttons count from 1: the first confirms, and the second, also
                                 // the escape button, changes nothing.
                                 if (index != 1) return;
                                 Shell& sh = Shell::get();
                                 sh.reset();
                                 sh.app.scenes.changeScene("languages", "");
                               });
}

void OptionsPanel::stop() {
  // Without a group no slide can have been scheduled.
  if (!group_) return;
  Tweens& tw = Shell::get().app.tweens;
  tw.cancel(optionsGroupTransition_);
  tw.cancel(iconTurn_);
  for (auto& h : labelMoves_) tw.cancel(h);
}

}  // namespace tw::game
