#include "tools/artbake/BoardMaterials.h"

#include <algorithm>
#include <cmath>

#include "tools/artbake/Paint.h"
#include "tools/artbake/Scenery.h"

namespace tw::artbake {

Colour floorShade(const Season& s, double x, double y, uint32_t seed) {
  double patch = fbm(x / 45, y / 45, seed, 4);
  double grain = valueNoise(x * 1.3, y * 1.3, seed + 7);
  Colour c = s.floorLight.mix(s.floorDark, std::clamp(patch * 1.2 - 0.25, 0.0, 1.0) * 0.7);
  switch (s.kind) {
    case SeasonKind::spring: {
      double stripe = 0.5 + 0.5 * std::sin((x + y) / 11.0);  // mown lawn
      return c.scaled(0.97 + 0.05 * stripe + 0.05 * (grain - 0.5));
    }
    case SeasonKind::summer: {
      double ripple = std::sin(y * 0.55 + x * 0.12 + 6 * fbm(x / 35, y / 35, seed + 3, 2));
      double speck = valueNoise(x * 3.1, y * 3.1, seed + 11);
      return c.scaled(0.98 + 0.035 * ripple + (speck > 0.82 ? -0.08 : 0) + 0.04 * (grain - 0.5));
    }
    case SeasonKind::winter: {
      // Wind-blown drifts: bright crests with soft blue hollows, and a faint crackle of ice.
      double crack = cellNoise(x / 22, y / 22, seed + 5);
      double drift = std::sin(x * 0.05 + y * 0.11 + 5 * fbm(x / 40, y / 40, seed + 9, 3));
      Colour base =
          c.mix(Colour::hex(0xFFFFFF), 0.5 + 0.5 * drift).mix(s.floorDark, 0.25 * (1 - drift) * patch);
      return base.scaled(1.0 - (crack < 0.05 ? 0.06 : 0) + 0.03 * (grain - 0.5));
    }
  }
  return c;
}

Colour outsideShade(const Season& s, double x, double y, uint32_t seed) {
  double patch = fbm(x / 30, y / 30, seed + 21, 4);
  switch (s.kind) {
    case SeasonKind::spring: {
      // Hedge: clusters of leaves, light at their hearts, dark between them.
      double leaves = 1 - cellNoise(x / 4.2, y / 4.2, seed + 23);
      double t = std::clamp(0.15 + leaves * 0.7 + (patch - 0.5) * 0.6, 0.0, 1.0);
      return s.outsideDark.mix(s.outsideLight, t);
    }
    case SeasonKind::summer: {
      double swell = fbm(x / 50, y / 20, seed + 25, 3);
      double crest = std::sin(y * 0.35 + x * 0.08 + swell * 9);
      double caustic = 1 - cellNoise(x / 9, y / 9, seed + 27);
      Colour c = s.outsideDark.mix(s.outsideLight, std::clamp(swell * 1.1 - 0.1, 0.0, 1.0));
      if (crest > 0.93) c = c.mix(Colour::hex(0xFFFFFF), (crest - 0.93) * 8);
      return c.mix(Colour::hex(0x9FF2FF), std::pow(caustic, 6) * 0.35);
    }
    case SeasonKind::winter: {
      double sparkle = valueNoise(x * 2.2, y * 2.2, seed + 29);
      Colour c = s.outsideDark.mix(s.outsideLight, std::clamp(patch * 1.3 - 0.2, 0.0, 1.0));
      return sparkle > 0.9 ? c.mix(Colour::hex(0xFFFFFF), (sparkle - 0.9) * 6) : c;
    }
  }
  return s.outsideDark;
}

namespace {

// Bricks 16 x 8 units, every other row shifted by half a brick; 4 rows fill the tile.
Colour brick(const Season& s, double x, double y, uint32_t seed) {
  int row = static_cast<int>(std::floor(y / 8));
  double bx = x + (row % 2 ? 8 : 0);
  int col = static_cast<int>(std::floor(bx / 16));
  double fx = bx - col * 16, fy = y - row * 8;
  double edge = std::min({fx, 16 - fx, fy, 8 - fy});
  double tone = valueNoise(col % 2 + (row % 2 ? 10 : 0), row, seed + 41);
  double grain = fbm(x / 4, y / 4, seed + 43, 3, 8);
  Colour c = s.wallLight.mix(s.wallDark, 0.25 + 0.45 * tone + 0.25 * (grain - 0.5));
  if (edge < 1.1) return s.wallDark.darker(0.25);                 // mortar
  if (edge < 2.0) return c.scaled(fy < 2 || fx < 2 ? 1.1 : 0.9);  // rounded brick edges
  return c;
}

// Planks 8 units wide along x with wood grain.
Colour plank(const Season& s, double x, double y, uint32_t seed) {
  int row = static_cast<int>(std::floor(y / 8));
  double fy = y - row * 8;
  double grain = fbm(x / 16, y / 2, seed + 47 + row, 3, 2, 16);
  double rings = std::sin((grain * 10 + fy * 0.4) * 2);
  double tone = valueNoise(row, 0.5, seed + 49, 4);
  Colour c = s.wallLight.mix(s.wallDark, 0.2 + 0.35 * tone + 0.15 * rings);
  if (fy < 0.8 || fy > 7.4) return s.wallDark.darker(0.3);  // seams
  if (fy < 1.6) return c.scaled(1.12);
  return c;
}

}  // namespace

SurfacePtr wallTile(const Season& s, int scale) {
  int px = static_cast<int>(kWallTileSize * scale);
  SurfacePtr tile = makeSurface(CAIRO_FORMAT_ARGB32, px, px);
  uint32_t seed = static_cast<uint32_t>(seedOf("wall tile")) + static_cast<uint32_t>(s.kind);
  shadePixels(tile.get(), scale, [&](double x, double y) {
    return s.kind == SeasonKind::summer ? plank(s, x, y, seed) : brick(s, x, y, seed);
  });
  return tile;
}

namespace {

bool clearFloor(const BoardFields& f, double x, double y, double clearance) {
  int px = static_cast<int>(x * f.scale), py = static_cast<int>(y * f.scale);
  if (px < 0 || py < 0 || px >= f.width || py >= f.height) return false;
  size_t i = static_cast<size_t>(py) * f.width + px;
  return f.floor[i] && f.wallDistance[i] >= clearance;
}

void blossom(cairo_t* cr, double x, double y, Rng& rng) {
  static const uint32_t petals[] = {0xFFFFFF, 0xFFD6E8, 0xFFF3A0};
  drawFlower(cr, x, y, rng.range(2.6, 3.6), Colour::hex(petals[rng.pick(0, 2)], 0.9));
}

void grassTuft(cairo_t* cr, double x, double y, Rng& rng, const Colour& c) {
  for (int k = -1; k <= 1; ++k) {
    cairo_move_to(cr, x + k * 0.8, y);
    cairo_line_to(cr, x + k * 1.6 + rng.range(-0.3, 0.3), y - rng.range(1.8, 2.8));
  }
  setColour(cr, c);
  cairo_set_line_width(cr, 0.45);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void shell(cairo_t* cr, double x, double y, Rng& rng) {
  double a = rng.range(0, 2 * M_PI), r = rng.range(1.3, 2);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, a);
  cairo_arc(cr, 0, 0, r, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  setColour(cr, Colour::hex(rng.chance(0.5) ? 0xFFF3E6 : 0xFFC9A8, 0.95));
  cairo_fill_preserve(cr);
  setColour(cr, Colour::hex(0xC9956A, 0.7));
  cairo_set_line_width(cr, 0.3);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void sparkle(cairo_t* cr, double x, double y, Rng& rng) {
  double r = rng.range(0.9, 1.7);
  cairo_move_to(cr, x - r, y);
  cairo_line_to(cr, x + r, y);
  cairo_move_to(cr, x, y - r);
  cairo_line_to(cr, x, y + r);
  setColour(cr, Colour::hex(0x8FB6DD, 0.9));
  cairo_set_line_width(cr, 0.35);
  cairo_stroke(cr);
  cairo_arc(cr, x, y, 0.4, 0, 2 * M_PI);
  setColour(cr, Colour::hex(0xFFFFFF));
  cairo_fill(cr);
}

}  // namespace

void decorateFloor(cairo_t* cr, const Season& s, const BoardFields& f, Rng& rng) {
  double w = static_cast<double>(f.width) / f.scale, h = static_cast<double>(f.height) / f.scale;
  int count = static_cast<int>(w * h / 260);
  for (int i = 0; i < count; ++i) {
    double x = rng.range(0, w), y = rng.range(0, h);
    double kind = rng.unit();
    if (!clearFloor(f, x, y, 3)) continue;
    switch (s.kind) {
      case SeasonKind::spring:
        if (kind < 0.3)
          blossom(cr, x, y, rng);
        else
          grassTuft(cr, x, y, rng, s.floorDark.darker(0.25).withAlpha(0.7));
        break;
      case SeasonKind::summer:
        if (kind < 0.15) {
          shell(cr, x, y, rng);
        } else if (kind < 0.5) {
          cairo_arc(cr, x, y, rng.range(0.4, 0.9), 0, 2 * M_PI);
          setColour(cr, s.floorDark.darker(0.2).withAlpha(0.6));
          cairo_fill(cr);
        }
        break;
      case SeasonKind::winter:
        if (kind < 0.45) sparkle(cr, x, y, rng);
        break;
    }
  }
}

}  // namespace tw::artbake
