/*
 * Reads the pixel size a PNG or JPEG states in its header and turns away pictures that are cut
 * short or too large, without decoding them. statedSize tells the format by its leading bytes and
 * hands over to pngSize or jpegSize. pictureSize gives it only the head of a file, so the checks
 * of the file's end are off there; checkPictureBytes wants the whole file and has them on.
 * checkPicture loads the file first and then relies on checkPictureBytes.
 */
#include "engine/io/PictureCheck.h"

#include <cstdint>
#include <cstring>
#include <fstream>

#include "engine/io/TextFile.h"

namespace tw {

namespace {

// The caller must make sure that AT + 3 lies inside S. The casts to uint8_t keep a byte of 0x80 or
// more from being sign-extended over the higher bits.
uint32_t be32(const std::string& s, size_t at) {
  return (uint32_t(uint8_t(s[at])) << 24) | (uint32_t(uint8_t(s[at + 1])) << 16) |
         (uint32_t(uint8_t(s[at + 2])) << 8) | uint32_t(uint8_t(s[at + 3]));
}
uint32_t be16(const std::string& s, size_t at) {
  return (uint32_t(uint8_t(s[at])) << 8) | uint8_t(s[at + 1]);
}

bool pngSize(const std::string& s, uint32_t& w, uint32_t& h, std::string& why, bool whole) {
  // Signature, then IHDR first; a whole file ends with the IEND chunk and its CRC.
  if (s.size() < 33 || std::memcmp(s.data() + 12, "IHDR", 4) != 0) {
    why = "a PNG without its header";
    return false;
  }
  static const char kEnd[] = "IEND\xAE\x42\x60\x82";
  // 45 bytes are the 33 up to the end of IHDR plus the 12 of an empty IEND chunk.
  if (whole && (s.size() < 45 || std::memcmp(s.data() + s.size() - 8, kEnd, 8) != 0)) {
    why = "a truncated PNG";
    return false;
  }
  // 8 bytes of signature, 4 of chunk length and 4 of chunk type put the width at 16.
  w = be32(s, 16);
  h = be32(s, 20);
  return true;
}

bool jpegSize(const std::string& s, uint32_t& w, uint32_t& h, std::string& why, bool whole) {
  if (whole && (s.size() < 4 || uint8_t(s[s.size() - 2]) != 0xFF || uint8_t(s[s.size() - 1]) != 0xD9)) {
    why = "a truncated JPEG";
    return false;
  }
  // Walks the marker segments up to the frame header, which holds the size.
  for (size_t at = 2; at + 9 < s.size();) {
    if (uint8_t(s[at]) != 0xFF) break;
    const uint8_t m = uint8_t(s[at + 1]);
    // A marker may be preceded by any number of 0xFF fill bytes, so step over one and look again.
    if (m == 0xFF) {
      ++at;
      continue;
    }
    const uint32_t len = be16(s, at + 2);
    // C4, C8 and CC lie in the range of the frame markers but start no frame.
    const bool frame = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
    if (frame) {
      // Marker, length and a precision byte take 5 bytes, then height comes before width; the
      // loop's bound keeps AT + 8 inside S.
      h = be16(s, at + 5);
      w = be16(s, at + 7);
      return true;
    }
    if (len < 2) break;
    // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
    // leads to 20.
    at += 2 + len;
  }
  why = "a JPEG without a frame header";
  return false;
}

// The size that S, a whole file or (WHOLE false) its first bytes, states in its header.
bool statedSize(const std::string& s, uint32_t& w, uint32_t& h, std::string& why, bool whole) {
  if (s.size() >= 8 && std::memcmp(s.data(), "\x89PNG\r\n\x1a\n", 8) == 0)
    return pngSize(s, w, h, why, whole);
  if (s.size() >= 3 && uint8_t(s[0]) == 0xFF && uint8_t(s[1]) == 0xD8 && uint8_t(s[2]) == 0xFF)
    return jpegSize(s, w, h, why, whole);
  why = "not a PNG or JPEG picture";
  return false;
}

}  // namespace

bool pictureSize(const std::string& path, int& w, int& h, std::string& why) {
  // A JPEG's frame header follows its tables, which seldom pass a few kB.
  constexpr std::size_t kHead = 64 << 10;
  std::ifstream in(path, std::ios::binary);
  std::string s(kHead, '\0');
  if (!in) {
    why = path + ": can't be read";
    return false;
  }
  in.read(s.data(), static_cast<std::streamsize>(s.size()));
  // A file shorter than kHead is no error; the string shrinks to what was read.
  s.resize(static_cast<std::size_t>(in.gcount()));
  uint32_t pw = 0, ph = 0;
  if (!statedSize(s, pw, ph, why, false) || pw == 0 || ph == 0 || pw > 1u << 16 || ph > 1u << 16) {
    why = path + ": " + (why.empty() ? "no size in its header" : why);
    return false;
  }
  w = static_cast<int>(pw);
  h = static_cast<int>(ph);
  return true;
}

bool checkPictureBytes(const std::string& s, std::string& why, int maxSide) {
  uint32_t w = 0, h = 0;
  if (!statedSize(s, w, h, why, true)) return false;
  // Compared unsigned, so a huge stated side can't pass as a negative number.
  if (w == 0 || h == 0 || w > uint32_t(maxSide) || h > uint32_t(maxSide)) {
    why = "a picture of " + std::to_string(w) + " x " + std::to_string(h) + " pixels";
    return false;
  }
  return true;
}

bool checkPicture(const std::string& path, std::string& why, int maxSide, std::size_t maxBytes) {
  std::string s;
  if (!readTextFile(path, maxBytes, s, why)) return false;
  if (checkPictureBytes(s, why, maxSide)) return true;
  // readTextFile names the path in its own errors; only the reasons from checkPictureBytes need it
  // added.
  why = path + ": " + why;
  return false;
}

}  // namespace tw
