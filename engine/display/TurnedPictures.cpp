#include "engine/display/TurnedPictures.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "engine/core/Log.h"

namespace tw {

namespace {

constexpr double kSteps = 64;   // a turn's entries are taken to 1/64
constexpr int kLargest = 1024;  // a side in pixels: beyond it, the renderer's own triangles
// Frames a turn stays after it was last drawn. Only what holds still is drawn at the same turn again, and
// that is drawn every frame: a steadily turning picture would keep a texture for every frame held.
constexpr unsigned kKeptFor = 2;
constexpr size_t kMostTurns = 4096;

inline Uint32 channel(Uint32 p, int shift) { return (p >> shift) & 0xFF; }

}  // namespace

size_t TurnedPictures::KeyHash::operator()(const Key& k) const {
  size_t h = std::hash<const void*>()(k.source);
  for (int32_t v : {k.sx, k.sy, k.sw, k.sh, k.a, k.b, k.c, k.d}) h = h * 1000003u ^ std::hash<int32_t>()(v);
  return h;
}

TurnedPictures::~TurnedPictures() {
  for (auto& [k, t] : turns_)
    if (t.tex) SDL_DestroyTexture(t.tex);
  for (auto& [path, s] : sources_)
    if (s.pixels) SDL_FreeSurface(s.pixels);
}

const SDL_Surface* TurnedPictures::source(const std::string& path) {
  auto it = sources_.find(path);
  if (it != sources_.end()) return it->second.pixels;
  Source s;
  if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
    s.pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
  }
  if (s.pixels) {
    // Premultiplied, so that filtering never mixes in the colour of a transparent texel.
    for (int y = 0; y < s.pixels->h; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s.pixels->pixels) + y * s.pixels->pitch);
      for (int x = 0; x < s.pixels->w; ++x) {
        Uint32 p = row[x], a = channel(p, 24);
        row[x] = a << 24 | (channel(p, 16) * a + 127) / 255 << 16 | (channel(p, 8) * a + 127) / 255 << 8 |
                 (channel(p, 0) * a + 127) / 255;
      }
    }
  } else {
    logLine("turned pictures: can't read " + path + "; drawn with the renderer's own triangles");
  }
  return sources_.emplace(path, s).first->second.pixels;
}

TurnedPictures::Turn TurnedPictures::make(const SDL_Surface& s, const Key& k) {
  const double a = k.a / kSteps, b = k.b / kSteps, c = k.c / kSteps, d = k.d / kSteps;
  const double det = a * d - b * c;
  Turn t;
  // The source part's corners, from its centre, in output pixels; one pixel of margin for the filter.
  const double hw = k.sw / 2.0, hh = k.sh / 2.0;
  double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
  for (auto [u, v] : {std::pair{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}}) {
    const double x = a * u + c * v, y = b * u + d * v;
    minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
  }
  const int ox = static_cast<int>(std::floor(minX)) - 1, oy = static_cast<int>(std::floor(minY)) - 1;
  t.w = static_cast<int>(std::ceil(maxX)) + 1 - ox;
  t.h = static_cast<int>(std::ceil(maxY)) + 1 - oy;
  t.cx = -ox;
  t.cy = -oy;
  t.tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, t.w, t.h);
  void* pixels = nullptr;
  int pitch = 0;
  if (!t.tex || SDL_LockTexture(t.tex, nullptr, &pixels, &pitch) != 0) return t;
  SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);

  // Straight alpha back from premultiplied: v * 255 / alpha as a multiply.
  static const auto kUnpremultiply = [] {
    std::array<Uint32, 256> r{};
    for (Uint32 alpha = 1; alpha < 256; ++alpha) r[alpha] = (255u << 16) / alpha + 1;
    return r;
  }();
  // The inverse turn, in 1/65536 of a source pixel: from an output pixel's centre to the source, where
  // texel i has its centre at i + 0.5. A texel beyond the part counts as transparent.
  constexpr double kOne = 65536;
  const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  const auto du = static_cast<int64_t>(std::lround(ia * kOne)),
             dv = static_cast<int64_t>(std::lround(ib * kOne));
  const int64_t lowU = -static_cast<int64_t>(kOne), highU = static_cast<int64_t>(k.sw) << 16;
  const int64_t lowV = -static_cast<int64_t>(kOne), highV = static_cast<int64_t>(k.sh) << 16;
  const Uint8* part = static_cast<const Uint8*>(s.pixels) + k.sy * s.pitch + k.sx * 4;
  auto texel = [&](int x, int y) -> Uint32 {
    if (static_cast<unsigned>(x) >= static_cast<unsigned>(k.sw) ||
        static_cast<unsigned>(y) >= static_cast<unsigned>(k.sh))
      return 0;
    return reinterpret_cast<const Uint32*>(part + y * s.pitch)[x];
  };
  for (int j = 0; j < t.h; ++j) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + j * pitch);
    std::fill(row, row + t.w, 0u);
    const double px0 = ox + 0.5, py = oy + j + 0.5;
    const double u0 = ia * px0 + ic * py + hw - 0.5, v0 = ib * px0 + id * py + hh - 0.5;
    // The pixels of this row whose sample falls on the part, give or take one.
    double first = 0, last = t.w;
    for (auto [start, step, high] : {std::tuple{u0, ia, double(k.sw)}, {v0, ib, double(k.sh)}}) {
      if (step == 0) {
        if (start <= -1 || start >= high) last = -1;
        continue;
      }
      double x = (-1 - start) / step, y = (high - start) / step;
      if (x > y) std::swap(x, y);
      first = std::max(first, std::floor(x)), last = std::min(last, std::ceil(y) + 1);
    }
    const int from = static_cast<int>(first), to = static_cast<int>(std::max(first, last));
    int64_t u = std::llround(u0 * kOne) + du * from, v = std::llround(v0 * kOne) + dv * from;
    for (int i = from; i < to; ++i, u += du, v += dv) {
      if (u <= lowU || v <= lowV || u >= highU || v >= highV) continue;
      const int x0 = static_cast<int>(u >> 16), y0 = static_cast<int>(v >> 16);
      Uint32 p00, p10, p01, p11;
      // All four inside the part (x0 of -1 wraps round to a large number too).
      if (static_cast<unsigned>(x0) < static_cast<unsigned>(k.sw - 1) &&
          static_cast<unsigned>(y0) < static_cast<unsigned>(k.sh - 1)) {
        const auto* r0 = reinterpret_cast<const Uint32*>(part + y0 * s.pitch) + x0;
        const auto* r1 = reinterpret_cast<const Uint32*>(part + (y0 + 1) * s.pitch) + x0;
        p00 = r0[0], p10 = r0[1], p01 = r1[0], p11 = r1[1];
      } else {
        p00 = texel(x0, y0), p10 = texel(x0 + 1, y0), p01 = texel(x0, y0 + 1), p11 = texel(x0 + 1, y0 + 1);
      }
      if ((p00 | p10 | p01 | p11) == 0) continue;
      const Uint32 fx = static_cast<Uint32>(u >> 8) & 0xFF, fy = static_cast<Uint32>(v >> 8) & 0xFF;
      const Uint32 w00 = (256 - fx) * (256 - fy) >> 8, w10 = fx * (256 - fy) >> 8, w01 = (256 - fx) * fy >> 8,
                   w11 = fx * fy >> 8;
      // Two channels a multiply: red and blue, then alpha and green, each in 16 bits of the word.
      const Uint32 rb = ((p00 & 0xFF00FF) * w00 + (p10 & 0xFF00FF) * w10 + (p01 & 0xFF00FF) * w01 +
                         (p11 & 0xFF00FF) * w11) >>
                        8;
      const Uint32 ag = ((p00 >> 8 & 0xFF00FF) * w00 + (p10 >> 8 & 0xFF00FF) * w10 +
                         (p01 >> 8 & 0xFF00FF) * w01 + (p11 >> 8 & 0xFF00FF) * w11) >>
                        8;
      const Uint32 alpha = ag >> 16 & 0xFF;
      if (alpha == 0) continue;
      if (alpha == 255) {  // opaque: premultiplied is straight
        row[i] = 0xFF000000u | (rb & 0xFF00FF) | (ag & 0xFF) << 8;
        continue;
      }
      const Uint32 back = kUnpremultiply[alpha];
      auto straight = [back](Uint32 c) { return std::min<Uint32>(255, (c & 0xFF) * back >> 16); };
      row[i] = alpha << 24 | straight(rb >> 16) << 16 | straight(ag) << 8 | straight(rb);
    }
  }
  SDL_UnlockTexture(t.tex);
  return t;
}

bool TurnedPictures::draw(const std::string& path, int texW, int texH, const SDL_Rect& src, const Affine& m,
                          double x0, double y0, double x1, double y1, Uint8 alpha) {
  if (src.w <= 0 || src.h <= 0) return false;
  const SDL_Surface* s = source(path);
  if (!s || s->w != texW || s->h != texH || src.x < 0 || src.y < 0 || src.x + src.w > s->w ||
      src.y + src.h > s->h)
    return false;
  const double kx = (x1 - x0) / src.w, ky = (y1 - y0) / src.h;
  Key k{s,
        src.x,
        src.y,
        src.w,
        src.h,
        static_cast<int32_t>(std::lround(m.a * kx * kSteps)),
        static_cast<int32_t>(std::lround(m.b * kx * kSteps)),
        static_cast<int32_t>(std::lround(m.c * ky * kSteps)),
        static_cast<int32_t>(std::lround(m.d * ky * kSteps))};
  // Shrunk far below a pixel a texel, filtering would miss texels; far larger, the turn costs more than
  // the renderer's own triangles.
  const double det = (double(k.a) * k.d - double(k.b) * k.c) / (kSteps * kSteps);
  const double side = std::max(std::hypot(k.a, k.b) * src.w, std::hypot(k.c, k.d) * src.h) / kSteps;
  if (std::fabs(det) < 0.25 || side > kLargest) return false;
  auto it = turns_.find(k);
  if (it == turns_.end()) it = turns_.emplace(k, make(*s, k)).first;
  Turn& t = it->second;
  if (!t.tex) return false;
  t.lastFrame = frame_;
  double cx, cy;
  m.apply((x0 + x1) / 2, (y0 + y1) / 2, cx, cy);
  SDL_FRect dst{static_cast<float>(cx - t.cx), static_cast<float>(cy - t.cy), static_cast<float>(t.w),
                static_cast<float>(t.h)};
  SDL_SetTextureAlphaMod(t.tex, alpha);
  SDL_RenderCopyF(r_, t.tex, nullptr, &dst);
  return true;
}

void TurnedPictures::endFrame() {
  ++frame_;
  const unsigned keptFor = turns_.size() > kMostTurns ? 0 : kKeptFor;
  for (auto it = turns_.begin(); it != turns_.end();) {
    if (it->second.lastFrame + keptFor < frame_) {
      if (it->second.tex) SDL_DestroyTexture(it->second.tex);
      it = turns_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace tw
