#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/RunGame.h"
#include "tests/support/ScreenPicture.h"
#include "tests/support/TestApp.h"

namespace tw::test {
namespace {

/// The scene changes of a trace file, in order.
std::vector<std::string> sceneChanges(const std::string& traceFile) {
  std::vector<std::string> out;
  std::ifstream in(traceFile);
  for (std::string line; std::getline(in, line);) {
    if (line.find("\"ev\":\"scene\"") == std::string::npos) continue;
    auto at = line.find("\"to\":\"") + 6;
    out.push_back(line.substr(at, line.find('"', at) - at));
  }
  return out;
}

constexpr int kDoubleClickMs = 1500;

struct ClickCase {
  const char* what;    ///< the control, as the test's name
  const char* start;   ///< the screen the run opens on
  int x, y;            ///< where the mouse clicks, in window pixels (the content at twice its size)
  const char* clicks;  ///< xdotool's clicks after the pointer has come to rest
  std::vector<std::string> scenes;  ///< the scene changes of the run
};

class DoubleClick : public ::testing::TestWithParam<ClickCase> {};

// The real program under Xvfb, clicked by xdotool as a player's mouse would: the second press of a double
// click never lands on the screen that its first click brought up; a click well after it does.
TEST_P(DoubleClick, ItsSecondPressStaysOnTheScreenOfItsFirst) {
  if (!have("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  if (!have("xdotool")) GTEST_SKIP() << "xdotool is not installed";
  const ClickCase& c = GetParam();
  TempDir dir;
  // World 1's first eight levels are open: the grid's level 8 lies under the card's centre.
  std::string progress = "language=english,music=off,w1_lv1=gold,";
  for (int l = 1; l <= 7; ++l) progress += "w1_lv" + std::to_string(l) + "_score=900,";
  std::filesystem::create_directories(dir.file("data"));
  std::ofstream(dir.file("data/data.txt")) << progress;
  // No feed server: should a press reach the main menu, its promo banner asks the network for nothing.
  std::ofstream(dir.file("deployment.ini")) << "feedHost=\n";
  const std::string traceFile = dir.file("trace.json"), script = dir.file("run.sh");
  // SDL counts a press as the second of a double click within this many ms of the first, as SDL saw them:
  // on a busy machine the game may take in the two presses far apart, so the count gets time to spare.
  std::ofstream(script) << "SDL_MOUSE_DOUBLE_CLICK_TIME=" << kDoubleClickMs << " '" << TW_BINARY
                        << "' --data-dir " << dir.file("data") << " --cache-dir " << dir.file("cache")
                        << " --config " << dir.file("deployment.ini") << " --window 960x640 --start "
                        << c.start << " --world 1 --run-for 8000 --trace " << traceFile << " &\n"
                        << "pid=$!\n"
                        << "wid=$(xdotool search --sync --name Tumblewick | head -n 1)\n"
                        << "sleep 1.2\n"  // the screen has come in
                        << "xdotool mousemove --window $wid " << c.x << " " << c.y << "\n"
                        << "sleep 0.2\n"
                        << "xdotool " << c.clicks << "\n"
                        << "wait $pid\n";
  std::string cmd = xvfb(1280, 800) + " sh " + script + " 2>&1";
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    ASSERT_EQ(pclose(p), 0) << out;
  }
  EXPECT_EQ(sceneChanges(traceFile), c.scenes) << c.what << "\n" << out;
}

INSTANTIATE_TEST_SUITE_P(
    Controls, DoubleClick,
    ::testing::Values(
        ClickCase{"WorldCard", "worlds", 480, 320, "click --repeat 2 --delay 120 1", {"worlds", "levels"}},
        ClickCase{"GridBack", "levels", 100, 600, "click --repeat 2 --delay 120 1", {"levels", "worlds"}},
        ClickCase{"WorldCardThenALaterClick",
                  "worlds",
                  480,
                  320,
                  "click 1 && sleep 3 && xdotool click 1",
                  {"worlds", "levels", "arcade"}}),
    [](const auto& i) { return std::string(i.param.what); });

}  // namespace
}  // namespace tw::test
