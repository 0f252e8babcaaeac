/*
 * Passes each call on to the wrapped backend and writes a trace event for those that act on sounds
 * or channels. The backend goes first, so the event can show its outcome, such as the id or
 * channel it returned. files_ turns ids back into names, and started_ remembers what was started
 * where. update() compares started_ with the backend to notice sounds that ended by themselves;
 * stopping or disposing clears the entry, so those sounds get no "end".
 */
#include "engine/audio/TracedAudio.h"

#include "engine/core/Trace.h"

namespace tw {

namespace {
bool namesChannel(int channel) { return channel >= 1 && channel <= kChannelCount; }
}  // namespace

TracedAudio::TracedAudio(std::unique_ptr<Audio> inner) : inner_(std::move(inner)) {}

void TracedAudio::reserveChannels(int n) {
  inner_->reserveChannels(n);
  trace("sound").str("op", "reserve").num("count", n);
}

// A failed load is traced too, with id 0, but leaves no name in files_.
SoundId TracedAudio::traceLoad(SoundId id, const std::string& file, const char* kind) {
  if (id != 0) files_[id] = file;
  trace("sound").str("op", "load").str("file", file).str("kind", kind).num("id", id);
  return id;
}

SoundId TracedAudio::loadSound(const std::string& file) {
  return traceLoad(inner_->loadSound(file), file, "sound");
}

SoundId TracedAudio::loadStream(const std::string& file) {
  return traceLoad(inner_->loadStream(file), file, "stream");
}

int TracedAudio::play(SoundId id, const PlayOptions& opts) {
  int channel = inner_->play(id, opts);
  auto it = files_.find(id);
  const std::string file = it != files_.end() ? it->second : std::string();
  // A sound started on a busy channel overwrites the entry there, so the one it replaces gets no
  // "end".
  if (namesChannel(channel)) started_[channel] = id;
  trace("sound")
      .str("op", "play")
      .num("channel", channel)
      .str("file", file)
      .num("loops", opts.loops)
      .num("fadeIn", opts.fadeInMs);
  return channel;
}

void TracedAudio::forget(int channel) {
  if (channel == 0) {
    started_.fill(0);
  } else if (namesChannel(channel)) {
    started_[channel] = 0;
  }
}

void TracedAudio::stop(int channel) {
  inner_->stop(channel);
  forget(channel);
  trace("sound").str("op", "stop").num("channel", channel);
}

void TracedAudio::fadeOut(int channel, int ms) {
  inner_->fadeOut(channel, ms);
  // A fade ends by itself later ("end"), unless it had no time at all.
  if (ms <= 0) forget(channel);
  trace("sound").str("op", "fadeOut").num("channel", channel).num("time", ms);
}

void TracedAudio::dispose(SoundId id) {
  auto it = files_.find(id);
  if (it == files_.end()) {
    inner_->dispose(id);
    return;
  }
  // Copied because erasing the entry destroys the name, which the event below still needs.
  std::string file = it->second;
  files_.erase(it);
  inner_->dispose(id);
  for (SoundId& s : started_) {
    if (s == id) s = 0;
  }
  trace("sound").str("op", "dispose").num("id", id).str("file", file);
}

void TracedAudio::setVolume(double v, int channel) {
  inner_->setVolume(v, channel);
  // The value is read back from the backend: the silent one clamps, so setting 1.7 traces 1.
  trace("sound").str("op", "volume").num("channel", channel).num("value", inner_->volume(channel));
}

void TracedAudio::pause() {
  inner_->pause();
  trace("sound").str("op", "pause");
}

void TracedAudio::resume() {
  inner_->resume();
  trace("sound").str("op", "resume");
}

void TracedAudio::update(double nowMs) {
  inner_->update(nowMs);
  for (int c = 1; c <= kChannelCount; ++c) {
    if (started_[c] == 0 || inner_->isPlaying(c)) continue;
    auto it = files_.find(started_[c]);
    // Cleared at once so that one started sound gives one "end", not one every tick.
    started_[c] = 0;
    trace("sound").str("op", "end").num("channel", c).str("file", it != files_.end() ? it->second : "");
  }
}

}  // namespace tw
