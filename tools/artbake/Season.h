#pragma once
#include "tools/artbake/Colour.h"

namespace tw::artbake {

/// The look of a world: world 1 spring, world 2 autumn in the woods, world 3 winter.
enum class SeasonKind { spring, autumn, winter };

/// A world's colours, shared by its background, its boards and its props.
struct Season {
  SeasonKind kind;
  Colour floorLight, floorDark;      ///< where the balls roll: pale, so every ball stands out
  Colour outsideLight, outsideDark;  ///< beyond the rim: darker, so white labels read on it
  Colour wallLight, wallDark;        ///< wall material
  Colour wallTrim;                   ///< moss, fallen leaves or snow along the walls' upper edges
  Colour skyTop, skyBottom;          ///< world background sky
};

/// The season of WORLD (1-3; later worlds cycle through the three).
const Season& seasonOfWorld(int world);

}  // namespace tw::artbake
