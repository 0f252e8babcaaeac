#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>

#include "engine/io/PictureDecode.h"

namespace tw {

/// One thread that reads, checks and decodes the pictures that came from outside, so that a slow or
/// hostile picture never holds a frame up. The game's thread asks and, at a later frame, takes what is
/// done; nothing it calls waits, but wait(), for a picture wanted at once (a headless screenshot).
class PictureWorker {
 public:
  /// A picture: the file, which of its versions (see Downloads::version) and the most pixels wanted.
  struct Job {
    std::string path;
    unsigned version = 0;
    int maxW = 0, maxH = 0;
    bool operator==(const Job&) const = default;
    bool operator<(const Job& o) const {
      return std::tie(path, version, maxW, maxH) < std::tie(o.path, o.version, o.maxW, o.maxH);
    }
  };
  struct Result {
    bool ok = false;
    DecodedPicture picture;
    std::string why;  ///< why it is no picture, for the log
  };

  static PictureWorker& get();
  ~PictureWorker();
  PictureWorker(const PictureWorker&) = delete;

  /// Queues JOB unless it is queued, under way or done and not yet taken.
  void ask(const Job& job);
  /// JOB's result once done, handed over once; null while it is not done (or never asked for).
  std::unique_ptr<Result> take(const Job& job);
  /// Waits until JOB is done or MS have passed; true when done.
  bool wait(const Job& job, double ms);
  /// Jobs asked for and not yet done.
  std::size_t pending() const;

  /// The bounds of each decode from now on.
  DecodeLimits limits() const;
  void setLimits(const DecodeLimits& limits);
  /// Results kept for taking at most; the oldest go first (a picture removed before it was drawn).
  static constexpr std::size_t kMaxKept = 48;
  /// For tests: while held the thread starts no new job.
  void hold(bool held);

 private:
  PictureWorker() = default;
  void run();
  Result decode(const Job& job);

  mutable std::mutex m_;
  std::condition_variable wake_, done_;
  std::deque<Job> queue_;
  bool busy_ = false, held_ = false;
  Job current_;
  DecodeLimits limits_;
  std::map<Job, std::unique_ptr<Result>> results_;
  std::deque<Job> order_;  // of results_, oldest first
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace tw
