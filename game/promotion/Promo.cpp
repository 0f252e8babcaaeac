/*
 * Fetches one promo banner in steps that hand over from callback to callback, all sharing one
 * Call. start() fills the Call and asks for the feed, onFeed() reads its four values and asks for
 * the picture, onPicture() drops a banner for this very game, and show() builds the banner and
 * slides its group in. A step that fails ends the chain with nothing on screen. The Call holds the
 * group weakly, so a pending download does not keep the menu's group alive.
 */
#include "game/promotion/Promo.h"

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/physics/Physics.h"
#include "engine/platform/OpenUrl.h"
#include "game/promotion/FeedFiles.h"
#include "game/shell/Shell.h"

namespace tw::game::promo {

namespace {

struct Call {
  std::weak_ptr<Group> group;
  bool withBody = false;
  std::string ownTag, os;
  double y = 0;
  // Filled by readPromoFeed(): [0] is the picture address, [1] the link for os "ios", [2] the link
  // for other systems, [3] the tag compared with ownTag.
  std::string values[4];
};

// The downloads' callbacks never outlive the menu that asked; "menu" is the banner's own condition.
void show(const Call& c) {
  auto group = c.group.lock();
  if (!group || group->removed() || Shell::get().variables.str("whatScreen") != "menu") {
    logLine("promo: the main menu was left before the banner came");
    return;
  }
  Shell& sh = Shell::get();
  const double W = sh.app.contentWidth();
  ImagePtr banner = feed::newDownloadedImage(group.get(), "promo.jpg", kBannerW, kBannerH, W / 2, 0);
  if (!banner) return;
  banner->name = "promoBanner";
  if (c.withBody) {
    FixtureDef f;
    f.density = 1;
    f.friction = 0.3;
    f.bounce = 0.2;
    Physics::get().addBody(banner, BodyType::Static, {f});
  }
  // Centred on the banner's top right corner: 320 / 2 = 160 right of its centre and 75 / 2 = 37.5
  // above it.
  ImagePtr close =
      newImage(group.get(), "more/close.png", kCloseSize, kCloseSize, W / 2 + kBannerW / 2, -kBannerH / 2);
  close->name = "promoClose";
  const std::string link = c.os == "ios" ? c.values[1] : c.values[2];
  banner->onTouch = [link](const TouchEvent& e) {
    if (e.phase == TouchEvent::Phase::Ended) openUrl(link);
    return true;
  };
  // Weak, because close owns this handler: a strong pointer to close inside it would form a cycle
  // that keeps the image alive.
  std::weak_ptr<DisplayObject> weakBanner = banner, weakClose = close;
  close->onTouch = [weakBanner, weakClose](const TouchEvent& e) {
    if (e.phase != TouchEvent::Phase::Began) return true;
    if (auto b = weakBanner.lock()) b->removeSelf();
    if (auto k = weakClose.lock()) k->removeSelf();
    return true;
  };
  TweenParams p;
  p.y = c.y;
  p.time = kSlideMs;
  p.easing = Easing::OutExpo;
  // The group moves, not the banner: the banner sits at y 0 within it, so its centre ends at c.y.
  sh.app.tweens.to(group, p);
  trace("promo").str("op", "show");
}

void onPicture(const std::shared_ptr<Call>& c, const DownloadEvent& e) {
  if (e.isError || !Shell::find()) return;
  if (c->values[3] == c->ownTag) return;  // the feed promotes this very game
  show(*c);
}

void onFeed(const std::shared_ptr<Call>& c, const std::shared_ptr<const XmlElement>& root) {
  if (!root || !Shell::find()) return;
  readPromoFeed(*root, c->values);
  feed::downloadPicture(c->values[0], "promo.jpg", [c](const DownloadEvent& ev) { onPicture(c, ev); });
}

}  // namespace

bool readPromoFeed(const XmlElement& root, std::string (&values)[4]) {
  // Checked before anything is written, so a feed that is too short leaves values as they were.
  // childValue() counts from 1, hence k + 1.
  if (root.children.size() < 4) return false;
  for (size_t k = 0; k < 4; ++k) values[k] = root.childValue(k + 1);
  return isWebAddress(values[0]);
}

bool isPromoFeed(const XmlElement& root, std::string& why) {
  std::string values[4];
  if (!feed::hasRoot(root, kFeedRoot, why)) return false;
  if (readPromoFeed(root, values)) return true;
  why = "a promo feed without a banner picture and its three values";
  return false;
}

void start(const GroupPtr& group, bool withBody, const std::string& ownTag, double, double y) {
  if (!group) return;
  auto c = std::make_shared<Call>();
  c->group = group;
  c->withBody = withBody;
  c->ownTag = ownTag;
  c->os = Shell::get().onlineStuff.os;
  c->y = y;
  feed::downloadFeed(feed::kPromoPath, "ads.xml", isPromoFeed,
                     [c](const DownloadEvent&, std::shared_ptr<const XmlElement> root) { onFeed(c, root); });
}

}  // namespace tw::game::promo
