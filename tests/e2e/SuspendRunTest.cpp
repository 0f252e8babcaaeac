#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/RunGame.h"
#include "tests/support/TestApp.h"

namespace tw::test {
namespace {

bool have(const char* tool) {
  return std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) == 0;
}

// The game's time ("t") of the trace lines of FILE that hold PART.
std::vector<double> timesOf(const std::string& file, const std::string& part) {
  std::ifstream in(file);
  std::vector<double> out;
  for (std::string l; std::getline(in, l);)
    if (l.find(part) != std::string::npos)
      out.push_back(std::strtod(l.c_str() + l.find("\"t\":") + 4, nullptr));
  return out;
}

struct SuspendRun {
  const char* what;
  std::string prefix, mode;
};

// A suspended run's clock goes on: --run-for counts the suspended seconds, the game's time does not. In a
// window (with a sound card that isn't there) the loop waits for the resume instead of stepping.
TEST(SuspendRun, TheRunsClockGoesOnWhileTheGameStands) {
  std::vector<SuspendRun> runs = {{"headless", "", "--headless"}};
  if (have("xvfb-run")) {
    runs.push_back({"window",
                    "SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 "
                    "SDL_AUDIODRIVER=alsa AUDIODEV=hw:99 xvfb-run -a -s '-screen 0 640x480x24'",
                    "--window 480x320"});
  }
  for (const SuspendRun& r : runs) {
    SCOPED_TRACE(r.what);
    TempDir dir;
    std::ofstream(dir.file("script.txt")) << "500 suspend\n1500 resume\n";
    std::string trace = dir.file("trace.jsonl"), out;
    int rc =
        runGame(r.mode + " --data-dir " + dir.file("data") + " --cache-dir " + dir.file("cache") +
                    " --start arcade --run-for 2500 --trace " + trace + " --script " + dir.file("script.txt"),
                &out, r.prefix);
    ASSERT_EQ(rc, 0) << out;
    auto suspend = timesOf(trace, "applicationSuspend"), resume = timesOf(trace, "applicationResume");
    auto exit = timesOf(trace, "applicationExit");
    ASSERT_EQ(suspend.size(), 1u);
    ASSERT_EQ(resume.size(), 1u);
    ASSERT_EQ(exit.size(), 1u);
    EXPECT_NEAR(suspend[0], 500, 1e-6);
    EXPECT_NEAR(resume[0], 500, 1e-6) << "resumed where it stopped";
    EXPECT_NEAR(exit[0], 1500, 1e-6) << "2.5 s of the run, one of them suspended";
    EXPECT_EQ(timesOf(trace, "\"op\":\"pause\"").size(), 1u);
    if (r.mode != "--headless") {
      // A card that isn't there: one line of the game's own, nothing of the sound libraries.
      EXPECT_EQ(out.find("ALSA lib"), std::string::npos) << out;
      EXPECT_NE(out.find("audio: no sound device: "), std::string::npos) << out;
      EXPECT_NE(out.find("; playing silently"), std::string::npos) << out;
    }
  }
}

}  // namespace
}  // namespace tw::test
