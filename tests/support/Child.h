#pragma once
#include <fcntl.h>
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

/// A process started by a test without a shell: ARGS[0] is looked up in PATH, ENV ("NAME=VALUE") is
/// added to the test's environment, and its output goes to the file OUT. A child still running when
/// the object goes is killed.
class Child {
 public:
  Child(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
        const std::string& out = "/dev/null", int keepFd = -1) {
    // Everything the child needs is made before the fork: after it, only calls that can't take a lock.
    std::vector<std::string> vars = env;
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e, name = entry.substr(0, entry.find('='));
      bool overridden = false;
      for (const std::string& v : env) overridden = overridden || v.rfind(name + "=", 0) == 0;
      if (!overridden) vars.push_back(entry);
    }
    std::vector<char*> argv, envp;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    for (const std::string& v : vars) envp.push_back(const_cast<char*>(v.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ != 0) return;
    int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
      ::dup2(fd, 1);
      ::dup2(fd, 2);
    }
    // The fd a child is handed (a pipe it writes to) stays open across exec; its number is its own.
    if (keepFd >= 0) ::fcntl(keepFd, F_SETFD, 0);
    ::execvpe(argv[0], argv.data(), envp.data());
    ::_exit(127);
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
  static constexpr int kRunning = -1;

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

}  // namespace tw::test
