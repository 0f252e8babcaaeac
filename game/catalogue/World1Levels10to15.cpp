#include "game/catalogue/Catalogue.h"

namespace tw::game {

std::vector<const LevelBlock*> world1Levels10to15() { return {}; }

}  // namespace tw::game
