#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

struct Mix_Chunk;

namespace tw {

class MixerDevice;

/// Decodes sound files into chunks at the device's format on a thread of its own, one file at a time in
/// the order asked, so that the game's thread never waits for a decoder.
class SoundDecoder {
 public:
  /// One file being decoded. The game's thread reads CHUNK and WHY only once done() is true.
  struct Job {
    enum State { kQueued, kDone, kDropped };
    std::string path;
    std::atomic<int> state{kQueued};
    Mix_Chunk* chunk = nullptr;  ///< the decoded sound; null when it failed (WHY says why)
    std::string why;
    bool done() const { return state == kDone; }
  };

  explicit SoundDecoder(std::shared_ptr<MixerDevice> device);
  /// Drops what is queued and waits for the file being decoded.
  ~SoundDecoder();
  SoundDecoder(const SoundDecoder&) = delete;
  SoundDecoder& operator=(const SoundDecoder&) = delete;

  /// Queues PATH.
  std::shared_ptr<Job> decode(const std::string& path);
  /// Gives JOB up. A job not yet done is freed by the decoder when it is; one that is done is the
  /// caller's to free: its chunk is returned.
  static Mix_Chunk* drop(Job& job);

 private:
  void run();

  std::shared_ptr<MixerDevice> device_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<Job>> queue_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace tw
