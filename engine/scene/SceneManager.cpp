#include "engine/scene/SceneManager.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/display/Stage.h"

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

SceneManager::~SceneManager() {
  if (currentLife_ && Lifetime::ambient() == currentLife_) Lifetime::setAmbient(nullptr);
  if (overlayLife_) overlayLife_->end();
  if (currentLife_) currentLife_->end();
}

void SceneManager::registerScene(const std::string& name, Factory factory) {
  factories_[name] = std::move(factory);
}

void SceneManager::changeScene(const std::string& name, const std::string& effect) {
  if (!factories_.count(name)) {
    logLine("no screen \"" + name + "\": staying on \"" + currentName_ + "\"");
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

std::unique_ptr<Scene> SceneManager::build(const std::string& name, GroupPtr& group,
                                           std::shared_ptr<Lifetime>& life) {
  life = Lifetime::make();
  Lifetime::Use in(life);
  std::unique_ptr<Scene> scene = factories_[name]();  // a screen may build itself as it is loaded
  group = scene->create();
  if (!group) group = std::make_shared<Group>();
  return scene;
}

void SceneManager::cleanAndEnd(Scene& scene, const std::shared_ptr<Lifetime>& life) {
  {
    Lifetime::Use in(life);
    scene.clean();
  }
  if (life) life->end();
}

void SceneManager::showOverlay(const std::string& name) {
  if (!factories_.count(name)) {
    logLine("no screen \"" + name + "\": showing no pop-up");
    trace("overlay").str("show", name).str("result", "missing");
    return;
  }
  pendingOverlay_ = name;
}

void SceneManager::hideOverlay() { pendingOverlay_ = ""; }

void SceneManager::removeOverlay() {
  if (!overlay_) return;
  trace("overlay").str("hide", overlayName_);
  cleanAndEnd(*overlay_, overlayLife_);
  if (overlayGroup_) {
    freeze(*overlayGroup_);
    overlayGroup_->removeSelf();
  }
  overlayGroup_.reset();
  {
    Lifetime::Use in(overlayLife_);  // ended: anything its module makes as it goes is cancelled at once
    overlay_.reset();
  }
  overlayLife_.reset();
  overlayName_.clear();
}

void SceneManager::processOverlay() {
  if (!pendingOverlay_) return;
  std::string name = *pendingOverlay_;
  pendingOverlay_.reset();
  removeOverlay();
  if (name.empty()) return;
  trace("overlay").str("show", name);
  overlay_ = build(name, overlayGroup_, overlayLife_);
  overlayName_ = name;
  view_->insert(overlayGroup_);
}

void SceneManager::process(double contentHeight) {
  if (pending_) {
    pendingOverlay_.reset();  // asked for over the screen that is going
    carryOutChange(contentHeight);
  }
  processOverlay();  // one the arriving screen asked for shows over it at once
}

void SceneManager::carryOutChange(double contentHeight) {
  pending_ = false;
  std::string name = pendingName_, effect = pendingEffect_;
  finishTransition();
  trace("scene").str("to", name).str("effect", effect);

  // A pop-up belongs to the screen it was shown over.
  removeOverlay();
  if (current_) cleanAndEnd(*current_, currentLife_);
  if (currentGroup_) {
    freeze(*currentGroup_);
    leaving_ = currentGroup_;
  }
  auto old = std::move(current_);  // the old module lives until the new one is built
  auto oldLife = std::move(currentLife_);
  current_ = build(name, currentGroup_, currentLife_);
  currentName_ = name;
  Lifetime::setAmbient(currentLife_);
  {
    Lifetime::Use in(oldLife);  // ended: anything its module makes as it goes is cancelled at once
    old.reset();
  }
  view_->insert(currentGroup_);

  if (effect.empty()) {
    finishTransition();
    return;
  }
  // The effect is the scene manager's own: finishTransition ends it, whichever screen is up.
  Lifetime::Outliving effects;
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
  pendingOverlay_.reset();
  removeOverlay();
  if (current_) cleanAndEnd(*current_, currentLife_);
  if (Lifetime::ambient() == currentLife_) Lifetime::setAmbient(nullptr);
}

bool SceneManager::dispatchTouch(const TouchEvent& ev, uint64_t touch) {
  const bool begins = touch != touch_ && ev.phase == TouchEvent::Phase::Began;
  if (touch != touch_) {
    touch_ = touch;
    // First heard after its press: it began on something above the view, and none of it is the view's.
    touchOwner_ = begins ? TouchOwner::Beneath : TouchOwner::Elsewhere;
    touchPopUp_.reset();
  }
  if (touchOwner_ == TouchOwner::Elsewhere) return false;
  // The rest of a pop-up's touch is its own: it may end beside the pop-up's controls, or after it has gone,
  // but never on what lies beneath.
  const bool popUpsOwn = touchOwner_ == TouchOwner::PopUp;
  if (!((view_->isVisible && view_->alpha > 0) || view_->isHitTestable)) return popUpsOwn;
  auto kids = view_->children();  // a listener may change the list
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    if (*it == leaving_) continue;  // only a picture
    const bool popUp = *it == overlayGroup_;
    if (popUpsOwn && !(popUp && overlayLife_ == touchPopUp_.lock())) continue;
    if (!begins && !popUpsOwn && popUp) continue;  // began beneath: the pop-up's controls hear none of it
    std::optional<Lifetime::Use> in;
    std::shared_ptr<Lifetime> life = popUp                  ? overlayLife_
                                     : *it == currentGroup_ ? currentLife_
                                                            : nullptr;  // a group put there by hand
    if (life) {
      if (life->arrival() > ev.arrivalsAtStart || life->ended()) continue;  // not there when it began
      in.emplace(life);
    }
    if (dispatchTouchTo(**it, ev)) {
      if (begins && popUp) {
        touchOwner_ = TouchOwner::PopUp;
        touchPopUp_ = overlayLife_;
      }
      return true;
    }
  }
  return popUpsOwn;
}

}  // namespace tw
