/*
 * Joins the separately defined first level with the catalogue and sorts by world, then level, so
 * 1-15 comes before 2-1; a lookup rebuilds that list and walks it.
 */
#include "game/gameplay/LevelBlock.h"

#include <algorithm>

#include "game/gameplay/LevelCatalogue.h"

namespace tw::game {

std::vector<const LevelBlock*> allLevelBlocks() {
  std::vector<const LevelBlock*> all{&kWorld1Level1};
  for (const LevelBlock* b : catalogueBlocks()) all.push_back(b);
  std::sort(all.begin(), all.end(), [](const LevelBlock* a, const LevelBlock* b) {
    return a->world != b->world ? a->world < b->world : a->level < b->level;
  });
  return all;
}

const LevelBlock* findLevelBlock(int world, int level) {
  for (const LevelBlock* b : allLevelBlocks())
    if (b->world == world && b->level == level) return b;
  return nullptr;
}

}  // namespace tw::game
