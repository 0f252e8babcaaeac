#include "engine/audio/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstring>

#include "engine/audio/Audio.h"
#include "engine/audio/Mp3Decoding.h"
#include "engine/core/Log.h"

namespace tw {

namespace {

std::weak_ptr<MixerDevice>& heldDevice() {
  static std::weak_ptr<MixerDevice> held;
  return held;
}

// The driver is chosen when the subsystem starts; the hint is put back afterwards so that nothing else
// started later inherits "dummy". An override beats an SDL_AUDIODRIVER set in the environment.
bool initAudioSubsystem(MixerDevice::Driver driver) {
  if (driver != MixerDevice::Driver::dummy || SDL_WasInit(SDL_INIT_AUDIO)) {
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  }
  const char* was = SDL_GetHint(SDL_HINT_AUDIODRIVER);
  std::string previous = was ? was : "";
  bool hadPrevious = was != nullptr;
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  const char* now = SDL_GetHint(SDL_HINT_AUDIODRIVER);
  if (hadPrevious && (!now || previous != now)) SDL_SetHint(SDL_HINT_AUDIODRIVER, previous.c_str());
  return ok;
}

// libasound's error handler, set through the library SDL itself loads (we don't link against it).
extern "C" void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

SetAlsaErrorHandler alsaErrorHandlerSetter() {
  void* lib = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);  // stays loaded: SDL opens the same one
  return lib ? reinterpret_cast<SetAlsaErrorHandler>(dlsym(lib, "snd_lib_error_set_handler")) : nullptr;
}

struct SdlLogTap {
  SDL_LogOutputFunction previous = nullptr;
  void* previousData = nullptr;
};

extern "C" void tapSdlLog(void* data, int category, SDL_LogPriority priority, const char* message) {
  auto* tap = static_cast<SdlLogTap*>(data);
  if (category == SDL_LOG_CATEGORY_AUDIO) return;
  if (tap->previous) tap->previous(tap->previousData, category, priority, message);
}

}  // namespace

std::shared_ptr<MixerDevice> MixerDevice::acquireQuietly(std::string* why) {
  static SdlLogTap tap;  // outlives the open: another thread may be inside the function as it is put back
  SDL_LogGetOutputFunction(&tap.previous, &tap.previousData);
  SDL_LogSetOutputFunction(tapSdlLog, &tap);
  SetAlsaErrorHandler setAlsa = alsaErrorHandlerSetter();
  if (setAlsa) setAlsa(ignoreAlsaError);
  auto device = acquire(Driver::system, why);
  if (setAlsa) setAlsa(nullptr);
  SDL_LogSetOutputFunction(tap.previous, tap.previousData);
  return device;
}

std::shared_ptr<MixerDevice> MixerDevice::acquire(Driver driver, std::string* why) {
  if (auto held = heldDevice().lock()) return held;

  if (!initAudioSubsystem(driver)) {
    if (why) *why = std::string("SDL audio: ") + SDL_GetError();
    return nullptr;
  }
  if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
    logLine(std::string("audio: no MP3 support in SDL_mixer: ") + Mix_GetError());
  }
  // The dummy driver only decodes for us; a short buffer makes closing it quick (it waits out two buffers).
  const char* current = SDL_GetCurrentAudioDriver();
  int frames = current && std::strcmp(current, "dummy") == 0 ? 256 : 1024;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, frames) != 0) {
    if (why) *why = std::string("SDL_mixer: ") + Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  if (!Mix_HasChunkDecoder("MP3")) logLine("audio: SDL_mixer has no MP3 decoder; .mp3 files will not load");

  // Reserving is capped at the allocated count, so allocate first.
  Mix_AllocateChannels(kChannelCount);

  std::shared_ptr<MixerDevice> device(new MixerDevice);
  const char* name = SDL_GetCurrentAudioDriver();
  device->driver_ = name ? name : "?";
  int freq = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&freq, &format, &channels);
  device->freq_ = freq;
  device->format_ = format;
  device->channels_ = channels;
  device->frameBytes_ = std::max(1, channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8));
  device->bytesPerSecond_ = freq * device->frameBytes_;
  heldDevice() = device;
  return device;
}

MixerDevice::~MixerDevice() {
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerDevice::loadChunk(const std::string& path, std::string* why) const {
  if (looksLikeMp3(path)) return decodeMp3(path, freq_, format_, channels_, why);
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) {
    if (why) *why = SDL_GetError();
    return nullptr;
  }
  Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
  if (!chunk && why) *why = Mix_GetError();
  return chunk;
}

double MixerDevice::lengthMs(const Mix_Chunk* chunk) const {
  if (!chunk || bytesPerSecond_ <= 0) return 0;
  return 1000.0 * chunk->alen / bytesPerSecond_;
}

}  // namespace tw
