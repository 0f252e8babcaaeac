#pragma once
#include <cstdio>
#include <vector>

#include "game/gameplay/LevelBlock.h"

namespace tw::tools {

/// Searches a plan for every level of BLOCKS from scratch, one after the other; with WRITE each plan
/// found is recorded as its level's solution. Prints one line a level as it goes and a closing table of
/// the scores against the level's medal thresholds to OUT. The number of levels left without a plan.
int solveAll(const std::vector<const game::LevelBlock*>& blocks, bool write, std::FILE* out);

/// Plays the recorded plan of every level of BLOCKS under each plan seed and prints its score against
/// the medal thresholds. The number of levels whose plan is missing or does not win under every seed.
int reportScores(const std::vector<const game::LevelBlock*>& blocks, std::FILE* out);

/// The blocks of worlds FIRST to LAST.
std::vector<const game::LevelBlock*> blocksOfWorlds(int first, int last);

}  // namespace tw::tools
