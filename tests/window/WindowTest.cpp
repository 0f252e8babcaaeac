#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/display/Renderer.h"
#include "tests/support/RunGame.h"
#include "tests/support/ScreenPicture.h"
#include "tests/support/TestApp.h"

namespace tw::test {
namespace {

/// Mean difference per channel between the content as SHOT shows it in letterbox L and as REF (a
/// headless screenshot at 2 pixels a unit) has it, sampled every 4 units.
double contentDifference(const Picture& shot, SDL_Rect l, const Picture& ref) {
  double sum = 0;
  int n = 0;
  for (int v = 2; v < 320; v += 4) {
    for (int u = 2; u < 480; u += 4) {
      int sx = l.x + u * l.w / 480, sy = l.y + v * l.h / 320;
      int r1, g1, b1, r2, g2, b2;
      shot.at(sx, sy, r1, g1, b1);
      ref.at(2 * u, 2 * v, r2, g2, b2);
      sum += std::abs(r1 - r2) + std::abs(g1 - g2) + std::abs(b1 - b2);
      n += 3;
    }
  }
  return sum / n;
}

/// Checks that PIC shows the content whole in letterbox L, black around it, the same as REF.
void expectLetterboxed(const Picture& pic, SDL_Rect l, const Picture& ref, const std::string& what) {
  SCOPED_TRACE(what);
  long barsLit = 0;
  for (int y = 0; y < pic.h(); ++y)
    for (int x = 0; x < pic.w(); ++x) {
      int r, g, b;
      pic.at(x, y, r, g, b);
      bool inside = x >= l.x && x < l.x + l.w && y >= l.y && y < l.y + l.h;
      barsLit += !inside && (r | g | b) != 0;
    }
  EXPECT_EQ(barsLit, 0) << "pixels of the bars that are not black";
  // The content reaches each side of the letterbox: the rows and columns just inside are drawn.
  auto litShare = [&](int x0, int y0, int dx, int dy, int count) {
    int lit = 0;
    for (int i = 0; i < count; ++i) lit += pic.lit(x0 + i * dx, y0 + i * dy);
    return static_cast<double>(lit) / count;
  };
  EXPECT_GT(litShare(l.x, l.y, 1, 0, l.w), 0.8) << "top edge";
  EXPECT_GT(litShare(l.x, l.y + l.h - 1, 1, 0, l.w), 0.8) << "bottom edge";
  EXPECT_GT(litShare(l.x, l.y, 0, 1, l.h), 0.8) << "left edge";
  EXPECT_GT(litShare(l.x + l.w - 1, l.y, 0, 1, l.h), 0.8) << "right edge";
  EXPECT_LT(contentDifference(pic, l, ref), 12) << "the content differs from the headless picture";
}

const std::string kLevelRun = "--start arcade --world 1 --level 1 --seed 7 ";

/// The headless picture of the level at MS: what every window should show, scaled.
Picture headlessReference(const TempDir& dir, int ms) {
  std::string file = dir.file("reference.png");
  std::string out;
  runGame("--headless --data-dir " + dir.file("ref-data") + " --cache-dir " + dir.file("ref-cache") + " " +
              kLevelRun + "--run-for " + std::to_string(ms + 50) + " --screenshot " + std::to_string(ms) +
              ":" + file,
          &out);
  return Picture::png(file);
}

// The real program in a real window under Xvfb, looked at through a screenshot of that window.
TEST(Window, TheSplashShowsInARealWindow) {
  if (!have("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  TempDir dir;
  std::string shot = dir.file("window.png");
  std::string out;
  int rc = runGame("--data-dir " + dir.file("data") + " --cache-dir " + dir.file("cache") +
                       " --window 960x640 --run-for 1800 --screenshot 1500:" + shot,
                   &out, xvfb(1280, 800));
  ASSERT_EQ(rc, 0) << out;
  EXPECT_EQ(out.find("running without a window"), std::string::npos) << out;
  Picture p = Picture::png(shot);
  ASSERT_TRUE(p) << out;
  EXPECT_EQ(p.w(), 960);
  EXPECT_EQ(p.h(), 640);
  // The splash fills the screen: most pixels are lit, and not all alike.
  int lit = 0, distinct = 0, r0, g0, b0;
  p.at(0, 0, r0, g0, b0);
  for (int y = 0; y < p.h(); y += 8) {
    for (int x = 0; x < p.w(); x += 8) {
      int r, g, b;
      p.at(x, y, r, g, b);
      lit += p.lit(x, y);
      distinct += r != r0 || g != g0 || b != b0;
    }
  }
  int samples = (p.w() / 8) * (p.h() / 8);
  EXPECT_GT(lit, samples / 2);
  EXPECT_GT(distinct, samples / 10);
}

// Without --headless, a run whose window nobody could see stops at once, before it touches the settings,
// and says why; SDL_VIDEODRIVER set on purpose (as tests and benchmarks do) is the user's choice.
TEST(Window, ARunWithNoDisplayToShowItsWindowOnStops) {
  const char* unreachable = "unix:65123";  // a local socket only, which no X server here holds
  if (std::ifstream("/tmp/.X11-unix/X65123")) GTEST_SKIP() << "an X server holds display 65123";
  struct Case {
    const char* what;
    std::string env;
    int status;
    std::vector<const char*> says;
  } cases[] = {
      {"no display",
       "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER",
       1,
       {"neither DISPLAY nor WAYLAND_DISPLAY is set", "--headless"}},
      {"empty display variables",
       "-u SDL_VIDEODRIVER DISPLAY= WAYLAND_DISPLAY=",
       1,
       {"neither DISPLAY nor WAYLAND_DISPLAY is set", "--headless"}},
      {"a display out of reach",
       std::string("-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=") + unreachable,
       1,
       {"can't reach the display DISPLAY=unix:65123", "--headless"}},
      {"a driver that isn't there",
       "-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=nosuch",
       1,
       {"SDL_VIDEODRIVER=nosuch", "--headless"}},
      {"offscreen on purpose", "-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen", 0, {}},
      {"dummy on purpose", "-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy", 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    std::string out;
    // Drawn in software, as the other window tests: Mesa's EGL, which SDL loads otherwise, leaks.
    int rc = runGame(
        "--data-dir " + dir.file("data") + " --cache-dir " + dir.file("cache") + " --run-for 300", &out,
        "env " + c.env + " SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0");
    EXPECT_EQ(rc, c.status) << out;
    for (const char* part : c.says) EXPECT_NE(out.find(part), std::string::npos) << out;
    EXPECT_EQ(std::ifstream(dir.file("data/data.txt")).good(), c.status == 0) << out;
  }
}

struct WindowSize {
  int w, h;
};

class WindowedScreenshot : public ::testing::TestWithParam<WindowSize> {};

// --screenshot saves what the window shows, bars and all, at any size and aspect.
TEST_P(WindowedScreenshot, IsTheWholeWindowWithTheContentLetterboxed) {
  if (!have("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  const WindowSize s = GetParam();
  TempDir dir;
  Picture ref = headlessReference(dir, 1000);
  ASSERT_TRUE(ref);
  std::string shot = dir.file("window.png"), out;
  int rc = runGame("--data-dir " + dir.file("data") + " --cache-dir " + dir.file("cache") + " --window " +
                       std::to_string(s.w) + "x" + std::to_string(s.h) + " " + kLevelRun +
                       "--run-for 1100 --screenshot 1000:" + shot,
                   &out, xvfb(1920, 1080));
  ASSERT_EQ(rc, 0) << out;
  Picture p = Picture::png(shot);
  ASSERT_TRUE(p) << out;
  ASSERT_EQ(p.w(), s.w);
  ASSERT_EQ(p.h(), s.h);
  expectLetterboxed(p, Renderer::letterboxIn(s.w, s.h), ref, "the game's screenshot");
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowedScreenshot,
                         ::testing::Values(WindowSize{960, 640}, WindowSize{1920, 1080}, WindowSize{400, 700},
                                           WindowSize{481, 321}),
                         [](const auto& i) {
                           return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

/// Runs the level with ARGS in a fresh X server of SCREEN's size with no window manager: the game's
/// screenshot at 1500 ms goes to SHOT, and the X server's whole screen, dumped just after it, to DUMP.
/// Returns the exit status; the console output in OUT.
int runAndDumpTheScreen(const TempDir& dir, const std::string& args, WindowSize screen,
                        const std::string& shot, const std::string& dump, std::string& out) {
  const std::string script = dir.file("run.sh");
  std::ofstream(script) << "'" << TW_BINARY << "' --data-dir " << dir.file("data") << " --cache-dir "
                        << dir.file("cache") << " " << args << " " << kLevelRun
                        << "--run-for 2500 --screenshot 1500:" << shot << " &\n"
                        << "pid=$!\n"
                        << "while [ ! -s " << shot << " ] && kill -0 $pid 2>/dev/null; do sleep 0.02; done\n"
                        << "xwd -root -silent -out " << dump << "\n"
                        << "wait $pid\n";
  return runCommand(xvfb(screen.w, screen.h) + " sh " + script + " 2>&1", &out);
}

// A window asked larger than the desktop opens as the largest 3:2 that fits it, whole on the screen.
TEST(Window, AWindowLargerThanTheScreenShrinksToFit) {
  if (!have("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  if (!have("xwd")) GTEST_SKIP() << "xwd is not installed (Debian package x11-apps)";
  TempDir dir;
  Picture ref = headlessReference(dir, 1500);
  ASSERT_TRUE(ref);
  const std::string shot = dir.file("game.png"), dump = dir.file("root.xwd");
  std::string out;
  ASSERT_EQ(runAndDumpTheScreen(dir, "--window 1920x1080", {1280, 800}, shot, dump, out), 0) << out;
  EXPECT_NE(out.find("a 1920x1080 window doesn't fit the display's usable 1280x800: it opens at 1200x800"),
            std::string::npos)
      << out;
  Picture game = Picture::png(shot), root = Picture::xwd(dump);
  ASSERT_TRUE(game) << out;
  ASSERT_TRUE(root) << out;
  ASSERT_EQ(game.w(), 1200);
  ASSERT_EQ(game.h(), 800);
  expectLetterboxed(game, {0, 0, 1200, 800}, ref, "the game's screenshot");
  // Centred on the screen, the whole content shows: the dump is taken a few frames later.
  EXPECT_LT(contentDifference(root, {40, 0, 1200, 800}, ref), 12);
}

class BareXFullscreen : public ::testing::TestWithParam<WindowSize> {};

// With no window manager to carry out the request, --fullscreen still covers the whole screen, and what
// the X server shows is what the game meant to draw.
TEST_P(BareXFullscreen, CoversTheScreenWithTheContentLetterboxed) {
  if (!have("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  if (!have("xwd")) GTEST_SKIP() << "xwd is not installed (Debian package x11-apps)";
  const WindowSize screen = GetParam();
  TempDir dir;
  Picture ref = headlessReference(dir, 1500);
  ASSERT_TRUE(ref);
  const std::string shot = dir.file("game.png"), dump = dir.file("root.xwd");
  std::string out;
  ASSERT_EQ(runAndDumpTheScreen(dir, "--fullscreen", screen, shot, dump, out), 0) << out;
  SDL_Rect l = Renderer::letterboxIn(screen.w, screen.h);
  Picture game = Picture::png(shot), root = Picture::xwd(dump);
  ASSERT_TRUE(game) << out;
  ASSERT_TRUE(root) << out;
  ASSERT_EQ(game.w(), screen.w);
  ASSERT_EQ(game.h(), screen.h);
  ASSERT_EQ(root.w(), screen.w);
  ASSERT_EQ(root.h(), screen.h);
  expectLetterboxed(game, l, ref, "the game's screenshot");
  // The dump is taken a few frames later: the balls have rolled on a little.
  expectLetterboxed(root, l, ref, "the X server's screen");
}

INSTANTIATE_TEST_SUITE_P(Screens, BareXFullscreen,
                         ::testing::Values(WindowSize{1280, 800}, WindowSize{1920, 1080},
                                           WindowSize{800, 1280}),
                         [](const auto& i) {
                           return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

}  // namespace
}  // namespace tw::test
