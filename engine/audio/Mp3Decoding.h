#pragma once
#include <SDL.h>

#include <string>

struct Mix_Chunk;

namespace tw {

/// Whether the file at PATH starts as an MP3 does (an ID3 tag or a frame's sync word).
bool looksLikeMp3(const std::string& path);

/// Decodes the MP3 at PATH whole with libmpg123 into a chunk at FREQ Hz, FORMAT and CHANNELS, which
/// Mix_FreeChunk frees. SDL_mixer's own loader holds the audio device's lock while it decodes, so every
/// play or stop on the game's thread would wait for it; this takes no lock. nullptr, with *WHY, on failure.
Mix_Chunk* decodeMp3(const std::string& path, int freq, SDL_AudioFormat format, int channels,
                     std::string* why);

}  // namespace tw
