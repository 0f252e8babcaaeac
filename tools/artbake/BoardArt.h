#pragma once
#include "game/gameplay/LevelBlock.h"

namespace tw::artbake {

class Output;

/// Bakes BLOCK's board picture as "<picture>.jpg" and "<picture>@2.jpg", drawn from its walls and exits in
/// the season of its world; throws when the block's picture size is not positive.
void bakeBoard(Output& out, const game::LevelBlock& block);

}  // namespace tw::artbake
