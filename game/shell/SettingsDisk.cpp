/*
 * Does the raw file work for the settings store: a bounded read, and a way to give a file a second
 * name before its own is reused. SettingsStore calls readCapped first and, when that reports
 * Failed, keepAside before it writes anything at that path.
 */
#include "game/shell/SettingsDisk.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tw::game {

namespace fs = std::filesystem;

namespace {

std::string lastError() { return std::strerror(errno); }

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
  // Set ahead of the checks, so every early return below already reports failure.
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
    // With a cap of 100, a 150-byte file gets a 101-byte buffer; filling it proves the excess, and
    // the text is cut back to 100.
    if (got == r.text.size()) {
      if (got > cap) break;
      r.text.resize(std::min(got * 2, cap + 1));
    }
    ssize_t n = ::read(fd, r.text.data() + got, r.text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // Taken before close, which may change errno.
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

bool keepAside(const fs::path& path, const fs::path& to, std::string& error) {
  if (::link(path.c_str(), to.c_str()) == 0) return true;
#ifdef RENAME_NOREPLACE
  if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // These two mean that the flag isn't supported here; any other error, such as a taken name, is
  // final.
  if (errno != EINVAL && errno != ENOSYS) {
    error = lastError();
    return false;
  }
#endif
  // Plain rename would replace a file at TO, so this step relies on the name being free.
  if (::rename(path.c_str(), to.c_str()) == 0) return true;
  error = lastError();
  return false;
}

}  // namespace tw::game
