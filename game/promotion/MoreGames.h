#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/display/Shapes.h"
#include "engine/io/Download.h"
#include "engine/io/Xml.h"
#include "engine/scene/SceneManager.h"
#include "game/promotion/FeedFiles.h"
#include "game/screens/Swipe.h"

namespace tw::game {

/// The more-games list "more_games": the maker's other games from the games feed as tiles, four to a
/// page, with page dots and swipes between pages. The feed is downloaded on the first visit of a run
/// (and again while no download has succeeded) and kept for the run; the thumbnails beside it.
class MoreGames : public Scene {
 public:
  static constexpr int kPerPage = 4;
  /// Tiles exist for the first four pages; the page count and the dots count every game.
  static constexpr int kMaxTiles = 16;
  /// A feed's games past this many are left out, so a hostile feed can't make endless pages.
  static constexpr int kMaxGames = 1000;
  static constexpr double kTileW = 223, kTileH = 123;
  static constexpr double kPageMs = 1000, kFadeMs = 500;

  /// The games of a feed (its root's children), at most kMaxGames.
  static int gameCount(const XmlElement& feed);
  /// The root element of a games feed.
  static constexpr const char* kFeedRoot = "games";
  /// Whether a parsed document is a games feed: its root is kFeedRoot and holds games. False with the
  /// reason in WHY.
  static bool isGamesFeed(const XmlElement& root, std::string& why);
  /// Where the tile of game I (from 1) lies in the strip, for a screen W wide.
  static void tilePosition(int i, double W, double& x, double& y);

  GroupPtr create() override;
  void clean() override;

  // What tests read.
  int pages() const { return pages_; }
  int page() const { return page_; }
  bool previousAvailable() const { return previous_; }
  bool nextAvailable() const { return next_; }
  const std::string& swipeDirection() const { return swipe_.direction(); }
  const GroupPtr& strip() const { return strip_; }
  const ObjectPtr& background() const { return background_; }
  const ObjectPtr& backButton() const { return back_; }
  const std::vector<CirclePtr>& dots() const { return dots_; }
  const ObjectPtr& cloud(int k) const { return clouds_[k - 1]; }
  /// The tile of game I, or null while it has none.
  ImagePtr tile(int i) const;

 private:
  void requestFeed();
  void onFeed(std::shared_ptr<const XmlElement> root);
  void layOut(const XmlElement& feed, bool fromFolder);
  void onThumbnail(int i, const DownloadEvent& e);
  ImagePtr makeTile(int i);
  void onBackgroundTouch(const TouchEvent& e);
  void moveClouds();

  GroupPtr group_, strip_;
  ObjectPtr background_, back_;
  ObjectPtr clouds_[2];
  std::vector<CirclePtr> dots_;
  std::map<int, ImagePtr> tiles_;
  int games_ = 0, pages_ = 0, page_ = 1, lastThumbnail_ = 0;
  bool previous_ = false, next_ = false;
  Swipe swipe_;
  std::string effect_;
  int frameListener_ = 0;
  TweenHandle slide_;
};

}  // namespace tw::game
