#pragma once
#include <array>
#include <string>

#include "engine/core/Tweens.h"
#include "game/shell/Brontile.h"

namespace tw::game {

/// The main menu's options panel: it slides in at the left edge 500 ms after the build and opens and
/// closes by its toggle icon. It holds the music switch and the language, info and reset labels.
class OptionsPanel {
 public:
  static constexpr double kClosedX = -26, kOpenX = 70, kHiddenX = -70;
  static constexpr double kLabelsClosedX = -50, kLabelsOpenX = -26;
  enum Label { kMusic = 0, kLanguage, kInfo, kReset, kLabels };
  /// The panel's words in one language (all empty for an unknown one).
  struct Texts {
    std::array<std::string, kLabels> labels;
    std::string resetTitle, resetMessage, resetYes, resetNo;
  };

  /// Makes the panel's group, hidden at (-70, Y).
  void makeGroup(double y);
  /// Makes the picture, the toggle icon and the labels; the music label dimmed when `music` is "off".
  void build(const Texts& texts, const std::string& hdSuffix);
  /// Schedules the entry slide.
  void startEntrySlide();
  /// Gives the toggle icon and the labels their touch handlers.
  void listen(const std::string& effect);
  /// Cancels every slide of the panel.
  void stop();

  /// Flips the panel open or closed from wherever it is.
  void toggle();
  /// Flips the music on or off.
  void toggleMusic();
  /// The reset alert in the panel's language.
  void askReset();

  const GroupPtr& group() const { return group_; }
  const ObjectPtr& toggleIcon() const { return icon_; }
  const RetinaTextPtr& label(int i) const { return labels_[i]; }
  int iconToggle() const { return iconToggle_; }
  int musicToggle() const { return musicToggle_; }

 private:
  void slide(double panelX, double iconRotation, double labelsX, double labelsTime, double labelsDelay);

  Texts texts_;
  GroupPtr group_;
  ObjectPtr icon_;
  std::array<RetinaTextPtr, kLabels> labels_;
  int iconToggle_ = 0, musicToggle_ = 0;
  TweenHandle optionsGroupTransition_, iconTurn_;
  std::array<TweenHandle, kLabels> labelMoves_;
};

}  // namespace tw::game
