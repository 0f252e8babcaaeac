#pragma once
#include "game/gameplay/LevelBlock.h"

namespace tw::game {

// Each world's blocks, defined beside their data; a missing level is a nullptr entry.
extern const LevelBlock kWorld1Level1;
/// Blocks of world 1 levels 2-15, world 2 and world 3 (the catalogue); empty until their data lands.
std::vector<const LevelBlock*> catalogueBlocks();

}  // namespace tw::game
