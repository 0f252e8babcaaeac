#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <unordered_map>

#include "engine/audio/Audio.h"
#include "engine/audio/Backends.h"
#include "engine/audio/MixerDevice.h"
#include "engine/audio/TracedAudio.h"
#include "engine/core/Log.h"

namespace tw {

namespace {

// Game channel c is mixer channel c - 1, so reserving N mixer channels keeps game channels 1..N.
int mixerChannel(int channel) { return channel == 0 ? -1 : channel - 1; }

int mixerVolume(double v) { return static_cast<int>(std::lround(v * MIX_MAX_VOLUME)); }

/// Every sound, streams included, is a whole decoded Mix_Chunk on a mixer channel: Mix_Music would carry
/// only one stream at a time.
class SdlAudio final : public Audio {
 public:
  SdlAudio(std::shared_ptr<MixerDevice> device, std::string assetDir)
      : device_(std::move(device)), assetDir_(std::move(assetDir)) {
    volumes_.fill(1.0);
    Mix_ReserveChannels(0);
    Mix_Volume(-1, MIX_MAX_VOLUME);
    Mix_MasterVolume(MIX_MAX_VOLUME);
  }
  ~SdlAudio() override;

  void reserveChannels(int n) override { Mix_ReserveChannels(std::clamp(n, 0, kChannelCount)); }
  SoundId loadSound(const std::string& file) override { return load(file); }
  SoundId loadStream(const std::string& file) override { return load(file); }
  int play(SoundId id, const PlayOptions& opts) override;
  void stop(int channel) override;
  void fadeOut(int channel, int ms) override;
  void dispose(SoundId id) override;
  void setVolume(double v, int channel) override;
  double volume(int channel) const override;
  bool isPlaying(int channel) const override;
  // The mixer moves a timed channel's end on by the time it was held, but not a fade's clock: a fade
  // under way at the pause ends at the resume (SDL_mixer 2.6).
  void pause() override {
    // The mixer marks a channel paused with the tick count, so a pause at tick 0 would not hold.
    if (SDL_GetTicks() == 0) SDL_Delay(1);
    Mix_Pause(-1);
  }
  void resume() override { Mix_Resume(-1); }
  void update(double) override {}

 private:
  SoundId load(const std::string& file);
  bool checkChannel(int channel, const char* what) const;

  std::shared_ptr<MixerDevice> device_;
  std::string assetDir_;
  std::unordered_map<SoundId, Mix_Chunk*> chunks_;
  SoundId nextId_ = 1;
  std::array<double, kChannelCount + 1>
      volumes_{};  // as set, before rounding to the mixer's steps; [0]: master
};

SdlAudio::~SdlAudio() {
  Mix_HaltChannel(-1);
  for (auto& [id, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_ReserveChannels(0);
  Mix_Volume(-1, MIX_MAX_VOLUME);
  Mix_MasterVolume(MIX_MAX_VOLUME);
}

SoundId SdlAudio::load(const std::string& file) {
  std::string why;
  Mix_Chunk* chunk = device_->loadChunk((std::filesystem::path(assetDir_) / file).string(), &why);
  if (!chunk) {
    logLine("audio: cannot load \"" + file + "\": " + why);
    return 0;
  }
  SoundId id = nextId_++;
  chunks_[id] = chunk;
  return id;
}

bool SdlAudio::checkChannel(int channel, const char* what) const {
  if (channel >= 0 && channel <= kChannelCount) return true;
  logLine(std::string("audio: ") + what + " on channel " + std::to_string(channel) +
          ", which does not exist");
  return false;
}

int SdlAudio::play(SoundId id, const PlayOptions& opts) {
  if (id == 0) return 0;
  auto it = chunks_.find(id);
  if (it == chunks_.end()) {
    logLine("audio: play of sound " + std::to_string(id) + ", which is not loaded");
    return 0;
  }
  if (!checkChannel(opts.channel, "play")) return 0;
  int loops = opts.loops < 0 ? -1 : opts.loops;
  int which = mixerChannel(opts.channel);
  int got = opts.fadeInMs > 0 ? Mix_FadeInChannel(which, it->second, loops, opts.fadeInMs)
                              : Mix_PlayChannel(which, it->second, loops);
  if (got < 0) {
    // No free channel for an event sound is normal (it is dropped); a named channel failing is not.
    if (opts.channel != 0) {
      logLine("audio: cannot play on channel " + std::to_string(opts.channel) + ": " + Mix_GetError());
    }
    return 0;
  }
  return got + 1;
}

void SdlAudio::stop(int channel) {
  if (checkChannel(channel, "stop")) Mix_HaltChannel(mixerChannel(channel));
}

void SdlAudio::fadeOut(int channel, int ms) {
  if (ms <= 0) return stop(channel);  // the mixer ignores fades of no time
  if (checkChannel(channel, "fadeOut")) Mix_FadeOutChannel(mixerChannel(channel), ms);
}

void SdlAudio::dispose(SoundId id) {
  auto it = chunks_.find(id);
  if (it == chunks_.end()) return;
  for (int c = 0; c < kChannelCount; ++c) {
    if (Mix_Playing(c) && Mix_GetChunk(c) == it->second) Mix_HaltChannel(c);
  }
  Mix_FreeChunk(it->second);
  chunks_.erase(it);
}

void SdlAudio::setVolume(double v, int channel) {
  if (!checkChannel(channel, "setVolume")) return;
  if (std::isnan(v)) {
    logLine("audio: volume that is not a number ignored");
    return;
  }
  v = std::clamp(v, 0.0, 1.0);
  volumes_[channel] = v;
  if (channel == 0) {
    Mix_MasterVolume(mixerVolume(v));
  } else {
    Mix_Volume(mixerChannel(channel), mixerVolume(v));
  }
}

double SdlAudio::volume(int channel) const {
  return channel >= 0 && channel <= kChannelCount ? volumes_[channel] : 0.0;
}

bool SdlAudio::isPlaying(int channel) const {
  if (channel < 0 || channel > kChannelCount) return false;
  return Mix_Playing(mixerChannel(channel)) > 0;
}

}  // namespace

std::unique_ptr<Audio> makeSdlBackend(std::shared_ptr<MixerDevice> device, const std::string& assetDir) {
  return std::make_unique<SdlAudio>(std::move(device), assetDir);
}

std::unique_ptr<Audio> makeSdlAudio(const std::string& assetDir) {
  std::string why;
  auto device = MixerDevice::acquire(MixerDevice::Driver::system, &why);
  if (!device) {
    logLine("audio: no sound device opens: " + why);
    return nullptr;
  }
  logLine("audio: SDL_mixer on the \"" + device->driverName() + "\" driver");
  return std::make_unique<TracedAudio>(makeSdlBackend(std::move(device), assetDir));
}

}  // namespace tw
