/*
 * Puts text into files so that a failed write leaves the earlier file in place. replaceFile() has
 * writeNewFile() fill a sibling, then renames it over the path. writeNewFile() sends its bytes
 * through writeAll() and unlinks its own file on failure.
 */
#include "engine/io/FileWrite.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tw {

namespace fs = std::filesystem;

namespace {
std::string lastError() { return std::strerror(errno); }
}  // namespace

bool writeAll(int fd, std::string_view text, std::string& error) {
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    // An interrupted call wrote nothing, so the same bytes are tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? lastError() : "nothing written";
      return false;
    }
    // After 4 of 10 bytes, the next round starts at the fifth with 6 left.
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

std::optional<fs::path> writeNewFile(const fs::path& wanted, std::string_view text, std::string& error,
                                     bool sync) {
  fs::path used = wanted;
  // unlink takes away a leftover link itself, never what it points to; O_EXCL refuses anything
  // that appears at the name in between, links included.
  ::unlink(wanted.c_str());
  int fd = ::open(wanted.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0 && errno == EEXIST) {
    // Something that can't be removed (a folder) holds the name: a unique one in the same folder.
    std::string pattern = wanted.string() + ".XXXXXX";
    // mkostemp puts the name it chose into pattern itself, which is why used is taken from it.
    fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd >= 0) used = pattern;
  }
  if (fd < 0) {
    error = lastError();
    return std::nullopt;
  }
  bool ok = writeAll(fd, text, error);
  if (ok && sync && ::fsync(fd) != 0) {
    error = lastError();
    ok = false;
  }
  // The descriptor is closed in either case, but an earlier error keeps its message.
  if (::close(fd) != 0 && ok) {
    error = lastError();
    ok = false;
  }
  if (!ok) {
    ::unlink(used.c_str());
    return std::nullopt;
  }
  return used;
}

bool replaceFile(const fs::path& path, std::string_view text, std::string& error) {
  struct stat st {};
  // lstat looks at a link itself, where stat would report its target. A path that doesn't exist
  // passes and is created.
  if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    error = path.string() +
            (S_ISDIR(st.st_mode)   ? " is a folder"
             : S_ISLNK(st.st_mode) ? " is a link"
                                   : " is not a regular file") +
            ": left as it is";
    return false;
  }
  std::optional<fs::path> temp = writeNewFile(path.string() + ".tmp", text, error, false);
  if (!temp) {
    error = "can't write " + path.string() + ".tmp: " + error;
    return false;
  }
  if (::rename(temp->c_str(), path.c_str()) != 0) {
    error = "can't put " + temp->string() + " in place of " + path.string() + ": " + lastError();
    ::unlink(temp->c_str());
    return false;
  }
  return true;
}

void syncFolder(const fs::path& folder) {
  // A bare file name has an empty parent path, which stands for the current folder.
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace tw
