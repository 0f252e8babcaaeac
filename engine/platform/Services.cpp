#include "engine/platform/Services.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/io/FileWrite.h"

namespace tw {

namespace {
std::string& folder() {
  static std::string f;
  return f;
}
std::set<std::string>& failingSet() {
  static std::set<std::string> s;
  return s;
}
// The log that last refused a line: said once, not on every call.
std::string& refusedLog() {
  static std::string f;
  return f;
}

// Why PATH can't take a line, for an open that failed (a link, a pipe, a folder) or a file it found.
std::string unfitReason(const std::string& path, int openErrno) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return std::strerror(openErrno);
  if (S_ISLNK(st.st_mode)) return "is a link";
  if (S_ISDIR(st.st_mode)) return "is a folder";
  if (!S_ISREG(st.st_mode)) return "is not a regular file";
  if (st.st_nlink != 1) return "has other names (a hard link)";
  return std::strerror(openErrno);
}

// Opened as the settings file is written: never through a link, only a regular file of its own, and
// never waiting on a pipe (O_NONBLOCK makes one without a reader fail at once).
int openLog(const std::string& path, std::string& why) {
  int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    why = unfitReason(path, errno);
    return -1;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) {
    why = unfitReason(path, errno);
    ::close(fd);
    return -1;
  }
  return fd;
}

// Appends LINE, first moving a log that would grow past ServiceLog::kMaxBytes to "services.log.1".
bool appendLine(const std::string& path, const std::string& line, std::string& why) {
  int fd = openLog(path, why);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && st.st_size > 0 &&
      static_cast<std::size_t>(st.st_size) + line.size() > ServiceLog::kMaxBytes) {
    ::close(fd);
    if (::rename(path.c_str(), (path + ".1").c_str()) != 0) {
      why = std::string("can't be moved to services.log.1 (") + std::strerror(errno) + ")";
      return false;
    }
    fd = openLog(path, why);
    if (fd < 0) return false;
  }
  const bool ok = writeAll(fd, line, why);
  ::close(fd);
  return ok;
}
}  // namespace

void ServiceLog::setFolder(const std::string& f) {
  folder() = f;
  refusedLog().clear();
}
void ServiceLog::setFailing(const std::string& service, bool on) {
  if (on)
    failingSet().insert(service);
  else
    failingSet().erase(service);
}
bool ServiceLog::failing(const std::string& service) { return failingSet().count(service) != 0; }

bool ServiceLog::record(const std::string& service, const std::string& call,
                        const std::vector<std::string>& args) {
  bool ok = !failing(service);
  auto ev = trace("service");
  ev.str("service", service).str("call", call).strs("args", args);
  if (!ok) ev.str("result", "failed");
  if (!folder().empty()) {
    std::string line = service;
    line += ' ';
    line += call;
    for (auto& a : args) {
      line += ' ';
      line += Trace::quote(a);
    }
    line += ok ? "\n" : " (failed)\n";
    const std::string path = folder() + "/services.log";
    std::string why;
    if (!appendLine(path, line, why) && refusedLog() != path) {
      refusedLog() = path;
      logLine(path + " " + why + ": service calls go to the trace only");
    }
  }
  return ok;
}

void Analytics::init(const std::string& key) { started_ = ServiceLog::record("analytics", "init", {key}); }

void Analytics::logEvent(const std::string& name) {
  if (!started_) {
    logLine("analytics event \"" + name + "\" before the service started: dropped");
    return;
  }
  ServiceLog::record("analytics", "logEvent", {name});
}

void GameNetwork::init(const std::string& provider, const std::string& key, const std::string& secret,
                       const std::string& displayName, const std::string& appId) {
  // The secret goes to the service alone: the record says only whether one was given.
  started_ =
      ServiceLog::record("gameNetwork", "init",
                         {provider, key, secret.empty() ? "(no secret)" : "(secret)", displayName, appId});
}

void GameNetwork::setHighScore(const std::string& board, long long score, const std::string& text) {
  if (started_) ServiceLog::record("gameNetwork", "setHighScore", {board, std::to_string(score), text});
}

void GameNetwork::unlockAchievement(const std::string& id) {
  if (started_) ServiceLog::record("gameNetwork", "unlockAchievement", {id});
}

void GameNetwork::showLeaderboards() { ServiceLog::record("gameNetwork", "showLeaderboards", {}); }

}  // namespace tw
