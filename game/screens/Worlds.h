#pragma once
#include <array>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Tweens.h"
#include "engine/scene/SceneManager.h"
#include "game/screens/Swipe.h"
#include "game/shell/Brontile.h"

namespace tw::game {

/// The world carousel "worlds": three world cards on a strip, the focused one large in the middle.
/// Swipes and taps on side cards move the focus; a tap on the focused, open card opens its world.
/// Each build sends the totals of fully scored worlds to the game network.
class Worlds : public Scene {
 public:
  static constexpr int kWorlds = 3;
  static constexpr double kMoveMs = 800;
  /// The words of the carousel in one language (all empty for an unknown one).
  struct Texts {
    std::array<std::string, kWorlds> names;
    std::string score, count, lock, back;
  };
  static Texts textsFor(const std::string& language);
  /// Levels of each world with a best score above 0, and each world's sum of best scores.
  struct Tally {
    std::array<int, kWorlds> scored{};
    std::array<long long, kWorlds> total{};
  };
  static Tally tally();
  /// Levels still missing before world W opens (0: open).
  static int missingFor(int world, const Tally& t);

  GroupPtr create() override;
  void clean() override;
  /// Moves the focus to world W (1..3) with the slide sound.
  void focusWorld(int w);

  // What tests read.
  int focusedWorld() const { return focused_; }
  const std::string& swipeDirection() const { return swipe_.direction(); }
  const GroupPtr& strip() const { return strip_; }
  const GroupPtr& card(int w) const { return cards_[w - 1]; }
  const ObjectPtr& cardPicture(int w) const { return pictures_[w - 1]; }
  const RetinaTextPtr& scoreLine(int w) const { return scoreLines_[w - 1]; }
  const RetinaTextPtr& countLine(int w) const { return countLines_[w - 1]; }
  const RetinaTextPtr& nameText(int w) const { return names_[w - 1]; }
  const RetinaTextPtr& backLabel() const { return backLabel_; }
  bool locked(int w) const { return missing_[w - 1] > 0; }

 private:
  bool onCard(int w, const TouchEvent& e);
  void onScreenTouch(const TouchEvent& e);
  void animate(const ObjectPtr& obj, TweenHandle& running, TweenParams p);
  void submitScores(const Tally& t);

  Texts texts_;
  Tally tally_;
  std::array<int, kWorlds> missing_{};
  int focused_ = 1;
  Swipe swipe_;
  std::string hd_, effect_;
  bool adsShown_ = false;
  SoundId nextWorld_ = 0;
  int touchListener_ = 0;
  GroupPtr strip_;
  std::array<GroupPtr, kWorlds> cards_;
  std::array<ObjectPtr, kWorlds> pictures_;
  std::array<RetinaTextPtr, kWorlds> names_, scoreLines_, countLines_;
  RetinaTextPtr backLabel_;
  ObjectPtr back_;
  TweenHandle stripMove_;
  std::array<TweenHandle, kWorlds> cardMoves_;
};

}  // namespace tw::game
