#pragma once
#include <string>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/io/Xml.h"

namespace tw::game::promo {

/// Tries the promo banner once: downloads the promo feed and the picture it names, then slides GROUP to
/// Y with the banner in it, unless the feed promotes OWN_TAG or the main menu that called has been left
/// by then. WITH_BODY gives the banner a static body. X is not used. Failures show nothing.
void start(const GroupPtr& group, bool withBody, const std::string& ownTag, double x, double y);

constexpr double kBannerW = 320, kBannerH = 75, kCloseSize = 25, kSlideMs = 750;

/// The four values of a promo feed: banner picture, iOS address, other address, promoted game's tag.
/// False when the feed lacks any of them or names no web address for its picture.
bool readPromoFeed(const XmlElement& root, std::string (&values)[4]);
/// The root element of a promo feed.
constexpr const char* kFeedRoot = "promo";
/// Whether a parsed document is a promo feed: its root is kFeedRoot with the four values. False with
/// the reason in WHY.
bool isPromoFeed(const XmlElement& root, std::string& why);

}  // namespace tw::game::promo
