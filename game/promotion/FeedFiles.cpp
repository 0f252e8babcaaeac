#include "game/promotion/FeedFiles.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/io/PictureCheck.h"
#include "game/shell/Shell.h"

namespace tw::game::feed {

std::string address(const std::string& path) {
  std::string host = Shell::get().deployment.get("feedHost");
  while (!host.empty() && host.back() == '/') host.pop_back();
  if (host.empty()) return "";  // no feed server: the download fails at once, and nothing is looked up
  // A bare host name gets the feeds' own scheme.
  if (host.find("://") == std::string::npos) host = "http://" + host;
  return host + path;
}

std::string tempFile(const std::string& name) { return Shell::get().app.temporaryDir() + "/" + name; }

bool inTempFolder(const std::string& name) { return fileExists(tempFile(name)); }

void download(const std::string& url, const std::string& name, Downloads::Callback callback,
              DownloadLimits limits) {
  // A deployment may wait less for its feed server (the tests' silent server, a slow network's more).
  const std::string timeout = Shell::get().deployment.get("feedTimeoutMs");
  if (!timeout.empty()) {
    char* end = nullptr;
    long ms = std::strtol(timeout.c_str(), &end, 10);
    if (end && *end == 0 && ms >= 100 && ms <= 600000) {
      limits.totalTimeoutMs = ms;
      limits.connectTimeoutMs = std::min(limits.connectTimeoutMs, ms);
    } else {
      logLine("feedTimeoutMs=" + timeout + " is no time from 100 to 600000 ms: kept " +
              std::to_string(limits.totalTimeoutMs));
    }
  }
  Downloads::get().request(url, tempFile(name), std::move(callback), limits);
}

ImagePtr newDownloadedImage(Group* parent, const std::string& name, double w, double h, double x, double y) {
  const std::string path = tempFile(name);
  std::string why;
  if (!checkPicture(path, why, 4096, DownloadLimits::kPictureBytes)) {
    logLine("not showing " + why);
    return nullptr;
  }
  ImagePtr img = newImage(parent, path, w, h, x, y);
  img->requested = name;
  return img;
}

}  // namespace tw::game::feed
