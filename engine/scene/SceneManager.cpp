#include "engine/scene/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace tw {

namespace {
// A screen shown only as a picture during an effect must not act: its bodies and listeners go now.
void freeze(DisplayObject& o) {
  o.link.reset();
  o.onTouch = nullptr;
  if (o.kind() == DisplayObject::Kind::Group)
    for (auto& c : static_cast<Group&>(o).children()) freeze(*c);
}
}  // namespace

void SceneManager::registerScene(const std::string& name, Factory factory) {
  factories_[name] = std::move(factory);
}

void SceneManager::changeScene(const std::string& name, const std::string& effect) {
  if (!factories_.count(name)) {
    logLine("no screen \"" + name + "\" in this build yet: staying on \"" + currentName_ + "\"");
    trace("scene").str("to", name).str("effect", effect).str("result", "missing");
    return;
  }
  pending_ = true;
  pendingName_ = name;
  pendingEffect_ = effect;
}

void SceneManager::finishTransition() {
  tweens_.cancel(effect_);
  effect_ = {};
  if (leaving_) leaving_->removeSelf();
  leaving_.reset();
  if (currentGroup_) {
    currentGroup_->alpha = 1;
    currentGroup_->y = 0;
    if (arrivingHitTestable_) currentGroup_->isHitTestable = *arrivingHitTestable_;
  }
  arrivingHitTestable_.reset();
}

void SceneManager::process(double contentHeight) {
  if (!pending_) return;
  pending_ = false;
  std::string name = pendingName_, effect = pendingEffect_;
  finishTransition();
  trace("scene").str("to", name).str("effect", effect);

  if (current_) current_->clean();
  if (currentGroup_) {
    freeze(*currentGroup_);
    leaving_ = currentGroup_;
  }
  auto old = std::move(current_);  // the old module lives until the new one is built
  current_ = factories_[name]();
  currentName_ = name;
  currentGroup_ = current_->create();
  old.reset();
  if (!currentGroup_) currentGroup_ = std::make_shared<Group>();
  view_->insert(currentGroup_);

  if (effect.empty()) {
    finishTransition();
    return;
  }
  TweenParams p;
  p.time = kEffectTime;
  p.onComplete = [this](DisplayObject&) { finishTransition(); };
  if (effect == "overFromBottom") {
    currentGroup_->y = contentHeight;
    p.y = 0;
    p.easing = Easing::OutExpo;
  } else {
    if (effect != "crossfade") logLine("unknown screen effect \"" + effect + "\": cross-fading");
    currentGroup_->alpha = 0;
    p.alpha = 1;
    if (leaving_) {
      TweenParams out;
      out.time = kEffectTime;
      out.alpha = 0;
      tweens_.to(leaving_, out);
    }
  }
  // Fading in from alpha 0 must not hide the arriving screen from touches.
  arrivingHitTestable_ = currentGroup_->isHitTestable;
  currentGroup_->isHitTestable = *arrivingHitTestable_ || currentGroup_->isVisible;
  effect_ = tweens_.to(currentGroup_, p);
}

void SceneManager::shutdown() {
  finishTransition();
  if (current_) current_->clean();
}

}  // namespace tw
