#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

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
  const std::string shot = dir.file("game.png"), dump = dir.file("root.xwd"), script = dir.file("run.sh");
  std::ofstream(script) << "'" << TW_BINARY << "' --data-dir " << dir.file("data") << " --cache-dir "
                        << dir.file("cache") << " --fullscreen " << kLevelRun
                        << "--run-for 2500 --screenshot 1500:" << shot << " &\n"
                        << "pid=$!\n"
                        << "while [ ! -s " << shot << " ] && kill -0 $pid 2>/dev/null; do sleep 0.02; done\n"
                        << "xwd -root -silent -out " << dump << "\n"
                        << "wait $pid\n";
  std::string cmd = xvfb(screen.w, screen.h) + " sh " + script + " 2>&1";
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    ASSERT_EQ(pclose(p), 0) << out;
  }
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
