#pragma once
#include <memory>
#include <string>

namespace tw {

/// A loaded sound; 0 means none (a failed load gives 0, and every call treats 0 as harmless).
using SoundId = int;

/// Channels are numbered 1..kChannelCount; 0 in a channel argument means "any" or "every", as each call says.
inline constexpr int kChannelCount = 32;

/// How one sound is played.
struct PlayOptions {
  int channel = 0;   ///< 1..kChannelCount, or 0: the lowest free channel above the reserved ones
  int loops = 0;     ///< extra plays after the first; -1 (any negative): forever
  int fadeInMs = 0;  ///< fade-in from silence, ms; 0: none
};

/// The game's sound: short event sounds and streams (music, ambience) on numbered channels.
/// One thread only; every call is harmless with unknown ids and out-of-range channels (those log).
class Audio {
 public:
  virtual ~Audio() = default;
  /// Keeps channels 1..N for plays that name them; plays on "any" channel go above N.
  virtual void reserveChannels(int n) = 0;
  /// A short event sound, FILE relative to the asset folder; 0 (and one log line) when it can't be loaded.
  /// A backend that decodes later gives 0 only for a missing file: one that does not decode logs then,
  /// and its plays do nothing.
  virtual SoundId loadSound(const std::string& file) = 0;
  /// Music or ambience, FILE relative to the asset folder; as loadSound.
  virtual SoundId loadStream(const std::string& file) = 0;
  /// Starts ID, replacing what plays on a named channel; the channel used, or 0 when it could not play.
  /// A sound still being decoded holds the channel from now, and is heard once decoded (one log line):
  /// from where it would be by then, or from its start when it loops without end.
  virtual int play(SoundId id, const PlayOptions& opts = {}) = 0;
  /// Silences CHANNEL at once; 0: every channel.
  virtual void stop(int channel) = 0;
  /// Fades CHANNEL to silence over MS ms, then stops it (MS <= 0 stops at once); 0: every channel.
  virtual void fadeOut(int channel, int ms) = 0;
  /// Stops every channel playing ID and frees it; 0 and unknown ids are harmless.
  virtual void dispose(SoundId id) = 0;
  /// Volume 0..1 of CHANNEL, kept across plays; channel 0: the master volume over all channels.
  virtual void setVolume(double v, int channel = 0) = 0;
  /// The volume last set, 0..1 (1 until set); channel 0: the master volume.
  virtual double volume(int channel = 0) const = 0;
  /// Whether CHANNEL sounds (a fading channel still does); 0: whether any channel does.
  virtual bool isPlaying(int channel) const = 0;
  /// Holds every channel where it is (the app is suspended); a play made while held sounds.
  virtual void pause() = 0;
  /// Goes on from where pause() held each channel.
  virtual void resume() = 0;
  /// Called every tick with the virtual time, ms.
  virtual void update(double nowMs) = 0;
};

/// Sound through SDL_mixer on the system's device (SDL_AUDIODRIVER picks the driver); traced. WAV files
/// are read at the load, other files decoded on a thread of its own.
/// nullptr, with one log line saying why, when no device opens. One such backend at a time.
std::unique_ptr<Audio> makeSdlAudio(const std::string& assetDir);

/// The same, but the device opens on a thread of its own, so a slow or missing sound card never holds up
/// the caller: loads made before it is open are carried out once it is, and the first play waits for it.
/// With no device it plays silently (one log line). Call after the window's video is up; traced.
std::unique_ptr<Audio> makeDeviceAudio(const std::string& assetDir);

/// No sound, the same bookkeeping in virtual time (a play lasts its sound's length times loops + 1); traced.
std::unique_ptr<Audio> makeSilentAudio(const std::string& assetDir);

}  // namespace tw
