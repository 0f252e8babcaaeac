/*
 * Draws a strip of world cards, keeps one of them in focus and reports finished worlds to the game
 * network. create reads the best scores into a tally once; the score lines, the locks and the
 * submitted totals come from it. Touches arrive by two ways: the handler on each picture deals
 * with taps, the screen-wide listener with swipes, and both move the focus through focusWorld,
 * which slides the strip and resizes the cards. clean undoes the listener and the handlers, as
 * they hold this.
 */
#include "game/screens/Worlds.h"

#include "engine/core/Trace.h"
#include "engine/display/Shapes.h"
#include "game/screens/Progress.h"
#include "game/screens/ServiceIds.h"
#include "game/shell/Shell.h"

namespace tw::game {

namespace {
constexpr const char* kFont = "Lobster 1.4";
// kTapGrowsBelow lies between the side scale and 1, so a resting side card passes the first test
// in onCard and a focused one does not.
constexpr double kSideScale = 0.7, kSideAlpha = 0.5, kTapGrowsBelow = 0.8;
constexpr double kSubmitDelayMs = 1000;
constexpr int kLevelsPerWorld = 15;
constexpr int kOpensWorld2 = 10, kOpensWorld3 = 20;
// The card's texts keep off its white border and rounded corners.
constexpr double kCardRim = 12;
const char* const kCards[Worlds::kWorlds] = {"menu/summerSelectBg", "menu/autumnSelectBg",
                                             "menu/winterSelectBg"};
}  // namespace

// The values follow the field order of Texts: names, score, count, lock, back. An unknown language
// leaves them empty, and the carousel then shows numbers without words.
Worlds::Texts Worlds::textsFor(const std::string& language) {
  if (language == "english")
    return {{"Summer of Joy!", "Autumn of Fun!", "Winter Time!"},
            "High score",
            "levels completed",
            "more levels to unlock",
            "back"};
  if (language == "polish")
    return {{"Radosne Lato!", "Jesienne zabawy!", "Czas zimowy!"},
            "Rekord",
            "poziomow ukonczonych",
            "poziomow aby odblokowac.",
            "powrot"};
  if (language == "german")
    return {{"Sommer von Freude!", "Herbst von SpaB!", "Winterzeit!"},
            "Highscore",
            "Ebenen abgeschlossen",
            "mehr Ebenen zu entsperren",
            "zuruck"};
  if (language == "spanish")
    return {{"Verano de la Alegria!", "Otono de la diversion!", "Tiempo de Invierno!"},
            "Puntuacion alta",
            "niveles completados",
            "mas niveles para desbloquear",
            "de nuevo"};
  if (language == "italian")
    return {{"Estate di gioia!", "Nell'autunno del divertimento!", "Tempo d'inverno!"},
            "Punteggio piu alto",
            "livelli completati",
            "piu livelli per sbloccare",
            "indietro"};
  return {};
}

// These counts also decide which worlds are open, so a level whose best score is 0 does not help
// to open one.
Worlds::Tally Worlds::tally() {
  const Variables& v = Shell::get().variables;
  Tally t;
  for (int w = 1; w <= kWorlds; ++w) {
    for (int l = 1; l <= kLevelsPerWorld; ++l) {
      long long s = progress::bestScore(v, w, l);
      t.total[w - 1] += s;
      if (s > 0) ++t.scored[w - 1];
    }
  }
  return t;
}

// World 2 needs 10 scored levels in world 1, world 3 needs 20 in worlds 1 and 2 together: with 12
// and 5 scored, world 3 misses 3. max keeps a surplus from going negative.
int Worlds::missingFor(int world, const Tally& t) {
  if (world == 2) return std::max(0, kOpensWorld2 - t.scored[0]);
  if (world == 3) return std::max(0, kOpensWorld3 - t.scored[0] - t.scored[1]);
  return 0;
}

GroupPtr Worlds::create() {
  Shell& sh = Shell::get();
  App& app = sh.app;
  Variables& v = sh.variables;
  const double W = app.contentWidth(), H = app.contentHeight();

  texts_ = textsFor(v.str("language"));
  hd_ = sh.hdSuffix();
  effect_ = v.str("changeEffect");
  if (v.str("ads") == "yes" && sh.model() != "iPad") {
    sh.ads.show("banner", 120, 272, 60, app.stage.topLevel(), app.timers);
    // Records that a banner was asked for, so that clean hides it only then.
    adsShown_ = true;
  }
  strip_ = newGroup();
  strip_->name = "strip";
  for (int w = 1; w <= kWorlds; ++w) {
    cards_[w - 1] = newGroup(strip_.get());
    // Centres are half a screen apart: on a width of 480 they lie at 240, 480 and 720, so moving
    // the strip by -240 brings card 2 to the middle.
    cards_[w - 1]->x = W / 2 * w;
    cards_[w - 1]->y = H / 2;
    if (w != 1) {
      cards_[w - 1]->xScale = cards_[w - 1]->yScale = kSideScale;
      cards_[w - 1]->alpha = kSideAlpha;
    }
  }
  v.set("whatScreen", "worlds");
  nextWorld_ = app.audio().loadSound("next3.wav");

  auto group = newGroup();
  newImage(group.get(), "menu/rotavaneStartBg" + hd_ + ".jpg", 512, 384, W / 2, H / 2);
  tally_ = tally();
  for (int w = 1; w <= kWorlds; ++w) {
    Group* card = cards_[w - 1].get();
    pictures_[w - 1] =
        newImage(card, kCards[w - 1] + hd_ + ".png", 195, w == 1 ? 242 : 240, 0, w == 1 ? -10 : 0);
    double nameSize = w == 2 && v.str("language") == "italian" ? 16 : 20;
    const Box inside = Box::of(*pictures_[w - 1]).inset(kCardRim, kCardRim);
    names_[w - 1] =
        newRetinaText(texts_.names[w - 1], 0, -20, kFont, nameSize, 255, 255, 255, "center", card);
    scoreLines_[w - 1] = newRetinaText(texts_.score + " " + std::to_string(tally_.total[w - 1]), 0, 5, kFont,
                                       10, 255, 255, 255, "center", card);
    // The 15 is written out here and must agree with kLevelsPerWorld.
    countLines_[w - 1] = newRetinaText(std::to_string(tally_.scored[w - 1]) + "/15 " + texts_.count, 0, 20,
                                       kFont, 10, 255, 255, 255, "center", card);
    for (const RetinaTextPtr& t : {names_[w - 1], scoreLines_[w - 1], countLines_[w - 1]})
      t->fitInside(inside);
    missing_[w - 1] = missingFor(w, tally_);
    if (missing_[w - 1] > 0) {
      newImage(card, "menu/worldLock" + hd_ + ".png", 195, 240, 0, -8);
      scoreLines_[w - 1]->updateText("");
      // updateText places the text again, so the lock line keeps to the box given to fitInside
      // above.
      countLines_[w - 1]->updateText(std::to_string(missing_[w - 1]) + " " + texts_.lock);
    }
  }
  back_ = newImage(group.get(), "menu/moreButton" + hd_ + ".png", 66, 16, 50, H - 20);
  // The picture only serves as the touch area; the label over it is what shows.
  back_->isVisible = false;
  back_->isHitTestable = true;
  backLabel_ = newRetinaText(" " + texts_.back, 50, H - 20, kFont, 22, 255, 255, 255, "center", group.get());
  backLabel_->fitInside(contentBox());
  group->insert(strip_);

  touchListener_ = app.touch.add([this](const TouchEvent& e) { onScreenTouch(e); });
  for (int w = 1; w <= kWorlds; ++w)
    pictures_[w - 1]->onTouch = [this, w](const TouchEvent& e) { return onCard(w, e); };
  back_->onTouch = [&sh, this](const TouchEvent& e) {
    if (e.phase != TouchEvent::Phase::Began) return true;
    sh.buttonSound();
    sh.app.scenes.changeScene("main_menu", effect_);
    return true;
  };
  submitScores(tally_);
  return group;
}

void Worlds::submitScores(const Tally& t) {
  Shell& sh = Shell::get();
  // The delayed scores are timers of their own: they go out even when the player has left by then.
  for (int w = 1; w <= kWorlds; ++w) {
    // Only a world with all 15 levels scored is sent. Its texts are built now and captured by
    // value, because the timer may fire after this screen has gone and must not use this.
    if (t.scored[w - 1] != kLevelsPerWorld) continue;
    std::string board = ids::worldLeaderboard(w);
    long long total = t.total[w - 1];
    std::string text = "World " + std::to_string(w) + " Score: " + std::to_string(total);
    Lifetime::Outliving submission;
    sh.app.timers.performWithDelay(kSubmitDelayMs, [board, total, text](const TimerEvent&) {
      Shell::get().gameNetwork.setHighScore(board, total, text);
    });
    sh.gameNetwork.unlockAchievement(ids::worldAchievement(w));
  }
  // Needs all 45 levels, and goes out at once, without the delay.
  if (t.scored[0] + t.scored[1] + t.scored[2] == kWorlds * kLevelsPerWorld)
    sh.gameNetwork.setHighScore(ids::totalLeaderboard(), t.total[0] + t.total[1] + t.total[2], "total score");
}

// A swipe past world 1 or world 3 changes nothing.
void Worlds::onScreenTouch(const TouchEvent& e) {
  if (!swipe_.track(e)) return;
  if (swipe_.direction() == "left" && focused_ < kWorlds)
    focusWorld(focused_ + 1);
  else if (swipe_.direction() == "right" && focused_ > 1)
    focusWorld(focused_ - 1);
}

bool Worlds::onCard(int w, const TouchEvent& e) {
  // The release is judged by this event itself: the screen-wide listener hears it only afterwards.
  if (e.phase != TouchEvent::Phase::Ended || Swipe::classify(e) != "none") return true;
  const double scale = cards_[w - 1]->xScale;
  // A card opens only at full scale, so a tap while it passes from 0.8 to 1 does nothing.
  if (scale < kTapGrowsBelow) {
    focusWorld(w);
  } else if (scale == 1 && missing_[w - 1] == 0) {
    Shell& sh = Shell::get();
    sh.variables.set("world", w);
    sh.buttonSound();
    sh.app.scenes.changeScene("levels", effect_);
  }
  return true;
}

// running is the slot for this object's tween: the old one is cancelled first and the new handle
// stored, so two moves do not pull on the same object.
void Worlds::animate(const ObjectPtr& obj, TweenHandle& running, TweenParams p) {
  Tweens& tw = Shell::get().app.tweens;
  tw.cancel(running);  // the later move takes over what it animates
  p.time = kMoveMs;
  p.easing = Easing::InOutQuad;
  running = tw.to(obj, p);
}

void Worlds::focusWorld(int w) {
  const double W = Shell::get().app.contentWidth();
  // Set before the tweens end, so a further swipe counts from the new world at once.
  focused_ = w;
  TweenParams s;
  s.x = -W / 2 * (w - 1);
  animate(strip_, stripMove_, s);
  for (int k = 1; k <= kWorlds; ++k) {
    if (k < w - 1 || k > w + 1) continue;  // only the focused card and its neighbours move
    TweenParams c;
    bool focus = k == w;
    c.xScale = c.yScale = focus ? 1 : kSideScale;
    c.alpha = focus ? 1 : kSideAlpha;
    animate(cards_[k - 1], cardMoves_[k - 1], c);
  }
  trace("worlds").str("op", "focus").num("world", w);
  Shell::get().app.audio().play(nextWorld_);
}

void Worlds::clean() {
  if (!Shell::find()) return;  // the app is going down with everything the screen made
  Shell& sh = Shell::get();
  if (adsShown_) sh.ads.hide(sh.app.timers);
  adsShown_ = false;
  // The listener holds this, so it must not outlast the screen.
  sh.app.touch.remove(touchListener_);
  touchListener_ = 0;
  sh.app.audio().dispose(nextWorld_);
  nextWorld_ = 0;
  for (auto& p : pictures_)
    if (p) p->onTouch = nullptr;
  if (back_) back_->onTouch = nullptr;
}

}  // namespace tw::game
