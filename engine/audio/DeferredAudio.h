#pragma once
#include <array>
#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/Audio.h"

namespace tw {

class MixerDevice;

/// The sound device as it opens on a thread of its own: until it is open, loads are noted and carried out
/// once it is (a missing file still gives 0 at once), and volumes and the reserve are kept; the first play
/// waits for it. With no device the sounds go to the silent backend.
class DeferredAudio final : public Audio {
 public:
  /// What the opening thread hands over: the device, or null and the reason.
  struct Opened {
    std::shared_ptr<MixerDevice> device;
    std::string why;
  };

  DeferredAudio(std::string assetDir, std::future<Opened> opening);
  /// Waits for the opening thread.
  ~DeferredAudio() override;

  void reserveChannels(int n) override;
  SoundId loadSound(const std::string& file) override { return load(file, false); }
  SoundId loadStream(const std::string& file) override { return load(file, true); }
  int play(SoundId id, const PlayOptions& opts) override;
  void stop(int channel) override;
  void fadeOut(int channel, int ms) override;
  void dispose(SoundId id) override;
  void setVolume(double v, int channel) override;
  double volume(int channel) const override;
  bool isPlaying(int channel) const override { return inner_ && inner_->isPlaying(channel); }
  void pause() override;
  void resume() override;
  void update(double nowMs) override;

 private:
  struct Pending {
    SoundId id;
    std::string file;
    bool stream;
  };

  SoundId load(const std::string& file, bool stream);
  /// Takes the device over when it is open; WAIT: until it is.
  bool ready(bool wait);

  std::string assetDir_;
  std::future<Opened> opening_;
  std::unique_ptr<Audio> inner_;
  std::vector<Pending> pending_;
  std::unordered_map<SoundId, SoundId> ids_;  // ours to the backend's
  SoundId nextId_ = 1;
  int reserved_ = -1;                                // -1: never reserved
  std::array<double, kChannelCount + 1> volumes_{};  // [0]: master; kept until the backend takes them
  double nowMs_ = 0;
};

}  // namespace tw
