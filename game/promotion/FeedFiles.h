#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/display/Shapes.h"
#include "engine/io/Download.h"
#include "engine/io/Xml.h"

namespace tw::game::feed {

/// The games feed and the promo feed, on the feed server of the deployment.
constexpr const char* kGamesPath = "/games/ads/games.xml";
constexpr const char* kPromoPath = "/games/ads/ads/ads.xml";

/// The feed server's address followed by PATH.
std::string address(const std::string& path);
/// NAME in the temporary folder.
std::string tempFile(const std::string& name);
/// True when NAME exists in the temporary folder.
bool inTempFolder(const std::string& name);
/// True when NAME in the temporary folder passes the picture check (a file that is there and doesn't
/// gets one log line).
bool pictureInTempFolder(const std::string& name);

/// Downloads the picture at URL into NAME of the temporary folder; it replaces the earlier file only
/// when it passes the picture check, else it counts as failed. CALLBACK hears back from a later tick.
void downloadPicture(const std::string& url, const std::string& name, Downloads::Callback callback);

/// Whether ROOT is the root element NAME of a feed; false with the reason in WHY (a page that merely
/// parses, a captive portal's or an error page, is no feed).
bool hasRoot(const XmlElement& root, const char* name, std::string& why);
/// Whether a parsed feed is one of its kind; false with the reason in WHY.
using FeedAccept = std::function<bool(const XmlElement& root, std::string& why)>;
/// What a feed's download reports: the event, and the feed as parsed when it was taken (else null).
using FeedCallback = std::function<void(const DownloadEvent&, std::shared_ptr<const XmlElement>)>;
/// Downloads the feed at PATH of the feed server into NAME of the temporary folder; it replaces the
/// earlier file only when it parses and ACCEPT takes it, else it counts as failed.
void downloadFeed(const std::string& path, const std::string& name, FeedAccept accept, FeedCallback callback);

/// A downloaded picture NAME of the temporary folder, W x H centred at (x, y) in PARENT. Whatever came
/// from outside is looked at first: a file that is no whole PNG or JPEG, or one of absurd size, gives
/// no picture (null) and one log line.
ImagePtr newDownloadedImage(Group* parent, const std::string& name, double w, double h, double x, double y);

}  // namespace tw::game::feed
