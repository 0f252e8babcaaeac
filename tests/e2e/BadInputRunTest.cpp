/*
 * Runs the built game, leveltool and artbake as child processes with input they must refuse, and
 * checks for exit status 2 and a message that names the culprit. The tests walk tables of cases,
 * with the file or tool arguments beside the text expected back. Scripts, traces and the game's
 * folders lie in a TempDir of the test's own.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "tests/support/RunGame.h"
#include "tests/support/TestApp.h"

namespace tw::test {
namespace {

// Runs the level tool with ARGS; its exit status, and its console output in OUT.
int runLeveltool(const std::string& args, std::string& out) {
  // Stderr is merged into OUT, so a message is found whichever stream the tool writes it to.
  return runCommand("'" + std::string(TW_BUILD_DIR) + "/leveltool' " + args + " 2>&1", &out);
}

// The quotes keep a path with spaces in one shell word; the closing space lets callers append the
// next option directly.
std::string folders(const TempDir& dir) {
  return "--headless --data-dir '" + dir.file("data") + "' --cache-dir '" + dir.file("cache") + "' ";
}

// Each of these once ran on (or "won" world 1 level 1 in a quarter second): now the run stops before it
// starts, naming the file and the line.
TEST(BadInputRun, ScriptsWithBadValuesStopTheRun) {
  TempDir dir;
  struct Case {
    const char* name;
    const char* text;
    const char* says;
  } cases[] = {
      {"nan-time.txt", "0 tilt 0 1\nnan tilt 1 0\n", "nan-time.txt, line 2"},
      {"nan-tilt.txt", "0 tilt nan nan\n", "nan-tilt.txt, line 1"},
      {"inf-tilt.txt", "# push\n0 tilt inf 0\n", "inf-tilt.txt, line 2"},
      {"nan-angle.txt", "0 tilt-angle nan\n", "nan-angle.txt, line 1"},
      {"big-angle.txt", "0 tilt-angle 1e308\n", "big-angle.txt, line 1"},
      {"not-a-step.txt", "0 tilt 0 1\n\n500 roll left\n", "not-a-step.txt, line 3"},
  };
  for (const Case& c : cases) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // script before the game opens it.
    std::ofstream(dir.file(c.name)) << c.text;
    std::string out;
    int status =
        runGame(folders(dir) + "--seed 7 --start arcade --world 1 --level 1 --run-for 30000 --trace '" +
                    dir.file("trace.jsonl") + "' --script '" + dir.file(c.name) + "'",
                &out);
    EXPECT_EQ(status, 2) << c.name << ": " << out;
    EXPECT_NE(out.find(c.says), std::string::npos) << out;
    EXPECT_EQ(readFile(dir.file("trace.jsonl")), "") << c.name;
  }
}

TEST(BadInputRun, FilesThatAreNotSmallRegularFilesAreRefused) {
  TempDir dir;
  // args is a std::string here because some cases are put together from the temporary folder's
  // path at run time. /dev/zero has no end, so reading it to the end would hang the run.
  struct Case {
    std::string args;
    const char* says;
  } cases[] = {
      {"--script /dev/zero", "--script: /dev/zero is not a regular file"},
      {"--script '" + dir.path() + "'", "is a folder"},
      {"--script '" + dir.file("none.txt") + "'", "can't read"},
      {"--config /dev/zero", "--config: /dev/zero is not a regular file"},
      {"--config '" + dir.path() + "'", "is a folder"},
      {"--config '" + dir.file("none.ini") + "'", "can't read"},
  };
  for (const Case& c : cases) {
    std::string out;
    EXPECT_EQ(runGame(folders(dir) + "--run-for 100 " + c.args, &out), 2) << c.args << ": " << out;
    EXPECT_NE(out.find(c.says), std::string::npos) << out;
  }
  // Named through the environment, the config counts as given.
  std::string out;
  // No --config is on this command line, so the refusal has to come from the environment variable.
  EXPECT_EQ(runGame(folders(dir) + "--run-for 100", &out, "TUMBLEWICK_CONFIG=/dev/zero"), 2) << out;
}

// A well-formed name such as 0-3 gets the "no level block" message, a malformed one such as 1-1x
// the usage. In "1-1 3-16" a good first level must not hide the missing second.
TEST(BadInputRun, LeveltoolNamesALevelThatHasNoBlock) {
  struct Case {
    const char* args;
    const char* says;
  } cases[] = {
      {"check 4-1", "4-1: no level block for world 4 level 1"},
      {"check 1-1 3-16", "3-16: no level block for world 3 level 16"},
      {"replay 0-3", "0-3: no level block for world 0 level 3"},
      {"check one-one", "usage: leveltool"},
      {"check 1-1x", "usage: leveltool"},
  };
  for (const Case& c : cases) {
    std::string out;
    EXPECT_EQ(runLeveltool(c.args, out), 2) << c.args;
    EXPECT_NE(out.find(c.says), std::string::npos) << c.args << " -> " << out;
  }
}

// A tool called wrongly fails, so that a script calling it stops; asked for help, it succeeds.
TEST(BadInputRun, ToolsPrintTheirUsageAndFailUnlessAskedForHelp) {
  TempDir dir;
  struct Case {
    const char* tool;
    const char* args;
    int status;
    bool onStdout;  // else on stderr, with nothing on stdout
  } cases[] = {
      {"leveltool", "", 2, false},        {"leveltool", "--help", 0, true}, {"leveltool", "-h", 0, true},
      {"leveltool", "solve", 2, false},   {"artbake", "", 2, false},        {"artbake", "--help", 0, true},
      {"artbake", "--bogus x", 2, false},
  };
  for (const Case& c : cases) {
    // Stderr goes to a file of its own so that OUT holds stdout alone and the two can be told
    // apart.
    const std::string err = dir.file("stderr.txt"), what = std::string(c.tool) + " " + c.args;
    std::string out;
    int rc =
        runCommand("'" + std::string(TW_BUILD_DIR) + "/" + c.tool + "' " + c.args + " 2>'" + err + "'", &out);
    EXPECT_EQ(rc, c.status) << what;
    const std::string usage = std::string("usage: ") + c.tool;
    EXPECT_NE((c.onStdout ? out : readFile(err)).find(usage), std::string::npos) << what << ": " << out;
    // On failure stdout must stay empty, or a script that captures it would take the usage for a
    // result.
    if (!c.onStdout) {
      EXPECT_EQ(out, "") << what;
    }
  }
}

}  // namespace
}  // namespace tw::test
