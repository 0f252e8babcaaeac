#pragma once
#include <array>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/Audio.h"

namespace tw {

/// Writes every call of a backend to the trace as {"ev":"sound","op":...}, so that every backend traces
/// alike: "reserve" (count), "load" (file, kind, id), "play" (channel, file, loops, fadeIn), "stop" and
/// "fadeOut" (channel, time), "dispose" (id, file), "volume" (channel, value), "pause" and "resume", and
/// "end" (channel, file) when a played sound falls silent by itself.
class TracedAudio final : public Audio {
 public:
  explicit TracedAudio(std::unique_ptr<Audio> inner);

  void reserveChannels(int n) override;
  SoundId loadSound(const std::string& file) override;
  SoundId loadStream(const std::string& file) override;
  int play(SoundId id, const PlayOptions& opts) override;
  void stop(int channel) override;
  void fadeOut(int channel, int ms) override;
  void dispose(SoundId id) override;
  void setVolume(double v, int channel) override;
  double volume(int channel) const override { return inner_->volume(channel); }
  bool isPlaying(int channel) const override { return inner_->isPlaying(channel); }
  void pause() override;
  void resume() override;
  void update(double nowMs) override;

 private:
  SoundId traceLoad(SoundId id, const std::string& file, const char* kind);
  void forget(int channel);

  std::unique_ptr<Audio> inner_;
  std::unordered_map<SoundId, std::string> files_;
  std::array<SoundId, kChannelCount + 1> started_{};  // per channel: what was started there and not yet over
};

}  // namespace tw
