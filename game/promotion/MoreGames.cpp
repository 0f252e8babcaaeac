/*
 * Lays out the feed's games as pages of tiles on one wide strip and slides that strip when the
 * background is swiped. If the shell still holds a feed, tiles are made at once from thumbnails in
 * the temporary folder. Otherwise requestFeed downloads it, onFeed stores it in the shell and
 * requests the thumbnails, and onThumbnail adds the tiles as they arrive. layOut starts at page 1,
 * and after that only onBackgroundTouch changes the page, along with the dots and the previous and
 * next flags.
 */
#include "game/promotion/MoreGames.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/platform/BusyIndicator.h"
#include "game/shell/Shell.h"

namespace tw::game {

namespace {
constexpr double kDotRadius = 6, kDotsX = 200, kDotsStep = 20, kDotDim = 0.5;
constexpr double kCloudStep[2] = {0.5, 0.4};
constexpr double kCloudWrapAt = 1100, kCloudWrapTo = -100;

std::string thumbnailName(int i) { return "image" + std::to_string(i) + ".png"; }
}  // namespace

int MoreGames::gameCount(const XmlElement& feed) {
  return static_cast<int>(std::min<size_t>(feed.children.size(), kMaxGames));
}

void MoreGames::tilePosition(int i, double W, double& x, double& y) {
  // p is the page and s the place on it, both from 1. Game 7 on a screen 480 wide gives p = 2 and
  // s = 3: left column, second row, at x = 480 + 126 = 606, y = 204.
  const int p = (i - 1) / kPerPage + 1, s = i - kPerPage * (p - 1);
  x = (p - 1) * W + (s % 2 == 1 ? 126 : 354);
  y = s <= 2 ? 74 : 204;
}

GroupPtr MoreGames::create() {
  Shell& sh = Shell::get();
  App& app = sh.app;
  const double W = app.contentWidth(), H = app.contentHeight();
  sh.variables.set("whatScreen", "more");
  // Read once, so the back button leaves with the effect that was set when the screen opened.
  effect_ = sh.variables.str("changeEffect");

  group_ = newGroup();
  background_ = newImage(group_.get(), "more/bg-h.jpg", 512, 384, W / 2, H / 2);
  background_->onTouch = [this](const TouchEvent& e) {
    onBackgroundTouch(e);
    return true;
  };
  clouds_[0] = newImage(group_.get(), "more/cloud1.png", 188, 136, app.random.range(0, 200),
                        app.random.range(50, 200));
  clouds_[1] = newImage(group_.get(), "more/cloud3.png", 94, 74, app.random.range(200, 400),
                        app.random.range(10, 100));
  frameListener_ = app.enterFrame.add([this](const FrameEvent&) { moveClouds(); });
  back_ = newImage(group_.get(), "more/btn-back.png", 113, 39, 72, H - 28);
  back_->onTouch = [this](const TouchEvent& e) {
    if (e.phase == TouchEvent::Phase::Began) Shell::get().app.scenes.changeScene("main_menu", effect_);
    return true;
  };
  // The strip must exist before layOut runs, which may put tiles into it straight away.
  strip_ = newGroup(group_.get());
  strip_->name = "strip";

  if (sh.onlineStuff.xml) {
    layOut(*sh.onlineStuff.xml, true);
  } else {
    setBusy(app, true);
    requestFeed();
  }
  return group_;
}

bool MoreGames::isGamesFeed(const XmlElement& root, std::string& why) {
  if (!feed::hasRoot(root, kFeedRoot, why)) return false;
  // Refusing an empty feed inside the download's check keeps it from replacing an earlier file or
  // being stored for the run.
  if (root.children.empty()) {
    why = "a games feed without games";
    return false;
  }
  return true;
}

void MoreGames::requestFeed() {
  feed::downloadFeed(
      feed::kGamesPath, "games.xml", isGamesFeed,
      [this](const DownloadEvent&, std::shared_ptr<const XmlElement> root) { onFeed(std::move(root)); });
}

void MoreGames::onFeed(std::shared_ptr<const XmlElement> root) {
  Shell& sh = Shell::get();
  // Nothing is stored on failure, so the shell's feed stays null and the next visit asks again.
  if (!root) {
    setBusy(sh.app, false);
    sh.app.alerts.show("No internet!", "Internet connection is require!", {"OK"}, Alerts::EscapeButton{1});
    return;
  }
  sh.onlineStuff.xml = root;
  layOut(*root, false);
  lastThumbnail_ = std::min(games_, kMaxTiles);
  // With no thumbnail requested, onThumbnail would never run to clear the indicator.
  if (lastThumbnail_ == 0) setBusy(sh.app, false);
  for (int i = 1; i <= lastThumbnail_; ++i) {
    const std::string url = root->children[i - 1].childValue(1);
    feed::downloadPicture(url, thumbnailName(i), [this, i](const DownloadEvent& ev) { onThumbnail(i, ev); });
  }
}

void MoreGames::layOut(const XmlElement& feed, bool fromFolder) {
  const double H = Shell::get().app.contentHeight();
  games_ = gameCount(feed);
  if (static_cast<int>(feed.children.size()) > games_)
    logLine("games feed: " + std::to_string(feed.children.size()) + " games, showing the first " +
            std::to_string(games_));
  // Rounds up: 5 games make (5 + 3) / 4 = 2 pages, 4 games make 1.
  pages_ = (games_ + kPerPage - 1) / kPerPage;
  page_ = 1;
  previous_ = false;
  next_ = pages_ > 1;
  if (pages_ > 1) {
    for (int k = 1; k <= pages_; ++k) {
      auto dot = newCircle(group_.get(), kDotsX + kDotsStep * k, H - 28, kDotRadius);
      dot->alpha = k == 1 ? 1 : kDotDim;
      dots_.push_back(dot);
    }
  }
  // Thumbnails are named by position alone, so after a fresh download the files in the folder may
  // show other games; tiles then wait for onThumbnail.
  if (!fromFolder) return;
  for (int i = 1; i <= std::min(games_, kMaxTiles); ++i)
    if (feed::inTempFolder(thumbnailName(i))) makeTile(i);
}

ImagePtr MoreGames::makeTile(int i) {
  double x, y;
  tilePosition(i, Shell::get().app.contentWidth(), x, y);
  ImagePtr img = feed::newDownloadedImage(strip_.get(), thumbnailName(i), kTileW, kTileH, x, y);
  // A refused picture leaves no entry in tiles_, so tile() answers null for it and its place stays
  // empty.
  if (!img) return nullptr;
  img->name = "tile" + std::to_string(i);
  img->onTouch = [this, i](const TouchEvent& e) {
    // The release is judged by itself: the background hears it only after the tile.
    if (e.phase == TouchEvent::Phase::Ended && Swipe::classify(e) == "none") {
      Shell& sh = Shell::get();
      sh.onlineStuff.games = std::to_string(i);
      sh.app.scenes.changeScene("games", "crossfade");
    }
    // The touch goes on to the background, so a swipe that begins on a tile can still turn the
    // page.
    return false;
  };
  tiles_[i] = img;
  return img;
}

void MoreGames::onThumbnail(int i, const DownloadEvent& e) {
  Shell& sh = Shell::get();
  if (!e.isError) {
    if (ImagePtr img = makeTile(i)) {
      img->alpha = 0;
      TweenParams p;
      p.alpha = 1;
      p.time = kFadeMs;
      sh.app.tweens.to(img, p);
    }
  }
  // The thumbnail requested last clears the indicator, whether it arrived or failed.
  if (i == lastThumbnail_) setBusy(sh.app, false);
}

ImagePtr MoreGames::tile(int i) const {
  auto it = tiles_.find(i);
  return it == tiles_.end() ? nullptr : it->second;
}

void MoreGames::onBackgroundTouch(const TouchEvent& e) {
  swipe_.track(e);
  if (e.phase != TouchEvent::Phase::Ended) return;
  bool moved = false;
  if (swipe_.direction() == "right" && previous_) {
    --page_;
    moved = true;
  } else if (swipe_.direction() == "left" && next_) {
    ++page_;
    moved = true;
  }
  if (moved) {
    Tweens& tw = Shell::get().app.tweens;
    // A second swipe may come while the strip still slides. The old tween is dropped and the
    // target is worked out from page_, not from where the strip is: page 3 at 480 wide is always
    // -960.
    tw.cancel(slide_);
    TweenParams p;
    p.x = -Shell::get().app.contentWidth() * (page_ - 1);
    p.time = kPageMs;
    p.easing = Easing::InOutQuad;
    slide_ = tw.to(strip_, p);
    trace("moreGames").str("op", "page").num("page", page_);
  }
  previous_ = page_ > 1;
  next_ = page_ < pages_;
  // With a single page, or before any feed is laid out, dots_ is empty and must not be indexed.
  if (pages_ > 1)
    for (int k = 1; k <= pages_; ++k) dots_[k - 1]->alpha = k == page_ ? 1 : kDotDim;
}

void MoreGames::moveClouds() {
  for (int k = 0; k < 2; ++k) {
    // The step is per frame, not per unit of time: at 0.5 a cloud needs about 2400 frames from
    // -100 to 1100.
    clouds_[k]->x += kCloudStep[k];
    if (clouds_[k]->x > kCloudWrapAt) clouds_[k]->x = kCloudWrapTo;
  }
}

void MoreGames::clean() {
  if (!Shell::find()) return;  // the app is going down with everything the screen made
  Shell& sh = Shell::get();
  // The listener calls into this screen every frame, so it has to go before the screen does.
  sh.app.enterFrame.remove(frameListener_);
  frameListener_ = 0;
  if (back_) back_->onTouch = nullptr;
  setBusy(sh.app, false);
}

}  // namespace tw::game
