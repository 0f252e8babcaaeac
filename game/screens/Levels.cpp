/*
 * Shows the fifteen levels of one world as a grid and starts the one touched. create() copies
 * states and scores into copy_, lets openingChain() unlock levels in that copy, and then draws
 * icons, scores and numbers from it. onLevel() tests the same copy, so what looks open can be
 * played. The chosen level is passed on through the "level" variable, and clean() cancels the
 * music timer and unhooks the touches.
 */
#include "game/screens/Levels.h"

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/display/Shapes.h"
#include "game/screens/Progress.h"
#include "game/screens/ServiceIds.h"
#include "game/shell/Shell.h"

namespace tw::game {

namespace {
constexpr const char* kFont = "Lobster 1.4";
constexpr double kMusicDelayMs = 1500;
// A level's number and best score stay on its tile's face, inside the tile's frame.
constexpr double kIconRim = 8;
}  // namespace

std::string Levels::backTextFor(const std::string& language) {
  if (language == "english") return "back";
  if (language == "polish") return "powrot";
  if (language == "german") return "zuruck";
  if (language == "spanish") return "de nuevo";
  if (language == "italian") return "indietro";
  return "";
}

// Runs upwards in one pass, which lets an unlocking carry on. With a medal on level 1, scores
// above 0 on levels 2 and 3 and all but level 1 stored as locked, levels 2, 3 and 4 open; a score
// of 0 on level 4 then keeps level 5 locked. States other than "locked" are left as they are.
void Levels::openingChain(Copy& c) {
  if (c[0].state != "none" && c[1].state == "locked") c[1].state = "none";
  // n is the level number, so c[n - 1] is that level and c[n] the one after it; stopping at 14
  // keeps c[n] inside the array.
  for (int n = 2; n <= kLevels - 1; ++n) {
    const Entry& here = c[n - 1];
    Entry& after = c[n];
    if (here.score > 0 && here.state != "locked" && after.state == "locked") after.state = "none";
  }
}

GroupPtr Levels::create() {
  Shell& sh = Shell::get();
  App& app = sh.app;
  Variables& v = sh.variables;
  const double H = app.contentHeight(), W = app.contentWidth();

  const std::string back = backTextFor(v.str("language"));
  effect_ = v.str("changeEffect");
  world_ = static_cast<int>(v.num("world"));
  // world_ goes into the progress lookups and the achievement choice, so it is brought into range
  // before its first use.
  if (world_ < 1 || world_ > 3) {
    logLine("level grid: world " + v.str("world") + " is none of 1, 2, 3; showing world 1");
    world_ = 1;
  }
  hd_ = sh.hdSuffix();

  // The timer is kept so that clean() can cancel it: otherwise the menu music could start after a
  // level has been entered.
  if (v.str("whatMusic") != "menu")
    musicTimer_ =
        app.timers.performWithDelay(kMusicDelayMs, [](const TimerEvent&) { Shell::get().playMenuMusic(); });
  v.set("whatScreen", "levels");

  auto group = newGroup();
  Group* g = group.get();
  newImage(g, "menu/rotavaneStartBg" + hd_ + ".jpg", 512, 384, W / 2, H / 2);

  for (int n = 1; n <= kLevels; ++n)
    copy_[n - 1] = {progress::levelState(v, world_, n), progress::bestScore(v, world_, n)};
  // Must run before the icons are made, because each picture's file name is built from the state
  // in the copy.
  openingChain(copy_);

  for (int n = 1; n <= kLevels; ++n) {
    // Five tiles to a row, rows and columns counted from 1. Level 7 gives r = 1 + 6 / 5 = 2 and c
    // = 7 - 5 = 2, so x = 160 and y = 130.
    int r = 1 + (n - 1) / 5, c = n - 5 * (r - 1);
    double x = 80 * c, y = 80 * r - 30;
    icons_[n - 1] = newImage(g, "menu/" + copy_[n - 1].state + hd_ + ".png", 62, 62, x, y);
    icons_[n - 1]->name = "level" + std::to_string(n);
    scores_[n - 1] =
        newRetinaText(std::to_string(copy_[n - 1].score), x, y + 10, kFont, 15, 255, 255, 255, "center", g);
    scores_[n - 1]->fitInside(Box::of(*icons_[n - 1]).inset(kIconRim, 0));
  }
  // Starts at 2, so level 1 shows its score whatever its state is.
  for (int n = 2; n <= kLevels; ++n)
    if (copy_[n - 1].state == "locked") scores_[n - 1]->isVisible = false;
  for (int n = 1; n <= kLevels; ++n) {
    numbers_[n - 1] = newRetinaText(std::to_string(n), icons_[n - 1]->x, icons_[n - 1]->y - 16, kFont, 14,
                                    255, 255, 255, "center", g);
    numbers_[n - 1]->fitInside(Box::of(*icons_[n - 1]).inset(kIconRim, 0));
  }

  back_ = newImage(g, "menu/moreButton" + hd_ + ".png", 66, 16, 50, H - 20);
  // The picture is only a touch area for the label drawn over it; being invisible, it needs hit
  // testing switched on.
  back_->isVisible = false;
  back_->isHitTestable = true;
  newRetinaText(" " + back, 50, H - 20, kFont, 22, 255, 255, 255, "center", g)->fitInside(contentBox());

  bool allGold = true;
  for (const Entry& e : copy_) allGold = allGold && e.state == "gold";
  if (allGold) sh.gameNetwork.unlockAchievement(ids::allGoldAchievement(world_));

  back_->onTouch = [this](const TouchEvent& e) { return onBack(e); };
  for (int n = 1; n <= kLevels; ++n)
    icons_[n - 1]->onTouch = [this, n](const TouchEvent& e) { return onLevel(n, e); };
  return group;
}

bool Levels::onLevel(int n, const TouchEvent& e) {
  // A locked tile swallows the touch and does nothing.
  if (e.phase != TouchEvent::Phase::Began || copy_[n - 1].state == "locked") return true;
  Shell& sh = Shell::get();
  sh.stopMusic();
  sh.variables.set("level", n);
  // The first level of the first world goes by way of the intro, which leads on to "arcade"
  // itself; "level" is therefore set before either change.
  sh.app.scenes.changeScene(world_ == 1 && n == 1 ? "animation1" : "arcade", effect_);
  return true;
}

bool Levels::onBack(const TouchEvent& e) {
  if (e.phase != TouchEvent::Phase::Began) return true;
  Shell::get().buttonSound();
  Shell::get().app.scenes.changeScene("worlds", effect_);
  return true;
}

void Levels::clean() {
  if (!Shell::find()) return;  // the app is going down with everything the screen made
  Shell::get().app.timers.cancel(musicTimer_);
  if (back_) back_->onTouch = nullptr;
  for (auto& i : icons_)
    if (i) i->onTouch = nullptr;
}

}  // namespace tw::game
