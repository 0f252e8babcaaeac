#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tw {

/// What a finished download reports, on the game's thread.
struct DownloadEvent {
  std::string url;
  std::string file;     ///< the destination path
  bool isError = true;  ///< nothing usable arrived; the destination is left as it was
  long status = 0;      ///< the HTTP status, 0 when none came
  std::string reason;   ///< why it failed, for the log
};

/// Limits of one download. A feed is small and a picture a little larger; both give up on a silent server.
struct DownloadLimits {
  static constexpr std::size_t kFeedBytes = 1u << 20;
  static constexpr std::size_t kPictureBytes = 8u << 20;
  std::size_t maxBytes = kFeedBytes;
  long connectTimeoutMs = 5000;
  long totalTimeoutMs = 20000;
  long maxRedirects = 3;
  static DownloadLimits feed() { return {}; }
  static DownloadLimits picture() {
    DownloadLimits l;
    l.maxBytes = kPictureBytes;
    return l;
  }
};

/// Says whether the body that arrived in PART is what was asked for; false with the reason in WHY. It runs
/// before PART takes the destination's place, so a body of the wrong kind leaves the earlier file as it was.
using DownloadCheck = std::function<bool(const std::string& part, std::string& why)>;

/// HTTP GET downloads into files, on libcurl's multi interface. Nothing blocks: poll() (once a tick, from
/// the app's loop) moves every transfer on and delivers the completions. A body goes to a temporary name
/// beside the destination and is renamed over it only when complete, so a failed, cut or oversized
/// download never leaves a half file under the real name, and one that fails its check none of the wrong
/// kind. Only http and https, also for redirects; an HTTP error status counts as a failure. A part file
/// is locked while its transfer lives: parts of the same name that nobody holds were left by a run that
/// ended mid-download, and go when that name is next asked for.
class Downloads {
 public:
  using Callback = std::function<void(const DownloadEvent&)>;
  /// The downloads of this process.
  static Downloads& get();
  ~Downloads();
  Downloads(const Downloads&) = delete;

  /// Starts a GET of URL into FILE; CALLBACK runs from a later poll(), with the lifetime that is current
  /// now current again, and never once that lifetime has ended (the screen that asked has left; the file
  /// still lands). A refused address completes as a failure at the next poll, and so does a body that
  /// CHECK (when given) refuses. Returns the request's id.
  int request(const std::string& url, const std::string& file, Callback callback,
              DownloadLimits limits = DownloadLimits::feed(), DownloadCheck check = nullptr);
  /// Moves the transfers on and runs the callbacks of those that ended. Never waits.
  void poll();
  /// Drops every transfer without calling back (their temporary files go).
  void cancelAll();
  /// Transfers not yet reported.
  std::size_t pending() const;
  /// How often a download has replaced FILE in this run: whatever was made from the file before (a
  /// texture, a decoded picture) is stale once this changes.
  unsigned version(const std::string& file) const;

  struct Transfer;

 private:
  Downloads();
  /// Closes T's file and, when OK and its check agrees, moves it into place; false (with REASON) when
  /// it did not.
  bool finish(Transfer& t, bool ok, std::string& reason, bool quiet = false);
  void* multi_ = nullptr;
  int nextId_ = 1;
  std::vector<std::unique_ptr<Transfer>> transfers_;
  std::map<std::string, unsigned> versions_;
  int polling_ = 0;
};

}  // namespace tw
