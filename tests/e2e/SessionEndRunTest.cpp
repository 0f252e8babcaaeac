#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/Child.h"
#include "tests/support/RunGame.h"
#include "tests/support/TestApp.h"
#include "tests/support/Unprivileged.h"

namespace tw::test {
namespace {

std::string between(const std::string& text, const std::string& from, const std::string& to) {
  auto at = text.find(from);
  if (at == std::string::npos) return "";
  at += from.size();
  return text.substr(at, text.find(to, at) - at);
}

// The result screen writes the level's medal 100 ms after it saved the settings, so only the next save
// keeps it: a logout or a closed terminal (SIGHUP) ended the game with status 129 and no save, and the
// medal was lost. Every signal that ends a desktop session now ends the run as an app exit.
TEST(SessionEndRun, EverySignalThatEndsASessionKeepsTheLastMedal) {
  struct Case {
    int signal;
    const char* name;
  } cases[] = {{SIGHUP, "SIGHUP"}, {SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string trace = dir.file("trace.jsonl");
    Child game({TW_BINARY,     "--headless",
                "--data-dir",  dir.file("data"),
                "--cache-dir", dir.file("cache"),
                "--seed",      "7",
                "--start",     "arcade",
                "--world",     "1",
                "--level",     "1",
                "--script",    TW_SOURCE_DIR "/game/catalogue/solutions/1-1.txt",
                "--run-for",   "864000000",
                "--trace",     trace},
               {}, dir.file("out.txt"));
    ASSERT_TRUE(waitForLine(trace, "\"op\":\"medal\"", 120000)) << readFile(dir.file("out.txt"));
    const std::string medal = between(readFile(trace), "\"op\":\"medal\",\"medal\":\"", "\"");
    ASSERT_NE(medal, "none") << "the recorded plan wins a medal";
    game.signal(c.signal);
    EXPECT_EQ(game.wait(60000), 0) << readFile(dir.file("out.txt"));
    EXPECT_NE(readFile(dir.file("data/data.txt")).find("w1_lv1=" + medal + ","), std::string::npos);
    const std::string lines = readFile(trace);
    const auto exit = lines.find("\"type\":\"applicationExit\"");
    ASSERT_NE(exit, std::string::npos);
    EXPECT_NE(lines.find("\"op\":\"write\",\"result\":\"ok\"", exit), std::string::npos);
  }
}

/// An X server of the test's own, on a display it picks (-displayfd), reached only through its socket.
class PrivateXServer {
 public:
  PrivateXServer() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    server_ =
        std::make_unique<Child>(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]),
                                                         "-screen", "0", "640x480x24", "-nolisten", "tcp"},
                                std::vector<std::string>{}, "/dev/null", fds[1]);
    ::close(fds[1]);
    pollfd p{fds[0], POLLIN, 0};
    std::string number;
    char ch;
    while (::poll(&p, 1, 10000) == 1 && ::read(fds[0], &ch, 1) == 1 && ch != '\n') number += ch;
    ::close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  const std::string& display() const { return display_; }
  void kill() { server_->signal(SIGKILL), server_->wait(10000); }

 private:
  std::unique_ptr<Child> server_;
  std::string display_;
};

// Losing the X server under the window made Xlib end the process ("X connection to :N broken") with no
// save: the language just chosen was gone. Now the exit event comes first and the settings are written.
TEST(SessionEndRun, ALostDisplayWritesTheSettingsBeforeTheProcessEnds) {
  if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "no Xvfb here";
  PrivateXServer x;
  ASSERT_FALSE(x.display().empty()) << "Xvfb named no display";
  TempDir dir;
  const std::string trace = dir.file("trace.jsonl");
  std::ofstream(dir.file("script.txt")) << "1000 tap 100 90\n";  // English
  Child game({TW_BINARY, "--window", "480x320", "--data-dir", dir.file("data"), "--cache-dir",
              dir.file("cache"), "--start", "languages", "--script", dir.file("script.txt"), "--run-for",
              "864000000", "--trace", trace},
             {"DISPLAY=" + x.display(), "SDL_VIDEODRIVER=x11", "SDL_RENDER_DRIVER=software",
              "SDL_FRAMEBUFFER_ACCELERATION=0", "SDL_AUDIODRIVER=dummy"},
             dir.file("out.txt"));
  ASSERT_TRUE(waitForLine(trace, "\"to\":\"main_menu\"", 60000)) << readFile(dir.file("out.txt"));
  EXPECT_EQ(between(readFile(dir.file("data/data.txt")), "language=", ","), "none") << "not saved yet";
  x.kill();
  EXPECT_EQ(game.wait(30000), 1);
  const std::string out = readFile(dir.file("out.txt"));
  EXPECT_NE(out.find("lost the display " + x.display()), std::string::npos) << out;
  EXPECT_EQ(between(readFile(dir.file("data/data.txt")), "language=", ","), "english") << out;
  const std::string lines = readFile(trace);
  const auto exit = lines.find("\"type\":\"applicationExit\"");
  ASSERT_NE(exit, std::string::npos) << out;
  EXPECT_NE(lines.find("\"op\":\"write\",\"result\":\"ok\"", exit), std::string::npos);
}

// A file-size limit (RLIMIT_FSIZE) killed the game with SIGXFSZ at its first save: now the save fails
// as on a full disk, the run goes on and ends as usual, and the file there stays whole.
TEST(SessionEndRun, AFileSizeLimitFailsASaveAsAFullDiskDoes) {
  struct Case {
    const char* what;
    bool earlierSave;
  } cases[] = {{"first start", false}, {"an earlier save", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string args = "--headless --data-dir '" + dir.file("data") + "' --cache-dir '" +
                             dir.file("cache") + "' --start main_menu --run-for 2000";
    std::string earlier, out;
    if (c.earlierSave) {
      ASSERT_EQ(runGame(args), 0);
      earlier = readFile(dir.file("data/data.txt"));
      ASSERT_GT(earlier.size(), 1024u);
    }
    // Blocks of 1 KiB: less than the settings take.
    EXPECT_EQ(runGame(args, &out, "ulimit -f 1;"), 0) << out;
    EXPECT_NE(out.find("(File too large): progress stays unsaved"), std::string::npos) << out;
    EXPECT_EQ(readFile(dir.file("data/data.txt")), earlier);
    EXPECT_FALSE(std::ifstream(dir.file("data/data.txt.tmp")).good()) << "a cut temporary file left behind";
  }
}

// A documents folder named on purpose that can't hold the settings: the run stops before it starts,
// says why and ends with status 2 (it used to run to its end, log each lost save and end with 0). Run
// as nobody, for whom a folder without write permission is one.
TEST(SessionEndRun, ADocumentsFolderThatCantBeUsedStopsTheRun) {
  TW_RUN_AS_NOBODY();
  TempDir dir;
  const std::string locked = dir.file("locked");
  ::mkdir(locked.c_str(), 0555);
  struct Case {
    std::string option, environment;
    const char* says;
  } cases[] = {
      {"/dev/null", "", "the documents folder /dev/null (--data-dir) is not a folder"},
      {locked, "", "(--data-dir) can't be written (Permission denied)"},
      {locked + "/sub", "", "(--data-dir) can't be made (Permission denied)"},
      {"", locked, "(TUMBLEWICK_DATA_DIR) can't be written (Permission denied)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option + c.environment);
    std::string out;
    const std::string args = "--headless --cache-dir '" + dir.file("cache") + "' --run-for 100" +
                             (c.option.empty() ? "" : " --data-dir '" + c.option + "'");
    EXPECT_EQ(runGame(args, &out, c.environment.empty() ? "" : "TUMBLEWICK_DATA_DIR='" + c.environment + "'"),
              2);
    EXPECT_NE(out.find(c.says), std::string::npos) << out;
    EXPECT_NE(out.find("the game does not start"), std::string::npos) << out;
  }
  // Not named on purpose: an unwritable folder under XDG_DATA_HOME gives way to the home folder's.
  std::string out;
  const std::string home = dir.file("home");
  EXPECT_EQ(runGame("--headless --cache-dir '" + dir.file("cache") + "' --run-for 100", &out,
                    "HOME='" + home + "' XDG_DATA_HOME='" + locked + "'"),
            0);
  EXPECT_NE(out.find("warning: the documents folder " + locked + "/Quellmar/Tumblewick (from XDG_DATA_HOME)"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("using " + home + "/.local/share/Quellmar/Tumblewick instead"), std::string::npos)
      << out;
  EXPECT_TRUE(std::ifstream(home + "/.local/share/Quellmar/Tumblewick/data.txt").good());
}

}  // namespace
}  // namespace tw::test
