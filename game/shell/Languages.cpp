/*
 * Draws the language screen and turns a touch into a stored "language" value followed by a change
 * to the main menu. create() gives every button a handler and remembers it weakly in buttons_;
 * clean() uses that list to detach the handlers again.
 */
#include "game/shell/Languages.h"

#include "engine/display/Shapes.h"
#include "game/shell/Brontile.h"
#include "game/shell/Shell.h"

namespace tw::game {

GroupPtr Languages::create() {
  Shell& sh = Shell::get();
  const double W = sh.app.contentWidth(), H = sh.app.contentHeight();
  // Must come before the next line, which overwrites the name of the screen the player came from.
  if (sh.variables.str("whatScreen") == "menu") sh.playMenuMusic();
  sh.variables.set("whatScreen", "languages");

  auto group = newGroup();
  const std::string hd = sh.hdSuffix();
  newImage(group.get(), "menu/rotavaneStartBg" + hd + ".jpg", 512, 384, W / 2, H / 2);

  struct Choice {
    const char* label;
    double x, y;
    const char* value;
  };
  const Choice choices[] = {{"English", 100, 90, "english"},
                            {"Polski", W / 2, 90, "polish"},
                            {"Deutsch", W - 100, 90, "german"},
                            {"Espanol", 170, 200, "spanish"},
                            {"Italiano", 310, 200, "italian"}};
  for (const Choice& c : choices) {
    auto button = newImage(group.get(), "menu/mediumBtnBg" + hd + ".png", 100, 67, c.x, c.y);
    button->name = c.value;
    // The handler outlives this loop and its array, so it captures a string of its own.
    std::string value = c.value;
    button->onTouch = [&sh, value](const TouchEvent& e) {
      // Later phases of the same touch are consumed without choosing twice.
      if (e.phase != TouchEvent::Phase::Began) return true;
      sh.buttonSound();
      sh.variables.set("language", value);
      sh.app.scenes.changeScene("main_menu", sh.variables.str("changeEffect"));
      return true;
    };
    buttons_.push_back(button);
    newRetinaText(c.label, c.x, c.y, "Lobster 1.4", 22, 255, 255, 255, "center", group.get())
        ->fitInside(onButton(*button));
  }
  return group;
}

void Languages::clean() {
  // A button may already be gone, hence the lock.
  for (auto& w : buttons_)
    if (auto b = w.lock()) b->onTouch = nullptr;
  buttons_.clear();
}

}  // namespace tw::game
