#include "game/catalogue/Catalogue.h"

#include "game/gameplay/LevelCatalogue.h"

namespace tw::game {

std::vector<const LevelBlock*> catalogueBlocks() {
  std::vector<const LevelBlock*> all;
  for (auto part : {world1Levels2to9, world1Levels10to15, world2Levels1to8, world2Levels9to15,
                    world3Levels1to7, world3Levels8to15})
    for (const LevelBlock* b : part()) all.push_back(b);
  return all;
}

}  // namespace tw::game
