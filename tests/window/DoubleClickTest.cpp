#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/Child.h"
#include "tests/support/RunGame.h"
#include "tests/support/ScreenPicture.h"
#include "tests/support/TestApp.h"
#include "tests/support/XServer.h"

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

/// Lines of FILE that hold PART.
size_t countLines(const std::string& file, const std::string& part) {
  size_t n = 0;
  std::ifstream in(file);
  for (std::string l; std::getline(in, l);) n += l.find(part) != std::string::npos;
  return n;
}

/// Waits up to MS for FILE to hold N lines with PART.
bool waitForLines(const std::string& file, const std::string& part, size_t n, int ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (countLines(file, part) < n) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

constexpr int kDoubleClickMs = 1500;
constexpr int kWaitMs = 60000;  ///< the most any one wait on the game takes, on a machine at its busiest

struct ClickCase {
  const char* what;   ///< the control, as the test's name
  const char* start;  ///< the screen the run opens on
  int x, y;           ///< where the mouse clicks, in window pixels (the content at twice its size)
  bool laterClick;    ///< a click, then another once its screen has come and the double click's time is over
  std::vector<std::string> scenes;  ///< the scene changes of the run
};

class DoubleClick : public ::testing::TestWithParam<ClickCase> {};

// The real program under Xvfb, clicked by xdotool as a player's mouse would: the second press of a double
// click never lands on the screen that its first click brought up; a click well after it does.
TEST_P(DoubleClick, ItsSecondPressStaysOnTheScreenOfItsFirst) {
  if (!have("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
  if (!have("xdotool")) GTEST_SKIP() << "xdotool is not installed";
  const ClickCase& c = GetParam();
  PrivateXServer x(1280, 800);
  ASSERT_FALSE(x.display().empty()) << "Xvfb named no display";
  TempDir dir;
  // World 1's first eight levels are open: the grid's level 8 lies under the card's centre.
  std::string progress = "language=english,music=off,w1_lv1=gold,";
  for (int l = 1; l <= 7; ++l) progress += "w1_lv" + std::to_string(l) + "_score=900,";
  std::filesystem::create_directories(dir.file("data"));
  std::ofstream(dir.file("data/data.txt")) << progress;
  // No feed server: should a press reach the main menu, its promo banner asks the network for nothing.
  std::ofstream(dir.file("deployment.ini")) << "feedHost=\n";
  const std::string traceFile = dir.file("trace.json"), log = dir.file("out.txt");
  // SDL counts a press as the second of a double click within this many ms of the first, as SDL saw them:
  // on a busy machine the game may take in the two presses far apart, so the count gets time to spare.
  Child game({TW_BINARY, "--data-dir", dir.file("data"), "--cache-dir", dir.file("cache"), "--config",
              dir.file("deployment.ini"), "--window", "960x640", "--start", c.start, "--world", "1",
              "--run-for", "600000", "--trace", traceFile},
             {.env = {"DISPLAY=" + x.display(), "SDL_VIDEODRIVER=x11", "SDL_RENDER_DRIVER=software",
                      "SDL_FRAMEBUFFER_ACCELERATION=0", "SDL_AUDIODRIVER=dummy",
                      "SDL_MOUSE_DOUBLE_CLICK_TIME=" + std::to_string(kDoubleClickMs)},
              .out = log});
  const std::string xdoLog = dir.file("xdotool.txt");
  auto xdotool = [&](const std::string& args) {
    return std::system(
               ("DISPLAY=" + x.display() + " xdotool " + args + " >>'" + xdoLog + "' 2>&1").c_str()) == 0;
  };
  auto said = [&] { return readFile(log) + readFile(xdoLog); };
  auto arrived = [&](const std::string& scene) {
    return waitForLine(traceFile, "\"to\":\"" + scene + "\"", kWaitMs);
  };

  ASSERT_TRUE(arrived(c.start)) << said();
  // The pointer comes to rest over the control before the first press (xdotool's exit waits for the server).
  ASSERT_TRUE(xdotool("search --sync --name Tumblewick mousemove --window %1 " + std::to_string(c.x) + " " +
                      std::to_string(c.y)))
      << said();
  const auto firstPress = std::chrono::steady_clock::now();
  if (!c.laterClick) {
    ASSERT_TRUE(xdotool("click --repeat 2 --delay 120 1")) << said();
  } else {
    ASSERT_TRUE(xdotool("click 1")) << said();
    ASSERT_TRUE(arrived(c.scenes.at(1))) << said();
    // SDL's own rule, which no event reports: a press within the double click's time is its second.
    std::this_thread::sleep_until(firstPress + std::chrono::milliseconds(kDoubleClickMs + 250));
    ASSERT_TRUE(xdotool("click 1")) << said();
  }
  // The game takes its window's events in order: once it has seen the window go and come back, it has
  // taken the clicks, and the tick after the return carries out any change they asked for.
  const size_t suspends = countLines(traceFile, "\"type\":\"applicationSuspend\"");
  const size_t resumes = countLines(traceFile, "\"type\":\"applicationResume\"");
  ASSERT_TRUE(xdotool("search --name Tumblewick windowunmap --sync %1")) << said();
  ASSERT_TRUE(waitForLines(traceFile, "\"type\":\"applicationSuspend\"", suspends + 1, kWaitMs)) << said();
  ASSERT_TRUE(xdotool("search --name Tumblewick windowmap --sync %1")) << said();
  ASSERT_TRUE(waitForLines(traceFile, "\"type\":\"applicationResume\"", resumes + 1, kWaitMs)) << said();
  game.signal(SIGTERM);  // an ending ends the tick first
  ASSERT_EQ(game.wait(kWaitMs), 0) << said();
  EXPECT_EQ(sceneChanges(traceFile), c.scenes) << c.what << "\n" << said();
}

INSTANTIATE_TEST_SUITE_P(
    Controls, DoubleClick,
    ::testing::Values(
        ClickCase{"WorldCard", "worlds", 480, 320, false, {"worlds", "levels"}},
        ClickCase{"GridBack", "levels", 100, 600, false, {"levels", "worlds"}},
        ClickCase{"WorldCardThenALaterClick", "worlds", 480, 320, true, {"worlds", "levels", "arcade"}}),
    [](const auto& i) { return std::string(i.param.what); });

}  // namespace
}  // namespace tw::test
