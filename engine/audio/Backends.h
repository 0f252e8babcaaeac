#pragma once
#include <memory>
#include <string>

#include "engine/audio/Audio.h"

namespace tw {

class MixerDevice;

/// The backends without their trace, for wrappers that trace once around them.
std::unique_ptr<Audio> makeSilentBackend(const std::string& assetDir);
std::unique_ptr<Audio> makeSdlBackend(std::shared_ptr<MixerDevice> device, const std::string& assetDir);

}  // namespace tw
