#pragma once
#include <vector>

#include "game/gameplay/LevelBlock.h"

namespace tw::game {

// The catalogue's blocks, one function per file of level data.
std::vector<const LevelBlock*> world1Levels2to9();
std::vector<const LevelBlock*> world1Levels10to15();
std::vector<const LevelBlock*> world2Levels1to8();
std::vector<const LevelBlock*> world2Levels9to15();
std::vector<const LevelBlock*> world3Levels1to7();
std::vector<const LevelBlock*> world3Levels8to15();

}  // namespace tw::game
