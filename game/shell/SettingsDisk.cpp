#include "game/shell/SettingsDisk.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tw::game {

namespace fs = std::filesystem;

namespace {

std::string lastError() { return std::strerror(errno); }

bool writeAll(int fd, std::string_view text, std::string& error) {
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? lastError() : "nothing written";
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

FileRead readCapped(const fs::path& path, std::size_t cap) {
  FileRead r;
  // Non-blocking, so that a pipe left at the name can't hang the start.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return r;
    r.status = FileRead::Status::Failed;
    r.error = lastError();
    return r;
  }
  r.status = FileRead::Status::Failed;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    r.error = lastError();
  } else if (S_ISDIR(st.st_mode)) {
    r.error = std::strerror(EISDIR);
  } else if (!S_ISREG(st.st_mode)) {
    r.error = "not a regular file";
  }
  if (!r.error.empty()) {
    ::close(fd);
    return r;
  }
  // Sized by what the file says, grown up to one byte past the cap to see that it is longer.
  r.text.resize(std::min(static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)), cap) + 1);
  std::size_t got = 0;
  for (;;) {
    if (got == r.text.size()) {
      if (got > cap) break;
      r.text.resize(std::min(got * 2, cap + 1));
    }
    ssize_t n = ::read(fd, r.text.data() + got, r.text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      r.error = lastError();
      r.text.clear();
      ::close(fd);
      return r;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  r.text.resize(std::min(got, cap));
  r.truncated = got > cap;
  r.status = FileRead::Status::Read;
  return r;
}

std::optional<fs::path> writeNewFile(const fs::path& wanted, std::string_view text, std::string& error) {
  fs::path used = wanted;
  // unlink takes away a leftover link itself, never what it points to; O_EXCL refuses anything
  // that appears at the name in between, links included.
  ::unlink(wanted.c_str());
  int fd = ::open(wanted.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0 && errno == EEXIST) {
    // Something that can't be removed (a folder) holds the name: a unique one in the same folder.
    std::string pattern = wanted.string() + ".XXXXXX";
    fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd >= 0) used = pattern;
  }
  if (fd < 0) {
    error = lastError();
    return std::nullopt;
  }
  bool ok = writeAll(fd, text, error);
  if (ok && ::fsync(fd) != 0) {
    error = lastError();
    ok = false;
  }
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

bool keepAside(const fs::path& path, const fs::path& to, std::string& error) {
  if (::link(path.c_str(), to.c_str()) == 0) return true;
#ifdef RENAME_NOREPLACE
  if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) {
    error = lastError();
    return false;
  }
#endif
  if (::rename(path.c_str(), to.c_str()) == 0) return true;
  error = lastError();
  return false;
}

void syncFolder(const fs::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace tw::game
