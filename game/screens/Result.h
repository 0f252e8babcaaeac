#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Timers.h"
#include "engine/scene/SceneManager.h"
#include "game/screens/MedalThresholds.h"
#include "game/shell/Brontile.h"

namespace tw::game {

/// The result screen "result": the time used, the score, the level's best and its medal, after every
/// won level. The only writer of best scores and medal states: a new best reaches the settings file at
/// the save that ends the build, the medal state 100 ms later, so at the next save.
class Result : public Scene {
 public:
  /// The six screen texts in one language (all empty for an unknown one).
  struct Texts {
    std::string time, score, best, back, playAgain, next;
  };
  static Texts textsFor(const std::string& language);

  GroupPtr create() override;
  void clean() override;

  // What tests read.
  long long bestScore() const { return best_; }
  bool newBest() const { return newBest_; }
  /// "" until the medal step, then "none", "bronz", "silver" or "gold".
  const std::string& medal() const { return medal_; }
  const ObjectPtr& backButton() const { return back_; }
  const ObjectPtr& playAgainButton() const { return playAgain_; }
  const ObjectPtr& nextButton() const { return next_; }
  const ObjectPtr& shareIcon() const { return share_; }
  const RetinaTextPtr& shareLabel() const { return shareLabel_; }
  const RetinaTextPtr& bestLine() const { return bestLine_; }
  const RetinaTextPtr& timeValue() const { return timeValue_; }
  const RetinaTextPtr& scoreValue() const { return scoreValue_; }
  const RetinaTextPtr& nextText() const { return nextText_; }
  const ObjectPtr& medalPicture() const { return medalPicture_; }
  size_t starsMade() const { return starsMade_; }
  size_t pendingTimers() const;

 private:
  void medalStep();
  void starBurst(int count);
  void makeStar();
  bool onBack(const TouchEvent& e);
  bool onPlayAgain(const TouchEvent& e);
  bool onNext(const TouchEvent& e);
  bool onShare(const TouchEvent& e);
  static void showRatingPrompt();

  Texts texts_;
  GroupPtr group_;
  int world_ = 1, level_ = 1;
  long long best_ = 0;
  bool newBest_ = false, adsShown_ = false, nextActive_ = false;
  std::string hd_, medal_, effect_;
  Thresholds thresholds_;
  std::array<SoundId, 3> stings_{};  // gold, silver, bronze
  int stingChannel_ = 0;
  ObjectPtr back_, playAgain_, next_, share_, medalPicture_;
  RetinaTextPtr scoreValue_, timeValue_, bestLine_, nextText_, shareLabel_;
  std::vector<TimerHandle> timerList_;
  TimerHandle stingTimer_;
  std::vector<ObjectWeak> stars_;
  size_t starsMade_ = 0;
};

}  // namespace tw::game
