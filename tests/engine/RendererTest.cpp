#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/display/Renderer.h"
#include "engine/display/Shapes.h"
#include "tests/support/TestApp.h"

namespace tw {
namespace {

struct Rgb {
  int r, g, b;
};

Rgb pixelAt(SDL_Surface* s, int x, int y) {
  Uint32 p = static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x];
  Uint8 r, g, b;
  SDL_GetRGB(p, s->format, &r, &g, &b);
  return {r, g, b};
}

bool near(Rgb a, Rgb b, int tolerance = 40) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

std::string str(Rgb c) {
  // Appended piece by piece: GCC 12 sees a false overlap in "(" + std::string (-Wrestrict).
  std::string s = "(";
  s += std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
  return s;
}

/// A software renderer drawing on a surface of a window's size, which still shows an old white frame.
struct Output {
  SDL_Surface* surface;
  SDL_Renderer* renderer;
  Output(int w, int h, Uint32 format = SDL_PIXELFORMAT_RGB888)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format)),
        renderer(SDL_CreateSoftwareRenderer(surface)) {
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 255, 255));
  }
  ~Output() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  void draw(Group& root) {
    Renderer r(renderer, surface->format->format);
    r.draw(root);
    SDL_RenderPresent(renderer);
  }
};

struct LetterboxCase {
  int w, h;
  SDL_Rect expected;
};

class Letterbox : public ::testing::TestWithParam<LetterboxCase> {};

// The content fills one side of the output whole and sits in the middle of the other; the bars are
// black and the content's four corners all show.
TEST_P(Letterbox, ContentIsWholeAndCentredBetweenBlackBars) {
  const LetterboxCase c = GetParam();
  SDL_Rect l = Renderer::letterboxIn(c.w, c.h);
  EXPECT_EQ(l.x, c.expected.x);
  EXPECT_EQ(l.y, c.expected.y);
  EXPECT_EQ(l.w, c.expected.w);
  EXPECT_EQ(l.h, c.expected.h);

  auto root = newGroup();
  newRect(root.get(), 240, 160, 480, 320)->fill = {1, 0, 0, 1};
  const Rgb corner[4] = {{0, 255, 0}, {0, 0, 255}, {255, 255, 0}, {255, 0, 255}};
  const double cx[4] = {8, 472, 8, 472}, cy[4] = {8, 8, 312, 312};
  for (int i = 0; i < 4; ++i)
    newRect(root.get(), cx[i], cy[i], 16, 16)->fill = Color::rgb255(corner[i].r, corner[i].g, corner[i].b);
  // Drawn beyond the content area: must not reach the bars.
  newRect(root.get(), 240, -40, 600, 60)->fill = {1, 1, 1, 1};
  newRect(root.get(), -40, 160, 60, 400)->fill = {1, 1, 1, 1};

  Output out(c.w, c.h);
  out.draw(*root);
  const Rgb black{0, 0, 0};
  int wrong = 0;
  for (int y = 0; y < c.h; ++y) {
    for (int x = 0; x < c.w; ++x) {
      bool inside = x >= l.x && x < l.x + l.w && y >= l.y && y < l.y + l.h;
      if (!inside && !near(pixelAt(out.surface, x, y), black, 0) && wrong++ < 3)
        ADD_FAILURE() << "bar pixel " << x << "," << y << " is " << str(pixelAt(out.surface, x, y));
    }
  }
  EXPECT_EQ(wrong, 0);
  const double s = static_cast<double>(l.w) / Renderer::kContentWidth;
  for (int i = 0; i < 4; ++i) {
    // A quarter of the marker in from the content's own corner.
    int px = l.x + static_cast<int>((cx[i] < 240 ? 4 : 476) * s);
    int py = l.y + static_cast<int>((cy[i] < 160 ? 4 : 316) * s);
    EXPECT_TRUE(near(pixelAt(out.surface, px, py), corner[i]))
        << "corner " << i << " at " << px << "," << py << " is " << str(pixelAt(out.surface, px, py));
  }
  EXPECT_TRUE(near(pixelAt(out.surface, l.x + l.w / 2, l.y + l.h / 2), {255, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(
    OutputSizes, Letterbox,
    ::testing::Values(LetterboxCase{960, 640, {0, 0, 960, 640}}, LetterboxCase{480, 320, {0, 0, 480, 320}},
                      LetterboxCase{1920, 1080, {150, 0, 1620, 1080}},
                      LetterboxCase{1280, 800, {40, 0, 1200, 800}},
                      LetterboxCase{400, 700, {0, 216, 400, 267}}, LetterboxCase{481, 321, {0, 0, 481, 321}},
                      LetterboxCase{2560, 1600, {80, 0, 2400, 1600}},
                      LetterboxCase{300, 100, {75, 0, 150, 100}}),
    [](const auto& info) { return std::to_string(info.param.w) + "x" + std::to_string(info.param.h); });

// A double-resolution picture in a window of twice the content's size shows texel for texel: the
// content is drawn at 2 pixels a unit, not drawn small and blown up.
TEST(Renderer, DoubleResolutionPictureIsPixelExactAtTwiceTheContentSize) {
  test::TempDir dir;
  const std::string file = dir.file("checker@2.png");
  SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      static_cast<Uint32*>(pic->pixels)[y * pic->pitch / 4 + x] =
          (x + y) % 2 ? SDL_MapRGBA(pic->format, 255, 255, 255, 255) : SDL_MapRGBA(pic->format, 0, 0, 0, 255);
  ASSERT_EQ(IMG_SavePNG(pic, file.c_str()), 0);
  SDL_FreeSurface(pic);

  auto root = newGroup();
  newImage(root.get(), file, 4, 4, 102, 52);  // its top-left corner on the unit (100, 50)
  Output out(960, 640);
  out.draw(*root);
  int wrong = 0;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      Rgb want = (x + y) % 2 ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
      Rgb got = pixelAt(out.surface, 200 + x, 100 + y);
      if (!near(got, want, 8) && wrong++ < 3) ADD_FAILURE() << x << "," << y << " is " << str(got);
    }
  }
  EXPECT_EQ(wrong, 0);
}

// A frame that brings several new pictures decodes them side by side: each lands where it is drawn, and
// one that can't be read (a missing file, a file that is no picture) leaves the others whole.
TEST(Renderer, NewPicturesOfOneFrameEachShowWhereTheyAreDrawn) {
  test::TempDir dir;
  const Rgb colours[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}, {0, 255, 255}};
  auto root = newGroup();
  for (int i = 0; i < 5; ++i) {
    const std::string file = dir.file("solid" + std::to_string(i) + ".png");
    SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(pic, nullptr, SDL_MapRGBA(pic->format, colours[i].r, colours[i].g, colours[i].b, 255));
    ASSERT_EQ(IMG_SavePNG(pic, file.c_str()), 0);
    SDL_FreeSurface(pic);
    newImage(root.get(), file, 40, 40, 40 + 80 * i, 100);
  }
  std::ofstream(dir.file("broken.png")) << "no picture";
  newImage(root.get(), dir.file("broken.png"), 40, 40, 40, 200);
  newImage(root.get(), dir.file("missing.png"), 40, 40, 120, 200);
  Output out(480, 320);
  setLogQuiet(true);
  out.draw(*root);
  setLogQuiet(false);
  for (int i = 0; i < 5; ++i) {
    const Rgb got = pixelAt(out.surface, 40 + 80 * i, 100);
    EXPECT_TRUE(near(got, colours[i], 8)) << "picture " << i << " shows " << str(got);
  }
  EXPECT_TRUE(near(pixelAt(out.surface, 40, 200), {0, 0, 0}, 8));
}

}  // namespace
}  // namespace tw
