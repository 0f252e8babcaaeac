#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

/// Writes all of TEXT to FD, going on after interrupted or short writes; false with ERROR set.
bool writeAll(int fd, std::string_view text, std::string& error);

/// Writes TEXT to a new file named WANTED, closed and (with SYNC) synced. A leftover at WANTED is
/// removed first and the file is created new, so neither the leftover nor a link put there is written
/// through; when WANTED can't be freed, a unique name beside it is used instead. The name used, or
/// nothing with ERROR set (and no file left behind).
std::optional<std::filesystem::path> writeNewFile(const std::filesystem::path& wanted, std::string_view text,
                                                  std::string& error, bool sync = true);

/// Puts TEXT at PATH whole or not at all: written to a new file beside it, then renamed over it. What
/// stands at PATH must be a regular file or nothing: a folder, a pipe, a device or a link there is
/// left alone and is an error, so that no write can block or go through to somewhere else.
bool replaceFile(const std::filesystem::path& path, std::string_view text, std::string& error);

/// Makes the names just made in FOLDER durable; best effort.
void syncFolder(const std::filesystem::path& folder);

}  // namespace tw
