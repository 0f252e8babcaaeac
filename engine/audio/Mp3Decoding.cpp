#include "engine/audio/Mp3Decoding.h"

#include <SDL_mixer.h>
#include <mpg123.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <vector>

namespace tw {

namespace {

bool libraryReady(std::string* why) {
  static std::once_flag once;
  static int status = MPG123_OK;
  std::call_once(once, [] { status = mpg123_init(); });  // a no-op from 1.27 on, needed before
  if (status != MPG123_OK && why) *why = std::string("libmpg123: ") + mpg123_plain_strerror(status);
  return status == MPG123_OK;
}

using Handle = std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)>;

void closeHandle(mpg123_handle* h) {
  mpg123_close(h);
  mpg123_delete(h);
}

}  // namespace

bool looksLikeMp3(const std::string& path) {
  unsigned char head[3] = {0, 0, 0};
  std::ifstream in(path, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
  return std::memcmp(head, "ID3", 3) == 0 || (head[0] == 0xFF && (head[1] & 0xE0) == 0xE0);
}

Mix_Chunk* decodeMp3(const std::string& path, int freq, SDL_AudioFormat format, int channels,
                     std::string* why) {
  if (!libraryReady(why)) return nullptr;
  int err = MPG123_OK;
  Handle h(mpg123_new(nullptr, &err), closeHandle);
  if (!h) {
    if (why) *why = std::string("libmpg123: ") + mpg123_plain_strerror(err);
    return nullptr;
  }
  mpg123_param(h.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
  // 16-bit samples at the file's own rate and channels; SDL converts them to the device's.
  mpg123_format_none(h.get());
  const long* rates = nullptr;
  size_t rateCount = 0;
  mpg123_rates(&rates, &rateCount);
  for (size_t i = 0; i < rateCount; ++i)
    mpg123_format(h.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
  long rate = 0;
  int fileChannels = 0, encoding = 0;
  if (mpg123_open(h.get(), path.c_str()) != MPG123_OK ||
      mpg123_getformat(h.get(), &rate, &fileChannels, &encoding) != MPG123_OK) {
    if (why) *why = std::string("libmpg123: ") + mpg123_strerror(h.get());
    return nullptr;
  }
  // Decoded straight into what becomes the chunk's bytes, sized from the file's frame count, rather than
  // into a growing buffer copied at the end: a tune is held once while it decodes, not up to three times.
  const off_t samples = mpg123_scan(h.get()) == MPG123_OK ? mpg123_length(h.get()) : off_t(MPG123_ERR);
  constexpr size_t kSlack = 64 << 10;
  size_t cap =
      (samples > 0 ? static_cast<size_t>(samples) * static_cast<size_t>(std::max(fileChannels, 1)) * 2
                   : size_t(1) << 20) +
      kSlack;
  size_t size = 0;
  std::unique_ptr<Uint8, void (*)(void*)> pcm(static_cast<Uint8*>(SDL_malloc(cap)), SDL_free);
  auto room = [&](size_t need) {
    if (!pcm) return false;
    if (cap - size >= need) return true;
    auto* more = static_cast<Uint8*>(SDL_realloc(pcm.get(), cap * 2));
    if (!more) return false;
    pcm.release();
    pcm.reset(more);
    cap *= 2;
    return true;
  };
  for (;;) {
    if (!room(kSlack / 4)) {
      if (why) *why = "out of memory";
      return nullptr;
    }
    size_t got = 0;
    int r = mpg123_read(h.get(), pcm.get() + size, cap - size, &got);
    size += got;
    if (r == MPG123_DONE) break;
    if (r == MPG123_NEW_FORMAT) {
      if (size > 0) break;  // a second format in one file: what came before it is the sound
      mpg123_getformat(h.get(), &rate, &fileChannels, &encoding);
      continue;
    }
    if (r != MPG123_OK) {
      if (why) *why = std::string("libmpg123: ") + mpg123_strerror(h.get());
      return nullptr;
    }
  }
  if (size == 0 || fileChannels <= 0) {
    if (why) *why = "no sound in it";
    return nullptr;
  }
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(fileChannels), static_cast<int>(rate), format,
                        static_cast<Uint8>(channels), freq) < 0) {
    if (why) *why = std::string("SDL can't convert it: ") + SDL_GetError();
    return nullptr;
  }
  cvt.len = static_cast<int>(size);
  // The conversion works in place, in as many times the decoded bytes as it needs.
  auto* bytes = static_cast<Uint8*>(SDL_realloc(pcm.get(), size * static_cast<size_t>(cvt.len_mult)));
  if (bytes) pcm.release();
  auto* chunk = bytes ? static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk))) : nullptr;
  if (!bytes || !chunk) {
    SDL_free(bytes);
    if (why) *why = "out of memory";
    return nullptr;
  }
  cvt.buf = bytes;
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    SDL_free(bytes);
    SDL_free(chunk);
    if (why) *why = std::string("SDL can't convert it: ") + SDL_GetError();
    return nullptr;
  }
  const size_t length = static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len);
  // The conversion wants room for more than it gives (four times the decoded bytes, against two, from mono
  // to stereo): the rest goes back now rather than staying with the sound for as long as it is loaded.
  if (auto* fitted = static_cast<Uint8*>(SDL_realloc(bytes, length))) bytes = fitted;
  chunk->allocated = 1;  // Mix_FreeChunk frees the bytes with SDL_free
  chunk->abuf = bytes;
  chunk->alen = static_cast<Uint32>(length);
  chunk->volume = MIX_MAX_VOLUME;
  return chunk;
}

}  // namespace tw
