#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/scene/SceneManager.h"
#include "game/screens/LogoWheel.h"
#include "game/screens/MenuToy.h"
#include "game/screens/OptionsPanel.h"
#include "game/shell/Brontile.h"

namespace tw::game {

/// The main menu "main_menu", the hub: start and more-games buttons, the options panel, three icons at
/// the right edge, the spinning logo wheel and the tilt toy of fifteen balls, and the promo banner,
/// tried once whenever the online configuration asks for it.
class MainMenu : public Scene {
 public:
  /// The words of the menu in one language (all empty for an unknown one).
  struct Texts {
    std::string start, moreGames;
    OptionsPanel::Texts panel;
  };
  static Texts textsFor(const std::string& language);

  GroupPtr create() override;
  void clean() override;

  // What tests and benchmarks read.
  const ObjectPtr& background() const { return background_; }
  const LogoWheel& wheel() const { return wheel_; }
  const MenuToy& toy() const { return toy_; }
  OptionsPanel& panel() { return panel_; }
  const ObjectPtr& startButton() const { return startButton_; }
  const ObjectPtr& moreGamesButton() const { return moreButton_; }
  /// Game centre, leaderboards, social.
  const ObjectPtr& icon(int i) const { return icons_[i]; }
  const GroupPtr& promoGroup() const { return promoGroup_; }

  /// The game post to the player's feed, as the social alert's second button sends it.
  static void postGame();

 private:
  void makeButtons(Group* group, double W, double H);
  void makeIcons(Group* group, double W);
  static void showSocialAlert();

  Texts texts_;
  std::string hd_, effect_;
  ObjectPtr background_, startButton_, moreButton_;
  std::array<ObjectPtr, 3> icons_;
  GroupPtr promoGroup_;
  LogoWheel wheel_;
  MenuToy toy_;
  OptionsPanel panel_;
};

}  // namespace tw::game
