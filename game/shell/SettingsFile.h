#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/shell/Settings.h"

namespace tw::game {

/// The file's one line: "key=value," for every entry, numbers as plain digits, no line break.
std::string serialiseSettings(const Variables& variables);

/// The table that a file's text holds, and nothing else: pieces split at ",", each split at "="
/// (key, value, further parts dropped); a piece without a key or without "=" adds nothing, nor does
/// one that holds a NUL byte, a key or value over Variables::kMaxTextBytes, or the last one when no
/// "," closes it (a cut file's half value); a later duplicate wins; line breaks around a key or
/// value are dropped. The numeric keys become numbers (see readNumber), or absent when their value
/// doesn't read as one.
Variables parseSettings(std::string_view fileText);

/// Why a file's text can't be a whole save: "holds NUL bytes", "is cut inside its last piece", or
/// nothing. Such a file's pairs still count, but it never becomes the backup.
std::optional<std::string_view> settingsDamage(std::string_view fileText);

/// How many of the default keys TABLE lacks.
int countMissingDefaults(const Variables& table);

/// Copies into TABLE each default key that it lacks and SOURCE holds; returns how many.
int fillMissingFrom(Variables& table, const Variables& source);

/// What one load found.
enum class LoadResult {
  Ok,          ///< the file held every key and was whole
  Missing,     ///< no file: the table was written as the first file
  Backup,      ///< the file couldn't be read: the backup was loaded
  Repaired,    ///< the file was damaged or lacked keys: those came from the backup or the defaults
  Unreadable,  ///< neither the file nor a backup could be read: the table stays as it was
};

/// "ok", "missing", "backup", "repaired" or "unreadable", as traced.
const char* loadResultName(LoadResult result);

/// The settings file ("data.txt" in the documents folder) at a path fixed once. Beside it:
/// "<name>.bak", the previous whole save; "<name>.tmp", the save being written (a unique
/// "<name>.tmp.XXXXXX" when something that can't be removed holds that name); and
/// "<name>.unreadable" (then ".unreadable.1", ...), a file that couldn't be read, kept aside
/// rather than written over. The file itself is never missing or half-written: the new text goes
/// to a new temporary file, the old file becomes the backup by a hard link, and a rename puts the
/// new one in place.
class SettingsStore {
 public:
  static constexpr std::size_t kMaxBytes = std::size_t{1} << 20;  ///< bytes read at most from a file

  explicit SettingsStore(std::filesystem::path file);

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path backupPath() const;
  std::filesystem::path tempPath() const;
  /// Where an unreadable file is kept: the first free one of "<name>.unreadable", ".unreadable.1"...
  std::filesystem::path asidePath(const std::filesystem::path& file) const;

  /// Replaces VARIABLES with the file's content. With no file writes VARIABLES out as the first
  /// file and logs "no file found". Keys a damaged or short file lacks come from the backup, then
  /// the defaults, with one log line; a file that can't be read gives way to the backup.
  LoadResult loadData(Variables& variables);

  /// Writes the whole table. The file it replaces becomes the backup when it was whole and
  /// complete; a damaged one is simply replaced, so it never pushes out a good backup, and one that
  /// can't be read is first kept aside. A table too big for kMaxBytes is written with the game's
  /// own keys only. False (and one log line) when the file can't be written; the game goes on.
  bool saveGameState(const Variables& variables);

 private:
  /// Makes the whole file now at the path, whose text is CURRENTTEXT, the backup.
  void keepBackup(const std::string& currentText);

  std::filesystem::path path_;
};

}  // namespace tw::game
