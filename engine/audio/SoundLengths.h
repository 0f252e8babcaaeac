#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/SoundLengthTable.h"

namespace tw {

class MixerDevice;

/// How long the sounds of one asset folder play: from the folder's table of lengths, read once; a sound the
/// table lacks (or lists at another size) is decoded as the SDL backend would (on SDL's dummy driver, which
/// needs no hardware), with one log line, and remembered by path, size and time of change.
class SoundLengths {
 public:
  explicit SoundLengths(std::string assetDir);
  ~SoundLengths();
  /// Closes the decoding device. Held between files of one batch (a screen's build); released each tick so
  /// a headless run keeps no audio thread between ticks (the level tools fork it).
  void release() { device_.reset(); }

  /// The length of FILE (relative to the asset folder) played once, ms; nullopt, with the reason in *WHY,
  /// when it is missing or does not decode.
  std::optional<double> measure(const std::string& file, std::string* why);

 private:
  std::optional<double> decode(const std::string& path, std::string* why);

  std::string assetDir_;
  SoundLengthTable table_;
  std::shared_ptr<MixerDevice> device_;  // open only from the first unknown file to the next release()
  bool noDevice_ = false;                // the dummy device failed once: don't try again
};

}  // namespace tw
