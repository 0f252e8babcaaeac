#pragma once
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace tw::test {

/// What running the current test again without root gave.
struct NobodyRun {
  bool ran = false;      ///< false: not root, so this process runs the test itself
  bool skipped = false;  ///< root could not be given up here
  bool passed = false;
  std::string output;
};

/// Root reads and writes every file whatever its permissions say, so a case about a file the game may
/// not touch shows nothing as root. As root, this runs the current test again in a child process that
/// has given up root for nobody (uid and gid 65534) and reports how it went; otherwise it does nothing.
inline NobodyRun runAsNobody() {
  NobodyRun r;
  if (::geteuid() != 0) return r;
  r.ran = true;
  constexpr int kCantDrop = 77;
  constexpr uid_t kNobody = 65534;
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string name = std::string(info->test_suite_name()) + "." + info->name();
  std::string self(4096, '\0');
  const ssize_t len = ::readlink("/proc/self/exe", self.data(), self.size() - 1);
  self.resize(len > 0 ? static_cast<std::size_t>(len) : 0);
  std::string filter = "--gtest_filter=" + name, color = "--gtest_color=no";
  std::vector<char*> argv = {self.data(), filter.data(), color.data(), nullptr};
  int out[2];
  if (self.empty() || ::pipe2(out, O_CLOEXEC) != 0) {
    r.skipped = true;
    r.output = "can't start a child here";
    return r;
  }
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out[1], 1);
    ::dup2(out[1], 2);
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0 || ::geteuid() == 0)
      ::_exit(kCantDrop);
    ::execv(argv[0], argv.data());
    ::_exit(kCantDrop);
  }
  ::close(out[1]);
  char buf[4096];
  for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;)
    r.output.append(buf, static_cast<std::size_t>(n));
  ::close(out[0]);
  int st = 0;
  ::waitpid(pid, &st, 0);
  const int status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
  r.skipped = status == kCantDrop;
  if (r.skipped) r.output = "root could not be given up for nobody here";
  // A filter that matched nothing passes too: the test must have run and passed.
  r.passed = status == 0 && r.output.find("[       OK ] " + name) != std::string::npos;
  return r;
}

}  // namespace tw::test

/// First thing in a test whose cases need a process without root: as root the test runs again as
/// nobody in a child, whose result it takes (or is skipped, saying why, where root can't be given up).
#define TW_RUN_AS_NOBODY()                                                     \
  do {                                                                         \
    const ::tw::test::NobodyRun nobodyRun = ::tw::test::runAsNobody();         \
    if (nobodyRun.ran) {                                                       \
      if (nobodyRun.skipped) GTEST_SKIP() << nobodyRun.output;                 \
      EXPECT_TRUE(nobodyRun.passed) << "run as nobody:\n" << nobodyRun.output; \
      return;                                                                  \
    }                                                                          \
  } while (false)
