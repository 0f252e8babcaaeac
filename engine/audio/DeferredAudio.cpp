/*
 * Stands in for a sound backend until the device has opened, then forwards to the real one. The
 * switch happens in ready(), reached from load, play and update: the first of them to find the
 * opening finished builds the backend and replays into it the clock, the reserve, the volumes and
 * the noted loads. Callers keep the ids handed out here throughout; ids_ translates them, so ids
 * given before the switch stay good after it.
 */
#include "engine/audio/DeferredAudio.h"

#include <SDL_thread.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>

#include "engine/audio/Backends.h"
#include "engine/audio/MixerDevice.h"
#include "engine/audio/TracedAudio.h"
#include "engine/core/Log.h"

namespace tw {

DeferredAudio::DeferredAudio(std::string assetDir, std::future<Opened> opening)
    : assetDir_(std::move(assetDir)), opening_(std::move(opening)) {
  volumes_.fill(1.0);
}

DeferredAudio::~DeferredAudio() {
  inner_.reset();
  // Still valid only if ready() never took the result; a device left in it is let go with the
  // future.
  if (opening_.valid()) opening_.wait();
}

bool DeferredAudio::ready(bool wait) {
  if (inner_) return true;
  if (!opening_.valid()) return false;
  // A wait of zero only polls. It relies on the task being launched async: a deferred one would
  // never report ready.
  if (!wait && opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  Opened opened = opening_.get();
  if (opened.device) {
    logLine("audio: SDL_mixer on the \"" + opened.device->driverName() + "\" driver");
    inner_ = makeSdlBackend(std::move(opened.device), assetDir_);
  } else {
    logLine("audio: no sound device: " + opened.why + "; playing silently");
    inner_ = makeSilentBackend(assetDir_);
  }
  // Its clock starts now, not at 0: a play that waits for its decode counts its lateness from it.
  inner_->update(nowMs_);
  if (reserved_ >= 0) inner_->reserveChannels(reserved_);
  for (int c = 0; c <= kChannelCount; ++c) {
    // A backend starts at 1, so only volumes that differ need replaying.
    if (volumes_[c] != 1.0) inner_->setVolume(volumes_[c], c);
  }
  for (const Pending& p : pending_) {
    // A failed load is kept as 0, which lets play() tell it from an unknown id and not log twice.
    ids_[p.id] = p.stream ? inner_->loadStream(p.file) : inner_->loadSound(p.file);
  }
  pending_.clear();
  return true;
}

SoundId DeferredAudio::load(const std::string& file, bool stream) {
  SoundId id = nextId_++;
  if (ready(false)) {
    SoundId inner = stream ? inner_->loadStream(file) : inner_->loadSound(file);
    if (inner == 0) return 0;
    ids_[id] = inner;
    return id;
  }
  // A file that isn't there fails now, as it would with the device open; one that doesn't decode, later.
  std::error_code ec;
  if (file.empty() || !std::filesystem::is_regular_file(std::filesystem::path(assetDir_) / file, ec)) {
    logLine("audio: cannot load \"" + file + "\": no such file");
    return 0;
  }
  pending_.push_back({id, file, stream});
  return id;
}

void DeferredAudio::reserveChannels(int n) {
  // Clamping stores a negative N as 0, so it can't be taken for the -1 of "never reserved".
  reserved_ = std::clamp(n, 0, kChannelCount);
  if (inner_) inner_->reserveChannels(n);
}

int DeferredAudio::play(SoundId id, const PlayOptions& opts) {
  if (id == 0) return 0;
  // Must come before the lookup: it moves the pending loads into ids_ and sets inner_.
  ready(true);
  auto it = ids_.find(id);
  if (it == ids_.end()) {
    logLine("audio: play of sound " + std::to_string(id) + ", which is not loaded");
    return 0;
  }
  return it->second == 0 ? 0 : inner_->play(it->second, opts);  // a load that failed has said so
}

// Before the device is open nothing has played, so there is nothing to stop, fade or hold.
void DeferredAudio::stop(int channel) {
  if (inner_) inner_->stop(channel);
}

void DeferredAudio::fadeOut(int channel, int ms) {
  if (inner_) inner_->fadeOut(channel, ms);
}

void DeferredAudio::pause() {
  if (inner_) inner_->pause();
}

void DeferredAudio::resume() {
  if (inner_) inner_->resume();
}

void DeferredAudio::dispose(SoundId id) {
  auto it = ids_.find(id);
  if (it != ids_.end()) {
    if (inner_) inner_->dispose(it->second);
    ids_.erase(it);
  }
  // Before the switch the id is only here; dropping it means the file is never loaded.
  std::erase_if(pending_, [id](const Pending& p) { return p.id == id; });
}

void DeferredAudio::setVolume(double v, int channel) {
  if (inner_) return inner_->setVolume(v, channel);
  if (channel < 0 || channel > kChannelCount) {
    logLine("audio: setVolume on channel " + std::to_string(channel) + ", which does not exist");
  } else if (std::isnan(v)) {
    logLine("audio: volume that is not a number ignored");
  } else {
    volumes_[channel] = std::clamp(v, 0.0, 1.0);
  }
}

double DeferredAudio::volume(int channel) const {
  if (inner_) return inner_->volume(channel);
  return channel >= 0 && channel <= kChannelCount ? volumes_[channel] : 0.0;
}

void DeferredAudio::update(double nowMs) {
  // Stored before ready(), which starts a new backend's clock from it: with a switch at 5000 ms, a
  // play then that is decoded by 5040 counts as 40 ms late, not 5040.
  nowMs_ = nowMs;
  if (ready(false)) inner_->update(nowMs);
}

std::unique_ptr<Audio> makeDeviceAudio(const std::string& assetDir) {
  auto opening = std::async(std::launch::async, [] {
    DeferredAudio::Opened opened;
    opened.device = MixerDevice::acquireQuietly(&opened.why);
    SDL_TLSCleanup();  // SDL frees its per-thread state (the error text) only for threads it made itself
    return opened;
  });
  return std::make_unique<TracedAudio>(std::make_unique<DeferredAudio>(assetDir, std::move(opening)));
}

}  // namespace tw
