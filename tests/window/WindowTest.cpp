#include <SDL_image.h>
#include <gtest/gtest.h>

#include "tests/support/RunGame.h"
#include "tests/support/TestApp.h"

namespace tw::test {
namespace {

// The real program in a real window under Xvfb, looked at through a screenshot of that window.
TEST(Window, TheSplashShowsInARealWindow) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  TempDir dir;
  std::string shot = dir.file("window.png");
  std::string out;
  int rc = runGame("--data-dir " + dir.file("data") + " --cache-dir " + dir.file("cache") +
                       " --window 960x640 --run-for 1800 --screenshot 1500:" + shot,
                   &out,
                   "SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 "
                   "SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x800x24'");
  ASSERT_EQ(rc, 0) << out;
  EXPECT_EQ(out.find("running without a window"), std::string::npos) << out;
  SDL_Surface* s = IMG_Load(shot.c_str());
  ASSERT_NE(s, nullptr) << out;
  EXPECT_EQ(s->w, 960);
  EXPECT_EQ(s->h, 640);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  // The splash fills the screen: most pixels are lit, and not all alike.
  int lit = 0, distinct = 0;
  Uint32 first = static_cast<Uint32*>(rgba->pixels)[0];
  for (int y = 0; y < rgba->h; y += 8) {
    for (int x = 0; x < rgba->w; x += 8) {
      Uint32 p = static_cast<Uint32*>(rgba->pixels)[y * rgba->pitch / 4 + x];
      Uint8 r, g, b;
      SDL_GetRGB(p, rgba->format, &r, &g, &b);
      lit += (r + g + b) > 60;
      distinct += p != first;
    }
  }
  int samples = (rgba->w / 8) * (rgba->h / 8);
  EXPECT_GT(lit, samples / 2);
  EXPECT_GT(distinct, samples / 10);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(s);
}

}  // namespace
}  // namespace tw::test
