/*
 * Builds the page of one game from the feed entry whose number stands in the shell's onlineStuff,
 * then brings in its large picture and icon. Files already there, downloads and a missing entry
 * all end in pictureStep and iconStep: the first clears the busy indicator, the second fades in
 * the info layer, each even when its picture failed. From then on a touch on the large picture
 * hides or shows that layer.
 */
#include "game/promotion/Games.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/BusyIndicator.h"
#include "engine/platform/OpenUrl.h"
#include "game/shell/Shell.h"

namespace tw::game {

namespace {
std::string pictureName(int i) { return "bg" + std::to_string(i) + ".jpg"; }
std::string iconName(int i) { return "icon" + std::to_string(i) + ".png"; }
constexpr double kShadeRim = 8, kTitleLeastShare = 0.6;
}  // namespace

// Without an entry each text is empty, so create can build the page the same way for a missing
// game.
std::string Games::child(size_t n) const { return entry_ ? entry_->childValue(n) : std::string(); }

GroupPtr Games::create() {
  Shell& sh = Shell::get();
  App& app = sh.app;
  const double W = app.contentWidth(), H = app.contentHeight();
  setBusy(app, true);

  // entry_ points into this tree, so the page keeps its own share of it for as long as it reads
  // from the entry.
  feed_ = sh.onlineStuff.xml;
  game_ = std::atoi(sh.onlineStuff.games.c_str());
  // Games count from 1, as the list's tiles do. A negative number is raised to 0 before the cast,
  // which would otherwise make -1 a huge index.
  if (feed_) entry_ = feed_->child(static_cast<size_t>(std::max(game_, 0)));
  if (!entry_) logLine("games: no game " + sh.onlineStuff.games + " in the feed");

  group_ = newGroup();
  newImage(group_.get(), "more/bg-h.jpg", 512, 384, W / 2, H / 2);
  layer_ = newGroup(group_.get());
  layer_->name = "info";
  layer_->alpha = 0;
  auto shade = newRect(layer_.get(), 160 + 160, 100 + 125, 320, 250);
  shade->fill = {0, 0, 0, 0.8};
  download_ = newImage(layer_.get(), "more/btn-download.png", 185, 43, 376, 191);
  // The feed's texts are whatever the server sends: the title keeps to one line across the shade (shrunk
  // a little, then cut), the description to the lines of its box that lie on the shade and the screen.
  const Box onShade = Box::of(*shade).inset(kShadeRim, 0);
  title_ = newRetinaText(child(5), 376, 135, "Helvetica", 30, 255, 255, 255, "center", layer_.get());
  title_->fitInside(onShade, kTitleLeastShare);
  description_ = newText(child(4), 22, 290, 600, 250, "Helvetica", 14, 255, 255, 255, layer_.get());
  description_->fitInside({onShade.left, onShade.top, onShade.right, std::min(onShade.bottom, H)});
  back_ = newImage(layer_.get(), "more/btn-back.png", 113, 39, 80, H - 30);

  download_->onTouch = [this](const TouchEvent& e) {
    if (e.phase == TouchEvent::Phase::Began)
      openUrl(Shell::get().platformName() == "Android" ? child(7) : child(6));
    return true;
  };
  back_->onTouch = [](const TouchEvent& e) {
    if (e.phase == TouchEvent::Phase::Began) Shell::get().app.scenes.changeScene("more_games", "crossfade");
    return true;
  };

  // Files of an earlier visit or run are taken only as the pictures they claim to be.
  if (game_ >= 1 && feed::pictureInTempFolder(iconName(game_)) &&
      feed::pictureInTempFolder(pictureName(game_))) {
    // Both files must pass the check; if either is missing or refused, both are downloaded again.
    pictureStep(true);
    iconStep(true);
  } else if (entry_) {
    feed::downloadPicture(child(2), pictureName(game_),
                          [this](const DownloadEvent& e) { pictureStep(!e.isError); });
    feed::downloadPicture(child(3), iconName(game_),
                          [this](const DownloadEvent& e) { iconStep(!e.isError); });
  } else {
    // Nothing to show: the layer comes up so that its back button leads out.
    pictureStep(false);
    iconStep(false);
  }
  return group_;
}

void Games::pictureStep(bool haveFile) {
  App& app = Shell::get().app;
  const double W = app.contentWidth(), H = app.contentHeight();
  if (haveFile && game_ >= 1 && feed::inTempFolder(pictureName(game_))) {
    picture_ = feed::newDownloadedImage(nullptr, pictureName(game_), 480, 320, W / 2, H / 2);
    if (picture_) {
      group_->insert(group_->numChildren() - 1, picture_);  // beneath the info layer
      picture_->alpha = 0;
      TweenParams p;
      p.alpha = 1;
      p.time = kPictureFadeMs;
      app.tweens.to(picture_, p);
      // Only a picture that is shown can hide the layer, so a page without one keeps its back
      // button in view.
      picture_->onTouch = [this](const TouchEvent& e) { return onPicture(e); };
    }
  }
  setBusy(app, false);
}

void Games::iconStep(bool haveFile) {
  App& app = Shell::get().app;
  if (haveFile && game_ >= 1)
    icon_ = feed::newDownloadedImage(layer_.get(), iconName(game_), 100, 100, 220, app.contentHeight() / 2);
  // The layer fades in with or without an icon, because the back button lies on it.
  TweenParams p;
  p.alpha = 1;
  p.time = kLayerFadeMs;
  p.delay = kLayerDelayMs;
  layerFade_ = app.tweens.to(layer_, p);
}

bool Games::onPicture(const TouchEvent& e) {
  if (e.phase != TouchEvent::Phase::Began) return true;
  Tweens& tw = Shell::get().app.tweens;
  // The layer counts as shown from the start, though its alpha is still 0. A touch during the 1000
  // ms delay therefore cancels the pending fade and keeps it hidden, and the next touch brings it
  // up.
  tw.cancel(layerFade_);
  layerShown_ = !layerShown_;
  TweenParams p;
  p.alpha = layerShown_ ? 1 : 0;
  p.time = kLayerFadeMs;
  layerFade_ = tw.to(layer_, p);
  return true;
}

void Games::clean() {
  if (!Shell::find()) return;
  if (download_) download_->onTouch = nullptr;
  if (back_) back_->onTouch = nullptr;
  // The page may be left while its picture is still downloading, so the indicator is cleared here
  // as well.
  setBusy(Shell::get().app, false);
}

}  // namespace tw::game
