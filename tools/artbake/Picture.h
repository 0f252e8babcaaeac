#pragma once
#include <cairo.h>

#include <functional>
#include <memory>
#include <string>

#include "tools/artbake/Colour.h"

namespace tw::artbake {

class Output;

/// Owns a cairo image surface.
struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

/// A picture WIDTH x HEIGHT units drawn at SCALE pixels per unit; its cairo context works in units.
class Picture {
 public:
  Picture(double width, double height, int scale);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  cairo_t* cr() const { return cr_; }                          ///< drawing context, user space in units
  cairo_surface_t* surface() const { return surface_.get(); }  ///< ARGB32, premultiplied
  double width() const { return width_; }                      ///< units
  double height() const { return height_; }                    ///< units
  int scale() const { return scale_; }                         ///< pixels per unit
  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }

 private:
  double width_, height_;
  int scale_, pixelWidth_, pixelHeight_;
  SurfacePtr surface_;
  cairo_t* cr_;
};

/// Draws one picture; called once per variant with a fresh picture of the right scale.
using DrawFn = std::function<void(Picture&)>;

/// Whether a picture is also baked as its double-size "@2" variant.
enum class Hd { with, without };

/// NAME with TAG ("@2" or "@2x") before the extension: "menu/btn.png" -> "menu/btn@2.png".
std::string variantName(const std::string& name, const std::string& tag);

/// Draws NAME at W x H units, at 1 px per unit and (with Hd::with) at 2 px per unit as its "@2" variant, and
/// saves each by its extension: ".png" keeps alpha, ".jpg" is flattened and saved at quality 90.
void bakePicture(Output& out, const std::string& name, double w, double h, const DrawFn& draw,
                 Hd hd = Hd::with);

/// Draws NAME at W x H units and SCALE pixels per unit (for sheets whose "@2x" name the game gives itself).
void bakePictureAt(Output& out, const std::string& name, double w, double h, int scale, const DrawFn& draw);

/// Saves SURFACE (ARGB32) to PATH as PNG (alpha kept) or JPEG (quality 90) by PATH's extension; throws on
/// failure.
void saveSurface(cairo_surface_t* surface, const std::string& path);

/// A blank surface of FORMAT and the given pixel size; throws when cairo cannot make it.
SurfacePtr makeSurface(cairo_format_t format, int pixelWidth, int pixelHeight);

/// Fills every pixel of an ARGB32 SURFACE (SCALE px per unit) with SHADER(x, y) taken at the pixel's centre
/// in units.
void shadePixels(cairo_surface_t* surface, int scale,
                 const std::function<Colour(double x, double y)>& shader);

/// Blurs an A8 or ARGB32 SURFACE in place by about RADIUS pixels (three box passes, close to a gaussian).
void blurSurface(cairo_surface_t* surface, double radius);

}  // namespace tw::artbake
