/*
 * Builds one visit to a level as a scene graph and supplies its side bar, sounds and falling
 * decoration. create() does this in a fixed order: physics and empty groups first, then the level
 * block and a fresh `st_`, then pictures, ball sprites and the level itself, and startPlay() last.
 * The side counts are drawn from `st_`, which is also what the play code reads to decide a win or
 * a time-out. Timers, tweens and listeners made here capture `this`, so their handles are kept in
 * members for clean() to cancel.
 */
#include "game/gameplay/Arcade.h"

#include "engine/core/Log.h"
#include "engine/display/Shapes.h"
#include "engine/platform/App.h"
#include "game/shell/Shell.h"

namespace tw::game {

namespace {
// The side bar's picture has two wells, one behind the level word and number and one behind the
// countdown; the counts stand on its face, left of its orange edge.
const Box kLevelWell{6, 8, 44, 74}, kCountdownWell{6, 90, 44, 118}, kSideBarFace{2, 0, 48, 320};

// Collision categories of the falling decoration; everything else keeps Box2D's default, 0x0001.
constexpr uint16_t kParticleCategory = 0x0002;
// Box2D reports a contact only when each fixture's category is in the other's mask; particles name
// this category alone in theirs.
constexpr uint16_t kDestroyLineCategory = 0x0004;
}  // namespace

// Only the pointer is stored, and block_ later becomes the same pointer, so a given block must
// outlive the scene.
Arcade::Arcade(const LevelBlock* block) : given_(block) {}
Arcade::~Arcade() = default;

GroupPtr Arcade::create() {
  Shell& sh = Shell::get();
  App& app = sh.app;
  const double W = app.contentWidth(), H = app.contentHeight();

  texts_ = ArcadeTexts::forLanguage(sh.variables.str("language"));

  Physics::get().start();
  Physics::get().setGravity(0, 0);
  Physics::get().setScale(20);
  app.setAccelerometerInterval(80);
  app.tilt().setCentre(W / 2 + 30, H / 2);  // desktop tilt points away from the board's centre

  hdSuffix_ = sh.hdSuffix();
  suffix_ = sh.suffix;
  sceneGroup_ = newGroup();
  boardHolder_ = newGroup();
  boardGroup_ = newGroup();
  ballGroup_ = newGroup();
  hudGroup_ = newGroup();
  retrySign_ = newGroup();
  completedSign_ = newGroup();
  // The side bar covers x 0 to 58, so the middle of what remains is about W / 2 + 29. The tilt
  // centre set above uses this same point; move both together.
  boardHolder_->x = W / 2 + 30;
  boardHolder_->y = H / 2;
  // Both signs wait hidden off to a side: showRetrySign() slides this one from 500 to 140, and
  // completeLevel() slides the other from -150 to W / 2.
  retrySign_->x = 500;
  retrySign_->isVisible = false;
  completedSign_->x = -150;
  completedSign_->y = H / 2;
  completedSign_->isVisible = false;
  sceneGroup_->name = "arcade";
  boardGroup_->name = "boardGroup";
  ballGroup_->name = "ballGroup";

  world_ = static_cast<int>(sh.variables.num("world", 1));
  level_ = static_cast<int>(sh.variables.num("level", 1));
  // A given block also overrides the stored numbers, because world_ picks the background and
  // particle and level_ is written on the side bar.
  if (given_) {
    world_ = given_->world;
    level_ = given_->level;
  }
  block_ = given_ ? given_ : findLevelBlock(world_, level_);
  if (!block_) {
    logLine("no level block for world " + std::to_string(world_) + " level " + std::to_string(level_) +
            ": playing world 1 level 1");
    world_ = level_ = 1;
    block_ = findLevelBlock(1, 1);
  }
  sh.variables.set("currentTime", 0);
  // The state must be new before the level is built, since showSideCounts() writes the ball counts
  // into it.
  st_ = ArcadeState{};
  sh.variables.set("currentScore", 0);

  Audio& au = app.audio();
  // Sounds are played on fixed channels: ambience 2, voices 6, win jingle 7, last-seconds tick 8,
  // fail jingle 9. A new sound needs a number that is not among them.
  au.reserveChannels(10);
  correctExit_ = au.loadSound("correct1.wav");
  wrongExit_ = au.loadSound("fail1.wav");
  death_ = au.loadSound("death2.wav");
  winJingle_ = au.loadStream("win1.mp3");
  tick_ = au.loadStream("tonetick.mp3");
  failJingle_ = au.loadStream("failn2.mp3");
  // Index i holds file i + 1, so voices_[0] is voice1.mp3 and voices_[8] is voice9.mp3;
  // playVoice() makes the same shift.
  for (int i = 0; i < 9; ++i) voices_[i] = au.loadStream("voice" + std::to_string(i + 1) + ".mp3");
  timerList_.push_back(app.timers.performWithDelay(
      20000, [this](const TimerEvent&) { playVoice(); }, 0));

  newImage(sceneGroup_.get(), "art/worldBG" + std::to_string(world_) + hdSuffix_ + ".jpg", 512, 386, W / 2,
           H / 2);
  buildHud();

  auto finished = newImage(completedSign_.get(), "art/finishedBg" + hdSuffix_ + ".png", 319, 169, 0, 0);
  // The word stays on the sign's blue panel, inside its dashed line.
  newRetinaText(texts_.completedWord, 0, 2, gameFont_, 26, 255, 255, 255, "center", completedSign_.get())
      ->fitInside(Box::of(*finished).inset(22, 38));

  static const struct {
    const char* name;
    double w, h;
  } kParticles[] = {{"fluf1", 15, 10}, {"leaf", 12, 12}, {"snowflake", 12, 12}};
  // World 2 gives index 1, the leaf. A world outside 1 to 3 falls back to index 0 instead of
  // reading past the table.
  const auto& kind = kParticles[(world_ >= 1 && world_ <= 3 ? world_ : 1) - 1];
  particleKind_ = kind.name;
  particleW_ = kind.w;
  particleH_ = kind.h;
  particlesTimer_ = app.timers.performWithDelay(
      2000, [this](const TimerEvent&) { spawnParticle(); }, 0);

  // From x -220 to 620 and y 176 to 181: below the board, where particles end.
  destroyLine_ = newRect(boardGroup_.get(), 200, 178.5, 840, 5);
  destroyLine_->isVisible = false;
  destroyLine_->myName = "destroy";
  destroyLine_->name = "destroyLine";
  FixtureDef line;
  line.density = 10;
  line.categoryBits = kDestroyLineCategory;
  // Gravity is zero, so a dynamic body stays where it is put, and particles are sensors, so their
  // touch doesn't push it.
  Physics::get().addBody(destroyLine_, BodyType::Dynamic, {line});
  // The listener holds `this`; clean() takes it off again if the line still exists.
  Physics::get().setCollisionListener(*destroyLine_, [this](const CollisionEvent& e) { onDestroyLine(e); });

  makeBallSet();
  buildLevel();

  // Made after buildLevel(), so the text shows whatever time the state holds once the level is in
  // place.
  countdownText_ = newRetinaText(std::to_string(st_.secondsLeft) + " s", 29, 104, gameFont_, 18, 0, 0, 0,
                                 "center", hudGroup_.get());
  countdownText_->fitInside(kCountdownWell);

  // Later groups lie over earlier ones: the background is already in the scene, then come the
  // board, the side bar and the two signs.
  sceneGroup_->insert(boardHolder_);
  sceneGroup_->insert(hudGroup_);
  sceneGroup_->insert(retrySign_);
  sceneGroup_->insert(completedSign_);
  boardHolder_->insert(boardGroup_);
  boardGroup_->insert(ballGroup_);

  // Comes last because it hooks touches to the HUD buttons and starts timers that use the
  // countdown text and the balls.
  startPlay();
  return sceneGroup_;
}

void Arcade::buildHud() {
  const double H = App::current().contentHeight();
  Group* hud = hudGroup_.get();
  newImage(hud, "art/sideBar.png", 58, 384, 29, H / 2);
  retryButton_ = newImage(hud, "art/gameBtnRepeat" + hdSuffix_ + ".png", 37, 36, 28, H - 72);
  retryButton_->name = "retryButton";
  backButton_ = newImage(hud, "art/gameBtnBack" + hdSuffix_ + ".png", 37, 27, 28, H - 24);
  backButton_->name = "backButton";
  newRetinaText(texts_.levelWord, 28, 24, gameFont_, 18, 0, 0, 0, "center", hud)->fitInside(kLevelWell);
  newRetinaText(std::to_string(level_), 29, 54, gameFont_, 28, 0, 0, 0, "center", hud)->fitInside(kLevelWell);
}

void Arcade::makeBallSet() {
  auto sheet = suffix_ ? newSpriteSheet("art/balls@2x.png", 32, 32) : newSpriteSheet("art/balls.png", 16, 16);
  // The twelve frames are three runs of four: green from 1, blue from 5, red from 9. blue3 and
  // red3 use a single frame and so stand still.
  ballSet_ = newSpriteSet(sheet, 1, 12);
  ballSet_->add("green1", 1, 4, 4000, 0);
  ballSet_->add("green2", 1, 4, 3000, 0);
  ballSet_->add("green3", 1, 4, 2500, 0);
  ballSet_->add("blue1", 5, 4, 4000, 0);
  ballSet_->add("blue2", 5, 4, 3000, 0);
  ballSet_->add("blue3", 5, 1, 4000, 1);
  ballSet_->add("red1", 9, 4, 4000, 0);
  ballSet_->add("red2", 9, 4, 2500, 0);
  ballSet_->add("red3", 9, 1, 4000, 1);
}

// A colour with no balls gets neither picture nor text, so its entries in sidePictures_ and
// sideTexts_ stay null and its `ballsLeft` is left as it was.
void Arcade::showSideCounts(int green, int blue, int red) {
  const int counts[3] = {green, blue, red};
  for (int c = 0; c < 3; ++c) {
    if (counts[c] <= 0) continue;
    // Red moves up into blue's row when there is no blue: counts 3, 0, 2 put green at 140 and red
    // at 170, while 3, 1, 2 put red at 200.
    double y = c == kGreen ? 140 : c == kBlue ? 170 : (blue > 0 ? 200 : 170);
    sidePictures_[c] =
        newImage(hudGroup_.get(), std::string("art/") + colourName(c) + hdSuffix_ + ".png", 16, 16, 18, y);
    sideTexts_[c] = newRetinaText(std::to_string(counts[c]), 18 + 15, y + 2, gameFont_, 18, 0, 0, 0, "left",
                                  hudGroup_.get());
    sideTexts_[c]->fitInside(kSideBarFace);
    st_.ballsLeft[c] = counts[c];
  }
}

// The test is on `ballsAtStart`, not `ballsLeft`, so a count that has dropped to 0 is still
// rewritten.
void Arcade::refreshSideCounts() {
  for (int c = 0; c < 3; ++c)
    if (st_.ballsAtStart[c] > 0 && sideTexts_[c]) sideTexts_[c]->updateText(st_.ballsLeft[c]);
}

// Meant to run once a visit: music2_ remembers one stream, and that is the one freeSounds() stops
// and disposes.
void Arcade::playAmbience() {
  Shell& sh = Shell::get();
  Audio& au = sh.app.audio();
  music2_ = au.loadStream("ambiance" + std::to_string(sh.app.random.range(1, 4)) + ".mp3");
  PlayOptions o;
  o.channel = 2;
  o.loops = -1;
  o.fadeInMs = 1000;
  au.play(music2_, o);
  sh.variables.set("whatMusic", "game");
}

void Arcade::playVoice() {
  App& app = App::current();
  PlayOptions o;
  o.channel = 6;
  app.audio().play(voices_[app.random.range(1, 9) - 1], o);
}

// Gravity is off, so the impulse given here is what carries a particle from y -180 down to the
// destroy line at 178.5.
void Arcade::spawnParticle() {
  App& app = App::current();
  Random& r = app.random;
  auto p = newImage(boardGroup_.get(), "art/" + particleKind_ + ".png", particleW_, particleH_);
  // x falls between 1 - 320 = -319 and 200 - 1 = 199. The range leans left because the sideways
  // impulse is always to the right.
  int a = r.range(1, 200), b = r.range(1, 320);
  p->x = a - b;
  p->y = -180;
  p->myName = "particle";
  p->name = "particle";
  // Gives one of three sizes: 0.5, 0.8 or 1.1.
  p->xScale = p->yScale = 0.3 * r.range(1, 3) + 0.2;
  FixtureDef f;
  f.density = 1;
  f.isSensor = true;
  // It drifts over everything and is removed by the destroy line, the one thing it may meet.
  f.categoryBits = kParticleCategory;
  f.maskBits = kDestroyLineCategory;
  Physics& ph = Physics::get();
  ph.addBody(p, BodyType::Dynamic, {f});
  int d = r.range(1, 2), e = r.range(1, 3);
  ph.applyLinearImpulse(*p, 0.1 * d, 0.1 * (e + 1), p->x, p->y);
  ph.applyAngularImpulse(*p, 0.3 * r.range(1, 3));
}

// Acts only on the start of a contact, and the removed() test keeps a particle from being removed
// twice.
void Arcade::onDestroyLine(const CollisionEvent& e) {
  if (e.phase != "began" || !e.self || !e.other) return;
  if (e.self->myName == "destroy" && e.other->myName == "particle" && !e.other->removed())
    e.other->removeSelf();
}

// Looks up by address. The result points into movers_, so it is valid only while that entry stays
// in the map.
const MoverFields* Arcade::moverFields(const DisplayObject& object) const {
  auto it = movers_.find(&object);
  return it == movers_.end() ? nullptr : &it->second;
}

// Counts the same timers that clean() cancels; a timer added to one belongs in the other too.
size_t Arcade::pendingTimers() const {
  size_t n = 0;
  for (auto* h : {&particlesTimer_, &whatTimeTimer_, &gravityStartTimer_, &gravityBoostTimer_,
                  &playMusicTimer_, &goToResult_})
    n += h->pending();
  for (auto& h : armingTimers_) n += h.pending();
  for (auto& h : timerList_) n += h.pending();
  return n;
}

// Likewise matches the tweens clean() cancels: the big digit's fade and everything in
// transitionList_.
size_t Arcade::activeTransitions() const {
  size_t n = bigFade_.active();
  for (auto& h : transitionList_) n += h.active();
  return n;
}

}  // namespace tw::game
