#pragma once
#include <cairo.h>

#include <algorithm>
#include <cstdint>

namespace tw::artbake {

/// A straight (not premultiplied) colour, each component 0-1.
struct Colour {
  double r = 0, g = 0, b = 0, a = 1;

  /// From 0xRRGGBB and an alpha 0-1.
  static constexpr Colour hex(uint32_t rgb, double alpha = 1) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
  }
  /// The same colour with alpha A.
  constexpr Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }
  /// Blend towards OTHER by T (0 keeps this colour, 1 gives OTHER).
  constexpr Colour mix(const Colour& o, double t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
  }
  /// Towards white by T.
  constexpr Colour lighter(double t) const { return mix({1, 1, 1, a}, t); }
  /// Towards black by T.
  constexpr Colour darker(double t) const { return mix({0, 0, 0, a}, t); }
  /// Each component times F (brightness), kept in 0-1.
  Colour scaled(double f) const {
    return {std::clamp(r * f, 0.0, 1.0), std::clamp(g * f, 0.0, 1.0), std::clamp(b * f, 0.0, 1.0), a};
  }
};

/// Makes C the current source of CR.
inline void setColour(cairo_t* cr, const Colour& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

/// Adds a colour stop at OFFSET (0-1) to a gradient.
inline void addStop(cairo_pattern_t* p, double offset, const Colour& c) {
  cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, c.a);
}

}  // namespace tw::artbake
