/*
 * Supplies an empty list, so callers get no level pointers from here.
 */
#include "game/catalogue/Catalogue.h"

namespace tw::game {

std::vector<const LevelBlock*> world1Levels2to9() { return {}; }

}  // namespace tw::game
