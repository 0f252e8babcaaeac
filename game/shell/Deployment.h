#pragma once
#include <cstddef>
#include <map>
#include <string>

namespace tw::game {

/// The deployment's settings: ids, links and service keys, read once at start-up.
class Deployment {
 public:
  /// Limits of the settings file: its size, and the length of one line.
  static constexpr std::size_t kMaxBytes = 256u << 10;
  static constexpr std::size_t kMaxLine = 4096;

  /// Built-in defaults, overlaid by the file at PATH when it reads (a bad or over-long line is logged
  /// and skipped), then by TUMBLEWICK_GAME_NETWORK_SECRET for the one secret, which is taken out of the
  /// environment as it is read (a later load finds none). A file that can't be read (missing, not a regular
  /// file, larger than kMaxBytes) leaves the defaults: it is logged, or, when ERROR is given, reported
  /// there instead.
  static Deployment load(const std::string& path, std::string* error = nullptr);
  /// The value of KEY, or "" when unset.
  std::string get(const std::string& key) const;
  void set(const std::string& key, const std::string& value) { values_[key] = value; }
  /// The maker's web site without its scheme, as the splash shows it.
  std::string makerHost() const;

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace tw::game
