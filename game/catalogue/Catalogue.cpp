#include "game/gameplay/LevelCatalogue.h"

namespace tw::game {

std::vector<const LevelBlock*> catalogueBlocks() { return {}; }

}  // namespace tw::game
