#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/core/Tweens.h"
#include "engine/display/Group.h"

namespace tw {

/// A screen: built by create() on each visit, stopped by clean() when it is left.
class Scene {
 public:
  virtual ~Scene() = default;
  /// Builds the screen and returns the group that holds everything it shows.
  virtual GroupPtr create() = 0;
  /// Stops what the screen started outside its group: timers, animations, listeners, sounds, banners.
  virtual void clean() {}
};

/// Loads screens by name and swaps them with an effect. A change is a request carried out at the end
/// of the tick; the old screen is cleaned before the new one is built, then shown beneath it until the
/// effect is over (the first screen comes in over the empty stage). The arriving screen takes touches
/// that begin from its build on; the leaving one is only a picture.
///
/// Each visit of a screen (and of a pop-up) has a lifetime: what the screen makes while it is built and
/// what its callbacks make joins it, and once clean() has run the lifetime ends, cancelling every timer,
/// value animation and listener of the visit still going. The current screen's lifetime is the ambient
/// one. A touch belongs to the screens that were there when it began: its later phases reach no screen
/// built after that, and none once its own has gone.
class SceneManager {
 public:
  using Factory = std::function<std::unique_ptr<Scene>()>;
  /// How long the effects run, in ms.
  static constexpr double kEffectTime = 500;

  explicit SceneManager(Tweens& tweens) : tweens_(tweens) {}
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;
  /// Makes NAME loadable; each visit gets a fresh module from FACTORY.
  void registerScene(const std::string& name, Factory factory);
  bool has(const std::string& name) const { return factories_.count(name) != 0; }
  /// Asks for a change to NAME with EFFECT ("crossfade", "overFromBottom", or "" for none). A name with
  /// no screen behind it is logged and the current screen stays.
  void changeScene(const std::string& name, const std::string& effect = "");
  /// Carries out a pending change; called at the end of each tick.
  void process(double contentHeight);
  /// The group holding the screens' groups.
  Group& view() { return *view_; }
  GroupPtr viewPtr() { return view_; }
  const std::string& current() const { return currentName_; }
  Scene* currentScene() { return current_.get(); }
  /// True while an effect runs.
  bool inTransition() const { return effect_.active(); }
  /// Asks to show NAME over the current screen, which stays as it is beneath; carried out at the end of
  /// the tick, like a change. One pop-up at a time: a second one replaces the first. A name with no
  /// screen behind it is logged and nothing is shown.
  void showOverlay(const std::string& name);
  /// Asks to clean and remove the pop-up at the end of the tick; harmless when none is shown.
  void hideOverlay();
  /// The pop-up shown, or "" when none is.
  const std::string& overlay() const { return overlayName_; }
  Scene* overlayScene() { return overlay_.get(); }
  /// Cleans the current screen and ends its lifetime (at exit).
  void shutdown();

  /// Sends a touch to the view, topmost first: the pop-up, then the screen beneath, each with its lifetime
  /// current. A screen that arrived after the touch began, or that is leaving, hears none of it. A pop-up
  /// owns the touches it stops as they begin: the rest of such a touch reaches that pop-up alone (nothing
  /// once it has gone) and counts as taken; a touch that began elsewhere never reaches the pop-up, and one
  /// whose press something above the view took never reaches the view. TOUCH tells the touches apart: a
  /// new number is a new touch, and the presses of one double click share the first one's. True when a
  /// listener stopped it.
  bool dispatchTouch(const TouchEvent& ev, uint64_t touch);

 private:
  void finishTransition();
  void carryOutChange(double contentHeight);
  void processOverlay();
  void removeOverlay();
  /// Builds a visit of NAME with a fresh lifetime current; that lifetime goes into LIFE.
  std::unique_ptr<Scene> build(const std::string& name, GroupPtr& group, std::shared_ptr<Lifetime>& life);
  /// Cleans SCENE with LIFE current, then ends LIFE: what clean() left is cancelled.
  static void cleanAndEnd(Scene& scene, const std::shared_ptr<Lifetime>& life);
  Tweens& tweens_;
  std::map<std::string, Factory> factories_;
  GroupPtr view_ = std::make_shared<Group>();
  std::unique_ptr<Scene> current_;
  std::shared_ptr<Lifetime> currentLife_;
  GroupPtr currentGroup_;
  std::string currentName_;
  GroupPtr leaving_;
  TweenHandle effect_;
  std::optional<bool> arrivingHitTestable_;  ///< the arriving group's own flag, while its effect runs
  bool pending_ = false;
  std::string pendingName_, pendingEffect_;
  std::unique_ptr<Scene> overlay_;
  std::shared_ptr<Lifetime> overlayLife_;
  GroupPtr overlayGroup_;
  std::string overlayName_;
  std::optional<std::string> pendingOverlay_;  ///< "" asks to hide
  /// Where the touch going on began: on the screen (or nothing), on a pop-up's control, or above the view.
  enum class TouchOwner { Beneath, PopUp, Elsewhere };
  uint64_t touch_ = 0;  ///< the touch going on (or the last)
  TouchOwner touchOwner_ = TouchOwner::Beneath;
  std::weak_ptr<Lifetime> touchPopUp_;  ///< the pop-up's visit it began on
};

}  // namespace tw
