#pragma once
#include <map>
#include <string>

namespace tw::game {

/// The deployment's settings: ids, links and service keys, read once at start-up.
class Deployment {
 public:
  /// Built-in defaults, overlaid by the file at PATH when it reads (a bad line is logged and skipped),
  /// then by TUMBLEWICK_GAME_NETWORK_SECRET for the one secret.
  static Deployment load(const std::string& path);
  /// The value of KEY, or "" when unset.
  std::string get(const std::string& key) const;
  void set(const std::string& key, const std::string& value) { values_[key] = value; }
  /// The maker's web site without its scheme, as the splash shows it.
  std::string makerHost() const;

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace tw::game
