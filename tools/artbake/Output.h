#pragma once
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace tw::artbake {

/// The folder baked files go to; safe to use from several job threads at once.
class Output {
 public:
  explicit Output(std::filesystem::path root) : root_(std::move(root)) {}

  /// The full path for the game's NAME (e.g. "art/lv1.jpg"), with its folders made.
  std::filesystem::path prepare(const std::string& name);
  /// Notes that NAME was written; DETAIL (e.g. "310x310" or "2.4 s") shows in the listing.
  void record(const std::string& name, const std::string& detail);
  /// Every file written so far as "name detail", sorted by name.
  std::vector<std::string> listing() const;
  /// How many files were written.
  size_t count() const;

 private:
  std::filesystem::path root_;
  mutable std::mutex mutex_;
  std::vector<std::pair<std::string, std::string>> files_;
};

}  // namespace tw::artbake
