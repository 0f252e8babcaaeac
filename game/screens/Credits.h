#pragma once
#include <array>
#include <string>

#include "engine/display/Shapes.h"
#include "engine/scene/SceneManager.h"
#include "game/shell/Brontile.h"

namespace tw::game {

/// The credits screen "info": the roles, the maker, the credited persons and a contact line; a touch
/// anywhere leads back to the main menu.
class Credits : public Scene {
 public:
  /// The role words in one language, trailing spaces kept; all empty for a language the game doesn't have.
  struct Roles {
    std::string gameBy, production, art, soundsAndMusic;
  };
  static Roles rolesFor(const std::string& language);
  /// The line at the foot: the maker's web address and contact e-mail address.
  static std::string contactLine(const std::string& host, const std::string& email);

  GroupPtr create() override;
  void clean() override;

  // What tests read: the texts from the top (game-by role, maker, production, first person, art, second
  // person, sounds and music, third person), then the contact line.
  const std::array<RetinaTextPtr, 8>& texts() const { return texts_; }
  const RetinaTextPtr& contact() const { return contact_; }
  const ImagePtr& background() const { return background_; }

 private:
  std::string effect_;
  ImagePtr background_;
  std::array<RetinaTextPtr, 8> texts_;
  RetinaTextPtr contact_;
};

}  // namespace tw::game
