#pragma once
#include <cstdint>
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
  /// Notes the length of the sound NAME, MS ms played once, from a file of BYTES bytes.
  void recordSoundLength(const std::string& name, double ms, std::uintmax_t bytes);
  /// Writes the table of sound lengths the game reads instead of decoding, keeping the lines of sounds
  /// not baked this time whose files are still as the table says. Throws on failure.
  void writeSoundLengths() const;
  /// Every file written so far as "name detail", sorted by name.
  std::vector<std::string> listing() const;
  /// How many files were written.
  size_t count() const;

 private:
  std::filesystem::path root_;
  mutable std::mutex mutex_;
  std::vector<std::pair<std::string, std::string>> files_;
  struct SoundLength {
    double ms;
    std::uintmax_t bytes;
  };
  std::vector<std::pair<std::string, SoundLength>> soundLengths_;
};

}  // namespace tw::artbake
