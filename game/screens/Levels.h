#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Timers.h"
#include "engine/scene/SceneManager.h"
#include "game/shell/Brontile.h"

namespace tw::game {

/// The level grid "levels": the fifteen levels of the world held in `world`, each with the picture of
/// its state, its number and its best score. Which levels are open is worked out afresh on each visit
/// on a private copy of the states (the opening chain) and never written back.
class Levels : public Scene {
 public:
  static constexpr int kLevels = 15;
  /// A level's state and best score as the grid works with them.
  struct Entry {
    std::string state;
    long long score = 0;
  };
  using Copy = std::array<Entry, kLevels>;  // [0] is level 1

  /// Opens levels on COPY: level 2 when level 1 holds a medal; each later level when the one before it
  /// has a best score above 0 and is not locked, each step seeing what the one before opened.
  static void openingChain(Copy& copy);
  static std::string backTextFor(const std::string& language);

  GroupPtr create() override;
  void clean() override;

  // What tests read.
  const Copy& copy() const { return copy_; }
  const ObjectPtr& icon(int level) const { return icons_[level - 1]; }
  const RetinaTextPtr& scoreText(int level) const { return scores_[level - 1]; }
  const RetinaTextPtr& numberText(int level) const { return numbers_[level - 1]; }
  const ObjectPtr& backArea() const { return back_; }
  bool musicPending() const { return musicTimer_.pending(); }

 private:
  bool onLevel(int level, const TouchEvent& e);
  bool onBack(const TouchEvent& e);

  Copy copy_;
  int world_ = 1;
  std::string effect_, hd_;
  std::array<ObjectPtr, kLevels> icons_;
  std::array<RetinaTextPtr, kLevels> scores_, numbers_;
  ObjectPtr back_;
  TimerHandle musicTimer_;
};

}  // namespace tw::game
