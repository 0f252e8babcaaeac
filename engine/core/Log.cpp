/*
 * Writes console lines to stderr unless one process-wide flag silences them, and spells control
 * bytes as visible hex for lines that quote outside text.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace tw {

namespace {
bool gQuiet = false;
}

void logLine(const std::string& line) {
  if (gQuiet) return;
  std::fprintf(stderr, "tumblewick: %s\n", line.c_str());
}

bool setLogQuiet(bool quiet) {
  bool old = gQuiet;
  gQuiet = quiet;
  return old;
}

std::string escapeControlBytes(std::string_view text) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7f) {
      out += "\\x";
      // High nibble first: byte 0x1b becomes \x1b.
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace tw
