/*
 * Joins the six part lists, World 1 first, and searches the result by world and level.
 */
#include "game/catalogue/Catalogue.h"

namespace tw::game {

std::vector<const LevelBlock*> allLevelBlocks() {
  std::vector<const LevelBlock*> all;
  for (auto part : {world1Levels1to9, world1Levels10to15, world2Levels1to8, world2Levels9to15,
                    world3Levels1to7, world3Levels8to15})
    for (const LevelBlock* b : part()) all.push_back(b);
  return all;
}

// Rebuilds the joined list on each call; null means no block matches.
const LevelBlock* findLevelBlock(int world, int level) {
  for (const LevelBlock* b : allLevelBlocks())
    if (b->world == world && b->level == level) return b;
  return nullptr;
}

}  // namespace tw::game
