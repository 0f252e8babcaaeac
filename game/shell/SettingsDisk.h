#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

#include "engine/io/FileWrite.h"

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

/// Gives the file at PATH the further name TO, which must be free: a hard link, so the name PATH
/// can then be replaced with no moment where it is missing; what can't be linked (a folder) is
/// moved instead.
bool keepAside(const std::filesystem::path& path, const std::filesystem::path& to, std::string& error);

}  // namespace tw::game
