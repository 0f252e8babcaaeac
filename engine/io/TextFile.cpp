#include "engine/io/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tw {

bool readTextFile(const std::string& path, std::size_t maxBytes, std::string& text, std::string& error) {
  text.clear();
  // Non-blocking, so that a named pipe with no writer can't hang the open; fstat then turns it away.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = "can't read " + path + ": " + std::strerror(errno);
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = path + (S_ISDIR(st.st_mode) ? " is a folder, not a file" : " is not a regular file");
    ::close(fd);
    return false;
  }
  // The size fstat gives can be stale (a growing file, /proc): the loop's own count is what holds.
  char buf[16384];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = "can't read " + path + ": " + std::strerror(errno);
      break;
    }
    if (n == 0) {
      ::close(fd);
      return true;
    }
    if (text.size() + static_cast<std::size_t>(n) > maxBytes) {
      error = path + " is larger than " + std::to_string(maxBytes) + " bytes";
      break;
    }
    text.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  text.clear();
  return false;
}

}  // namespace tw
