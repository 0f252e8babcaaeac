#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/Backends.h"
#include "engine/audio/MixerDevice.h"
#include "engine/audio/SoundDecoder.h"
#include "engine/audio/TracedAudio.h"
#include "engine/core/Log.h"

namespace tw {

namespace {

// Game channel c is mixer channel c - 1, so reserving N mixer channels keeps game channels 1..N.
int mixerChannel(int channel) { return channel == 0 ? -1 : channel - 1; }

int mixerVolume(double v) { return static_cast<int>(std::lround(v * MIX_MAX_VOLUME)); }

bool isWav(const std::string& file) {
  std::string ext = std::filesystem::path(file).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".wav";
}

/// Every sound, streams included, is a whole decoded Mix_Chunk on a mixer channel: Mix_Music would carry
/// only one stream at a time. WAV files are read at once (there is nothing to decode); the others are
/// decoded on the decoder's thread, so a load costs the game's thread nothing. A play that comes before
/// its sound is decoded holds its channel and starts once it is (see Audio::play).
class SdlAudio final : public Audio {
 public:
  SdlAudio(std::shared_ptr<MixerDevice> device, std::string assetDir)
      : device_(std::move(device)),
        assetDir_(std::move(assetDir)),
        decoder_(std::make_unique<SoundDecoder>(device_)) {
    volumes_.fill(1.0);
    Mix_ReserveChannels(0);
    Mix_Volume(-1, MIX_MAX_VOLUME);
    Mix_MasterVolume(MIX_MAX_VOLUME);
  }
  ~SdlAudio() override;

  void reserveChannels(int n) override {
    reserved_ = std::clamp(n, 0, kChannelCount);
    Mix_ReserveChannels(reserved_);
  }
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
    paused_ = true;
    Mix_Pause(-1);
  }
  void resume() override {
    paused_ = false;
    Mix_Resume(-1);
  }
  void update(double nowMs) override;

 private:
  struct Sound {
    std::string file;
    Mix_Chunk* chunk = nullptr;              // once read or decoded
    std::shared_ptr<SoundDecoder::Job> job;  // while it is being decoded
    bool failed = false;
  };
  // A play asked for before its sound was decoded.
  struct Waiting {
    SoundId id = 0;
    PlayOptions opts;
    double askedMs = 0;
    double fadeEndMs = -1;  // a fade-out asked for meanwhile: when it ends
  };
  // What a late start plays: the rest of its sound, or (played again) a copy turned to begin there.
  struct LateCopy {
    SoundId of = 0;
    Mix_Chunk* chunk = nullptr;  // over the sound's own bytes or over BYTES; it owns neither
    std::vector<Uint8> bytes;
  };

  SoundId load(const std::string& file);
  /// Takes over what the decoder made of S; whether S can play.
  bool settle(Sound& s);
  int freeChannel() const;
  bool start(int channel, SoundId id, const Sound& s, const PlayOptions& opts, double lateMs);
  void releaseLate(int channel);
  bool checkChannel(int channel, const char* what) const;

  std::shared_ptr<MixerDevice> device_;
  std::string assetDir_;
  std::unique_ptr<SoundDecoder> decoder_;
  std::unordered_map<SoundId, Sound> sounds_;
  std::array<std::optional<Waiting>, kChannelCount + 1> waiting_{};  // [0] unused
  std::array<LateCopy, kChannelCount + 1> late_{};
  SoundId nextId_ = 1;
  int reserved_ = 0;
  double nowMs_ = 0;
  bool paused_ = false;
  std::array<double, kChannelCount + 1>
      volumes_{};  // as set, before rounding to the mixer's steps; [0]: master
};

SdlAudio::~SdlAudio() {
  Mix_HaltChannel(-1);
  for (int c = 1; c <= kChannelCount; ++c) releaseLate(c);
  decoder_.reset();  // waits for the file being decoded
  for (auto& [id, s] : sounds_) {
    if (s.job && s.job->done()) s.chunk = s.job->chunk;
    if (s.chunk) Mix_FreeChunk(s.chunk);
  }
  Mix_ReserveChannels(0);
  Mix_Volume(-1, MIX_MAX_VOLUME);
  Mix_MasterVolume(MIX_MAX_VOLUME);
}

SoundId SdlAudio::load(const std::string& file) {
  const std::string path = (std::filesystem::path(assetDir_) / file).string();
  Sound s;
  s.file = file;
  if (isWav(file)) {
    std::string why;
    s.chunk = device_->loadChunk(path, &why);
    if (!s.chunk) {
      logLine("audio: cannot load \"" + file + "\": " + why);
      return 0;
    }
  } else {
    // A file that isn't there fails now; one that doesn't decode says so when the decoder finds out.
    std::error_code ec;
    if (file.empty() || !std::filesystem::is_regular_file(path, ec)) {
      logLine("audio: cannot load \"" + file + "\": no such file");
      return 0;
    }
    s.job = decoder_->decode(path);
  }
  SoundId id = nextId_++;
  sounds_.emplace(id, std::move(s));
  return id;
}

bool SdlAudio::settle(Sound& s) {
  if (s.job && s.job->done()) {
    s.chunk = s.job->chunk;
    if (!s.chunk) {
      s.failed = true;
      logLine("audio: cannot load \"" + s.file + "\": " + s.job->why);
    }
    s.job.reset();
  }
  return s.chunk != nullptr;
}

bool SdlAudio::checkChannel(int channel, const char* what) const {
  if (channel >= 0 && channel <= kChannelCount) return true;
  logLine(std::string("audio: ") + what + " on channel " + std::to_string(channel) +
          ", which does not exist");
  return false;
}

int SdlAudio::freeChannel() const {
  for (int c = reserved_ + 1; c <= kChannelCount; ++c) {
    if (!waiting_[c] && Mix_Playing(mixerChannel(c)) == 0) return c;
  }
  return 0;
}

void SdlAudio::releaseLate(int channel) {
  LateCopy& lc = late_[channel];
  if (!lc.chunk) return;
  if (Mix_Playing(mixerChannel(channel)) && Mix_GetChunk(mixerChannel(channel)) == lc.chunk)
    Mix_HaltChannel(mixerChannel(channel));
  Mix_FreeChunk(lc.chunk);  // frees the chunk only: it was made over the copy's bytes
  lc = LateCopy{};
}

bool SdlAudio::start(int channel, SoundId id, const Sound& s, const PlayOptions& opts, double lateMs) {
  const int which = mixerChannel(channel);
  int loops = opts.loops < 0 ? -1 : opts.loops;
  Mix_Chunk* chunk = s.chunk;
  int ticks = -1, fadeMs = opts.fadeInMs;
  const Uint32 len = chunk->alen, frame = static_cast<Uint32>(device_->frameBytes());
  const double lengthMs = device_->lengthMs(chunk);
  if (lateMs > 0 && lengthMs > 0 && len >= frame) {
    const long late = std::lround(lateMs);
    fadeMs = opts.fadeInMs - static_cast<int>(late);  // the fade ends when it would have
    std::string how = "from its start: it loops without end";
    if (loops >= 0) {
      // Heard from where it would be by now, for the time left: the rest of the sound when it plays
      // once, or the sound turned to begin there when it plays again.
      const double bytesPerMs = len / lengthMs;
      const long long skip = std::llround(lateMs * bytesPerMs) / frame * frame;
      const long long total = static_cast<long long>(len) * (loops + 1);
      if (skip >= total) {
        logLine("audio: \"" + s.file + "\" decoded " + std::to_string(late) +
                " ms after its play, when it would have ended: not played");
        return false;
      }
      const Uint32 at = static_cast<Uint32>(skip % len);
      LateCopy& lc = late_[channel];
      lc.of = id;
      if (loops == 0) {
        lc.chunk = Mix_QuickLoad_RAW(chunk->abuf + at, len - at);  // over the sound itself
      } else {
        lc.bytes.assign(chunk->abuf + at, chunk->abuf + len);
        lc.bytes.insert(lc.bytes.end(), chunk->abuf, chunk->abuf + at);
        lc.chunk = Mix_QuickLoad_RAW(lc.bytes.data(), len);
        const long long left = total - skip;
        loops = static_cast<int>((left + len - 1) / len) - 1;
        ticks = static_cast<int>(std::ceil(left / bytesPerMs));
      }
      if (!lc.chunk) {
        lc = LateCopy{};
        return false;
      }
      chunk = lc.chunk;
      how = "from where it would be";
    }
    logLine("audio: \"" + s.file + "\" was still decoding when played on channel " + std::to_string(channel) +
            "; it starts " + std::to_string(late) + " ms late, " + how);
  }
  int got = fadeMs > 0 ? Mix_FadeInChannelTimed(which, chunk, loops, fadeMs, ticks)
                       : Mix_PlayChannelTimed(which, chunk, loops, ticks);
  if (got < 0) {
    logLine("audio: cannot play on channel " + std::to_string(channel) + ": " + Mix_GetError());
    releaseLate(channel);
    return false;
  }
  if (paused_) Mix_Pause(which);
  return true;
}

int SdlAudio::play(SoundId id, const PlayOptions& opts) {
  if (id == 0) return 0;
  auto it = sounds_.find(id);
  if (it == sounds_.end()) {
    logLine("audio: play of sound " + std::to_string(id) + ", which is not loaded");
    return 0;
  }
  if (!checkChannel(opts.channel, "play")) return 0;
  Sound& s = it->second;
  if (!settle(s) && s.failed) return 0;  // its load has said why
  // No free channel for an event sound is normal: it is dropped.
  const int c = opts.channel != 0 ? opts.channel : freeChannel();
  if (c == 0) return 0;
  waiting_[c].reset();
  releaseLate(c);
  if (s.chunk) return start(c, id, s, opts, 0) ? c : 0;
  Mix_HaltChannel(mixerChannel(c));  // the play replaces what sounds there now
  waiting_[c] = Waiting{id, opts, nowMs_};
  return c;
}

void SdlAudio::update(double nowMs) {
  nowMs_ = nowMs;
  for (auto& [id, s] : sounds_) settle(s);
  for (int c = 1; c <= kChannelCount; ++c) {
    if (late_[c].chunk && Mix_Playing(mixerChannel(c)) == 0) releaseLate(c);
    if (!waiting_[c]) continue;
    Sound& s = sounds_.at(waiting_[c]->id);
    if (!s.failed && !s.chunk) continue;
    Waiting w = *waiting_[c];
    waiting_[c].reset();
    if (s.failed) {
      logLine("audio: the play of \"" + s.file + "\" on channel " + std::to_string(c) +
              " is dropped: it did not decode");
      continue;
    }
    if (w.fadeEndMs >= 0 && nowMs >= w.fadeEndMs) continue;  // faded out before it could start
    if (start(c, w.id, s, w.opts, nowMs - w.askedMs) && w.fadeEndMs >= 0) {
      Mix_FadeOutChannel(mixerChannel(c), static_cast<int>(std::lround(w.fadeEndMs - nowMs)));
    }
  }
}

void SdlAudio::stop(int channel) {
  if (!checkChannel(channel, "stop")) return;
  Mix_HaltChannel(mixerChannel(channel));
  for (int c = 1; c <= kChannelCount; ++c) {
    if (channel != 0 && c != channel) continue;
    waiting_[c].reset();
    releaseLate(c);
  }
}

void SdlAudio::fadeOut(int channel, int ms) {
  if (ms <= 0) return stop(channel);  // the mixer ignores fades of no time
  if (!checkChannel(channel, "fadeOut")) return;
  Mix_FadeOutChannel(mixerChannel(channel), ms);
  for (int c = 1; c <= kChannelCount; ++c) {
    if ((channel != 0 && c != channel) || !waiting_[c]) continue;
    double end = nowMs_ + ms;
    // A second fade does not prolong the first.
    if (waiting_[c]->fadeEndMs < 0 || end < waiting_[c]->fadeEndMs) waiting_[c]->fadeEndMs = end;
  }
}

void SdlAudio::dispose(SoundId id) {
  auto it = sounds_.find(id);
  if (it == sounds_.end()) return;
  Sound& s = it->second;
  for (int c = 1; c <= kChannelCount; ++c) {
    if (waiting_[c] && waiting_[c]->id == id) waiting_[c].reset();
    if (late_[c].chunk && late_[c].of == id) releaseLate(c);
    const int m = mixerChannel(c);
    if (s.chunk && Mix_Playing(m) && Mix_GetChunk(m) == s.chunk) Mix_HaltChannel(m);
  }
  if (s.job) s.chunk = SoundDecoder::drop(*s.job);
  if (s.chunk) Mix_FreeChunk(s.chunk);
  sounds_.erase(it);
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
  if (channel == 0) {
    return Mix_Playing(-1) > 0 ||
           std::any_of(waiting_.begin(), waiting_.end(), [](const auto& w) { return w.has_value(); });
  }
  return waiting_[channel] || Mix_Playing(mixerChannel(channel)) > 0;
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
