#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

namespace tw {

/// The lengths of the baked sounds, written by the art tool beside them so that the game need not decode a
/// sound to learn how long it plays. One sound a line, "NAME MS BYTES": the file relative to the asset
/// folder, its length played once in ms, and the file's size when the length was taken; '#' starts a comment.
class SoundLengthTable {
 public:
  /// The table's file name in the asset folder.
  static constexpr const char* kFileName = "sounds.lengths";
  /// Larger files are not read: the art tool writes a few kB.
  static constexpr std::uintmax_t kMaxBytes = 1 << 20;

  struct Entry {
    double ms = 0;
    std::uintmax_t bytes = 0;
  };

  /// Reads TEXT; malformed lines are skipped, counted in *BAD with the first one's number in *FIRSTBAD.
  static SoundLengthTable parse(const std::string& text, int* bad = nullptr, int* firstBad = nullptr);
  /// Reads the table of the asset folder DIR; an empty table, with one log line, when it is missing, too
  /// large or unreadable, and one log line for all its malformed lines.
  static SoundLengthTable load(const std::string& dir);

  /// The entry of NAME, or nullopt.
  std::optional<Entry> find(const std::string& name) const;
  bool empty() const { return entries_.empty(); }
  size_t size() const { return entries_.size(); }

  /// One line of the file for NAME.
  static std::string line(const std::string& name, double ms, std::uintmax_t bytes);

 private:
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace tw
