#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "tests/support/Child.h"
#include "tests/support/RunGame.h"

namespace tw::test {

/// What running the current test again without root gave.
struct NobodyRun {
  bool ran = false;      ///< false: not root, so this process runs the test itself
  bool skipped = false;  ///< the child could not give up root, or nobody could not start the tests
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
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string name = std::string(info->test_suite_name()) + "." + info->name();
  std::string self(4096, '\0');
  const ssize_t len = ::readlink("/proc/self/exe", self.data(), self.size() - 1);
  self.resize(len > 0 ? static_cast<std::size_t>(len) : 0);
  char out[] = "/tmp/tumblewick-nobody-XXXXXX";
  const int fd = self.empty() ? -1 : ::mkstemp(out);
  if (fd < 0) {
    r.skipped = true;
    r.output = "can't start a child here (no path to this program, or no file for its output)";
    return r;
  }
  ::close(fd);
  int status = Child::kRunning;
  {
    Child child({self, "--gtest_filter=" + name, "--gtest_color=no"}, {.out = out, .asNobody = true});
    status = child.wait(10 * 60 * 1000);  // ctest's own limit comes first
  }
  r.output = readFile(out);
  ::unlink(out);
  if (status == Child::kCantDrop) {
    r.skipped = true;
    r.output = "root could not be given up for nobody here";
  } else if (status == Child::kCantExec) {
    r.skipped = true;
    r.output = "nobody can't run " + self + " (a folder on its path that only root may enter?)";
  }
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
