#pragma once
#include <cairo.h>

#include "tools/artbake/Colour.h"

namespace tw::artbake {

/// The three ball colours, in sheet order.
enum class BallColour { green, blue, red };

/// Frames per colour in the ball sheets.
inline constexpr int kBallFrames = 4;

/// The ball's main colour.
Colour ballBase(BallColour c);

/// Draws a ball of radius R centred on (CX, CY): a glossy body in its colour and its white mark (green a
/// leaf, blue a ring, red a star), turned as frame FRAME (0-3) of its rolling cycle.
void drawBall(cairo_t* cr, BallColour colour, double cx, double cy, double r, int frame);

/// Adds the colour's mark (leaf, ring or star) of radius R at (CX, CY) turned by ANGLE radians, as a path.
void ballMarkPath(cairo_t* cr, BallColour colour, double cx, double cy, double r, double angle);

}  // namespace tw::artbake
