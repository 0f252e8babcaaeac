#pragma once
#include <vector>

#include "engine/scene/SceneManager.h"

namespace tw::game {

/// The choice of language: five buttons, each leading to the main menu.
class Languages : public Scene {
 public:
  GroupPtr create() override;
  void clean() override;

 private:
  std::vector<ObjectWeak> buttons_;
};

}  // namespace tw::game
