#pragma once
#include "engine/scene/SceneManager.h"

namespace tw::game {

/// The maker's logo and web address for 2 s; looks at the platform, starts the ads and the game network,
/// then leads to the language choice at first start or to the main menu. Built once, when loaded.
class SplashScreen : public Scene {
 public:
  SplashScreen();
  GroupPtr create() override { return group_; }

 private:
  GroupPtr group_;
};

}  // namespace tw::game
