/*
 * Shows the outcome of a finished level, stores a new best score and offers the ways onward. The
 * build reads the run from the shared settings and lays out the screen; a short timer then brings
 * the medal and the next button, and for a new best also the sound and the stars. Timers that use
 * the screen are kept in a list that clean cancels, while the rating and sharing alerts are made
 * to outlive it and touch no screen members. The touch handlers pick the next scene.
 */
#include "game/screens/Result.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/display/Shapes.h"
#include "engine/physics/Physics.h"
#include "engine/platform/OpenUrl.h"
#include "game/screens/Progress.h"
#include "game/screens/ServiceIds.h"
#include "game/screens/SocialPost.h"
#include "game/shell/Shell.h"

namespace tw::game {

namespace {
constexpr const char* kFont = "Lobster 1.4";
// The sting's delay counts from the medal step, so it sounds about 500 ms after the build.
constexpr double kMedalStepMs = 100, kStingDelayMs = 400, kPromptDelayMs = 1000, kRatePageDelayMs = 200;
constexpr double kStarLifeMs = 5000, kPostAlertDelayMs = 100, kPostErrorDelayMs = 100;
constexpr int kRatingPromptAt = 10;
constexpr double kMedalSize = 90, kShareSize = 32, kShareOffset = 116;
// The background's dark board runs from x 24 to 462; texts keep a little inside it.
constexpr double kBoardLeft = 28, kBoardRight = 458;

// Ties a medal word to its star count, its sound and the channel the sound plays on. The words
// must match those that medalFor returns.
struct MedalLook {
  const char* medal;
  int stars;
  int sting;  // index into the stings: gold, silver, bronze
  int channel;
};
constexpr MedalLook kLooks[] = {{"bronz", 3, 2, 9}, {"silver", 9, 1, 8}, {"gold", 18, 0, 7}};

const MedalLook* lookOf(const std::string& medal) {
  for (const MedalLook& l : kLooks)
    if (medal == l.medal) return &l;
  // "none" has no entry, so callers must check for null.
  return nullptr;
}

// A value outside the range gives the lower bound on either side: world 7 becomes 1, not 3.
int clampTo(long long v, int lo, int hi, const char* what) {
  if (v >= lo && v <= hi) return static_cast<int>(v);
  logLine(std::string("result screen: ") + what + " " + std::to_string(v) + " is out of range; using " +
          std::to_string(lo));
  return lo;
}
}  // namespace

Result::Texts Result::textsFor(const std::string& language) {
  if (language == "english") return {"Time", "Score", "High Score", "Back", "Play again", "Next"};
  if (language == "polish") return {"Twoj czas", "Twoj wynik", "Rekord", "Powrot", "Jeszcze raz", "Nastepny"};
  if (language == "german") return {"Zeit", "Partitur", "High Score", "Zuruck", "Spielen wieder", "Nachste"};
  if (language == "spanish")
    return {"Tiempo", "Puntuacion", "Puntuacion alta", "De nuevo", "Tocala otra vez", "Proximo"};
  if (language == "italian")
    return {"Tempo", "Punteggio", "Punteggio alto", "Indietro", "Gioca ancora", "Prossimo"};
  return {};
}

GroupPtr Result::create() {
  Shell& sh = Shell::get();
  App& app = sh.app;
  Variables& v = sh.variables;
  const double W = app.contentWidth(), H = app.contentHeight();
  group_ = newGroup();

  texts_ = textsFor(v.str("language"));
  // The stars are physics bodies, so the simulation has to run with a downward pull for them to
  // rise and fall.
  Physics::get().start();
  Physics::get().setGravity(0, 9.8);
  if (v.str("ads") == "yes") {
    sh.ads.show("banner", 100, 0, 60, app.stage.topLevel(), app.timers);
    // Remembered so that clean hides the banner only if this screen asked for it.
    adsShown_ = true;
  }
  // The clamped numbers go into the score key and the threshold lookup, so they must be settled
  // before either.
  world_ = clampTo(v.num("world"), 1, 3, "world");
  level_ = clampTo(v.num("level"), 1, 15, "level");
  effect_ = v.str("changeEffect");
  hd_ = sh.hdSuffix();
  sh.analytics.logEvent("World " + std::to_string(world_) + ", level " + std::to_string(level_) +
                        " completed");
  // The order gold, silver, bronze is what MedalLook's sting index relies on.
  stings_ = {app.audio().loadStream("wingold.mp3"), app.audio().loadStream("winsilver.mp3"),
             app.audio().loadStream("winbronze.mp3")};
  newImage(group_.get(), "menu/rotavaneResultBg" + hd_ + ".jpg", 512, 384, W / 2, H / 2);

  const long long current = v.num("currentScore");
  // The old best has to be read before the new one is written. With 1200 stored, a run of 1350 is
  // a new best and replaces it; a run of exactly 1200 is not.
  const long long stored = progress::bestScore(v, world_, level_);
  thresholds_ = medalThresholds(world_, level_);
  newBest_ = current > stored;
  if (newBest_) v.set(Variables::scoreKey(world_, level_), current);
  best_ = newBest_ ? current : stored;

  Group* g = group_.get();
  // The two columns stand left and right of the medal, on the background's board; the best line stops
  // short of the share icon at its right.
  const Box panel{kBoardLeft, 0, kBoardRight, H};
  // With W at 480 the left column spans 28 to 195 and the right one 285 to 458, leaving the 90
  // units of the medal free.
  const Box leftColumn{panel.left, 0, W / 2 - kMedalSize / 2, H},
      rightColumn{W / 2 + kMedalSize / 2, 0, panel.right, H};
  newRetinaText(texts_.score, 100, H / 2 - 65, kFont, 23, 255, 255, 255, "center", g)->fitInside(leftColumn);
  scoreValue_ =
      newRetinaText(std::to_string(current), 100, H / 2 - 20, kFont, 42, 255, 255, 255, "center", g);
  scoreValue_->fitInside(leftColumn);
  newRetinaText(texts_.time, W - 120, H / 2 - 65, kFont, 23, 255, 255, 255, "center", g)
      ->fitInside(rightColumn);
  // The time used is the limit less what was left: a limit of 60 with 15 remaining shows "45s".
  const long long used = v.num("timeLimit") - v.num("currentTime");
  timeValue_ =
      newRetinaText(std::to_string(used) + "s", W - 120, H / 2 - 20, kFont, 42, 255, 255, 255, "center", g);
  timeValue_->fitInside(rightColumn);
  bestLine_ = newRetinaText(texts_.best + ": " + std::to_string(best_), W / 2, H / 2 + 50, kFont, 20, 255,
                            255, 255, "center", g);
  // The right edge is W / 2 + 96: the icon's centre at 116, less half its width and a gap of 4.
  bestLine_->fitInside({panel.left, 0, W / 2 + kShareOffset - kShareSize / 2 - 4, H});

  timerList_.push_back(app.timers.performWithDelay(kMedalStepMs, [this](const TimerEvent&) { medalStep(); }));

  back_ = newImage(g, "menu/mediumBtnBg" + hd_ + ".png", 100, 67, 100, H - 50);
  newRetinaText(texts_.back, 100, H - 50, kFont, 15, 255, 255, 255, "center", g)->fitInside(onButton(*back_));
  playAgain_ = newImage(g, "menu/bigBtnBg" + hd_ + ".png", 168, 67, W / 2, H - 50);
  newRetinaText(texts_.playAgain, W / 2, H - 50, kFont, 15, 255, 255, 255, "center", g)
      ->fitInside(onButton(*playAgain_));
  next_ = newImage(g, "menu/mediumBtnBg" + hd_ + ".png", 100, 67, W - 100, H - 50);
  // Stays hidden until medalStep shows it together with its text.
  next_->isVisible = false;

  share_ = newImage(g, "menu/fb2.png", kShareSize, kShareSize, W / 2 + kShareOffset, H / 2 + 50);
  shareLabel_ = newRetinaText("Share score", share_->x + 20, share_->y, kFont, 15, 255, 255, 255, "left", g);
  shareLabel_->fitInside({kBoardLeft, 0, kBoardRight, H});
  share_->onTouch = [this](const TouchEvent& e) { return onShare(e); };

  if (sh.platformName() != "Android") {
    // The prompt comes when the count is exactly 10. "Later." sets it back to 0, so it returns
    // after ten more results; otherwise the count climbs past 10 and does not match again.
    long long count = v.num("rateTheGame") + 1;
    v.set("rateTheGame", count);
    if (count == kRatingPromptAt) {
      sh.onlineStuff.promoOn = true;
      // Off the screen's list: a prompt that is due shows over the next screen.
      Lifetime::Outliving prompt;
      app.timers.performWithDelay(kPromptDelayMs, [](const TimerEvent&) { showRatingPrompt(); });
    }
  }
  // Comes after the best score and the rating count are set, so the saved state can include both.
  sh.saveGameState();

  back_->onTouch = [this](const TouchEvent& e) { return onBack(e); };
  playAgain_->onTouch = [this](const TouchEvent& e) { return onPlayAgain(e); };
  next_->onTouch = [this](const TouchEvent& e) { return onNext(e); };
  trace("result")
      .str("op", "build")
      .num("world", world_)
      .num("level", level_)
      .num("best", static_cast<double>(best_))
      .boolean("newBest", newBest_);
  return group_;
}

// Runs once, 100 ms after the build, and completes the screen. It relies on best_, newBest_,
// thresholds_ and next_ from create.
void Result::medalStep() {
  Shell& sh = Shell::get();
  App& app = sh.app;
  const double W = app.contentWidth(), H = app.contentHeight();
  next_->isVisible = true;
  nextText_ =
      newRetinaText(texts_.next, next_->x, next_->y, kFont, 15, 255, 255, 255, "center", group_.get());
  nextText_->fitInside(onButton(*next_));
  nextActive_ = true;

  // Judged by the best score, not this run's: a weak replay of a level once won with gold still
  // shows gold.
  medal_ = medalFor(best_, thresholds_);
  const MedalLook* look = lookOf(medal_);
  // Without a medal the stored level state is left as it was.
  if (look) {
    sh.variables.set(Variables::levelKey(world_, level_), medal_);
    if (newBest_) {
      SoundId sting = stings_[look->sting];
      int channel = look->channel;
      // The sound and channel are copied into the callback because the locals are gone when it
      // runs.
      stingTimer_ = app.timers.performWithDelay(kStingDelayMs, [this, sting, channel](const TimerEvent&) {
        PlayOptions o;
        o.channel = channel;
        Shell::get().app.audio().play(sting, o);
        // Set only once the sound has started, which tells clean whether there is a channel to
        // stop.
        stingChannel_ = channel;
      });
      timerList_.push_back(stingTimer_);
    }
  }
  const double mx = W / 2, my = H / 2 - 50;
  // The file name is built from the medal word, so "none" needs a picture of its own too.
  medalPicture_ = newImage(group_.get(), "menu/big_" + medal_ + hd_ + ".png", kMedalSize, kMedalSize, mx, my);
  newRetinaText("Lv " + std::to_string(level_), mx, my - 28, kFont, 12, 255, 255, 255, "center", group_.get())
      ->fitInside(Box::of(*medalPicture_));
  trace("result").str("op", "medal").str("medal", medal_);
  // Comes after the medal picture is made, since makeStar takes its starting point from it.
  if (look && newBest_) starBurst(look->stars);
}

// The timer fires COUNT times, 1 ms apart, and each firing makes one star, so gold gives 18.
void Result::starBurst(int count) {
  timerList_.push_back(Shell::get().app.timers.performWithDelay(
      1, [this](const TimerEvent&) { makeStar(); }, count));
}

void Result::makeStar() {
  App& app = Shell::get().app;
  // The stars fly loose above the screens while this screen may still be sliding in: each starts where the
  // medal stands on screen as it is made.
  Group& top = app.stage.topLevel();
  double cx, cy, x, y;
  medalPicture_->contentPosition(cx, cy);
  // Without a position in the top group this star is skipped.
  if (!top.contentToLocal(cx, cy, x, y)) return;
  auto star = newImage(&top, "menu/star" + hd_ + ".png", 25, 25, x, y);
  star->name = "star";
  FixtureDef f;
  f.density = 0.15;
  // A sensor takes part in the simulation without bouncing off anything, so the stars can overlap.
  f.isSensor = true;
  Physics& ph = Physics::get();
  ph.addBody(star, BodyType::Dynamic, {f});
  // Y grows downwards, so the negative second value throws the star up before gravity brings it
  // back; the first sends it left, right or straight.
  ph.applyLinearImpulse(*star, app.random.range(-2, 2), app.random.range(-3, -2), star->x, star->y);
  ph.applyAngularImpulse(*star, app.random.range(-15, -8));
  stars_.push_back(star);
  ++starsMade_;
  // A weak handle, so the timer does not keep a star alive that was removed earlier.
  ObjectWeak weak = star;
  timerList_.push_back(app.timers.performWithDelay(kStarLifeMs, [weak](const TimerEvent&) {
    if (auto s = weak.lock()) s->removeSelf();
  }));
}

bool Result::onBack(const TouchEvent& e) {
  if (e.phase != TouchEvent::Phase::Began) return true;
  Shell::get().buttonSound();
  Shell::get().app.scenes.changeScene("levels", effect_);
  return true;
}

bool Result::onPlayAgain(const TouchEvent& e) {
  if (e.phase != TouchEvent::Phase::Began) return true;
  Shell::get().buttonSound();
  Shell::get().app.scenes.changeScene("arcade", effect_);
  return true;
}

bool Result::onNext(const TouchEvent& e) {
  // Presses are ignored until medalStep has set the flag.
  if (e.phase != TouchEvent::Phase::Began || !nextActive_) return true;
  Shell& sh = Shell::get();
  sh.buttonSound();
  // The last level of the last world must be tested first, or the level 15 case below would take
  // it to the world choice.
  if (world_ == 3 && level_ == 15) {
    sh.app.scenes.changeScene("endscreen", effect_);
  } else if (level_ == 15) {
    sh.app.scenes.changeScene("worlds", effect_);
  } else {
    // The arcade scene follows with the raised number: after level 4 it is 5.
    sh.variables.set("level", level_ + 1);
    sh.app.scenes.changeScene("arcade", effect_);
  }
  return true;
}

bool Result::onShare(const TouchEvent& e) {
  // Acts when the finger lifts, unlike the other buttons, which act as the touch begins.
  if (e.phase != TouchEvent::Phase::Ended) return true;
  Shell& sh = Shell::get();
  PostFields post;
  post.message = "I play Tumblewick! I just scored " + std::to_string(best_) + " points in level " +
                 std::to_string(level_);
  post.name = "Do you think you can beat my score?";
  post.caption = "Play Tumblewick on your mobile to find out! It's FREE!";
  post.link = sh.onlineStuff.storeLink;
  post.picture = ids::storeArtworkUrl();
  // The post may complete after the screen has gone: only weak handles to its objects.
  ObjectWeak icon = share_, label = shareLabel_;
  runSocialPost(
      post,
      [icon, label] {
        Shell& sh = Shell::get();
        // Off the screen's list: the alert of a completed post comes also once the screen has gone.
        Lifetime::Outliving alert;
        sh.app.timers.performWithDelay(kPostAlertDelayMs, [](const TimerEvent&) {
          App::current().alerts.show("Posted to Facebook",
                                     "Your new highscore have been posted on your Wall.", {"OK"},
                                     Alerts::EscapeButton{1});
        });
        // Once the post is done the icon is hidden and loses its handler, so the same result is
        // not shared twice. If the screen has gone, lock gives null and this is skipped.
        if (auto i = icon.lock()) {
          i->isVisible = false;
          i->onTouch = nullptr;
        }
        if (auto l = label.lock()) l->isVisible = false;
        sh.analytics.logEvent("facebook share result");
      },
      kPostErrorDelayMs);
  return true;
}

// Uses no members, because the alert may come up, and be answered, after this screen has gone.
void Result::showRatingPrompt() {
  App::current().alerts.show("If you like Tumblewick and want to see more levels, please rate the game.",
                             "Tell us what you think about Tumblewick.", {"Later.", "Rate now!"},
                             Alerts::EscapeButton{1}, [](int index) {
                               Shell& sh = Shell::get();
                               if (index == 1) {
                                 // The next result counts as 1 again.
                                 sh.variables.set("rateTheGame", 0);
                               } else if (index == 2) {
                                 // Off the screen's list: the page opens whatever screen is up by then.
                                 Lifetime::Outliving page;
                                 sh.app.timers.performWithDelay(kRatePageDelayMs, [](const TimerEvent&) {
                                   openUrl(ids::ratingPageUrl(Shell::get().onlineStuff.rateGameNumber));
                                 });
                               }
                             });
}

void Result::clean() {
  if (!Shell::find()) return;  // the app is going down with everything the screen made
  Shell& sh = Shell::get();
  App& app = sh.app;
  if (adsShown_) sh.ads.hide(app.timers);
  adsShown_ = false;
  // Zero means no sting has started, so there is nothing to stop.
  if (stingChannel_) app.audio().stop(stingChannel_);
  stingChannel_ = 0;
  // The pending sting must be cancelled before the sounds are disposed of, or it would play one
  // that no longer exists.
  app.timers.cancel(stingTimer_);
  for (SoundId& s : stings_) {
    app.audio().dispose(s);
    s = 0;
  }
  // The handlers capture this screen, so they are cut off before it goes; a pointer is null if
  // create did not get that far.
  for (const ObjectPtr& o : {back_, playAgain_, next_, share_})
    if (o) o->onTouch = nullptr;
  // These callbacks use the screen's members too, and one that fired later would reach a screen
  // already cleaned.
  for (auto& t : timerList_) app.timers.cancel(t);
  timerList_.clear();
  // Stars in flight go with the screen: nothing else would remove them.
  for (auto& w : stars_)
    if (auto s = w.lock()) s->removeSelf();
  stars_.clear();
}

// Timers that have finished stay in the list, so its size alone would count too many. The alerts
// that outlive the screen are not in it.
size_t Result::pendingTimers() const {
  return std::count_if(timerList_.begin(), timerList_.end(),
                       [](const TimerHandle& t) { return t.pending(); });
}

}  // namespace tw::game
