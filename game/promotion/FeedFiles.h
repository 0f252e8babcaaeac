#pragma once
#include <memory>
#include <string>

#include "engine/display/Shapes.h"
#include "engine/io/Download.h"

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
/// Downloads URL into NAME of the temporary folder; CALLBACK hears back from a later tick.
void download(const std::string& url, const std::string& name, Downloads::Callback callback,
              DownloadLimits limits = DownloadLimits::picture());

/// A downloaded picture NAME of the temporary folder, W x H centred at (x, y) in PARENT. Whatever came
/// from outside is looked at first: a file that is no whole PNG or JPEG, or one of absurd size, gives
/// no picture (null) and one log line.
ImagePtr newDownloadedImage(Group* parent, const std::string& name, double w, double h, double x, double y);

/// A screen's life token: callbacks hold it weakly and do nothing once the screen is gone.
using Life = std::shared_ptr<int>;
using LifeWeak = std::weak_ptr<int>;

}  // namespace tw::game::feed
