// libFuzzer target: any bytes as a downloaded feed, read as the games list and the promo banner read it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/io/Xml.h"
#include "tools/fuzz/FuzzLength.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  tw::setLogQuiet(true);
  // Past the byte cap, so that the size, element, depth and value limits can all be reached.
  tw::fuzz::defaultMaxLength(argc, argv, tw::XmlLimits::kMaxBytes + 4096);
  return 0;
}

// Whatever the feed's bytes, what the screens get to measure and draw is UTF-8.
static const std::string& checked(const std::string& value) {
  if (!tw::utf8::valid(value)) __builtin_trap();
  return value;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto root = tw::parseXml(std::string(reinterpret_cast<const char*>(data), size), error);
  if (!root) return 0;
  // Every game by position and every value the screens take, as the list and the page take them.
  size_t total = 0;
  for (size_t i = 1; i <= root->children.size() && i <= 1000; ++i) {
    const tw::XmlElement& game = *root->child(i);
    for (size_t k = 1; k <= 7; ++k) total += checked(game.childValue(k)).size();
  }
  for (size_t k = 1; k <= 4; ++k) total += checked(root->childValue(k)).size();
  return total == static_cast<size_t>(-1);
}
