#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/display/Renderer.h"
#include "engine/display/Shapes.h"
#include "tests/support/TestApp.h"

namespace tw {
namespace {

struct Rgb {
  int r, g, b;
};

/// A content of 480 x 320 drawn at 2 pixels a unit by the software renderer on white.
struct Drawn {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_RGB888);
  explicit Drawn(Group& root) {
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    {
      Renderer renderer(r, surface->format->format);
      auto back = newGroup();
      newRect(back.get(), 240, 160, 480, 320)->fill = Color{1, 1, 1, 1};
      back->insert(root.shared_from_this());
      renderer.draw(*back);
    }
    SDL_RenderPresent(r);
    SDL_DestroyRenderer(r);
  }
  ~Drawn() { SDL_FreeSurface(surface); }
  Rgb at(int x, int y) const {
    Uint32 p = static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
    Uint8 r, g, b;
    SDL_GetRGB(p, surface->format, &r, &g, &b);
    return {r, g, b};
  }
};

/// A picture of W x H pixels, straight alpha, from PIXEL(x, y) as r, g, b, a (transparent texels black).
std::string picture(const test::TempDir& dir, const std::string& name, int w, int h,
                    const std::function<SDL_Color(int, int)>& pixel) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      SDL_Color c = pixel(x, y);
      static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
    }
  const std::string file = dir.file(name);
  IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
  return file;
}

// Half red, half blue, side by side: a turned picture shows each half where the turn takes it.
TEST(TurnedPictures, EachPartLandsWhereTheTurnTakesIt) {
  test::TempDir dir;
  const std::string file = picture(dir, "halves.png", 32, 16, [](int x, int) {
    return x < 16 ? SDL_Color{255, 0, 0, 255} : SDL_Color{0, 0, 255, 255};
  });
  const struct {
    const char* name;
    double rotation, xScale;
    double redX, redY;  // where the red half's middle goes, in units from the picture's centre
  } cases[] = {
      {"a quarter turn clockwise", 90, 1, 0, -4},
      {"a half turn", 180, 1, 4, 0},
      {"mirrored", 0, -1, 4, 0},
      {"a quarter turn, mirrored", 90, -1, 0, 4},
      {"a turn of 30 degrees", 30, 1, -4 * std::cos(M_PI / 6), -4 * std::sin(M_PI / 6)},
  };
  for (const auto& c : cases) {
    auto root = newGroup();
    auto img = newImage(root.get(), file, 16, 8, 100, 100);
    img->rotation = c.rotation;
    img->xScale = c.xScale;
    Drawn d(*root);
    Rgb red = d.at(static_cast<int>(2 * (100 + c.redX)), static_cast<int>(2 * (100 + c.redY)));
    Rgb blue = d.at(static_cast<int>(2 * (100 - c.redX)), static_cast<int>(2 * (100 - c.redY)));
    EXPECT_TRUE(red.r > 200 && red.b < 60) << c.name << ": " << red.r << "," << red.g << "," << red.b;
    EXPECT_TRUE(blue.b > 200 && blue.r < 60) << c.name << ": " << blue.r << "," << blue.g << "," << blue.b;
  }
}

// Only the picture's own texels are filtered in: with its left half clear, nothing of the turned picture
// shows beyond the middle, not even along its far edge.
TEST(TurnedPictures, NothingShowsWhereThePictureIsClear) {
  test::TempDir dir;
  const std::string file = picture(dir, "right.png", 32, 16, [](int x, int) {
    return x < 16 ? SDL_Color{0, 0, 0, 0} : SDL_Color{0, 0, 255, 255};
  });
  for (double turn : {30.0, 135.0, 250.0}) {
    auto root = newGroup();
    newImage(root.get(), file, 16, 8, 100, 100)->rotation = turn;
    Drawn d(*root);
    const double cs = std::cos(turn * M_PI / 180), sn = std::sin(turn * M_PI / 180);
    int tinted = 0;
    for (int y = 170; y < 230; ++y)
      for (int x = 170; x < 230; ++x) {
        const double dx = x + 0.5 - 200, dy = y + 0.5 - 200;
        if (cs * dx + sn * dy > -2) continue;  // the picture's right half and its filtered edge
        Rgb c = d.at(x, y);
        tinted += c.r < 245 || c.g < 245;
      }
    EXPECT_EQ(tinted, 0) << "turned by " << turn;
  }
}

// A round ball looks the same at any turn: its rim, turned, is as smooth as drawn straight, without the
// stairs and dark texels of nearest sampling.
TEST(TurnedPictures, ATurnedRoundPictureHasTheEdgeOfAnUnturnedOne) {
  test::TempDir dir;
  const double radius = 14.5;  // pixels of a 32 x 32 picture, shown at 16 x 16 units (1:1 at 2x)
  const std::string file = picture(dir, "ball.png", 32, 32, [&](int x, int y) {
    double r = std::hypot(x + 0.5 - 16, y + 0.5 - 16);
    double cover = std::clamp(radius + 0.5 - r, 0.0, 1.0);
    return cover > 0 ? SDL_Color{200, 30, 30, static_cast<Uint8>(std::lround(cover * 255))}
                     : SDL_Color{0, 0, 0, 0};
  });
  auto root = newGroup();
  newImage(root.get(), file, 16, 16, 100, 100);
  for (double turn : {20.0, 45.0, 77.0})
    newImage(root.get(), file, 16, 16, 100 + turn * 2, 100)->rotation = turn;
  Drawn d(*root);
  for (double turn : {20.0, 45.0, 77.0}) {
    double diff = 0;
    int n = 0;
    const int cx = static_cast<int>(2 * (100 + turn * 2)), sx = 200, cy = 200;
    for (int y = -18; y < 18; ++y)
      for (int x = -18; x < 18; ++x) {
        double r = std::hypot(x + 0.5, y + 0.5);
        if (r < radius - 2 || r > radius + 2) continue;  // the rim
        Rgb a = d.at(sx + x, cy + y), b = d.at(cx + x, cy + y);
        diff += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        n += 3;
      }
    EXPECT_LT(diff / n, 12) << "turned by " << turn;
  }
}

// A picture at rest keeps its one turn; one that turns on every frame, as the menu's wheel does, must not
// keep a texture for each frame it has turned through.
TEST(TurnedPictures, OnlyTheTurnsStillDrawnAreKept) {
  test::TempDir dir;
  const std::string file = picture(dir, "wheel.png", 160, 160, [](int x, int y) {
    return SDL_Color{static_cast<Uint8>(x), static_cast<Uint8>(y), 90, 255};
  });
  const struct {
    const char* name;
    double degreesAFrame;
    size_t most;
  } cases[] = {
      {"at rest", 0, 1},
      {"turning", 7, 3},
  };
  for (const auto& c : cases) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 480, 320, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    {
      TurnedPictures turned(r);
      const SDL_Rect src{0, 0, 160, 160};
      size_t most = 0;
      for (int frame = 0; frame < 300; ++frame) {
        const Affine m = Affine::local(240, 160, 30 + frame * c.degreesAFrame, 1, 1);
        EXPECT_TRUE(turned.draw(file, 160, 160, src, m, -80, -80, 80, 80, 255)) << c.name;
        turned.endFrame();
        most = std::max(most, turned.size());
      }
      EXPECT_LE(most, c.most) << c.name;
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
  }
}

}  // namespace
}  // namespace tw
