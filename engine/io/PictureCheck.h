#pragma once
#include <cstddef>
#include <string>

namespace tw {

/// Looks at a picture that came from outside before anything decodes it: it must be a whole PNG or JPEG
/// (its closing chunk or marker present), no larger than MAX_BYTES, and its stated size must lie within
/// MAX_SIDE pixels each way, so decoding it can't ask for a huge allocation. False with the reason in WHY.
bool checkPicture(const std::string& path, std::string& why, int maxSide = 4096,
                  std::size_t maxBytes = 8u << 20);
/// The same for a picture already read: BYTES, the whole file.
bool checkPictureBytes(const std::string& bytes, std::string& why, int maxSide = 4096);

/// The size in pixels that the PNG or JPEG at PATH states in its header, read without decoding it; false
/// with the reason in WHY when it is no such picture or can't be read.
bool pictureSize(const std::string& path, int& w, int& h, std::string& why);

}  // namespace tw
