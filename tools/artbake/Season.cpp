/*
 * Picks one of three fixed colour sets by world number and returns a reference to a static table,
 * valid until the program ends.
 */
#include "tools/artbake/Season.h"

namespace tw::artbake {

const Season& seasonOfWorld(int world) {
  // Values are matched to the fields of Season by position, so reordering either side silently
  // swaps colours.
  static const Season seasons[] = {
      {SeasonKind::spring, Colour::hex(0xE4F4C4), Colour::hex(0xC6E49A), Colour::hex(0x4F8A35),
       Colour::hex(0x2D5A22), Colour::hex(0xA87B4F), Colour::hex(0x6B4526), Colour::hex(0x7CC24A),
       Colour::hex(0x6EC3F5), Colour::hex(0xDDF3FF)},
      {SeasonKind::autumn, Colour::hex(0xF6E9CC), Colour::hex(0xE6CF9F), Colour::hex(0xB4552A),
       Colour::hex(0x4E2414), Colour::hex(0x8E6443), Colour::hex(0x4F3322), Colour::hex(0xE27A26),
       Colour::hex(0xE9A35E), Colour::hex(0xFBE6C2)},
      {SeasonKind::winter, Colour::hex(0xF1F7FC), Colour::hex(0xCFE0EE), Colour::hex(0x3D5E84),
       Colour::hex(0x1E3452), Colour::hex(0x7F93AD), Colour::hex(0x465A76), Colour::hex(0xFFFFFF),
       Colour::hex(0x2E4A86), Colour::hex(0xA9C6EA)},
  };
  // World 4 gives (4 - 1) % 3 = 0, spring again. Zero and negative worlds also get spring, which
  // keeps the index in range.
  int i = world >= 1 ? (world - 1) % 3 : 0;
  return seasons[i];
}

}  // namespace tw::artbake
