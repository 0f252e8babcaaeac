#pragma once
#include <cairo.h>

#include <cstdint>

#include "tools/artbake/BoardMask.h"
#include "tools/artbake/Noise.h"
#include "tools/artbake/Picture.h"
#include "tools/artbake/Season.h"

namespace tw::artbake {

/// Side of the square wall tile, in units.
inline constexpr double kWallTileSize = 32;

/// The floor's colour at (X, Y) units: meadow, dry grass or snow by season.
Colour floorShade(const Season& season, double x, double y, uint32_t seed);

/// The colour beyond the rim at (X, Y) units: hedge, fallen leaves or frozen dusk by season.
Colour outsideShade(const Season& season, double x, double y, uint32_t seed);

/// A seamless square tile of the season's wall material (brick, logs or icy stone) at SCALE px per unit;
/// its x axis runs along a wall.
SurfacePtr wallTile(const Season& season, int scale);

/// Scatters small things (blossoms, leaves and acorns, sparkles) over the floor only, clear of the walls.
void decorateFloor(cairo_t* cr, const Season& season, const BoardFields& fields, Rng& rng);

}  // namespace tw::artbake
