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

  /// The length of the file at PATH played once, ms; nullopt, with the reason in *WHY, when it is missing or
  /// does not decode.
  std::optional<double> measure(const std::string& path, std::string* why);

 private:
  std::optional<double> decode(const std::string& path, std::string* why);

  std::shared_ptr<MixerDevice> device_;  // opened at the first file not yet known
  bool triedDevice_ = false;
};

}  // namespace tw
