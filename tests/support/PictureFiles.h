#pragma once
// Pictures made in memory for the tests and benchmarks of picture loading: plain ones, and the hostile ones
// a feed server could send (a progressive JPEG whose last scan repeats, huge flat PNGs).
#include <SDL.h>
#include <SDL_image.h>
#include <jpeglib.h>
#include <png.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tw::test {

/// A W x H JPEG of one colour (or of a coarse pattern when PATTERN), progressive or baseline.
inline std::string jpegOf(int w, int h, uint8_t r, uint8_t g, uint8_t b, bool progressive = false,
                          bool pattern = false) {
  jpeg_compress_struct c;
  jpeg_error_mgr err;
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char* mem = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&c, &mem, &size);
  c.image_width = static_cast<JDIMENSION>(w);
  c.image_height = static_cast<JDIMENSION>(h);
  c.input_components = 3;
  c.in_color_space = JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, 90, TRUE);
  if (progressive) jpeg_simple_progression(&c);
  jpeg_start_compress(&c, TRUE);
  std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
  while (c.next_scanline < c.image_height) {
    for (int x = 0; x < w; ++x) {
      const bool dark = pattern && ((x / 64 + c.next_scanline / 64) % 2 == 1);
      row[x * 3] = dark ? r / 2 : r;
      row[x * 3 + 1] = dark ? g / 2 : g;
      row[x * 3 + 2] = dark ? b / 2 : b;
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&c, rows, 1);
  }
  jpeg_finish_compress(&c);
  std::string out(reinterpret_cast<char*>(mem), size);
  jpeg_destroy_compress(&c);
  std::free(mem);
  return out;
}

/// A progressive JPEG of W x H whose last scan comes REPEATS more times before the end marker: every part
/// of it is well-formed, and each repeat costs the decoder a pass over every block.
inline std::string scanBombJpeg(int w, int h, int repeats) {
  const std::string plain = jpegOf(w, h, 90, 160, 220, true);
  size_t lastScan = std::string::npos;
  for (size_t at = 2; at + 1 < plain.size(); ++at)
    if (uint8_t(plain[at]) == 0xFF && uint8_t(plain[at + 1]) == 0xDA) lastScan = at;
  const size_t end = plain.size() - 2;  // the end marker
  const std::string scan = plain.substr(lastScan, end - lastScan);
  std::string out = plain.substr(0, end);
  out.reserve(out.size() + scan.size() * static_cast<size_t>(repeats) + 2);
  for (int k = 0; k < repeats; ++k) out += scan;
  return out + "\xFF\xD9";
}

/// SURFACE as a PNG, written by SDL_image as the art tool writes its pictures.
inline std::string pngOfSurface(SDL_Surface* s) {
  char path[] = "/tmp/tumblewick-png-XXXXXX";
  const int fd = mkstemp(path);
  std::string out;
  if (fd >= 0 && IMG_SavePNG(s, path) == 0) {
    std::ifstream in(path, std::ios::binary);
    out.assign(std::istreambuf_iterator<char>(in), {});
  }
  if (fd >= 0) {
    close(fd);
    std::remove(path);
  }
  return out;
}

/// A W x H PNG of one colour.
inline std::string pngOf(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, a));
  std::string out = pngOfSurface(s);
  SDL_FreeSurface(s);
  return out;
}

/// A W x H PNG that libpng writes in COLOR_TYPE (PNG_COLOR_TYPE_...) at BIT_DEPTH, interlaced or not,
/// every pixel R, G, B (grey kinds take R) at alpha A (a palette says it through its transparency).
inline std::string pngKind(int w, int h, int colorType, int bitDepth, bool interlaced, uint8_t r, uint8_t g,
                           uint8_t b, uint8_t a = 255) {
  std::string out;
  png_structp p = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(p);
  png_set_write_fn(
      p, &out,
      [](png_structp pp, png_bytep data, size_t n) {
        static_cast<std::string*>(png_get_io_ptr(pp))->append(reinterpret_cast<char*>(data), n);
      },
      nullptr);
  png_set_IHDR(p, info, w, h, bitDepth, colorType, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (colorType == PNG_COLOR_TYPE_PALETTE) {
    png_color entry{r, g, b};
    png_set_PLTE(p, info, &entry, 1);
    if (a != 255) {
      png_byte alpha = a;
      png_set_tRNS(p, info, &alpha, 1, nullptr);
    }
  }
  png_write_info(p, info);
  std::vector<uint8_t> samples;
  if (colorType == PNG_COLOR_TYPE_GRAY) samples = {r};
  if (colorType == PNG_COLOR_TYPE_GRAY_ALPHA) samples = {r, a};
  if (colorType == PNG_COLOR_TYPE_RGB) samples = {r, g, b};
  if (colorType == PNG_COLOR_TYPE_RGB_ALPHA) samples = {r, g, b, a};
  const size_t rowBytes = png_get_rowbytes(p, info);
  std::vector<uint8_t> row(rowBytes, 0);  // a palette's index 0 packs as zeros at every depth
  for (size_t at = 0; bitDepth >= 8 && !samples.empty() && at < rowBytes;)
    for (uint8_t v : samples)
      for (int k = 0; k < bitDepth / 8 && at < rowBytes; ++k) row[at++] = v;
  std::vector<png_bytep> rows(h, row.data());
  png_write_image(p, rows.data());
  png_write_end(p, nullptr);
  png_destroy_write_struct(&p, &info);
  return out;
}

inline void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace tw::test
