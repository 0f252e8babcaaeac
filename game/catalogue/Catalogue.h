#pragma once
#include <vector>

#include "game/gameplay/LevelBlock.h"

namespace tw::game {

// The catalogue's blocks, one function per file of level data.
std::vector<const LevelBlock*> world1Levels2to9();
std::vector<const LevelBlock*> world1Levels10to15();

}  // namespace tw::game
