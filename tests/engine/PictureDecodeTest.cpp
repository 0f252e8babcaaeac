/*
 * These tests build PNG and JPEG bytes in memory, pass them to decodePicture with a size to fit
 * and optional limits, and check the outcome. Good pictures of one flat colour are checked for
 * size, opacity and sample pixels, and a small two-colour one for how shrinking weighs alpha. The
 * failing inputs must give false, a telling message and no pixels. Tables of cases drive the
 * tests, each row naming itself so that a failure message shows which one broke.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/io/PictureDecode.h"
#include "tests/support/PictureFiles.h"

namespace tw::test {
namespace {

// The channels are ints rather than bytes, because a uint8_t streamed into a failure message
// prints as a character, not a number.
struct Rgba {
  int r, g, b, a;
};

// Pixels lie row by row without padding, four bytes each: in a picture 446 wide, pixel (1, 2)
// starts at byte (2 * 446 + 1) * 4 = 3572. There is no range check, so the caller must know that
// the point lies inside.
Rgba at(const DecodedPicture& p, int x, int y) {
  const uint8_t* q = &p.rgba[(size_t(y) * p.width + x) * 4];
  return {q[0], q[1], q[2], q[3]};
}

// Corners and middle within TOLERANCE of WANT.
void expectEverywhere(const DecodedPicture& p, Rgba want, int tolerance, const char* what) {
  // The picture must be at least 1 x 1, or width - 1 would give a column of -1. On a side of one
  // pixel some points coincide, which does no harm.
  for (auto [x, y] : {std::pair{0, 0},
                      {p.width - 1, 0},
                      {0, p.height - 1},
                      {p.width - 1, p.height - 1},
                      {p.width / 2, p.height / 2}}) {
    const Rgba c = at(p, x, y);
    EXPECT_LE(std::abs(c.r - want.r), tolerance) << what << " red at " << x << "," << y << ": " << c.r;
    EXPECT_LE(std::abs(c.g - want.g), tolerance) << what << " green at " << x << "," << y << ": " << c.g;
    EXPECT_LE(std::abs(c.b - want.b), tolerance) << what << " blue at " << x << "," << y << ": " << c.b;
    // Alpha has to match exactly even where the colours have a tolerance.
    EXPECT_EQ(c.a, want.a) << what << " at " << x << "," << y;
  }
}

TEST(PictureDecode, EveryKindBecomesRgbaAtMostTheSizeAskedFor) {
  struct Size {
    int w, h;
  };
  struct Case {
    const char* what;
    std::string bytes;
    // The size asked for is an upper bound for each side separately, and nothing is enlarged: 100
    // x 1000 asked to fit 200 x 50 keeps its width and comes out 100 x 50.
    Size asked, got;
    Rgba colour;
    // Rows that leave this out demand exact colours. The JPEG rows allow 6, since that format is
    // lossy.
    int tolerance = 0;
  };
  const int grey = PNG_COLOR_TYPE_GRAY, greyAlpha = PNG_COLOR_TYPE_GRAY_ALPHA, rgb = PNG_COLOR_TYPE_RGB,
            rgba = PNG_COLOR_TYPE_RGB_ALPHA, palette = PNG_COLOR_TYPE_PALETTE;
  const Rgba orange{200, 80, 40, 255}, green{30, 200, 90, 255};
  const Case cases[] = {
      {"a small PNG stays as it is", pngOf(223, 123, 200, 80, 40), {446, 246}, {223, 123}, orange, 0},
      {"a huge PNG shrinks", pngOf(4096, 4096, 200, 80, 40), {446, 246}, {446, 246}, orange, 0},
      {"a huge JPEG shrinks", jpegOf(2048, 2048, 30, 200, 90), {446, 246}, {446, 246}, green, 6},
      {"a progressive JPEG", jpegOf(1000, 800, 30, 200, 90, true), {960, 640}, {960, 640}, green, 6},
      {"each side on its own", pngOf(100, 1000, 1, 2, 3), {200, 50}, {100, 50}, {1, 2, 3, 255}, 0},
      {"grey", pngKind(64, 64, grey, 8, false, 90, 0, 0), {200, 200}, {64, 64}, {90, 90, 90, 255}, 0},
      {"one bit of grey", pngKind(33, 17, grey, 1, false, 0, 0, 0), {200, 200}, {33, 17}, {0, 0, 0, 255}, 0},
      {"grey, alpha", pngKind(40, 30, greyAlpha, 8, false, 7, 0, 0, 99), {20, 15}, {20, 15}, {7, 7, 7, 99}},
      {"16 bits, Adam7", pngKind(300, 200, rgb, 16, true, 10, 20, 30), {99, 99}, {99, 99}, {10, 20, 30, 255}},
      {"clear palette", pngKind(50, 50, palette, 4, false, 5, 6, 7, 128), {50, 50}, {50, 50}, {5, 6, 7, 128}},
      {"RGBA, Adam7", pngKind(77, 55, rgba, 8, true, 9, 8, 7, 200), {30, 30}, {30, 30}, {9, 8, 7, 200}},
  };
  DecodeLimits unhurried;  // these are no hostile pictures, however slow a sanitizer makes the decode
  unhurried.budgetMs = 60000;
  for (const Case& c : cases) {
    DecodedPicture p;
    std::string why;
    // An assertion rather than an expectation, since the checks below need a decoded picture.
    ASSERT_TRUE(decodePicture(c.bytes, c.asked.w, c.asked.h, p, why, unhurried)) << c.what << ": " << why;
    EXPECT_EQ(p.width, c.got.w) << c.what;
    EXPECT_EQ(p.height, c.got.h) << c.what;
    // This has to hold before the pixels are sampled, or at() could read past the end of the
    // buffer.
    ASSERT_EQ(p.rgba.size(), size_t(c.got.w) * c.got.h * 4) << c.what;
    EXPECT_EQ(p.opaque, c.colour.a == 255) << c.what;
    expectEverywhere(p, c.colour, c.tolerance, c.what);
  }
}

// A shrunk edge between opaque red and clear green: the clear pixels lend it no green.
TEST(PictureDecode, WhatItLeavesOutIsAveragedByItsAlpha) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32);
  // The clear pixels carry full green on purpose: an average that ignored alpha would let it
  // through.
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 255, 0, 0));
  SDL_Rect left{0, 0, 2, 2};
  SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
  const std::string png = pngOfSurface(s);
  SDL_FreeSurface(s);
  struct Case {
    int w;
    Rgba first, last;
  };
  // At width 2 each result pixel covers source pixels of one kind, so red and clear stay apart. At
  // width 1 it covers four of each: alpha is 255 / 2 = 127.5, expected as 128, while red weighted
  // by alpha stays 255 and green 0.
  for (Case c : {Case{2, {255, 0, 0, 255}, {0, 0, 0, 0}}, Case{1, {255, 0, 0, 128}, {255, 0, 0, 128}}}) {
    DecodedPicture p;
    std::string why;
    ASSERT_TRUE(decodePicture(png, c.w, 1, p, why)) << why;
    ASSERT_EQ(p.width, c.w);
    EXPECT_FALSE(p.opaque);
    // At width 1 both entries name the same pixel, so first and last are equal in that case.
    for (auto [x, want] : {std::pair{0, c.first}, {c.w - 1, c.last}}) {
      const Rgba got = at(p, x, 0);
      EXPECT_EQ(got.a, want.a) << c.w << " wide, x " << x;
      // The colour of a fully clear pixel can't be seen, so none is demanded.
      if (want.a > 0) {
        EXPECT_EQ(got.r, want.r) << c.w << " wide, x " << x;
        EXPECT_EQ(got.g, want.g) << c.w << " wide, x " << x;
      }
    }
  }
}

TEST(PictureDecode, HostilePicturesEndAsBrokenWithinTheirBounds) {
  const std::string png = pngOf(600, 400, 1, 2, 3), jpeg = jpegOf(600, 400, 1, 2, 3, false, true);
  std::string damaged = png;
  // Skips the four letters of the chunk's type, to reach its first data byte.
  const size_t data = damaged.find("IDAT") + 4;
  for (size_t k = 0; k < 16; ++k) damaged[data + k] = char(~damaged[data + k]);
  // A PNG ends with an empty IEND chunk: four bytes each of length, type and checksum, 12 in all.
  const std::string end = png.substr(png.size() - 12);
  std::atomic<bool> stopped{true};
  struct Case {
    const char* what;
    std::string bytes;
    DecodeLimits limits;
    const char* says;
  };
  // Starts from the default limits and lets the given lambda change one, so a row states just what
  // differs.
  auto limits = [](auto set) {
    DecodeLimits l;
    set(l);
    return l;
  };
  // The memory row works because a progressive JPEG's coefficients are held for the whole picture:
  // at two bytes each, 2048 x 2048 of them take 8 MiB for brightness alone, against a limit of 1
  // MiB. The bytes FF D9 are JPEG's end marker.
  const Case cases[] = {
      {"a progressive JPEG whose last scan repeats", scanBombJpeg(1024, 1024, 300), {}, "more than 64 scans"},
      {"a PNG past the time budget", pngOf(2048, 2048, 1, 2, 3),
       limits([](DecodeLimits& l) { l.budgetMs = 0; }), "longer than 0 ms"},
      {"a JPEG past the time budget", scanBombJpeg(1024, 1024, 20),
       limits([](DecodeLimits& l) { l.budgetMs = 0; }), "longer than 0 ms"},
      {"a progressive JPEG past the decoder's memory", jpegOf(2048, 2048, 1, 2, 3, true),
       limits([](DecodeLimits& l) { l.maxMemory = 1u << 20; }), "Backing store"},
      {"a PNG whose data is damaged", damaged, {}, "IDAT"},
      {"a PNG cut short that still ends as one", png.substr(0, png.size() / 2) + end, {}, "truncated"},
      {"a JPEG cut short that still ends as one",
       jpeg.substr(0, jpeg.size() / 2) + "\xFF\xD9",
       {},
       "a truncated JPEG"},
      {"a PNG larger than allowed", pngOf(300, 10, 1, 2, 3), limits([](DecodeLimits& l) { l.maxSide = 256; }),
       "IHDR"},
      {"a JPEG larger than allowed", jpeg, limits([](DecodeLimits& l) { l.maxSide = 256; }), "600 x 400"},
      {"a decode told to stop", png, limits([&](DecodeLimits& l) { l.stop = &stopped; }), "stopped"},
      {"a web page", "<html><body>Sign in to the network</body></html>", {}, "not a PNG or JPEG"},
      {"nothing", "", {}, "not a PNG or JPEG"},
      {"a PNG signature alone", png.substr(0, 8), {}, "truncated"},
  };
  for (const Case& c : cases) {
    DecodedPicture p;
    std::string why;
    EXPECT_FALSE(decodePicture(c.bytes, 480, 320, p, why, c.limits)) << c.what;
    EXPECT_FALSE(why.empty()) << c.what;
    EXPECT_NE(why.find(c.says), std::string::npos) << c.what << ": " << why;
    // A failed decode must not hand back a partly filled picture.
    EXPECT_TRUE(p.rgba.empty()) << c.what;
  }
}

}  // namespace
}  // namespace tw::test
