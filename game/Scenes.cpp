/*
 * One table pairs each screen's name with a factory, and both public functions read it, so the
 * names listed are the names registered. Row order matters to sceneNames alone, since the manager
 * keeps its factories in a map sorted by name.
 */
#include "game/Scenes.h"

#include "game/gameplay/Arcade.h"
#include "game/promotion/Games.h"
#include "game/promotion/MoreGames.h"
#include "game/screens/Credits.h"
#include "game/screens/EndScreen.h"
#include "game/screens/Intro.h"
#include "game/screens/Levels.h"
#include "game/screens/MainMenu.h"
#include "game/screens/Result.h"
#include "game/screens/Tutorial.h"
#include "game/screens/Worlds.h"
#include "game/shell/Languages.h"
#include "game/shell/SplashScreen.h"

namespace tw::game {

namespace {

// S must derive from Scene and be constructible without arguments; each call makes a new object
// that the caller owns.
template <class S>
std::unique_ptr<Scene> make() {
  return std::make_unique<S>();
}

struct SceneEntry {
  const char* name;
  SceneManager::Factory factory;
};

const std::vector<SceneEntry>& entries() {
  // Built on the first call and shared afterwards, so callers get references that stay valid.
  static const std::vector<SceneEntry> all = {
      {"splash_screen", make<SplashScreen>},
      {"languages", make<Languages>},
      {"main_menu", make<MainMenu>},
      {"worlds", make<Worlds>},
      {"levels", make<Levels>},
      {"animation1", make<Intro>},
      {"arcade", make<Arcade>},
      {"result", make<Result>},
      {"endscreen", make<EndScreen>},
      {"info", make<Credits>},
      {"more_games", make<MoreGames>},
      {"games", make<Games>},
      {"tutorial1", make<Tutorial>},
  };
  return all;
}

}  // namespace

void registerScenes(SceneManager& scenes) {
  for (const SceneEntry& e : entries()) scenes.registerScene(e.name, e.factory);
}

std::vector<std::string> sceneNames() {
  std::vector<std::string> names;
  for (const SceneEntry& e : entries()) names.push_back(e.name);
  return names;
}

}  // namespace tw::game
