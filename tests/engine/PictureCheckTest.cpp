/*
 * Checks two readers of picture files: one accepts just whole pictures of reasonable size, the
 * other tells the width and height from the header without needing the rest. The fixture writes
 * real PNG and JPEG files to a temporary directory, and the tests make bad ones by cutting or
 * patching those bytes. In the table-driven tests a refusal must also give a reason that names the
 * file.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/io/PictureCheck.h"
#include "tests/support/TestApp.h"

namespace tw::test {
namespace {

std::string slurp(const std::string& path) {
  // Binary mode keeps the bytes free of newline translation. A file that cannot be opened yields
  // an empty string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}
void spit(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A real PNG and JPEG of W x H, written by SDL_image as the art tool does.
struct Pictures : ::testing::Test {
  TempDir dir;
  void make(const std::string& name, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 80, 40, 255));
    if (name.ends_with(".png"))
      IMG_SavePNG(s, dir.file(name).c_str());
    else
      IMG_SaveJPG(s, dir.file(name).c_str(), 90);
    SDL_FreeSurface(s);
  }
  // A PNG header that states W x H, with a valid end, and nothing decodable between.
  void pngClaiming(const std::string& name, uint32_t w, uint32_t h) {
    // small.png has to be made before this is called, as the patches below write into its bytes.
    std::string png = slurp(dir.file("small.png"));
    auto put = [&](size_t at, uint32_t v) {
      // PNG stores numbers with the highest byte first: 60000 becomes 00 00 EA 60.
      for (int k = 0; k < 4; ++k) png[at + k] = char(v >> (24 - 8 * k));
    };
    // The width follows the 8-byte signature and the header chunk's 4-byte length and 4-byte type;
    // the height comes right after it.
    put(16, w);
    put(20, h);
    spit(dir.file(name), png);
  }
};

TEST_F(Pictures, OnlyWholePicturesOfSaneSizePass) {
  make("small.png", 223, 123);
  make("small.jpg", 480, 320);
  const std::string png = slurp(dir.file("small.png")), jpg = slurp(dir.file("small.jpg"));
  // Half a file keeps its header, so the picture looks right until its data runs out.
  spit(dir.file("cut.png"), png.substr(0, png.size() / 2));
  spit(dir.file("cut.jpg"), jpg.substr(0, jpg.size() / 2));
  spit(dir.file("text.png"), "<html>404 not found</html>");
  spit(dir.file("empty.png"), "");
  // The first 8 bytes are the PNG signature and nothing more.
  spit(dir.file("sig.png"), png.substr(0, 8));
  pngClaiming("huge.png", 60000, 60000);
  pngClaiming("zero.png", 0, 10);
  // Tiny in area but one pixel over 4096 on a side.
  pngClaiming("wide.png", 4097, 1);
  struct Case {
    const char* file;
    bool ok;
  };
  for (Case c :
       {Case{"small.png", true}, Case{"small.jpg", true}, Case{"cut.png", false}, Case{"cut.jpg", false},
        Case{"text.png", false}, Case{"empty.png", false}, Case{"sig.png", false}, Case{"huge.png", false},
        Case{"zero.png", false}, Case{"wide.png", false}, Case{"missing.png", false}}) {
    std::string why;
    EXPECT_EQ(checkPicture(dir.file(c.file), why), c.ok) << c.file << ": " << why;
    if (!c.ok) {
      EXPECT_NE(why.find(c.file), std::string::npos) << why;
    }
  }
}

TEST_F(Pictures, AFileOverTheByteCapIsRefusedUnread) {
  make("small.png", 16, 16);
  std::string why;
  // The 16 x 16 picture is well within 4096 a side, so the cap of 10 bytes is what refuses it; a
  // PNG's signature and header alone take 33.
  EXPECT_FALSE(checkPicture(dir.file("small.png"), why, 4096, 10));
}

// The size comes from the header alone: a cut file still tells it, and a large JPEG's frame header is found
// past its tables.
TEST_F(Pictures, APictureTellsItsSizeFromItsHeader) {
  make("small.png", 48, 16);
  make("small.jpg", 30, 20);
  make("large.jpg", 1500, 900);
  // 40 bytes hold the signature and the whole header chunk, 33 bytes together, but no complete
  // picture data.
  spit(dir.file("cut.png"), slurp(dir.file("small.png")).substr(0, 40));
  spit(dir.file("text.png"), "no picture at all");
  spit(dir.file("empty.png"), "");
  const struct {
    const char* file;
    bool ok;
    int w, h;
  } cases[] = {
      {"small.png", true, 48, 16},  {"small.jpg", true, 30, 20}, {"large.jpg", true, 1500, 900},
      {"cut.png", true, 48, 16},    {"text.png", false, 0, 0},   {"empty.png", false, 0, 0},
      {"missing.png", false, 0, 0},
  };
  for (const auto& c : cases) {
    int w = 0, h = 0;
    std::string why;
    EXPECT_EQ(pictureSize(dir.file(c.file), w, h, why), c.ok) << c.file << ": " << why;
    // The size is compared just for files that can be read; for the others the reason counts.
    if (c.ok) {
      EXPECT_EQ(w, c.w) << c.file;
      EXPECT_EQ(h, c.h) << c.file;
    } else {
      EXPECT_NE(why.find(c.file), std::string::npos) << why;
    }
  }
}

}  // namespace
}  // namespace tw::test
