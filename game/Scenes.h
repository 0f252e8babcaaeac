#pragma once
#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"

namespace tw::game {

/// Makes every screen of the game loadable by its name.
void registerScenes(SceneManager& scenes);

/// The names of the screens registerScenes makes loadable, in the order a player meets them.
std::vector<std::string> sceneNames();

}  // namespace tw::game
