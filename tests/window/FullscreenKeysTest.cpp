/*
 * Two tests work as a pair: the outer one starts this same binary under Xvfb and judges it by exit
 * status and output, the inner one opens the window and pushes key events. After each key the
 * inner test lets the window settle, then compares two pictures: the window's own screenshot and a
 * dump of the X server's whole screen. Pixel probes in both tell where the red content ends.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/display/Shapes.h"
#include "engine/platform/App.h"
#include "engine/platform/Window.h"
#include "tests/support/ScreenPicture.h"
#include "tests/support/TestApp.h"

namespace tw::test {
namespace {

// The keys toggle fullscreen both ways on a bare X server. The window is driven from this process, so
// the test runs itself again inside an X server of its own.
TEST(Window, F11AndAltEnterToggleFullscreenAndBack) {
  if (!have("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  if (!have("xwd")) GTEST_SKIP() << "xwd is not installed (Debian package x11-apps)";
  char self[PATH_MAX] = {};
  // readlink writes no terminator; the zeroed buffer and the byte held back supply it.
  ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
  std::string out;
  std::string cmd =
      xvfb(1280, 800) + " env TW_OWN_X_SERVER=1 '" + self + "' --gtest_filter=OwnXServer.FullscreenKeys 2>&1";
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    EXPECT_EQ(pclose(p), 0) << out;
  }
  // A skipped or unmatched inner test also exits with 0, so the count of passed tests is checked
  // too. If popen fails, out stays empty and this fails.
  EXPECT_NE(out.find("[  PASSED  ] 1 test"), std::string::npos) << out;
}

void pressKey(SDL_Keycode key, Uint16 mod) {
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
  }
}

bool red(const Picture& p, int x, int y) {
  int r, g, b;
  p.at(x, y, r, g, b);
  return r > 200 && g < 50 && b < 50;
}

TEST(OwnXServer, FullscreenKeys) {
  if (!std::getenv("TW_OWN_X_SERVER")) GTEST_SKIP() << "run by Window.F11AndAltEnterToggleFullscreenAndBack";
  TempDir dir;
  App app(headlessOptions(dir));  // takes the input; the window is this test's own
  auto win = Window::open("Tumblewick", 480, 320, false);
  ASSERT_TRUE(win);
  auto root = newGroup();
  newRect(root.get(), 240, 160, 480, 320)->fill = {1, 0, 0, 1};
  // Runs at least 300 ms of polling and drawing, since the X server answers a change of window
  // size only some time later.
  auto settle = [&] {
    for (int i = 0; i < 15; ++i) {
      win->poll(app);
      win->present(*root);
      SDL_Delay(20);
    }
  };
  // An ASSERT here leaves only the lambda, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
  // the test.
  auto look = [&](const std::string& name, Picture& shot, Picture& screen) {
    ASSERT_TRUE(win->screenshot(*root, dir.file(name + ".png")));
    ASSERT_EQ(std::system(("xwd -root -silent -out " + dir.file(name + ".xwd")).c_str()), 0);
    shot = Picture::png(dir.file(name + ".png"));
    screen = Picture::xwd(dir.file(name + ".xwd"));
    ASSERT_TRUE(shot);
    ASSERT_TRUE(screen);
  };
  Picture shot, screen;
  settle();
  ASSERT_NO_FATAL_FAILURE(look("windowed", shot, screen));
  EXPECT_EQ(shot.w(), 480);
  EXPECT_EQ(shot.h(), 320);
  EXPECT_TRUE(red(screen, 640, 400));
  EXPECT_FALSE(red(screen, 100, 100));

  for (auto [key, mod] : {std::pair<SDL_Keycode, Uint16>{SDLK_F11, KMOD_NONE}, {SDLK_RETURN, KMOD_LALT}}) {
    SCOPED_TRACE(SDL_GetKeyName(key));
    pressKey(key, mod);
    settle();
    ASSERT_NO_FATAL_FAILURE(look("fullscreen", shot, screen));
    ASSERT_EQ(shot.w(), 1280);
    ASSERT_EQ(shot.h(), 800);
    // The scale is the smaller of 1280/480 and 800/320, which is 2.5: the content is 1200x800, in
    // columns 40 to 1239, between bars 40 wide.
    for (const Picture* p : {&shot, &screen}) {
      EXPECT_TRUE(red(*p, 41, 1) && red(*p, 1238, 798) && red(*p, 640, 400));
      EXPECT_FALSE(red(*p, 38, 400) || red(*p, 1242, 400));
    }
    // The mouse lands where the content is drawn.
    double x, y;
    win->toContent(40, 0, x, y);
    EXPECT_NEAR(x, 0, 1e-9);
    EXPECT_NEAR(y, 0, 1e-9);
    win->toContent(640, 400, x, y);
    EXPECT_NEAR(x, 240, 1e-9);
    EXPECT_NEAR(y, 160, 1e-9);

    pressKey(key, mod);
    settle();
    ASSERT_NO_FATAL_FAILURE(look("windowed-again", shot, screen));
    EXPECT_EQ(shot.w(), 480);
    EXPECT_EQ(shot.h(), 320);
    // Centred again, the window starts at (1280-480)/2 = 400 and (800-320)/2 = 240, and ends at
    // 879 and 559.
    EXPECT_TRUE(red(screen, 401, 241) && red(screen, 878, 558));
    EXPECT_FALSE(red(screen, 398, 400) || red(screen, 881, 400) || red(screen, 640, 238));
  }
}

}  // namespace
}  // namespace tw::test
