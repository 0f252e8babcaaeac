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

}  // namespace tw
