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

void registerScenes(SceneManager& scenes) {
  scenes.registerScene("splash_screen", [] { return std::make_unique<SplashScreen>(); });
  scenes.registerScene("languages", [] { return std::make_unique<Languages>(); });
  scenes.registerScene("arcade", [] { return std::make_unique<Arcade>(); });
  scenes.registerScene("result", [] { return std::make_unique<Result>(); });
  scenes.registerScene("levels", [] { return std::make_unique<Levels>(); });
  scenes.registerScene("worlds", [] { return std::make_unique<Worlds>(); });
  scenes.registerScene("more_games", [] { return std::make_unique<MoreGames>(); });
  scenes.registerScene("games", [] { return std::make_unique<Games>(); });
  scenes.registerScene("main_menu", [] { return std::make_unique<MainMenu>(); });
  scenes.registerScene("animation1", [] { return std::make_unique<Intro>(); });
  scenes.registerScene("endscreen", [] { return std::make_unique<EndScreen>(); });
  scenes.registerScene("info", [] { return std::make_unique<Credits>(); });
  scenes.registerScene("tutorial1", [] { return std::make_unique<Tutorial>(); });
}

}  // namespace tw::game
