#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/shell/SettingsFile.h"
#include "tests/support/Child.h"
#include "tests/support/JsonString.h"
#include "tests/support/RunGame.h"
#include "tests/support/TestApp.h"
#include "tests/support/Unprivileged.h"
#include "tests/support/XServer.h"

namespace tw::test {
namespace {

/// The value of KEY in the settings file FILE.
std::string setting(const std::string& file, const std::string& key) {
  return game::parseSettings(readFile(file)).str(key);
}

/// The trace TRACE has one exit event, and a write of the settings after it.
void expectOneExitThenASave(const std::string& trace) {
  const std::string lines = readFile(trace);
  const std::string exitLine = "\"type\":\"applicationExit\"";
  std::istringstream in(lines);
  std::size_t exits = 0;
  for (std::string line; std::getline(in, line);) exits += line.find(exitLine) != std::string::npos;
  EXPECT_EQ(exits, 1u);
  const auto exit = lines.find(exitLine);
  ASSERT_NE(exit, std::string::npos);
  EXPECT_NE(lines.find("\"op\":\"write\",\"result\":\"ok\"", exit), std::string::npos);
}

/// The virtual time of the first line of TRACE that holds PART; -1 when none does.
double timeOf(const std::string& trace, const std::string& part) {
  return jsonNumber(lineWith(readFile(trace), part), "t").value_or(-1);
}

// The result screen writes the level's medal 100 ms after it saved the settings, so only the next save
// keeps it: a logout or a closed terminal (SIGHUP) ended the game with status 129 and no save, and the
// medal was lost. Every signal that ends a desktop session now ends the run as an app exit.
TEST(SessionEndRun, EverySignalThatEndsASessionKeepsTheLastMedal) {
  struct Case {
    int signal;
    const char* name;
  } cases[] = {{SIGHUP, "SIGHUP"}, {SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}};
  constexpr double kRunFor = 864000000;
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
                "--run-for",   std::to_string(static_cast<long long>(kRunFor)),
                "--trace",     trace},
               {.out = dir.file("out.txt")});
    ASSERT_TRUE(waitForLine(trace, "\"op\":\"medal\"", 120000)) << readFile(dir.file("out.txt"));
    const std::string medal = jsonField(lineWith(readFile(trace), "\"op\":\"medal\""), "medal").value_or("");
    ASSERT_NE(medal, "none") << "the recorded plan wins a medal";
    game.signal(c.signal);
    EXPECT_EQ(game.wait(60000), 0) << readFile(dir.file("out.txt"));
    EXPECT_EQ(setting(dir.file("data/data.txt"), "w1_lv1"), medal);
    // The signal ended it: a run that let it pass would go on to its own end, ten virtual days on.
    const double exitAt = timeOf(trace, "\"type\":\"applicationExit\"");
    EXPECT_GT(exitAt, timeOf(trace, "\"op\":\"medal\"")) << "no exit after the medal";
    EXPECT_LT(exitAt, kRunFor) << "the signal did not end the run";
    expectOneExitThenASave(trace);
  }
}

/// Waits up to MS until process PID sleeps in the kernel function WHERE (/proc/PID/wchan, which says
/// "0" while it runs, and always where the kernel keeps it to itself).
void waitUntilAsleepIn(pid_t pid, const std::string& where, int ms) {
  for (int waited = 0; waited < ms; waited += 20) {
    if (readFile("/proc/" + std::to_string(pid) + "/wchan") == where) return;
    ::usleep(20000);
  }
}

// The handlers came before the trace file was opened, with their calls restarted: a start stuck on a
// pipe for the trace (or a display that never answers) could no longer be ended but by SIGKILL. Before
// the app is built nothing is loaded, so a signal ends the process as it always did.
TEST(SessionEndRun, ASignalEndsAStartThatIsStuck) {
  struct Case {
    int signal;
    const char* name;
  } cases[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string fifo = dir.file("trace.jsonl");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    Child game({TW_BINARY, "--headless", "--data-dir", dir.file("data"), "--cache-dir", dir.file("cache"),
                "--run-for", "1000", "--trace", fifo},
               {.out = dir.file("out.txt")});
    // Signalled earlier, it would end by the default action before any handler was there.
    waitUntilAsleepIn(game.pid(), "wait_for_partner", 5000);
    game.signal(c.signal);
    EXPECT_EQ(game.wait(10000), 128 + c.signal) << readFile(dir.file("out.txt"));
  }
}

// A trace read through a pipe whose reader goes away (a "head" that has seen enough) ended the game
// with SIGPIPE, and the language just chosen was never saved: now the trace stops, said once, and the
// run goes on to its end.
TEST(SessionEndRun, ATraceWhoseReaderGoesAwayEndsTheTraceNotTheRun) {
  TempDir dir;
  const std::string fifo = dir.file("trace.jsonl");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  Child reader({"head", "-c", "100", fifo});
  std::ofstream(dir.file("script.txt")) << "1000 tap 100 90\n";  // English
  Child game(
      {TW_BINARY, "--headless", "--data-dir", dir.file("data"), "--cache-dir", dir.file("cache"), "--start",
       "languages", "--script", dir.file("script.txt"), "--run-for", "3000", "--trace", fifo},
      {.out = dir.file("out.txt")});
  EXPECT_EQ(game.wait(60000), 0) << readFile(dir.file("out.txt"));
  EXPECT_EQ(reader.wait(10000), 0);
  const std::string out = readFile(dir.file("out.txt"));
  EXPECT_NE(out.find("the trace can't be written to " + fifo + " (Broken pipe): it stops there"),
            std::string::npos)
      << out;
  EXPECT_EQ(setting(dir.file("data/data.txt"), "language"), "english") << out;
}

// nohup and a script's background job start the game with SIGHUP or SIGINT ignored, meaning it to live
// on: the game leaves such a signal ignored and still takes the others.
TEST(SessionEndRun, ASignalIgnoredFromTheStartStaysIgnored) {
  struct Case {
    int ignored;
    const char* name;
  } cases[] = {{SIGHUP, "SIGHUP (nohup)"}, {SIGINT, "SIGINT (a background job)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string trace = dir.file("trace.jsonl");
    Child game({TW_BINARY, "--headless", "--data-dir", dir.file("data"), "--cache-dir", dir.file("cache"),
                "--start", "main_menu", "--run-for", "864000000", "--trace", trace},
               {.out = dir.file("out.txt"), .ignored = {c.ignored}});
    ASSERT_TRUE(waitForLine(trace, "\"ev\":\"scene\"", 60000)) << readFile(dir.file("out.txt"));
    const std::string status = readFile("/proc/" + std::to_string(game.pid()) + "/status");
    EXPECT_TRUE(inSignalMask(status, "SigIgn", c.ignored)) << status;
    for (int sig : {SIGINT, SIGTERM, SIGHUP})
      EXPECT_EQ(inSignalMask(status, "SigCgt", sig), sig != c.ignored) << sig << "\n" << status;
    game.signal(SIGTERM);
    EXPECT_EQ(game.wait(60000), 0) << readFile(dir.file("out.txt"));
  }
}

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
             {.env = {"DISPLAY=" + x.display(), "SDL_VIDEODRIVER=x11", "SDL_RENDER_DRIVER=software",
                      "SDL_FRAMEBUFFER_ACCELERATION=0", "SDL_AUDIODRIVER=dummy"},
              .out = dir.file("out.txt")});
  ASSERT_TRUE(waitForLine(trace, "\"to\":\"main_menu\"", 60000)) << readFile(dir.file("out.txt"));
  EXPECT_EQ(setting(dir.file("data/data.txt"), "language"), "none") << "not saved yet";
  x.end();
  EXPECT_EQ(game.wait(30000), 1);
  const std::string out = readFile(dir.file("out.txt"));
  EXPECT_NE(out.find("lost the display " + x.display()), std::string::npos) << out;
  EXPECT_EQ(setting(dir.file("data/data.txt"), "language"), "english") << out;
  expectOneExitThenASave(trace);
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
    // Blocks of 512 bytes (dash's ulimit -f): less than the settings take.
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
  // Not named on purpose: an unwritable folder under XDG_DATA_HOME gives way to the one the game has
  // always used in that case, and the progress kept there is the player's.
  std::string out;
  const std::string home = dir.file("home"), before = home + "/.local/share/tumblewick";
  std::filesystem::create_directories(before);
  std::ofstream(before + "/data.txt") << "language=german,w1_lv1=gold,w1_lv1_score=950,";
  EXPECT_EQ(runGame("--headless --cache-dir '" + dir.file("cache") + "' --run-for 100", &out,
                    "HOME='" + home + "' XDG_DATA_HOME='" + locked + "'"),
            0);
  EXPECT_NE(out.find("warning: the documents folder " + locked + "/Quellmar/Tumblewick (from XDG_DATA_HOME)"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("using " + before + " instead"), std::string::npos) << out;
  EXPECT_EQ(out.find("no file found"), std::string::npos) << out;
  EXPECT_EQ(setting(before + "/data.txt", "w1_lv1"), "gold") << out;
  EXPECT_EQ(setting(before + "/data.txt", "language"), "german") << out;
  EXPECT_FALSE(std::filesystem::exists(home + "/.local/share/Quellmar")) << "progress kept somewhere new";
}

}  // namespace
}  // namespace tw::test
