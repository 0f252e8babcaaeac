#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tw::game {

/// What reading one file found.
struct FileRead {
  enum class Status { Missing, Failed, Read };
  Status status = Status::Missing;
  std::string text;
  bool truncated = false;  ///< longer than the cap: text holds only its start
  std::string error;       ///< why it couldn't be read
};

/// Reads at most CAP bytes of the regular file at PATH. Missing when nothing is there (or the
/// folder isn't one); Failed for anything else that can't be read, a folder or a pipe included.
FileRead readCapped(const std::filesystem::path& path, std::size_t cap);

/// Writes TEXT to a new file named WANTED, synced and closed. A leftover at WANTED is removed
/// first and the file is created new, so neither the leftover nor a link put there is written
/// through; when WANTED can't be freed, a unique name beside it is used instead. The name used,
/// or nothing with ERROR set.
std::optional<std::filesystem::path> writeNewFile(const std::filesystem::path& wanted, std::string_view text,
                                                  std::string& error);

/// Gives the file at PATH the further name TO, which must be free: a hard link, so the name PATH
/// can then be replaced with no moment where it is missing; what can't be linked (a folder) is
/// moved instead.
bool keepAside(const std::filesystem::path& path, const std::filesystem::path& to, std::string& error);

/// Makes the names just made in FOLDER durable; best effort.
void syncFolder(const std::filesystem::path& folder);

}  // namespace tw::game
