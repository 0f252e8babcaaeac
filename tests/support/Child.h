#pragma once
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace tw::test {

/// How a Child starts, besides its arguments.
struct ChildStart {
  std::vector<std::string> env{};  ///< "NAME=VALUE", added to the test's environment
  std::string out = "/dev/null";   ///< where its stdout and stderr go
  int keepFd = -1;                 ///< an fd it is handed (a pipe it writes to): stays open across exec
  std::vector<int> ignored{};      ///< signals it starts with ignored, as under nohup
  bool asNobody = false;           ///< gives up root for nobody (uid and gid 65534) before the exec
};

/// A process started by a test without a shell: ARGS[0] is looked up in PATH. It starts as from a
/// terminal: the signals that end a session at their default and none blocked, whatever the test
/// inherited (a background job ignores SIGINT, nohup SIGHUP). A child still running when the object
/// goes is killed.
class Child {
 public:
  static constexpr int kRunning = -1;
  /// Its exit status when the exec failed, and when root could not be given up.
  static constexpr int kCantExec = 127, kCantDrop = 126;

  explicit Child(const std::vector<std::string>& args, const ChildStart& start = {}) {
    // Everything the child needs is made before the fork: after it, only calls that can't take a lock.
    std::vector<std::string> vars = start.env;
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e, name = entry.substr(0, entry.find('='));
      bool overridden = false;
      for (const std::string& v : start.env) overridden = overridden || v.rfind(name + "=", 0) == 0;
      if (!overridden) vars.push_back(entry);
    }
    std::vector<char*> argv, envp;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    for (const std::string& v : vars) envp.push_back(const_cast<char*>(v.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ != 0) return;
    int fd = ::open(start.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
      ::dup2(fd, 1);
      ::dup2(fd, 2);
    }
    if (start.keepFd >= 0) ::fcntl(start.keepFd, F_SETFD, 0);
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) ::signal(sig, SIG_DFL);
    for (int sig : start.ignored) ::signal(sig, SIG_IGN);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    if (start.asNobody) {
      constexpr uid_t kNobody = 65534;
      if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0 ||
          ::geteuid() == 0)
        ::_exit(kCantDrop);
    }
    ::execvpe(argv[0], argv.data(), envp.data());
    ::_exit(kCantExec);
  }
  ~Child() {
    if (status_ == kRunning && pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  Child(const Child&) = delete;

  pid_t pid() const { return pid_; }
  void signal(int sig) const {
    if (status_ == kRunning && pid_ > 0) ::kill(pid_, sig);
  }
  /// Waits up to MS for the end: the exit status, 128 + the signal that ended it, or kRunning.
  int wait(int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (status_ == kRunning && pid_ > 0) {
      int st = 0;
      if (::waitpid(pid_, &st, WNOHANG) == pid_) {
        status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
      } else if (std::chrono::steady_clock::now() > end) {
        break;
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    }
    return status_;
  }

 private:
  pid_t pid_ = -1;
  int status_ = kRunning;
};

/// Waits up to MS for a line of FILE that holds PART (the trace of a running game); true when one came.
inline bool waitForLine(const std::string& file, const std::string& part, int ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  do {
    std::ifstream in(file);
    for (std::string l; std::getline(in, l);)
      if (l.find(part) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  } while (std::chrono::steady_clock::now() < end);
  return false;
}

/// Whether SIGNAL is set in the mask NAME ("SigIgn", "SigBlk", "SigCgt") of STATUS, the text of a
/// /proc/PID/status.
inline bool inSignalMask(const std::string& status, const std::string& name, int signal) {
  const auto at = status.find("\n" + name + ":");
  if (at == std::string::npos) return false;
  const unsigned long long mask = std::strtoull(status.c_str() + at + name.size() + 2, nullptr, 16);
  return (mask >> (signal - 1)) & 1;
}

}  // namespace tw::test
