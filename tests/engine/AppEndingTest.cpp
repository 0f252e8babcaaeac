#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/platform/App.h"
#include "engine/platform/AppEnding.h"
#include "tests/support/Child.h"
#include "tests/support/RunGame.h"
#include "tests/support/TestApp.h"

namespace tw::test {
namespace {

constexpr int kSessionSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGXFSZ, SIGPIPE};

/// The signals of a session at their default for one test, whatever the test process inherited.
class DefaultSignals {
 public:
  DefaultSignals() {
    for (std::size_t i = 0; i < std::size(kSessionSignals); ++i)
      old_[i] = std::signal(kSessionSignals[i], SIG_DFL);
  }
  ~DefaultSignals() {
    for (std::size_t i = 0; i < std::size(kSessionSignals); ++i) std::signal(kSessionSignals[i], old_[i]);
  }

 private:
  void (*old_[std::size(kSessionSignals)])(int);
};

// A logout may send SIGHUP and SIGTERM at once, a player press Ctrl-C twice: a signal that comes while
// the exit is being saved must let the save finish (one that put the default back ended the process
// halfway through).
TEST(EndingSignals, ASecondSignalWhileTheExitIsSavedLetsTheSaveFinish) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(sig);
    EXPECT_EXIT(
        {
          DefaultSignals defaults;
          TempDir dir;
          App app(headlessOptions(dir));
          int exits = 0;
          app.system.add([&](const SystemEvent& e) {
            if (e.type != "applicationExit") return;
            ++exits;
            std::raise(sig);
            std::ofstream(dir.file("saved.txt")) << "saved";
          });
          std::raise(sig);
          const int status = app.run();
          std::_Exit(status == 0 && exits == 1 && readFile(dir.file("saved.txt")) == "saved" ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");
  }
}

// A logout's signal that comes once the exit is saved, while the program takes itself down, used to meet
// the default action again and end a saved run with 143 or 129 instead of its own status.
TEST(EndingSignals, OneAfterTheAppHasGoneLeavesTheRunsStatus) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (int sig : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(sig);
    EXPECT_EXIT(
        {
          DefaultSignals defaults;
          endingHandlersOutliveTheApp();
          {
            TempDir dir;
            App app(headlessOptions(dir));
          }
          std::raise(sig);
          std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
  }
}

// A program the game starts (the desktop's opener, the browser) must not inherit the game's own
// dispositions: an ignored SIGXFSZ would let it write past a file-size limit unchecked, a blocked or
// ignored SIGTERM would outlive a logout. Caught signals are the default again after exec.
TEST(EndingSignals, AProgramTheGameOpensStartsWithTheDefaults) {
  DefaultSignals defaults;
  TempDir dir;
  App app(headlessOptions(dir));
  const std::string bin = dir.file("bin"), seen = dir.file("seen.txt");
  ::mkdir(bin.c_str(), 0755);
  std::ofstream(bin + "/xdg-open") << "#!/bin/sh\ngrep -E '^Sig(Ign|Blk):' /proc/self/status > '" << seen
                                   << ".tmp' && mv '" << seen << ".tmp' '" << seen << "'\n";
  ::chmod((bin + "/xdg-open").c_str(), 0755);
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", (bin + ":" + path).c_str(), 1);
  const int opened = SDL_OpenURL("http://127.0.0.1:1/");
  ::setenv("PATH", path.c_str(), 1);
  ASSERT_EQ(opened, 0) << SDL_GetError();
  ASSERT_TRUE(waitForLine(seen, "SigBlk", 20000)) << "the opener did not run";
  // inSignalMask finds a mask at the start of a line.
  const std::string masks = "\n" + readFile(seen);
  for (const char* mask : {"SigIgn", "SigBlk"})
    for (int sig : kSessionSignals)
      EXPECT_FALSE(inSignalMask(masks, mask, sig)) << mask << " " << sig << masks;
}

}  // namespace
}  // namespace tw::test
