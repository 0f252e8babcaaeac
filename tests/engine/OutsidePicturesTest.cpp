/*
 * Checks that pictures from outside files are decoded by a worker without holding up a frame, get
 * textures of at most twice their drawn size, and draw nothing when decoding fails. The fixture
 * renders into a surface in memory, writes picture bytes to a temporary directory and reads pixels
 * back after a draw. The worker is shared between tests, so its limits and hold state are put back
 * after each one.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/display/Renderer.h"
#include "engine/display/Shapes.h"
#include "engine/io/PictureWorker.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/TestApp.h"

namespace tw::test {
namespace {

// Pictures from outside as a window's renderer draws them: decoded by the worker, at most twice their size.
struct OutsidePictures : ::testing::Test {
  TempDir dir;
  // The surface, the SDL renderer and the engine's renderer each need the one before, so their
  // declaration order matters.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 480, 320, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  std::unique_ptr<Renderer> renderer = std::make_unique<Renderer>(sdl, surface->format->format);
  GroupPtr root = newGroup();

  // Read before SetUp raises the budget, so that TearDown can restore it.
  DecodeLimits limits = PictureWorker::get().limits();

  void SetUp() override {
    DecodeLimits unhurried = limits;  // no picture here is hostile, however slow a sanitizer makes it
    unhurried.budgetMs = 60000;
    PictureWorker::get().setLimits(unhurried);
  }
  void TearDown() override {
    PictureWorker::get().setLimits(limits);
    PictureWorker::get().hold(false);
    // Torn down in reverse: the engine's renderer uses the SDL one, which draws into the surface.
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  ImagePtr picture(const std::string& name, const std::string& bytes, double w, double h) {
    writeFile(dir.file(name), bytes);
    return newOutsideImage(root.get(), dir.file(name), w, h, w / 2, h / 2);
  }
  uint32_t at(int x, int y) {
    renderer->draw(*root);
    SDL_RenderPresent(sdl);
    // RGBA32 means the bytes R, G, B, A in memory whatever the machine's byte order. Alpha is
    // dropped, so pure red reads as 0xFF0000.
    const Uint8* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
    return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
  }
  PictureWorker::Job job(const ImagePtr& img) {
    // Twice the drawn size, 446 x 246 for a 223 x 123 thumbnail, so that wait names the decode
    // that drawing asked for.
    return {img->path(), 0, int(2 * img->width()), int(2 * img->height())};
  }
};

TEST_F(OutsidePictures, AFrameNeverWaitsForThePictureWhichShowsOnceDecoded) {
  ImagePtr img = picture("thumb.png", pngOf(600, 300, 255, 0, 0), 223, 123);
  PictureWorker::get().hold(true);  // as if a decode took ages
  EXPECT_EQ(at(100, 60), 0x000000u);
  EXPECT_EQ(at(100, 60), 0x000000u);
  EXPECT_FALSE(img->broken);
  PictureWorker::get().hold(false);
  ASSERT_TRUE(PictureWorker::get().wait(job(img), 10000));
  EXPECT_EQ(at(100, 60), 0xFF0000u);
}

// 16 thumbnails of 4096 x 4096 once cost 64 MB of texture each.
TEST_F(OutsidePictures, TexturesAreAtMostTwiceTheSizeDrawn) {
  struct Case {
    const char* what;
    std::string bytes;
    double w, h;
    int tw, th;
  };
  // Each side is capped on its own: the banner may have 640 x 150, so its width drops from 4000 to
  // 640 while its height of 100 stays.
  const Case cases[] = {
      {"a huge PNG thumbnail", pngOf(4096, 4096, 1, 2, 3), 223, 123, 446, 246},
      {"a huge JPEG page picture", jpegOf(4096, 4096, 1, 2, 3), 480, 320, 960, 640},
      {"a small icon as it is", pngOf(64, 64, 1, 2, 3), 100, 100, 64, 64},
      {"a wide banner", jpegOf(4000, 100, 1, 2, 3), 320, 75, 640, 100},
  };
  // Makes a draw wait for the decode, so a single at() per picture is enough to have its texture.
  renderer->waitForPictures(true);
  for (const Case& c : cases) {
    ImagePtr img = picture(std::string(c.what) + ".pic", c.bytes, c.w, c.h);
    at(0, 0);
    int w = 0, h = 0;
    ASSERT_TRUE(renderer->outsideTextureSize(img->path(), w, h)) << c.what;
    EXPECT_EQ(w, c.tw) << c.what;
    EXPECT_EQ(h, c.th) << c.what;
    img->removeSelf();
  }
}

TEST_F(OutsidePictures, OneThatDoesNotDecodeShowsNothingAndTakesNoTouch) {
  renderer->waitForPictures(true);
  ImagePtr img = picture("bomb.jpg", scanBombJpeg(512, 512, 300), 320, 75);
  img->onTouch = [](const TouchEvent&) { return true; };
  // Nothing has been drawn yet, so the failure is unknown and the picture still takes touches.
  EXPECT_TRUE(img->hitLocal(0, 0));
  EXPECT_EQ(at(160, 37), 0x000000u);
  EXPECT_TRUE(img->broken);
  EXPECT_FALSE(img->hitLocal(0, 0));
}

}  // namespace
}  // namespace tw::test
