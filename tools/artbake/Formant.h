#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/artbake/Synth.h"

namespace tw::artbake {

/// One stretch of synthesised speech: a phone held for SECONDS while the pitch glides to PITCH (Hz).
/// Phones: vowels "a" "e" "i" "o" "u" "ae", glides and liquids "y" "w" "r" "l", nasals "m" "n", "h", the
/// fricatives "s" "sh", the stops "p" "t" "k" "g", and "-" for a pause.
struct SpeechSegment {
  std::string phone;
  double seconds = 0.1;
  double pitch = 300;
  double loudness = 1;
};

/// Speaks SEGMENTS with a buzzing voice through three moving formants (a small cascade formant synthesiser).
/// FORMANTSCALE above 1 makes a smaller, brighter, more cartoon-like voice. Throws on an unknown phone.
Sound speak(const std::vector<SpeechSegment>& segments, uint64_t seed, double formantScale = 1.1);

}  // namespace tw::artbake
