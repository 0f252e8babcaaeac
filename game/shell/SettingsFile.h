#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "game/shell/Settings.h"

namespace tw::game {

/// The file's one line: "key=value," for every entry, numbers as plain digits, no line break.
std::string serialiseSettings(const Variables& variables);

/// The table that a file's text holds, and nothing else: pieces split at ",", each split at "="
/// (key, value, further parts dropped); a piece without a key or without "=" adds nothing; a later
/// duplicate wins; line breaks around a key or value are dropped. The numeric keys become numbers,
/// or absent when their value doesn't read as one.
Variables parseSettings(std::string_view fileText);

/// How many of the default keys TABLE lacks.
int countMissingDefaults(const Variables& table);

/// Copies into TABLE each default key that it lacks and SOURCE holds; returns how many.
int fillMissingFrom(Variables& table, const Variables& source);

/// What one load found.
enum class LoadResult {
  Ok,          ///< the file held every key
  Missing,     ///< no file and no backup: the table was written as the first file
  Backup,      ///< the file was missing or unreadable: the backup was loaded
  Repaired,    ///< the file lacked keys (or was cut at the size cap): they came from the backup or defaults
  Unreadable,  ///< the file exists but couldn't be read and no backup could: the table stays as it was
};

/// "ok", "missing", "backup", "repaired" or "unreadable", as traced.
const char* loadResultName(LoadResult result);

/// The settings file ("data.txt" in the documents folder) at a path fixed once, with the previous
/// file kept beside it as "<name>.bak". Writes go to "<name>.tmp" first and are renamed into place,
/// so a crash leaves either the old file or the new one, never half a file.
class SettingsStore {
 public:
  static constexpr std::size_t kMaxBytes = std::size_t{1} << 20;  ///< bytes read at most from a file

  explicit SettingsStore(std::filesystem::path file);

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path backupPath() const;
  std::filesystem::path tempPath() const;

  /// Replaces VARIABLES with the file's content. With no file (and no backup) writes VARIABLES out
  /// as the first file and logs "no file found". Keys the file lacks come from the backup, then the
  /// defaults, with one log line. Never writes over a file it couldn't read.
  LoadResult loadData(Variables& variables);

  /// Writes the whole table. The file it replaces becomes the backup when it was complete; a broken
  /// one is simply replaced, so it never pushes out a good backup. False (and one log line) when the
  /// file can't be written; the game goes on.
  bool saveGameState(const Variables& variables);

 private:
  std::filesystem::path path_;
};

}  // namespace tw::game
