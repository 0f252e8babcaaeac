#pragma once
#include <cstddef>
#include <functional>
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

/// HTTP GET downloads into files, on libcurl's multi interface. Nothing blocks: poll() (once a tick, from
/// the app's loop) moves every transfer on and delivers the completions. A body goes to a temporary name
/// beside the destination and is renamed over it only when complete, so a failed, cut or oversized
/// download never leaves a half file under the real name. Only http and https, also for redirects; an
/// HTTP error status counts as a failure.
class Downloads {
 public:
  using Callback = std::function<void(const DownloadEvent&)>;
  /// The downloads of this process.
  static Downloads& get();
  ~Downloads();
  Downloads(const Downloads&) = delete;

  /// Starts a GET of URL into FILE; CALLBACK runs from a later poll(). A refused address completes as
  /// a failure at the next poll. Returns the request's id.
  int request(const std::string& url, const std::string& file, Callback callback,
              DownloadLimits limits = DownloadLimits::feed());
  /// Moves the transfers on and runs the callbacks of those that ended. Never waits.
  void poll();
  /// Drops every transfer without calling back (their temporary files go).
  void cancelAll();
  /// Transfers not yet reported.
  std::size_t pending() const;

  struct Transfer;

 private:
  Downloads();
  /// Closes T's file and moves it into place when OK; false when it could not be.
  bool finish(Transfer& t, bool ok, const std::string& reason, bool quiet = false);
  void* multi_ = nullptr;
  int nextId_ = 1;
  std::vector<std::unique_ptr<Transfer>> transfers_;
  int polling_ = 0;
};

}  // namespace tw
