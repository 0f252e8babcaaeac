#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Timers.h"
#include "engine/core/Tweens.h"
#include "engine/display/Group.h"
#include "engine/display/Sprite.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Events.h"
#include "engine/scene/SceneManager.h"
#include "game/gameplay/ArcadeState.h"
#include "game/gameplay/ArcadeTexts.h"
#include "game/gameplay/LevelBlock.h"
#include "game/gameplay/Motion.h"
#include "game/shell/Brontile.h"

namespace tw::game {

/// The gameplay scene "arcade": one level of the chosen world, from its block to a win or a time-out.
/// Built whole by create(); clean() (and its twin cleanForRetry()) stops everything the visit started and
/// is safe to run twice. Board positions are board units from the board's centre, y down.
class Arcade : public Scene {
 public:
  /// What the builder made in `boardGroup`, in creation order, with the body it asked for.
  struct Made {
    std::string kind;  ///< "board", "exit", "label", "spikes", "platform"
    ObjectPtr object;
    bool hasBody = false;
    BodyType bodyType = BodyType::Static;
    std::vector<FixtureDef> fixtures;
    std::string colour;  ///< exits and labels
  };

  /// A visit to the level that `world` and `level` name, or to BLOCK when one is given (tests, tools).
  explicit Arcade(const LevelBlock* block = nullptr);
  ~Arcade() override;
  GroupPtr create() override;
  void clean() override;
  /// The same steps as clean(), run by a retry before the change of screen.
  void cleanForRetry() { clean(); }

  // Side bar and sounds.
  /// Places the count of each colour that has balls and sets its `ballsLeft`.
  void showSideCounts(int green, int blue, int red);
  /// Writes `ballsLeft` into the counts of the colours the level has.
  void refreshSideCounts();
  /// One of the four ambiences on channel 2, looping; sets `whatMusic` to "game".
  void playAmbience();
  /// One of the nine voices on channel 6.
  void playVoice();
  /// One falling particle of the world's kind.
  void spawnParticle();

  // The level and its ball rules.
  /// Runs the block of the visit's world and level, then makes the explosion set.
  void buildLevel();
  /// Moves OBJECT (with its mover fields set) along AXIS ('x' or 'y') by STEP board units every 50 ms.
  void startMover(char axis, double step, const ObjectPtr& object);
  /// Lets exit K (1..3) of COLOUR take balls.
  void armExit(int k, const std::string& colour);
  /// Rewrites the label of each exit k whose colour is given ("" leaves it alone).
  void refreshExitLabels(const std::string& c1, const std::string& c2 = "", const std::string& c3 = "");
  /// Shows the retry sign with the not-enough line when colour C's balls can't meet its quotas.
  void checkNotEnough(int c);
  /// Arms the first N spikes objects: they spin and kill.
  void armHazards(int n);
  /// An explosion where BALL is, removed 350 ms later.
  void explodeAt(const DisplayObject& ball);
  /// The collision handlers that armExit and armHazards install.
  void exitCollision(int k, int c, const CollisionEvent& e);
  void hazardCollision(const CollisionEvent& e);

  // Play.
  void startPlay();
  void onTilt(const AccelerometerEvent& e);
  /// The 50 ms push of every ball towards `tiltAngle`, then the win test.
  void pushBalls();
  /// The 1 s countdown step.
  void onSecond();
  void completeLevel();
  /// A number that grows and fades near screen point (x, y), grey 0 (black) .. 255 (white).
  void floatScore(const std::string& text, double x, double y, double size, int grey);
  /// The retry sign with LINE first, once a visit.
  void showRetrySign(const std::string& line);
  bool onRetry(const TouchEvent& e);
  bool onBack(const TouchEvent& e);

  // What tests and the level dump read.
  ArcadeState& state() { return st_; }
  const LevelBlock& block() const { return *block_; }
  const std::vector<Made>& made() const { return made_; }
  Group& boardGroup() { return *boardGroup_; }
  Group& ballGroup() { return *ballGroup_; }
  Group& hudGroup() { return *hudGroup_; }
  Group& retrySign() { return *retrySign_; }
  Group& completedSign() { return *completedSign_; }
  const ObjectPtr& exit(int k) const { return exits_[k - 1]; }
  const RetinaTextPtr& exitLabel(int k) const { return exitLabels_[k - 1]; }
  const ObjectPtr& hazard(int k) const { return hazards_[k - 1]; }
  const RetinaTextPtr& sideCount(int c) const { return sideTexts_[c]; }
  const ObjectPtr& sidePicture(int c) const { return sidePictures_[c]; }
  const RetinaTextPtr& countdownText() const { return countdownText_; }
  const RetinaTextPtr& bigTimerText() const { return bigTimerText_; }
  const RetinaTextPtr& signLine() const { return textSign1_; }
  const ObjectPtr& retryButton() const { return retryButton_; }
  const ObjectPtr& backButton() const { return backButton_; }
  const ArcadeTexts& texts() const { return texts_; }
  /// The mover fields of OBJECT, or null when it is no mover.
  const MoverFields* moverFields(const DisplayObject& object) const;
  size_t pendingTimers() const;
  size_t activeTransitions() const;

 private:
  void buildHud();
  void makeBallSet();
  void makePiece(const Piece& p);
  void makeExit(int k);
  void makeLabel(int k);
  void makeSpikes(int k);
  void makePlatform(int row);
  void spawnBalls();
  void addMade(const std::string& kind, const ObjectPtr& obj, BodyType type, std::vector<FixtureDef> fixtures,
               const std::string& colour = "");
  void onDestroyLine(const CollisionEvent& e);
  bool isBall(const DisplayObject* o) const;
  void freeSounds();

  ArcadeState st_;
  ArcadeTexts texts_;
  const LevelBlock* given_ = nullptr;
  const LevelBlock* block_ = nullptr;
  int world_ = 1, level_ = 1;
  std::string hdSuffix_, gameFont_ = "Lobster 1.4";
  bool suffix_ = false;

  GroupPtr sceneGroup_, boardHolder_, boardGroup_, ballGroup_, hudGroup_, retrySign_, completedSign_;
  ObjectPtr destroyLine_, retryButton_, backButton_, signPicture_;
  std::array<ObjectPtr, 3> exits_, hazards_, sidePictures_;
  std::array<RetinaTextPtr, 3> exitLabels_, sideTexts_;
  std::array<std::string, 3> exitColours_;
  RetinaTextPtr countdownText_, bigTimerText_, textSign1_;
  std::vector<Made> made_;
  std::map<const DisplayObject*, MoverFields> movers_;
  std::shared_ptr<SpriteSet> ballSet_, explosionSet_;
  std::string particleKind_;
  double particleW_ = 15, particleH_ = 10;

  SoundId correctExit_ = 0, wrongExit_ = 0, death_ = 0, winJingle_ = 0, tick_ = 0, failJingle_ = 0,
          music2_ = 0;
  std::array<SoundId, 9> voices_{};

  std::vector<TimerHandle> timerList_;
  std::vector<TweenHandle> transitionList_;
  TimerHandle particlesTimer_, whatTimeTimer_, gravityStartTimer_, gravityBoostTimer_, playMusicTimer_,
      goToResult_, platformMovementTimer_;
  std::array<TimerHandle, 3> armingTimers_;
  TweenHandle bigFade_;
  int accelListener_ = 0;
};

}  // namespace tw::game
