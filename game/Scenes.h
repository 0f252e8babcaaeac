#pragma once
#include "engine/scene/SceneManager.h"

namespace tw::game {

/// Makes every screen of the game loadable by its name.
void registerScenes(SceneManager& scenes);

}  // namespace tw::game
