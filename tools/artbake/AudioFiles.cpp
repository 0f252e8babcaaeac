/*
 * Turns a rendered float sound into mono 16-bit samples, encodes them as WAV or MP3 by the name's
 * ending, and writes the bytes to disk. Both encoders work from the same sample vector, and its
 * size also gives the length that is recorded at the end. Encoding finishes before the output path
 * is prepared or opened, so an unknown ending or an encoder error throws without truncating an
 * existing file. The output is told about the sound only after the write has been checked.
 */
#include "tools/artbake/AudioFiles.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

#include "tools/artbake/Output.h"

namespace tw::artbake {
namespace {

// Clamping comes before the cast, since a louder sample would not fit a short. Full scale maps to
// 32767 and -32767, and 0.5 becomes 16384.
std::vector<short> toPcm(const Sound& sound) {
  std::vector<short> pcm(sound.samples.size());
  for (size_t i = 0; i < pcm.size(); ++i)
    pcm[i] = static_cast<short>(std::lround(std::clamp(sound.samples[i], -1.0f, 1.0f) * 32767.0f));
  return pcm;
}

// Shifting writes the low byte first whatever the host's byte order: 0x01020304 goes out as 04 03
// 02 01.
void put32(std::vector<unsigned char>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void put16(std::vector<unsigned char>& b, uint16_t v) {
  b.push_back(static_cast<unsigned char>(v));
  b.push_back(static_cast<unsigned char>(v >> 8));
}
// Copies exactly four characters and no terminator, so a tag must have at least four.
void putTag(std::vector<unsigned char>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

std::vector<unsigned char> encodeWav(const std::vector<short>& pcm) {
  std::vector<unsigned char> b;
  uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
  putTag(b, "RIFF");
  // This size leaves out the 8 bytes before "WAVE": 4 for that tag, 24 for the format chunk and 8
  // for the data header make 36. For 1000 samples it is 2036, in a file of 2044 bytes.
  put32(b, 36 + dataBytes);
  putTag(b, "WAVE");
  putTag(b, "fmt ");
  put32(b, 16);
  put16(b, 1);  // PCM
  put16(b, 1);  // mono
  put32(b, kSampleRate);
  put32(b, kSampleRate * 2);
  put16(b, 2);
  put16(b, 16);
  putTag(b, "data");
  put32(b, dataBytes);
  for (short s : pcm) put16(b, static_cast<uint16_t>(s));
  return b;
}

// Closes the encoder on every way out, including the throws below.
struct LameDeleter {
  void operator()(lame_global_flags* g) const { lame_close(g); }
};

std::vector<unsigned char> encodeMp3(std::vector<short>& pcm) {
  std::unique_ptr<lame_global_flags, LameDeleter> gf(lame_init());
  if (!gf) throw std::runtime_error("lame_init failed");
  // The settings must all be made before lame_init_params, which fixes them for the encode.
  lame_set_num_channels(gf.get(), 1);
  lame_set_in_samplerate(gf.get(), kSampleRate);
  lame_set_out_samplerate(gf.get(), kSampleRate);
  lame_set_mode(gf.get(), MONO);
  lame_set_brate(gf.get(), 128);
  lame_set_VBR(gf.get(), vbr_off);
  lame_set_quality(gf.get(), 5);
  lame_set_bWriteVbrTag(gf.get(), 1);
  if (lame_init_params(gf.get()) < 0) throw std::runtime_error("lame_init_params failed");

  std::vector<unsigned char> mp3;
  // Room for LAME's worst case: 1.25 bytes a sample plus 7200. The flush reuses it once the first
  // bytes are copied out.
  std::vector<unsigned char> chunk(pcm.size() * 5 / 4 + 7200 + 1);
  int n = lame_encode_buffer(gf.get(), pcm.data(), nullptr, static_cast<int>(pcm.size()), chunk.data(),
                             static_cast<int>(chunk.size()));
  if (n < 0) throw std::runtime_error("lame_encode_buffer failed");
  mp3.insert(mp3.end(), chunk.begin(), chunk.begin() + n);
  n = lame_encode_flush(gf.get(), chunk.data(), static_cast<int>(chunk.size()));
  if (n < 0) throw std::runtime_error("lame_encode_flush failed");
  mp3.insert(mp3.end(), chunk.begin(), chunk.begin() + n);

  // The first frame was a placeholder for the tag that records encoder delay and padding.
  unsigned char tag[8192];
  // Fetched after the flush, when the totals are known, and written over the start in place, so
  // the stream keeps its length.
  size_t tagBytes = lame_get_lametag_frame(gf.get(), tag, sizeof tag);
  if (tagBytes > 0 && tagBytes <= mp3.size()) std::copy(tag, tag + tagBytes, mp3.begin());
  return mp3;
}

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

void bakeSound(Output& out, const std::string& name, const Sound& sound) {
  std::vector<short> pcm = toPcm(sound);
  std::vector<unsigned char> bytes;
  if (endsWith(name, ".wav"))
    bytes = encodeWav(pcm);
  else if (endsWith(name, ".mp3"))
    bytes = encodeMp3(pcm);
  else
    throw std::runtime_error("no sound format for " + name);
  std::string path = out.prepare(name).string();
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!file) throw std::runtime_error("cannot write " + path);
  char detail[32];
  std::snprintf(detail, sizeof detail, "%.2f s", sound.seconds());
  out.record(name, detail);
  // The decoder gives back every sample (the LAME tag trims the encoder's delay and padding).
  out.recordSoundLength(name, 1000.0 * static_cast<double>(pcm.size()) / kSampleRate, bytes.size());
}

}  // namespace tw::artbake
