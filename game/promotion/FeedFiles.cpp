/*
 * Turns feed paths and file names into server addresses and temporary-folder files, and lets a
 * download replace an earlier file only after a check. Pictures and feeds go through one helper,
 * which applies the deployment's timeout before handing the request to Downloads. A feed is parsed
 * inside its check, and that same tree reaches the callback. A picture is checked again before it
 * is shown, since the file may date from an earlier run.
 */
#include "game/promotion/FeedFiles.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/io/Assets.h"
#include "engine/io/PictureCheck.h"
#include "game/shell/Shell.h"

namespace tw::game::feed {

std::string address(const std::string& path) {
  // The feed paths begin with a slash, so those ending the host are dropped; a host of slashes
  // alone counts as none.
  std::string host = Shell::get().deployment.get("feedHost");
  while (!host.empty() && host.back() == '/') host.pop_back();
  if (host.empty()) return "";  // no feed server: the download fails at once, and nothing is looked up
  // A bare host name gets the feeds' own scheme.
  if (host.find("://") == std::string::npos) host = "http://" + host;
  return host + path;
}

std::string tempFile(const std::string& name) { return Shell::get().app.temporaryDir() + "/" + name; }

bool inTempFolder(const std::string& name) { return fileExists(tempFile(name)); }

bool pictureInTempFolder(const std::string& name) {
  const std::string path = tempFile(name);
  std::string why;
  if (checkPicture(path, why, 4096, DownloadLimits::kPictureBytes)) return true;
  if (fileExists(path)) logLine("not trusting " + why);
  return false;
}

bool hasRoot(const XmlElement& root, const char* name, std::string& why) {
  if (root.name == name) return true;
  // The name is the server's own text, so at most 64 bytes of it are quoted, cut where no UTF-8
  // character is split.
  why = "a document of <" + root.name.substr(0, utf8::floorBoundary(root.name, 64)) + ">, not of <" + name +
        ">";
  return false;
}

namespace {

void download(const std::string& url, const std::string& name, Downloads::Callback callback,
              DownloadLimits limits, DownloadCheck check) {
  // A deployment may wait less for its feed server (the tests' silent server, a slow network's more).
  const std::string timeout = Shell::get().deployment.get("feedTimeoutMs");
  if (!timeout.empty()) {
    char* end = nullptr;
    long ms = std::strtol(timeout.c_str(), &end, 10);
    // The whole text must be a number: "5000" is taken, while "5s" stops at the s and leaves the
    // limits as they were.
    if (end && *end == 0 && ms >= 100 && ms <= 600000) {
      limits.totalTimeoutMs = ms;
      // The connect limit is only ever lowered, so that it doesn't outlast the total.
      limits.connectTimeoutMs = std::min(limits.connectTimeoutMs, ms);
    } else {
      logLine("feedTimeoutMs=" + timeout + " is no time from 100 to 600000 ms: kept " +
              std::to_string(limits.totalTimeoutMs));
    }
  }
  Downloads::get().request(url, tempFile(name), std::move(callback), limits, std::move(check));
}

}  // namespace

void downloadPicture(const std::string& url, const std::string& name, Downloads::Callback callback) {
  download(url, name, std::move(callback), DownloadLimits::picture(),
           [](const std::string& part, std::string& why) {
             return checkPicture(part, why, 4096, DownloadLimits::kPictureBytes);
           });
}

void downloadFeed(const std::string& path, const std::string& name, FeedAccept accept,
                  FeedCallback callback) {
  // The check parses the feed once, before it may replace the earlier one; the callback takes that.
  auto parsed = std::make_shared<std::shared_ptr<const XmlElement>>();
  DownloadCheck check = [accept = std::move(accept), parsed](const std::string& part, std::string& why) {
    auto root = readXmlFile(part, why);
    if (!root) return false;
    // A refused tree is dropped here, so parsed stays null unless the feed was accepted.
    if (!accept(*root, why)) return false;
    *parsed = std::move(root);
    return true;
  };
  download(
      address(path), name,
      [parsed, callback = std::move(callback)](const DownloadEvent& e) {
        // An error withholds the tree even if the check had already filled it, so a failure after
        // the check doesn't pass for a feed.
        callback(e, e.isError ? nullptr : *parsed);
      },
      DownloadLimits::feed(), std::move(check));
}

ImagePtr newDownloadedImage(Group* parent, const std::string& name, double w, double h, double x, double y) {
  const std::string path = tempFile(name);
  std::string why;
  if (!checkPicture(path, why, 4096, DownloadLimits::kPictureBytes)) {
    logLine("not showing " + why);
    return nullptr;
  }
  ImagePtr img = newOutsideImage(parent, path, w, h, x, y);
  img->requested = name;
  return img;
}

}  // namespace tw::game::feed
