#pragma once
#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "tools/artbake/Colour.h"
#include "tools/artbake/Picture.h"

namespace tw::artbake {

/// A point in picture units.
struct Point {
  double x = 0, y = 0;
};

/// The game's display font ("Lobster 1.4" in the game; Debian ships it as the family "Lobster Two").
inline constexpr const char* kLobster = "Lobster Two";
/// The plain sans font (stands in for Helvetica).
inline constexpr const char* kSans = "Nimbus Sans";

/// Adds a rectangle with corners rounded by R to the current path.
void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r);

/// Adds a closed polygon to the current path.
void polygonPath(cairo_t* cr, const std::vector<Point>& points);

/// Adds a star of POINTS tips (outer radius OUTER, inner INNER) turned by ROTATION radians, first tip up.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation);

/// Adds a pointed leaf LENGTH long and WIDTH wide, centred on (CX, CY), its axis at ANGLE radians from +x.
void leafPath(cairo_t* cr, double cx, double cy, double length, double width, double angle);

/// Adds a heart of width SIZE centred on (CX, CY).
void heartPath(cairo_t* cr, double cx, double cy, double size);

/// A soft drop shadow of whatever PATH draws, moved by (DX, DY) units and blurred by BLUR units.
void softShadow(Picture& pic, const std::function<void(cairo_t*)>& path, double dx, double dy, double blur,
                const Colour& colour);

/// A glossy rounded panel: vertical gradient from TOP to BOTTOM, a light sheen over the upper half and a
/// BORDER line of BORDERWIDTH units (none when 0).
void glossyPanel(cairo_t* cr, double x, double y, double w, double h, double radius, const Colour& top,
                 const Colour& bottom, const Colour& border, double borderWidth);

/// A chunky button face across the picture's width, 54 units high under a 4-unit margin, corners of 15:
/// a soft SHADOW, a LIP of its darker colour showing below the face, and a glossy face from TOP to BOTTOM
/// edged in BORDER.
void lippedButton(Picture& pic, const Colour& shadow, const Colour& lip, const Colour& top,
                  const Colour& bottom, const Colour& border);

/// How text stands on its anchor.
enum class Align { left, centre, right };

/// Looks of a text: family, size in units, fill, optional outline and drop shadow.
struct TextStyle {
  const char* family = kLobster;
  double size = 20;
  Colour fill = Colour::hex(0xFFFFFF);
  double outline = 0;  ///< outline width in units; 0 for none
  Colour outlineColour = Colour::hex(0x000000);
  double shadowDx = 0, shadowDy = 0;  ///< shadow offset in units; both 0 for none
  Colour shadowColour = Colour::hex(0x000000, 0.35);
  bool bold = true;
  bool italic = true;  ///< Lobster exists only as bold italic
};

/// Draws TEXT with its ink centred vertically on Y and its left edge, centre or right edge at X.
void drawText(cairo_t* cr, const std::string& text, double x, double y, const TextStyle& style,
              Align align = Align::centre);

/// The width of TEXT's ink in STYLE, in units.
double textWidth(cairo_t* cr, const std::string& text, const TextStyle& style);

/// A round arrow (a ring segment with a head) of radius R around (CX, CY), drawn as a filled path.
void circularArrowPath(cairo_t* cr, double cx, double cy, double r, double thickness);

/// A left-pointing arrow fitting W x H centred on (CX, CY), drawn as a filled path.
void backArrowPath(cairo_t* cr, double cx, double cy, double w, double h);

}  // namespace tw::artbake
