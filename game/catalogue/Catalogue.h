#pragma once
#include <vector>

#include "game/gameplay/LevelBlock.h"

namespace tw::game {

// The blocks of each file of level data, in level order; `allLevelBlocks` joins them.
std::vector<const LevelBlock*> world1Levels1to9();
std::vector<const LevelBlock*> world1Levels10to15();
std::vector<const LevelBlock*> world2Levels1to8();
std::vector<const LevelBlock*> world2Levels9to15();
std::vector<const LevelBlock*> world3Levels1to7();
std::vector<const LevelBlock*> world3Levels8to15();

}  // namespace tw::game
