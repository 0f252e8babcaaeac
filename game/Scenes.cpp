#include "game/Scenes.h"

#include "game/gameplay/Arcade.h"
#include "game/screens/Levels.h"
#include "game/screens/Result.h"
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
}

}  // namespace tw::game
