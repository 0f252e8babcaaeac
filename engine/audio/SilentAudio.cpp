/*
 * Stands in for a real mixer by doing arithmetic on channel end times: a channel counts as playing
 * until the clock passes its end. Loading measures a file and stores its length under a new id;
 * playing turns that length into an end time; update() moves the clock and clears the channels
 * that have run out. Starts and fades are timed from the clock of the latest update(), and a sound
 * runs out only inside that call.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "engine/audio/Audio.h"
#include "engine/audio/Backends.h"
#include "engine/audio/SoundLengths.h"
#include "engine/audio/TracedAudio.h"
#include "engine/core/Log.h"

namespace tw {

namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();

/// Plays nothing; keeps, in virtual time, what the SDL backend would be playing.
class SilentAudio final : public Audio {
 public:
  // lengths_ is built from the member, not from the moved-from parameter, which works because
  // assetDir_ is declared before it.
  explicit SilentAudio(std::string assetDir) : assetDir_(std::move(assetDir)), lengths_(assetDir_) {
    volumes_.fill(1.0);
  }

  void reserveChannels(int n) override { reserved_ = std::clamp(n, 0, kChannelCount); }
  SoundId loadSound(const std::string& file) override { return load(file); }
  SoundId loadStream(const std::string& file) override { return load(file); }
  int play(SoundId id, const PlayOptions& opts) override;
  void stop(int channel) override;
  void fadeOut(int channel, int ms) override;
  void dispose(SoundId id) override;
  void setVolume(double v, int channel) override;
  double volume(int channel) const override;
  bool isPlaying(int channel) const override;
  void pause() override;
  void resume() override;
  void update(double nowMs) override;

 private:
  struct Channel {
    SoundId sound = 0;    // 0: silent
    double endMs = 0;     // when it falls silent; kForever while it loops without end
    bool paused = false;  // held: its end moves on with the clock
  };

  SoundId load(const std::string& file);
  int freeChannel() const;
  bool checkChannel(int channel, const char* what) const;

  std::string assetDir_;
  SoundLengths lengths_;
  std::unordered_map<SoundId, double> soundMs_;  // each loaded sound's length, played once
  SoundId nextId_ = 1;
  int reserved_ = 0;
  double nowMs_ = 0;
  std::array<Channel, kChannelCount + 1> channels_{};  // [0] unused
  std::array<double, kChannelCount + 1> volumes_{};    // [0]: master
};

// Each successful call hands out a fresh id, even for a file loaded before; a failure returns 0
// and uses up no id.
SoundId SilentAudio::load(const std::string& file) {
  std::string why;
  auto ms = lengths_.measure(file, &why);
  if (!ms) {
    logLine("audio: cannot load \"" + file + "\": " + why);
    return 0;
  }
  SoundId id = nextId_++;
  soundMs_[id] = *ms;
  return id;
}

// Channel 0 passes, and each caller gives it its own meaning: a free channel for play, all
// channels for stop and fadeOut, the master volume for setVolume.
bool SilentAudio::checkChannel(int channel, const char* what) const {
  if (channel >= 0 && channel <= kChannelCount) return true;
  logLine(std::string("audio: ") + what + " on channel " + std::to_string(channel) +
          ", which does not exist");
  return false;
}

// Channels 1 to reserved_ are skipped, so a sound reaches them only by an explicit channel number;
// with all of them reserved the result is 0.
int SilentAudio::freeChannel() const {
  for (int c = reserved_ + 1; c <= kChannelCount; ++c) {
    if (channels_[c].sound == 0) return c;
  }
  return 0;
}

int SilentAudio::play(SoundId id, const PlayOptions& opts) {
  if (id == 0) return 0;
  auto it = soundMs_.find(id);
  if (it == soundMs_.end()) {
    logLine("audio: play of sound " + std::to_string(id) + ", which is not loaded");
    return 0;
  }
  if (!checkChannel(opts.channel, "play")) return 0;
  int c = opts.channel != 0 ? opts.channel : freeChannel();
  if (c == 0) return 0;  // every free channel busy: the event sound is dropped, as SDL_mixer does
  // At clock 1000, a 1500 ms sound with loops 2 plays three times and ends at 5500. Adding 1.0
  // makes the sum a double, so a huge loop count cannot overflow an int. An explicit channel that
  // is busy is overwritten.
  channels_[c] = Channel{id, opts.loops < 0 ? kForever : nowMs_ + it->second * (opts.loops + 1.0), false};
  return c;
}

void SilentAudio::stop(int channel) {
  if (!checkChannel(channel, "stop")) return;
  for (int c = 1; c <= kChannelCount; ++c) {
    if (channel == 0 || c == channel) channels_[c] = Channel{};
  }
}

// Only the end time moves, so a sound looping forever gets a finite end. At clock 2000 with 500
// ms, an end of 9000 becomes 2500, while one of 2200 stays.
void SilentAudio::fadeOut(int channel, int ms) {
  if (ms <= 0) return stop(channel);
  if (!checkChannel(channel, "fadeOut")) return;
  for (int c = 1; c <= kChannelCount; ++c) {
    if ((channel == 0 || c == channel) && channels_[c].sound != 0) {
      // A second fade does not prolong the first.
      channels_[c].endMs = std::min(channels_[c].endMs, nowMs_ + ms);
    }
  }
}

void SilentAudio::dispose(SoundId id) {
  if (id == 0 || soundMs_.erase(id) == 0) return;
  for (auto& ch : channels_) {
    if (ch.sound == id) ch = Channel{};
  }
}

void SilentAudio::setVolume(double v, int channel) {
  if (!checkChannel(channel, "setVolume")) return;
  // NaN fails both comparisons in clamp and would be stored as it is.
  if (std::isnan(v)) {
    logLine("audio: volume that is not a number ignored");
    return;
  }
  volumes_[channel] = std::clamp(v, 0.0, 1.0);
}

double SilentAudio::volume(int channel) const {
  return channel >= 0 && channel <= kChannelCount ? volumes_[channel] : 0.0;
}

// Held sounds still count as playing.
bool SilentAudio::isPlaying(int channel) const {
  if (channel == 0) {
    return std::any_of(channels_.begin() + 1, channels_.end(), [](const Channel& c) { return c.sound != 0; });
  }
  return channel >= 1 && channel <= kChannelCount && channels_[channel].sound != 0;
}

void SilentAudio::pause() {
  for (auto& ch : channels_) {
    if (ch.sound != 0) ch.paused = true;
  }
}

void SilentAudio::resume() {
  for (auto& ch : channels_) ch.paused = false;
}

void SilentAudio::update(double nowMs) {
  // A caller whose clock runs on while the sounds are held (a real one) must not see them end meanwhile.
  double held = std::max(0.0, nowMs - nowMs_);
  nowMs_ = nowMs;
  lengths_.release();
  for (auto& ch : channels_) {
    // held was taken before the clock moved: from 1000 to 1016 a paused end of 1500 becomes 1516,
    // so 500 ms remain as before. An infinite end stays infinite.
    if (ch.paused) ch.endMs += held;
    if (ch.sound != 0 && ch.endMs <= nowMs_) ch = Channel{};
  }
}

}  // namespace

std::unique_ptr<Audio> makeSilentBackend(const std::string& assetDir) {
  return std::make_unique<SilentAudio>(assetDir);
}

std::unique_ptr<Audio> makeSilentAudio(const std::string& assetDir) {
  return std::make_unique<TracedAudio>(makeSilentBackend(assetDir));
}

}  // namespace tw
