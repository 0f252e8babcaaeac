#pragma once
#include <string>

#include "tools/artbake/Synth.h"

namespace tw::artbake {

class Output;

/// Saves SOUND as NAME by its extension: ".wav" as 16-bit PCM, ".mp3" through LAME (128 kbps CBR mono, with
/// the encoder-delay tag so decoders that honour it loop without a gap). Clips at full scale; throws on
/// failure.
void bakeSound(Output& out, const std::string& name, const Sound& sound);

}  // namespace tw::artbake
