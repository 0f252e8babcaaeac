#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Services.h"
#include "tests/support/RunGame.h"
#include "tests/support/TestApp.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;

/// The documents folder of one case, its console and its trace.
struct ServiceLogCase {
  TempDir dir;
  TraceCapture trace;
  std::string log() const { return dir.file("services.log"); }
  ServiceLogCase() {
    ServiceLog::setFolder(dir.path());
    ::testing::internal::CaptureStderr();
  }
  ~ServiceLogCase() {
    ServiceLog::setFolder("");
    ::testing::internal::GetCapturedStderr();
  }
  std::string console() {
    std::string s = ::testing::internal::GetCapturedStderr();
    ::testing::internal::CaptureStderr();
    return s;
  }
};

// What stood in the log's place: a link was written through to its victim, and a pipe with no reader
// hung the start for ever (its open was restarted after each SIGTERM).
TEST(ServiceLog, WritesOnlyARegularFileOfItsOwn) {
  struct Case {
    const char* what;
    std::function<void(const ServiceLogCase&)> put;
    const char* says;
  } cases[] = {
      {"a link to another file",
       [](const ServiceLogCase& c) {
         std::ofstream(c.dir.file("victim.txt")) << "mine\n";
         fs::create_symlink(c.dir.file("victim.txt"), c.log());
       },
       "is a link"},
      {"a link to nowhere",
       [](const ServiceLogCase& c) { fs::create_symlink(c.dir.file("victim.txt"), c.log()); }, "is a link"},
      {"a hard link to another file",
       [](const ServiceLogCase& c) {
         std::ofstream(c.dir.file("victim.txt")) << "mine\n";
         fs::create_hard_link(c.dir.file("victim.txt"), c.log());
       },
       "has other names (a hard link)"},
      {"a pipe with no reader",
       [](const ServiceLogCase& c) { ASSERT_EQ(::mkfifo(c.log().c_str(), 0644), 0); },
       "is not a regular file"},
      {"a folder", [](const ServiceLogCase& c) { fs::create_directory(c.log()); }, "is a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ServiceLogCase at;
    c.put(at);
    EXPECT_TRUE(ServiceLog::record("analytics", "logEvent", {"Game started"}));
    EXPECT_TRUE(ServiceLog::record("analytics", "logEvent", {"Splash screen"}));
    EXPECT_EQ(at.trace.find({"\"service\":\"analytics\""}).size(), 2u) << "the trace still has every call";
    const std::string console = at.console();
    EXPECT_NE(console.find(at.log() + " " + c.says), std::string::npos) << console;
    const auto said = console.find("service calls go to the trace only");
    EXPECT_NE(said, std::string::npos) << console;
    EXPECT_EQ(console.find("service calls go to the trace only", said + 1), std::string::npos)
        << "said once: " << console;
    if (fs::exists(at.dir.file("victim.txt"))) {
      EXPECT_EQ(readFile(at.dir.file("victim.txt")), "mine\n");
    }
  }
}

// A pipe that someone reads is still no file: nothing is written to it, and the write never waits.
TEST(ServiceLog, APipeWithAReaderGetsNothing) {
  ServiceLogCase at;
  ASSERT_EQ(::mkfifo(at.log().c_str(), 0644), 0);
  const int reader = ::open(at.log().c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_TRUE(ServiceLog::record("analytics", "logEvent", {"Game started"}));
  char buf[64];
  EXPECT_EQ(::read(reader, buf, sizeof buf), 0);
  ::close(reader);
  EXPECT_NE(at.console().find("is not a regular file"), std::string::npos);
}

// 800 runs made 75 KB and it grew for ever: a log past its cap becomes "services.log.1" and a new one
// starts, so the two together never pass twice the cap.
TEST(ServiceLog, StaysWithinItsCapRotatedOnce) {
  ServiceLogCase at;
  const std::string big(ServiceLog::kMaxBytes - 10, 'x');  // the next line doesn't fit
  std::ofstream(at.log()) << big;
  EXPECT_TRUE(ServiceLog::record("analytics", "logEvent", {"Game started"}));
  EXPECT_TRUE(readFile(at.log() + ".1") == big) << "the full log moved aside whole";
  EXPECT_EQ(readFile(at.log()), "analytics logEvent \"Game started\"\n");

  const std::string arg(3000, 'a');
  for (int i = 0; i < 300; ++i) ServiceLog::record("analytics", "logEvent", {arg + std::to_string(i)});
  const auto size = fs::file_size(at.log()), older = fs::file_size(at.log() + ".1");
  EXPECT_LE(size, ServiceLog::kMaxBytes);
  EXPECT_LE(older, ServiceLog::kMaxBytes);
  EXPECT_GT(older, ServiceLog::kMaxBytes - 4000) << "the older log is a whole one";
  const std::string last = readFile(at.log());
  EXPECT_NE(last.find(arg + "299\"\n"), std::string::npos) << "the newest call is kept";
  EXPECT_EQ(at.console(), "");
}

}  // namespace
}  // namespace tw::test
