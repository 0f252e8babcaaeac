#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tw {

/// Bounds on the work of decoding one picture that came from outside.
struct DecodeLimits {
  int maxSide = 4096;                  ///< pixels each way, as the picture check allows
  int maxScans = 64;                   ///< scans of a progressive JPEG; encoders write about ten
  std::size_t maxMemory = 160u << 20;  ///< bytes the JPEG decoder may hold, its coefficient buffers included
  double budgetMs = 2000;  ///< the decoding thread's time after which the picture counts as broken
  const std::atomic<bool>* stop = nullptr;  ///< ends a decode early when it turns true
};

/// Pixels as RGBA, 8 bits a channel, rows packed.
struct DecodedPicture {
  int width = 0, height = 0;
  bool opaque = true;  ///< every alpha is 255
  std::vector<uint8_t> rgba;
};

/// Decodes the PNG or JPEG in BYTES to at most MAX_W x MAX_H pixels, each side on its own (the picture is
/// stretched to its place anyway), averaging the pixels it leaves out; a JPEG is scaled down while it is
/// decoded, a PNG a row at a time. False with the reason in WHY when the bytes are no whole picture or a
/// limit of LIMITS is crossed.
bool decodePicture(const std::string& bytes, int maxW, int maxH, DecodedPicture& out, std::string& why,
                   const DecodeLimits& limits = {});

}  // namespace tw
