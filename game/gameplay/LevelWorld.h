#pragma once
#include <array>

namespace tw::game {

/// What every board of one world shares. The level blocks, the level checks and the level tests all read
/// it from here, so a world's picture, rim and colours are written down once.
struct LevelWorld {
  int world = 1;
  const char* pictureStem = "";                ///< board picture base name before its number, e.g. "art/lv"
  double pictureWidth = 0, pictureHeight = 0;  ///< board units
  double rimX = 0, rimY = 0;                   ///< the rim's inner edges run along x = +-rimX and y = +-rimY
  std::array<bool, 3> colours{};               ///< green, blue, red in play
  std::array<int, 15> pictureNumbers{};        ///< the board picture of levels 1 to 15
};

inline constexpr int kWorlds = 3, kLevelsPerWorld = 15;

// World 3 shows its pictures in an order of its own.
// clang-format off
inline constexpr std::array<LevelWorld, kWorlds> kLevelWorlds{{
    {1, "art/lv", 310, 310, 125, 125, {true, false, false}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {2, "art/w2 lv", 370, 340, 150, 135, {true, true, false}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {3, "art/w3 lv", 440, 350, 190, 145, {true, true, true}, {1, 5, 6, 7, 8, 10, 9, 11, 12, 3, 4, 2, 13, 14, 15}},
}};
// clang-format on

/// The row of WORLD (1 to 3), or nullptr for any other.
inline const LevelWorld* levelWorld(int world) {
  return world >= 1 && world <= kWorlds ? &kLevelWorlds[static_cast<size_t>(world - 1)] : nullptr;
}

}  // namespace tw::game
