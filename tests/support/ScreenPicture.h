#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace tw::test {

/// Reads an X window dump (what `xwd -root` writes: a ZPixmap of 24 or 32 bits a pixel) into an RGBA32
/// surface; nullptr when the file is not one.
inline SDL_Surface* loadXwd(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto field = [&](size_t i) -> uint32_t {
    const unsigned char* p = d.data() + i * 4;
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
  };
  if (d.size() < 100) return nullptr;
  const uint32_t headerSize = field(0), version = field(1), format = field(2), w = field(4), h = field(5),
                 byteOrder = field(7), bpp = field(11), stride = field(12), red = field(14),
                 green = field(15), blue = field(16), colours = field(19);
  if (version != 7 || format != 2 || (bpp != 32 && bpp != 24) || w == 0 || h == 0 || w > 16384 || h > 16384)
    return nullptr;
  const size_t start = size_t(headerSize) + size_t(colours) * 12;
  if (stride < w * (bpp / 8) || d.size() < start + size_t(stride) * h) return nullptr;
  auto shiftOf = [](uint32_t mask) {
    int s = 0;
    while (mask && !(mask & 1)) mask >>= 1, ++s;
    return s;
  };
  const int rs = shiftOf(red), gs = shiftOf(green), bs = shiftOf(blue);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, int(w), int(h), 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  for (uint32_t y = 0; y < h; ++y) {
    const unsigned char* row = d.data() + start + size_t(y) * stride;
    auto* out = reinterpret_cast<uint32_t*>(static_cast<unsigned char*>(s->pixels) + size_t(y) * s->pitch);
    for (uint32_t x = 0; x < w; ++x) {
      const unsigned char* p = row + x * (bpp / 8);
      uint32_t v = 0;
      for (uint32_t b = 0; b < bpp / 8; ++b)
        v |= uint32_t(p[b]) << (byteOrder == 0 ? 8 * b : 8 * (bpp / 8 - 1 - b));
      out[x] = SDL_MapRGBA(s->format, Uint8((v & red) >> rs), Uint8((v & green) >> gs),
                           Uint8((v & blue) >> bs), 255);
    }
  }
  return s;
}

inline const char* kSoftwareX11 =
    "SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER=dummy";

/// Whether TOOL is on the PATH.
inline bool have(const char* tool) {
  return std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) == 0;
}

/// The command prefix that runs a program in a fresh X server of W x H (no window manager) with SDL's
/// software renderer.
inline std::string xvfb(int w, int h) {
  return std::string(kSoftwareX11) + " xvfb-run -a -s '-screen 0 " + std::to_string(w) + "x" +
         std::to_string(h) + "x24'";
}

/// A picture as RGBA32, from a PNG or an X window dump.
struct Picture {
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> s{nullptr, SDL_FreeSurface};
  static Picture png(const std::string& file) {
    Picture p;
    if (SDL_Surface* raw = IMG_Load(file.c_str())) {
      p.s.reset(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0));
      SDL_FreeSurface(raw);
    }
    return p;
  }
  static Picture xwd(const std::string& file) {
    Picture p;
    p.s.reset(loadXwd(file));
    return p;
  }
  explicit operator bool() const { return s != nullptr; }
  int w() const { return s->w; }
  int h() const { return s->h; }
  void at(int x, int y, int& r, int& g, int& b) const {
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    r = p[0], g = p[1], b = p[2];
  }
  bool lit(int x, int y) const {
    int r, g, b;
    at(x, y, r, g, b);
    return r + g + b > 60;
  }
};

}  // namespace tw::test
