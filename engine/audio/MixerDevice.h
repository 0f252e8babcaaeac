#pragma once
#include <memory>
#include <string>

struct Mix_Chunk;

namespace tw {

/// The process's one open SDL_mixer device with kChannelCount mixing channels, shared by its holders
/// and closed when the last one lets go. SDL's audio state is global, so there is never a second.
class MixerDevice {
 public:
  enum class Driver {
    system,  ///< whatever SDL picks (SDL_AUDIODRIVER may name one)
    dummy,   ///< SDL's "dummy" driver: decodes, plays nothing, needs no hardware
  };

  /// The open device, opening it on DRIVER when nobody holds one (a held device is shared whatever its
  /// driver). nullptr, with the reason in *WHY, when it can't open.
  static std::shared_ptr<MixerDevice> acquire(Driver driver, std::string* why);
  /// acquire(system) with what the sound libraries say while they try (libasound's complaints about a
  /// missing card, SDL's audio log) kept off the terminal: a failure tells only *WHY. Safe on a thread of
  /// its own once SDL's video is up, as long as nothing else opens audio meanwhile.
  static std::shared_ptr<MixerDevice> acquireQuietly(std::string* why);

  MixerDevice(const MixerDevice&) = delete;
  MixerDevice& operator=(const MixerDevice&) = delete;
  ~MixerDevice();

  /// Decodes the file at PATH whole into a chunk at the device's format; nullptr with *WHY on failure.
  /// Safe on a thread of its own; an MP3 is decoded without SDL_mixer's lock on the device.
  Mix_Chunk* loadChunk(const std::string& path, std::string* why) const;
  /// The length of CHUNK when played once, ms.
  double lengthMs(const Mix_Chunk* chunk) const;
  /// Bytes of one sample frame (every channel's sample at one moment) at the device's format.
  int frameBytes() const { return frameBytes_; }
  /// The SDL audio driver in use ("dummy", "pulseaudio", ...).
  const std::string& driverName() const { return driver_; }

 private:
  MixerDevice() = default;
  std::string driver_;
  int bytesPerSecond_ = 0;
  int frameBytes_ = 4;
  int freq_ = 44100, channels_ = 2;
  unsigned short format_ = 0x8010;  // AUDIO_S16LSB until the device says
};

}  // namespace tw
