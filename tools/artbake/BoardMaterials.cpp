/*
 * Supplies the colours and small decorations of a board for each season. floorShade() and
 * outsideShade() compute a colour from a position and a seed alone, so they can be called for the
 * pixels in any order. wallTile() renders bricks or logs into a tile that repeats without a seam,
 * which the noise periods have to match. decorateFloor() scatters flowers, leaves or sparkles at
 * random and uses the fields from computeBoardFields() to keep them on the floor and off the
 * walls.
 */
#include "tools/artbake/BoardMaterials.h"

#include <algorithm>
#include <cmath>

#include "tools/artbake/Paint.h"
#include "tools/artbake/Scenery.h"

namespace tw::artbake {

Colour floorShade(const Season& s, double x, double y, uint32_t seed) {
  double patch = fbm(x / 45, y / 45, seed, 4);
  double grain = valueNoise(x * 1.3, y * 1.3, seed + 7);
  // The dark share starts once the patch noise passes about 0.21 and never exceeds 0.7. A patch of
  // 0.5 gives 0.35 * 0.7, so about a quarter of the dark colour.
  Colour c = s.floorLight.mix(s.floorDark, std::clamp(patch * 1.2 - 0.25, 0.0, 1.0) * 0.7);
  switch (s.kind) {
    case SeasonKind::spring: {
      // The stripes run diagonally and repeat every 69 units along x or y, as 2 * pi * 11 = 69.1.
      double stripe = 0.5 + 0.5 * std::sin((x + y) / 11.0);  // mown lawn
      return c.scaled(0.97 + 0.05 * stripe + 0.05 * (grain - 0.5));
    }
    case SeasonKind::autumn: {
      // Dry, pale grass combed by the wind, with faint damp patches.
      double comb = std::sin(x * 0.9 + 3 * fbm(x / 20, y / 20, seed + 3, 2));
      double damp = fbm(x / 18, y / 18, seed + 13, 3);
      return c.scaled(0.975 + 0.03 * comb - (damp > 0.68 ? 0.05 : 0) + 0.05 * (grain - 0.5));
    }
    case SeasonKind::winter: {
      // Wind-blown drifts: bright crests with soft blue hollows, and a faint crackle of ice.
      double crack = cellNoise(x / 22, y / 22, seed + 5);
      // The noise inside the sine bends the drifts, so they do not run as straight, even bands.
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
      // Cell noise is low at a cell's heart, so it is turned round to make the hearts light and
      // the borders dark. The broad patch noise then lightens or darkens whole clusters.
      double t = std::clamp(0.15 + leaves * 0.7 + (patch - 0.5) * 0.6, 0.0, 1.0);
      return s.outsideDark.mix(s.outsideLight, t);
    }
    case SeasonKind::autumn: {
      // A carpet of fallen leaves: each cell a leaf of its own hue, from rust to ochre, dark between them.
      double cell = cellNoise(x / 6.5, y / 6.5, seed + 23);
      double hue = valueNoise(x / 9, y / 9, seed + 25);
      Colour leaf = s.outsideLight.mix(Colour::hex(0xC98A2B), std::clamp(hue * 1.4 - 0.3, 0.0, 1.0));
      double t = std::clamp(0.2 + (1 - cell) * 0.75 + (patch - 0.5) * 0.5, 0.0, 1.0);
      return s.outsideDark.mix(leaf, t);
    }
    case SeasonKind::winter: {
      double sparkle = valueNoise(x * 2.2, y * 2.2, seed + 29);
      Colour c = s.outsideDark.mix(s.outsideLight, std::clamp(patch * 1.3 - 0.2, 0.0, 1.0));
      // The white starts from nothing at the threshold, so a sparkle has no hard rim: 0.95 mixes
      // in 0.3 and 1.0 mixes in 0.6.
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
  // Only the column's parity counts, so the tones repeat every 32 units. In a shifted row the
  // tile's first 8 units are column 0 and its last 8 are column 2, which get the same tone and
  // join into one brick across the seam.
  double tone = valueNoise(col % 2 + (row % 2 ? 10 : 0), row, seed + 41);
  double grain = fbm(x / 4, y / 4, seed + 43, 3, 8);
  Colour c = s.wallLight.mix(s.wallDark, 0.25 + 0.45 * tone + 0.25 * (grain - 0.5));
  if (edge < 1.1) return s.wallDark.darker(0.25);                 // mortar
  // The top and left edges are lighter and the others darker, in line with light from the top
  // left.
  if (edge < 2.0) return c.scaled(fy < 2 || fx < 2 ? 1.1 : 0.9);  // rounded brick edges
  return c;
}

// Logs 8 units thick along x: bark grain running along them, rounded by the light, the odd knot.
Colour log(const Season& s, double x, double y, uint32_t seed) {
  int row = static_cast<int>(std::floor(y / 8));
  double fy = y - row * 8;
  double bark = fbm(x / 8, y / 2, seed + 47 + row, 3, 4, 16);  // periods keep the tile seamless
  // The eighth power leaves thin lines of grain at the sine's peaks, and the bark noise makes them
  // waver.
  double grain = std::pow(std::fabs(std::sin((fy + bark * 4) * 1.6)), 8);
  double tone = valueNoise(row, 0.5, seed + 49, 4);
  double round = std::sin(M_PI * std::clamp(fy / 8, 0.0, 1.0));
  Colour c = s.wallLight.mix(s.wallDark, 0.15 + 0.3 * tone + 0.3 * grain);
  double knot = cellNoise(x / 8, y / 8, seed + 51, 4);
  if (knot < 0.07) c = c.mix(s.wallDark.darker(0.2), 0.7 - knot * 6);
  // The brightness goes from 0.7 where two logs meet to 1.12 along the middle of a log, which
  // makes them look round.
  return c.scaled(0.7 + 0.42 * round);
}

}  // namespace

SurfacePtr wallTile(const Season& s, int scale) {
  int px = static_cast<int>(kWallTileSize * scale);
  SurfacePtr tile = makeSurface(CAIRO_FORMAT_ARGB32, px, px);
  // The seed depends only on a fixed name and the season, not on the board, so boards of one
  // season share the same wall pattern.
  uint32_t seed = static_cast<uint32_t>(seedOf("wall tile")) + static_cast<uint32_t>(s.kind);
  shadePixels(tile.get(), scale, [&](double x, double y) {
    return s.kind == SeasonKind::autumn ? log(s, x, y, seed) : brick(s, x, y, seed);
  });
  return tile;
}

namespace {

// Takes units and looks up the pixel they fall in; a point off the picture is not clear. CLEARANCE
// has to stay below the cap on wallDistance, or no place would pass.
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
  // Three blades whose roots are 0.8 units apart and whose tips are about 1.6 apart, so the tuft
  // fans out.
  for (int k = -1; k <= 1; ++k) {
    cairo_move_to(cr, x + k * 0.8, y);
    cairo_line_to(cr, x + k * 1.6 + rng.range(-0.3, 0.3), y - rng.range(1.8, 2.8));
  }
  setColour(cr, c);
  cairo_set_line_width(cr, 0.45);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void fallenLeaf(cairo_t* cr, double x, double y, Rng& rng) {
  static const uint32_t hues[] = {0xD9652B, 0xE8A33A, 0xB8452A, 0xC98A2B};
  double a = rng.range(0, 2 * M_PI), len = rng.range(3.2, 4.6);
  leafPath(cr, x, y, len, len * 0.55, a);
  setColour(cr, Colour::hex(hues[rng.pick(0, 3)], 0.85));
  cairo_fill(cr);
  cairo_move_to(cr, x - std::cos(a) * len * 0.5, y - std::sin(a) * len * 0.5);
  cairo_line_to(cr, x + std::cos(a) * len * 0.5, y + std::sin(a) * len * 0.5);
  setColour(cr, Colour::hex(0x7A3A18, 0.5));
  cairo_set_line_width(cr, 0.25);
  cairo_stroke(cr);
}

void acorn(cairo_t* cr, double x, double y) {
  cairo_arc(cr, x, y + 0.4, 1.1, 0, 2 * M_PI);
  setColour(cr, Colour::hex(0xB07A3E));
  cairo_fill(cr);
  // With y pointing down, the arc from pi to 2 pi is the upper half. It is painted after the nut,
  // so the cap covers its top.
  cairo_arc(cr, x, y - 0.3, 1.2, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  setColour(cr, Colour::hex(0x6B4526));
  cairo_fill(cr);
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
  // This is the number of tries, not of decorations: a board of 520 x 400 units gets 800, and
  // those that miss the clear floor are dropped.
  int count = static_cast<int>(w * h / 260);
  for (int i = 0; i < count; ++i) {
    double x = rng.range(0, w), y = rng.range(0, h);
    // The position and kind are drawn before the floor test, so a rejected try uses up three
    // random numbers as well. Changing the number or order of draws changes all the decorations
    // after it.
    double kind = rng.unit();
    if (!clearFloor(f, x, y, 3)) continue;
    switch (s.kind) {
      case SeasonKind::spring:
        if (kind < 0.3)
          blossom(cr, x, y, rng);
        else
          grassTuft(cr, x, y, rng, s.floorDark.darker(0.25).withAlpha(0.7));
        break;
      case SeasonKind::autumn:
        // Of the tries on clear floor, about 35% become leaves, 5% acorns and 20% tufts, and the
        // other 40% stay bare. The limits add up, so their order matters.
        if (kind < 0.35)
          fallenLeaf(cr, x, y, rng);
        else if (kind < 0.4)
          acorn(cr, x, y);
        else if (kind < 0.6)
          grassTuft(cr, x, y, rng, s.floorDark.darker(0.3).withAlpha(0.6));
        break;
      case SeasonKind::winter:
        if (kind < 0.45) sparkle(cr, x, y, rng);
        break;
    }
  }
}

}  // namespace tw::artbake
