/*
 * Builds the credits screen in create(): a background picture, eight lines that alternate a role
 * word with a name, and a contact line at the foot. The role words come from rolesFor() by the
 * language variable, the names from the deployment settings apart from one fixed name. The
 * background takes the touches; its handler returns to the main menu with the effect read in
 * create(), and clean() takes that handler off again.
 */
#include "game/screens/Credits.h"

#include "game/shell/Shell.h"

namespace tw::game {

namespace {
constexpr const char* kFont = "Lobster 1.4";
}  // namespace

// A language not listed gets four empty strings: the role lines then stay blank while the names
// between them still show.
Credits::Roles Credits::rolesFor(const std::string& language) {
  if (language == "polish") return {"Stworzona przez: ", "produkcja", "grafika ", "dzwieki i muzyka"};
  if (language == "english" || language == "german" || language == "spanish" || language == "italian")
    return {"Game by: ", "production ", "art ", "sounds and music "};
  return {};
}

std::string Credits::contactLine(const std::string& host, const std::string& email) {
  return "web: " + host + "   " + "e: " + email;
}

GroupPtr Credits::create() {
  Shell& sh = Shell::get();
  App& app = sh.app;
  const double W = app.contentWidth(), H = app.contentHeight();
  const Roles r = rolesFor(sh.variables.str("language"));
  sh.variables.set("whatScreen", "info");
  const std::string hd = sh.hdSuffix();
  effect_ = sh.variables.str("changeEffect");
  const Deployment& d = sh.deployment;

  auto group = newGroup();
  Group* g = group.get();
  background_ = newImage(g, "menu/rotavaneStartBg" + hd + ".jpg", 512, 384, W / 2, H / 2);

  struct Line {
    std::string text;
    double y, size;
  };
  const Line lines[8] = {
      {r.gameBy, 40, 12},
      {"Quellmar", 64, 22},
      {r.production, 110, 14},
      {d.get("creditProduction"), 132, 20},
      {r.art, 162, 14},
      {d.get("creditArt"), 184, 20},
      {r.soundsAndMusic, 214, 14},
      {d.get("creditSounds"), 236, 20},
  };
  // The index in lines is also the index in texts_, so the order of the table is the order texts()
  // hands out.
  for (int i = 0; i < 8; ++i) {
    texts_[i] =
        newRetinaText(lines[i].text, W / 2 - 50, lines[i].y, kFont, lines[i].size, 0, 0, 0, "center", g);
    texts_[i]->fitInside(contentBox());
  }
  const std::string contact = contactLine(d.makerHost(), d.get("makerEmail"));
  // A dark copy beneath keeps the white line readable over the lettering of the background; its place
  // moves with it, so both copies come out the same size.
  newRetinaText(contact, W / 2 + 1, 311, kFont, 14, 0, 0, 0, "center", g)
      ->fitInside(contentBox().inset(1, 1).moved(1, 1))
      .alpha = 0.6;
  // Created after the dark copy so that it is drawn over it.
  contact_ = newRetinaText(contact, W / 2, 310, kFont, 14, 255, 255, 255, "center", g);
  contact_->fitInside(contentBox().inset(1, 1));

  background_->onTouch = [this](const TouchEvent& e) {
    if (e.phase != TouchEvent::Phase::Began) return true;
    Shell& s = Shell::get();
    s.buttonSound();
    s.app.scenes.changeScene("main_menu", effect_);
    return true;
  };
  return group;
}

void Credits::clean() {
  // The handler captures this, so it must not stay on an image that may outlast the screen.
  // background_ is null when create() has not run.
  if (background_) background_->onTouch = nullptr;
}

}  // namespace tw::game
