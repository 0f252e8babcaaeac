#include "engine/io/PictureDecode.h"

// jpeglib.h needs size_t and FILE declared before it.
#include <cstdio>
#include <cstring>
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on
#include <png.h>
#include <time.h>

#include <algorithm>
#include <csetjmp>
#include <optional>

namespace tw {

namespace {

// Averages a picture of SW x SH, given a row at a time from the top, into OUT of DW x DH (neither side larger
// than its source's). Colours are averaged by their alpha, so transparent pixels lend no colour to an edge.
class Shrinker {
 public:
  Shrinker(int sw, int sh, int dw, int dh, DecodedPicture& out)
      : sw_(sw), sh_(sh), dw_(dw), dh_(dh), out_(out), column_(sw), span_(dw), sums_(size_t(dw) * 4) {
    for (int x = 0; x < sw; ++x) ++span_[column_[x] = static_cast<int>(int64_t(x) * dw / sw)];
    out.width = dw;
    out.height = dh;
    out.opaque = true;
    out.rgba.assign(size_t(dw) * dh * 4, 0);
  }

  void row(const uint8_t* rgba) {
    if (y_ >= sh_) return;
    if (dw_ == sw_ && dh_ == sh_) {
      uint8_t* o = &out_.rgba[size_t(y_) * dw_ * 4];
      std::memcpy(o, rgba, size_t(dw_) * 4);
      for (int x = 0; x < dw_ && out_.opaque; ++x) out_.opaque = o[x * 4 + 3] == 255;
      ++y_;
      return;
    }
    const int oy = static_cast<int>(int64_t(y_) * dh_ / sh_);
    if (oy != current_) flush();
    current_ = oy;
    ++rows_;
    for (int x = 0; x < sw_; ++x) {
      const uint8_t* p = rgba + size_t(x) * 4;
      uint64_t* s = &sums_[size_t(column_[x]) * 4];
      const uint32_t a = p[3];
      s[0] += uint32_t(p[0]) * a;
      s[1] += uint32_t(p[1]) * a;
      s[2] += uint32_t(p[2]) * a;
      s[3] += a;
    }
    if (++y_ == sh_) flush();
  }

 private:
  void flush() {
    if (current_ < 0) return;
    uint8_t* o = &out_.rgba[size_t(current_) * dw_ * 4];
    for (int x = 0; x < dw_; ++x, o += 4) {
      uint64_t* s = &sums_[size_t(x) * 4];
      const uint64_t n = uint64_t(span_[x]) * rows_;
      if (n > 0 && s[3] > 0) {
        for (int k = 0; k < 3; ++k) o[k] = static_cast<uint8_t>((s[k] + s[3] / 2) / s[3]);
        o[3] = static_cast<uint8_t>((s[3] + n / 2) / n);
      }
      if (o[3] != 255) out_.opaque = false;
      s[0] = s[1] = s[2] = s[3] = 0;
    }
    current_ = -1;
    rows_ = 0;
  }

  int sw_, sh_, dw_, dh_;
  DecodedPicture& out_;
  std::vector<int> column_;  // the output column of each source column
  std::vector<int> span_;    // source columns in each output column
  std::vector<uint64_t> sums_;
  int y_ = 0, current_ = -1, rows_ = 0;
};

// The decoding thread's own time, ms: a busy machine that keeps it waiting doesn't count against a picture.
double threadMs() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// What one decode may still spend.
struct Budget {
  const DecodeLimits& limits;
  double start = threadMs();
  // The reason to stop now, or null.
  const char* exceeded(char* buf, size_t size) const {
    if (limits.stop && limits.stop->load()) return "stopped";
    if (threadMs() - start <= limits.budgetMs) return nullptr;
    std::snprintf(buf, size, "decoding took longer than %.0f ms", limits.budgetMs);
    return buf;
  }
};

// libjpeg reports errors through a jump: everything that must outlive one lives in the job, none of it on
// the stack of the function that jumps.
struct JpegGuard {
  jpeg_error_mgr err;  // first, so that libjpeg's pointer to it leads back to the guard
  jpeg_progress_mgr progress;
  std::jmp_buf jump;
  const Budget* budget;
  char reason[JMSG_LENGTH_MAX + 64];
};

JpegGuard* guardOf(j_common_ptr c) { return reinterpret_cast<JpegGuard*>(c->err); }

[[noreturn]] void jpegFail(j_common_ptr c, const char* why) {
  JpegGuard* g = guardOf(c);
  if (why != g->reason) std::snprintf(g->reason, sizeof g->reason, "%s", why);
  std::longjmp(g->jump, 1);
}

void onJpegError(j_common_ptr c) {
  JpegGuard* g = guardOf(c);
  (*c->err->format_message)(c, g->reason);
  jpegFail(c, g->reason);
}

// Warnings are no log line each; running out of data, or meeting a marker inside it, means the picture is
// cut, and would show half made up.
void onJpegMessage(j_common_ptr c, int level) {
  if (level >= 0) return;
  if (c->err->msg_code == JWRN_JPEG_EOF || c->err->msg_code == JWRN_HIT_MARKER)
    jpegFail(c, "a truncated JPEG");
  ++c->err->num_warnings;
}

// Called as the decoder works through the data, scan by scan: here the scans and the time are bounded.
void onJpegProgress(j_common_ptr c) {
  JpegGuard* g = guardOf(c);
  const int maxScans = g->budget->limits.maxScans;
  if (c->is_decompressor && reinterpret_cast<j_decompress_ptr>(c)->input_scan_number > maxScans) {
    std::snprintf(g->reason, sizeof g->reason, "a JPEG of more than %d scans", maxScans);
    jpegFail(c, g->reason);
  }
  char buf[64];
  if (const char* why = g->budget->exceeded(buf, sizeof buf)) jpegFail(c, why);
}

class JpegJob {
 public:
  JpegJob(const std::string& bytes, int maxW, int maxH, const Budget& budget)
      : bytes_(bytes), maxW_(maxW), maxH_(maxH) {
    std::memset(&c_, 0, sizeof c_);
    std::memset(&g_, 0, sizeof g_);
    g_.budget = &budget;
    c_.err = jpeg_std_error(&g_.err);
    g_.err.error_exit = onJpegError;
    g_.err.emit_message = onJpegMessage;
    g_.progress.progress_monitor = onJpegProgress;
  }
  ~JpegJob() { jpeg_destroy_decompress(&c_); }
  JpegJob(const JpegJob&) = delete;

  bool run(DecodedPicture& out) {
    if (setjmp(g_.jump)) return false;
    work(out);
    return true;
  }
  const char* reason() const { return g_.reason; }

 private:
  void work(DecodedPicture& out) {
    jpeg_create_decompress(&c_);
    c_.mem->max_memory_to_use = static_cast<long>(g_.budget->limits.maxMemory);
    c_.progress = &g_.progress;
    jpeg_mem_src(&c_, reinterpret_cast<const unsigned char*>(bytes_.data()),
                 static_cast<unsigned long>(bytes_.size()));
    if (jpeg_read_header(&c_, TRUE) != JPEG_HEADER_OK)
      jpegFail(reinterpret_cast<j_common_ptr>(&c_), "no JPEG");
    const int w = static_cast<int>(c_.image_width), h = static_cast<int>(c_.image_height);
    const int maxSide = g_.budget->limits.maxSide;
    if (w < 1 || h < 1 || w > maxSide || h > maxSide) {
      std::snprintf(g_.reason, sizeof g_.reason, "a JPEG of %d x %d pixels", w, h);
      jpegFail(reinterpret_cast<j_common_ptr>(&c_), g_.reason);
    }
    // The decoder scales by eighths as it goes: the smallest that still covers the size asked for.
    const int wantW = std::min(maxW_, w), wantH = std::min(maxH_, h);
    int denom = 8;
    while (denom > 1 && ((w + denom - 1) / denom < wantW || (h + denom - 1) / denom < wantH)) denom /= 2;
    c_.scale_num = 1;
    c_.scale_denom = static_cast<unsigned>(denom);
    c_.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&c_);
    const int ow = static_cast<int>(c_.output_width), oh = static_cast<int>(c_.output_height);
    row_.resize(size_t(ow) * 4);
    shrink_.emplace(ow, oh, std::min(wantW, ow), std::min(wantH, oh), out);
    while (c_.output_scanline < c_.output_height) {
      JSAMPROW rows[1] = {row_.data()};
      if (jpeg_read_scanlines(&c_, rows, 1) != 1) jpegFail(reinterpret_cast<j_common_ptr>(&c_), "a cut JPEG");
      shrink_->row(row_.data());
    }
    jpeg_finish_decompress(&c_);
  }

  const std::string& bytes_;
  int maxW_, maxH_;
  jpeg_decompress_struct c_;
  JpegGuard g_;
  std::vector<uint8_t> row_;
  std::optional<Shrinker> shrink_;
};

class PngJob {
 public:
  PngJob(const std::string& bytes, int maxW, int maxH, const Budget& budget)
      : bytes_(bytes), maxW_(maxW), maxH_(maxH), budget_(budget) {}
  ~PngJob() {
    if (p_) png_destroy_read_struct(&p_, info_ ? &info_ : nullptr, nullptr);
  }
  PngJob(const PngJob&) = delete;

  bool run(DecodedPicture& out) {
    p_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, onError, onWarning);
    if (!p_) return fail("no memory for a PNG decoder");
    info_ = png_create_info_struct(p_);
    if (!info_) return fail("no memory for a PNG decoder");
    if (setjmp(png_jmpbuf(p_))) return false;
    return work(out);
  }
  const std::string& reason() const { return reason_; }

 private:
  static void onError(png_structp p, png_const_charp message) {
    static_cast<PngJob*>(png_get_error_ptr(p))->reason_ = message;
    png_longjmp(p, 1);
  }
  static void onWarning(png_structp, png_const_charp) {}
  static void onRead(png_structp p, png_bytep to, size_t n) {
    auto* job = static_cast<PngJob*>(png_get_io_ptr(p));
    if (n > job->bytes_.size() - job->at_) png_error(p, "a truncated PNG");
    std::memcpy(to, job->bytes_.data() + job->at_, n);
    job->at_ += n;
  }
  bool fail(const char* why) {
    reason_ = why;
    return false;
  }
  bool overBudget() {
    char buf[64];
    const char* why = budget_.exceeded(buf, sizeof buf);
    if (why) reason_ = why;
    return why != nullptr;
  }

  bool work(DecodedPicture& out) {
    png_set_read_fn(p_, this, onRead);
    const auto side = static_cast<png_uint_32>(budget_.limits.maxSide);
    png_set_user_limits(p_, side, side);
    png_read_info(p_, info_);
    const int w = static_cast<int>(png_get_image_width(p_, info_));
    const int h = static_cast<int>(png_get_image_height(p_, info_));
    // Every kind becomes 8-bit RGBA.
    png_set_expand(p_);
    png_set_strip_16(p_);
    png_set_gray_to_rgb(p_);
    png_set_filler(p_, 0xFF, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(p_);
    png_read_update_info(p_, info_);
    const size_t stride = size_t(w) * 4;
    if (png_get_rowbytes(p_, info_) != stride) return fail("a PNG of an unusual pixel format");
    shrink_.emplace(w, h, std::min(maxW_, w), std::min(maxH_, h), out);
    if (passes == 1) {
      rows_.resize(stride);
      for (int y = 0; y < h; ++y) {
        png_read_row(p_, rows_.data(), nullptr);
        shrink_->row(rows_.data());
        if (overBudget()) return false;
      }
      return true;
    }
    // Interlaced rows arrive in passes over the whole picture: the one case that holds it whole.
    rows_.assign(stride * h, 0);
    for (int pass = 0; pass < passes; ++pass)
      for (int y = 0; y < h; ++y) {
        png_read_row(p_, rows_.data() + stride * y, nullptr);
        if (overBudget()) return false;
      }
    for (int y = 0; y < h; ++y) shrink_->row(rows_.data() + stride * y);
    return true;
  }

  const std::string& bytes_;
  int maxW_, maxH_;
  const Budget& budget_;
  size_t at_ = 0;
  png_structp p_ = nullptr;
  png_infop info_ = nullptr;
  std::vector<uint8_t> rows_;
  std::optional<Shrinker> shrink_;
  std::string reason_;
};

}  // namespace

bool decodePicture(const std::string& bytes, int maxW, int maxH, DecodedPicture& out, std::string& why,
                   const DecodeLimits& limits) {
  out = DecodedPicture{};
  maxW = std::max(1, maxW);
  maxH = std::max(1, maxH);
  const Budget budget{limits};
  bool ok = false;
  if (bytes.size() >= 8 && std::memcmp(bytes.data(), "\x89PNG\r\n\x1a\n", 8) == 0) {
    PngJob job(bytes, maxW, maxH, budget);
    ok = job.run(out);
    if (!ok) why = job.reason();
  } else if (bytes.size() >= 3 && uint8_t(bytes[0]) == 0xFF && uint8_t(bytes[1]) == 0xD8 &&
             uint8_t(bytes[2]) == 0xFF) {
    JpegJob job(bytes, maxW, maxH, budget);
    ok = job.run(out);
    if (!ok) why = job.reason();
  } else {
    why = "not a PNG or JPEG picture";
  }
  if (!ok) out = DecodedPicture{};
  return ok;
}

}  // namespace tw
