#pragma once
#include <cairo.h>

#include "tools/artbake/Colour.h"
#include "tools/artbake/Noise.h"

namespace tw::artbake {

/// A vertical sky gradient over the whole W x H area.
void drawSky(cairo_t* cr, double w, double h, const Colour& top, const Colour& bottom);

/// A soft sun of radius R with RAYS faint rays (0 for none).
void drawSun(cairo_t* cr, double x, double y, double r, int rays, const Colour& colour);

/// A fluffy cloud about SIZE wide, its base centred on (X, Y).
void drawCloud(cairo_t* cr, double x, double y, double size, double alpha = 0.95);

/// A rolling hill across width W: its crest near BASEY, waving by AMPLITUDE, filled down to H.
void drawHill(cairo_t* cr, double w, double h, double baseY, double amplitude, double waves, double phase,
              const Colour& top, const Colour& bottom);

/// The crest height of the hill drawn with the same values, at X.
double hillY(double x, double w, double baseY, double amplitude, double waves, double phase);

/// A small flower of SIZE with PETALS in COLOUR and a yellow heart.
void drawFlower(cairo_t* cr, double x, double y, double size, const Colour& petals);

/// A round-crowned tree of height H standing on (X, BASEY); BLOSSOM scatters pink flowers over its crown.
void drawTree(cairo_t* cr, double x, double baseY, double h, const Colour& crown, bool blossom, Rng& rng);

/// A pine of height H standing on (X, BASEY), snow on its boughs when SNOWY.
void drawPine(cairo_t* cr, double x, double baseY, double h, const Colour& colour, bool snowy);

/// A palm of height H standing on (X, BASEY), its trunk leaning by LEAN units.
void drawPalm(cairo_t* cr, double x, double baseY, double h, double lean);

/// A six-armed snowflake of radius R turned by ANGLE.
void snowflakePath(cairo_t* cr, double x, double y, double r, double angle);

/// Little sea waves: arcs along a line at Y across W, in COLOUR.
void drawWaveLine(cairo_t* cr, double w, double y, double spacing, double height, const Colour& colour,
                  double lineWidth);

}  // namespace tw::artbake
