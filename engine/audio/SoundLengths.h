#pragma once
#include <memory>
#include <optional>
#include <string>

namespace tw {

class MixerDevice;

/// How long sound files play, found by decoding each file once as the SDL backend would (on SDL's dummy
/// driver, which needs no hardware) and remembered by path, size and time of change.
class SoundLengths {
 public:
  SoundLengths();
  ~SoundLengths();
  /// Closes the decoding device. Held between files of one batch (a screen's build); released each tick so
  /// a headless run keeps no audio thread between ticks (the level tools fork it).
  void release() { device_.reset(); }

  /// The length of the file at PATH played once, ms; nullopt, with the reason in *WHY, when it is missing or
  /// does not decode.
  std::optional<double> measure(const std::string& path, std::string* why);

 private:
  std::optional<double> decode(const std::string& path, std::string* why);

  std::shared_ptr<MixerDevice> device_;  // open only from the first unknown file to the next release()
  bool noDevice_ = false;                // the dummy device failed once: don't try again
};

}  // namespace tw
