/*
 * Draws pictures off screen with cairo and writes them as image files through SDL_image. A bake
 * call makes a Picture at a given scale, runs the draw function on it in unscaled units, checks
 * cairo's status, saves the surface and only then records the file. Drawing functions can also
 * reach pixels directly through shadePixels and blurSurface. Those two flush the surface before
 * touching its memory and mark it dirty afterwards, so cairo neither holds back earlier drawing
 * nor relies on old contents.
 */
#include "tools/artbake/Picture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "tools/artbake/Output.h"

namespace tw::artbake {

Picture::Picture(double width, double height, int scale)
    : width_(width),
      height_(height),
      scale_(scale),
      pixelWidth_(static_cast<int>(std::lround(width * scale))),
      pixelHeight_(static_cast<int>(std::lround(height * scale))),
      surface_(makeSurface(CAIRO_FORMAT_ARGB32, pixelWidth_, pixelHeight_)),
      cr_(cairo_create(surface_.get())) {
  // Drawing code works in units whatever the scale: a 15 x 10 picture at scale 2 has 30 x 20
  // pixels but is still drawn as 15 x 10.
  cairo_scale(cr_, scale, scale);
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_BEST);
}

Picture::~Picture() { cairo_destroy(cr_); }

SurfacePtr makeSurface(cairo_format_t format, int pixelWidth, int pixelHeight) {
  // Also catches sizes that round down to nothing, such as a width of 0.4 at scale 1.
  if (pixelWidth <= 0 || pixelHeight <= 0) throw std::runtime_error("picture has no pixels");
  SurfacePtr s(cairo_image_surface_create(format, pixelWidth, pixelHeight));
  // cairo reports failure through the status of a surface object, not through a null pointer.
  if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cairo cannot make a surface");
  return s;
}

std::string variantName(const std::string& name, const std::string& tag) {
  size_t dot = name.rfind('.');
  size_t slash = name.rfind('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return name + tag;
  return name.substr(0, dot) + tag + name.substr(dot);
}

namespace {

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

void drawAndSave(Output& out, const std::string& name, double w, double h, int scale, const DrawFn& draw) {
  Picture pic(w, h, scale);
  cairo_save(pic.cr());
  draw(pic);
  cairo_restore(pic.cr());
  // A cairo context keeps its first error and ignores later drawing, so one check here covers the
  // whole draw function, including a restore without its save.
  if (cairo_status(pic.cr()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(std::string("cairo: ") + cairo_status_to_string(cairo_status(pic.cr())));
  saveSurface(pic.surface(), out.prepare(name).string());
  out.record(name, std::to_string(pic.pixelWidth()) + "x" + std::to_string(pic.pixelHeight()));
}

}  // namespace

void bakePicture(Output& out, const std::string& name, double w, double h, const DrawFn& draw, Hd hd) {
  drawAndSave(out, name, w, h, 1, draw);
  // The picture is drawn again rather than enlarged, so draw runs twice and should give the same
  // design each time.
  if (hd == Hd::with) drawAndSave(out, variantName(name, "@2"), w, h, 2, draw);
}

void bakePictureAt(Output& out, const std::string& name, double w, double h, int scale, const DrawFn& draw) {
  drawAndSave(out, name, w, h, scale, draw);
}

void saveSurface(cairo_surface_t* surface, const std::string& path) {
  cairo_surface_flush(surface);
  int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* src = cairo_image_surface_get_data(surface);
  // The ending is compared case by case, so any name not ending in lower-case .jpg or .jpeg is
  // written as PNG.
  bool jpeg = endsWith(path, ".jpg") || endsWith(path, ".jpeg");

  // cairo keeps premultiplied native-endian ARGB; image files want straight colour.
  SDL_Surface* img =
      SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, jpeg ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888);
  if (!img) throw std::runtime_error(std::string("SDL: ") + SDL_GetError());
  for (int y = 0; y < h; ++y) {
    // Rows are found through each side's own stride, since either library may pad them.
    const uint32_t* in = reinterpret_cast<const uint32_t*>(src + y * stride);
    uint32_t* px = reinterpret_cast<uint32_t*>(static_cast<unsigned char*>(img->pixels) + y * img->pitch);
    for (int x = 0; x < w; ++x) {
      uint32_t p = in[x];
      uint32_t a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      // Over white, a premultiplied channel just gains 255 - a: red 64 at alpha 128 becomes 191,
      // and an empty pixel becomes 255.
      if (jpeg) {
        // Flatten over white so stray transparency never turns black.
        r += 255 - a;
        g += 255 - a;
        b += 255 - a;
        px[x] = 0xFF000000u | (std::min(r, 255u) << 16) | (std::min(g, 255u) << 8) | std::min(b, 255u);
      } else if (a == 0) {
        // With alpha 0 there is no colour to recover, and the division below would be by zero.
        px[x] = 0;
      } else {
        // Undoes the premultiplication, with a / 2 added to round to nearest: red 64 at alpha 128
        // gives 16384 / 128 = 128.
        r = std::min(255u, (r * 255 + a / 2) / a);
        g = std::min(255u, (g * 255 + a / 2) / a);
        b = std::min(255u, (b * 255 + a / 2) / a);
        px[x] = (a << 24) | (r << 16) | (g << 8) | b;
      }
    }
  }
  int rc = jpeg ? IMG_SaveJPG(img, path.c_str(), 90) : IMG_SavePNG(img, path.c_str());
  // Freed before the result is checked, so the throw below does not leak it.
  SDL_FreeSurface(img);
  if (rc != 0) throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
}

void shadePixels(cairo_surface_t* surface, int scale, const std::function<Colour(double, double)>& shader) {
  cairo_surface_flush(surface);
  int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  int stride = cairo_image_surface_get_stride(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  for (int y = 0; y < h; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      // Samples at pixel centres in picture units: at scale 2 the first two pixels ask for 0.25
      // and 0.75, so a shader needs no knowledge of the scale.
      Colour c = shader((x + 0.5) / scale, (y + 0.5) / scale);
      double a = std::clamp(c.a, 0.0, 1.0);
      auto ch = [a](double v) {
        // Channels are multiplied by alpha, as cairo's format requires; full red at alpha 0.5 is
        // stored as 128. Clamping first keeps a channel from spilling into its neighbour's bits.
        return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * a * 255));
      };
      row[x] =
          (static_cast<uint32_t>(std::lround(a * 255)) << 24) | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
    }
  }
  cairo_surface_mark_dirty(surface);
}

namespace {

// One box pass of half-width R over N values spaced STEP apart, channel by channel.
void boxPass(unsigned char* base, int n, int step, int channels, int r, std::vector<int>& tmp) {
  // Sums are collected here before anything is written back, because the sliding window still has
  // to subtract original values it has passed.
  tmp.resize(static_cast<size_t>(n) * channels);
  for (int c = 0; c < channels; ++c) {
    int sum = 0;
    // Positions beyond either end repeat the edge value, so edges do not fade.
    for (int i = -r; i <= r; ++i) sum += base[std::clamp(i, 0, n - 1) * step + c];
    for (int i = 0; i < n; ++i) {
      tmp[i * channels + c] = sum;
      // Moves the window one step by adding the value that enters and subtracting the one that
      // leaves, so the cost does not grow with r.
      sum += base[std::clamp(i + r + 1, 0, n - 1) * step + c] - base[std::clamp(i - r, 0, n - 1) * step + c];
    }
  }
  // With r = 1 the values 0 0 90 0 0 become 0 30 30 30 0; the division drops fractions.
  int width = 2 * r + 1;
  for (int i = 0; i < n; ++i)
    for (int c = 0; c < channels; ++c)
      base[i * step + c] = static_cast<unsigned char>(tmp[i * channels + c] / width);
}

}  // namespace

void blurSurface(cairo_surface_t* surface, double radius) {
  // Three box passes approximate a Gaussian blur. A radius of 5 gives 5 / 1.73, rounded to r = 3,
  // so each pass averages 7 pixels and colour spreads up to 9 pixels in each direction.
  int r = std::max(1, static_cast<int>(std::lround(radius / std::sqrt(3.0))));
  cairo_surface_flush(surface);
  int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  int stride = cairo_image_surface_get_stride(surface);
  // Four-channel pixels are blurred premultiplied, so transparent neighbours add no colour of
  // their own.
  int channels = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_A8 ? 1 : 4;
  unsigned char* data = cairo_image_surface_get_data(surface);
  std::vector<int> tmp;
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < h; ++y) boxPass(data + y * stride, w, channels, channels, r, tmp);
    // The same pass runs down a column when the step between values is a whole row.
    for (int x = 0; x < w; ++x) boxPass(data + x * channels, h, stride, channels, r, tmp);
  }
  cairo_surface_mark_dirty(surface);
}

}  // namespace tw::artbake
