/*
 * Answers how long a sound file plays, trying the cheapest source first. measure() looks in the
 * folder's table, then in a process-wide map of lengths found earlier, and only then calls
 * decode(), which opens the mixer device on first need. A table entry counts only if its byte size
 * matches the file, and a remembered length only if both size and time of change match.
 */
#include "engine/audio/SoundLengths.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <filesystem>
#include <system_error>
#include <unordered_map>

#include "engine/audio/MixerDevice.h"
#include "engine/core/Log.h"

namespace tw {

namespace {

struct Known {
  std::uintmax_t size = 0;
  std::filesystem::file_time_type changed;
  double ms = 0;
};

// Shared by every instance: headless runs build and drop scenes (and their sounds) over and over.
std::unordered_map<std::string, Known>& knownLengths() {
  static std::unordered_map<std::string, Known> known;
  return known;
}

// Without a mixer, WAV headers still give exact lengths.
std::optional<double> wavLength(const std::string& path, std::string* why) {
  SDL_AudioSpec spec;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  if (!SDL_LoadWAV(path.c_str(), &spec, &buf, &len)) {
    if (why) *why = SDL_GetError();
    return std::nullopt;
  }
  SDL_FreeWAV(buf);
  // At 44100 Hz, two channels and 16 bits, a second takes 176400 bytes, so 88200 bytes give 500
  // ms.
  double bytesPerSecond = double(spec.freq) * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
  return bytesPerSecond > 0 ? 1000.0 * len / bytesPerSecond : 0.0;
}

}  // namespace

SoundLengths::SoundLengths(std::string assetDir)
    : assetDir_(std::move(assetDir)), table_(SoundLengthTable::load(assetDir_)) {}
SoundLengths::~SoundLengths() = default;

std::optional<double> SoundLengths::measure(const std::string& file, std::string* why) {
  const std::string path = (std::filesystem::path(assetDir_) / file).string();
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  if (ec || !std::filesystem::is_regular_file(path, ec)) {
    if (why) *why = "no such file";
    return std::nullopt;
  }
  if (auto entry = table_.find(file); entry && entry->bytes == size) return entry->ms;
  auto changed = std::filesystem::last_write_time(path, ec);
  auto& known = knownLengths();
  auto it = known.find(path);
  if (it != known.end() && it->second.size == size && it->second.changed == changed) return it->second.ms;

  // Skipped for an empty table, where the line would come up for every sound decoded.
  if (!table_.empty()) {
    logLine("audio: \"" + file + "\" is not in " + SoundLengthTable::kFileName +
            (table_.find(file) ? " at its size" : "") + "; decoding it to learn its length");
  }
  auto ms = decode(path, why);
  // Failures are not remembered, so a file that did not decode is tried again at the next call.
  if (ms) known[path] = Known{size, changed, *ms};
  return ms;
}

std::optional<double> SoundLengths::decode(const std::string& path, std::string* why) {
  // noDevice_ survives release(), so a failed open is tried and logged once per instance, while a
  // released device is acquired again at the next decode.
  if (!device_ && !noDevice_) {
    std::string reason;
    device_ = MixerDevice::acquire(MixerDevice::Driver::dummy, &reason);
    if (!device_) {
      noDevice_ = true;
      logLine("audio: silent backend cannot decode sounds (" + reason +
              "); lengths come from WAV headers, other sounds count as 0 ms");
    }
  }
  if (!device_) {
    auto ext = std::filesystem::path(path).extension().string();
    if (ext == ".wav" || ext == ".WAV") return wavLength(path, why);
    return 0.0;
  }
  Mix_Chunk* chunk = device_->loadChunk(path, why);
  if (!chunk) return std::nullopt;
  double ms = device_->lengthMs(chunk);
  Mix_FreeChunk(chunk);
  return ms;
}

}  // namespace tw
