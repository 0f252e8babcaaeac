#pragma once
#include <string>

namespace tw {

/// Where the game's pictures and sounds lie, and which variant of a picture to load.
class Assets {
 public:
  static Assets& get();
  void setDir(const std::string& dir) { dir_ = dir; }
  const std::string& dir() const { return dir_; }
  /// On displays of scale 2 or more the "@2" variant of a picture is loaded where that file exists.
  void setHighResolution(bool on) { highRes_ = on; }
  bool highResolution() const { return highRes_; }
  /// The file for a game name ("menu/x.png"); absolute paths pass through unchanged.
  std::string resolve(const std::string& name) const;
  /// True when the named file exists.
  bool exists(const std::string& name) const;

 private:
  std::string dir_ = ".";
  bool highRes_ = false;
};

/// True when a regular file exists at PATH.
bool fileExists(const std::string& path);

}  // namespace tw
