// libFuzzer target: any bytes as a downloaded picture, taken as the game takes one: the picture check,
// then the bounded decode at a thumbnail's size, as the picture worker runs them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/io/PictureCheck.h"
#include "engine/io/PictureDecode.h"
#include "tools/fuzz/FuzzLength.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // Long enough for a progressive JPEG past the scan cap, and for pictures of every kind and size.
  tw::fuzz::defaultMaxLength(argc, argv, 64u << 10);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::string why;
  if (!tw::checkPictureBytes(bytes, why)) return 0;
  tw::DecodedPicture picture;
  if (!tw::decodePicture(bytes, 446, 246, picture, why)) return 0;
  // What the renderer makes a texture of: every row whole, no larger than asked for.
  if (picture.width < 1 || picture.width > 446 || picture.height < 1 || picture.height > 246 ||
      picture.rgba.size() != size_t(picture.width) * picture.height * 4)
    __builtin_trap();
  return 0;
}
