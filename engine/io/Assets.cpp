/*
 * Maps a game name to a path under one shared directory and, in high resolution, prefers an
 * existing "@2" sibling.
 */
#include "engine/io/Assets.h"

#include <sys/stat.h>

namespace tw {

Assets& Assets::get() {
  static Assets a;
  return a;
}

bool fileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string Assets::resolve(const std::string& name) const {
  std::string path = (!name.empty() && name[0] == '/') ? name : dir_ + "/" + name;
  if (highRes_) {
    auto dot = path.rfind('.');
    auto slash = path.rfind('/');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
      std::string hi = path.substr(0, dot) + "@2" + path.substr(dot);
      if (fileExists(hi)) return hi;
    }
  }
  return path;
}

bool Assets::exists(const std::string& name) const { return fileExists(resolve(name)); }

}  // namespace tw
