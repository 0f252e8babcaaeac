#include "game/Scenes.h"

#include "game/gameplay/Arcade.h"
#include "game/shell/Languages.h"
#include "game/shell/SplashScreen.h"

namespace tw::game {

void registerScenes(SceneManager& scenes) {
  scenes.registerScene("splash_screen", [] { return std::make_unique<SplashScreen>(); });
  scenes.registerScene("languages", [] { return std::make_unique<Languages>(); });
  scenes.registerScene("arcade", [] { return std::make_unique<Arcade>(); });
}

}  // namespace tw::game
