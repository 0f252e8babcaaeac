/*
 * Builds the closing screen in create(): a title, five lines of text, the maker's address, a fan
 * page icon and a way back. The words come from textsFor() by the language variable. The address
 * and the icon both go through open(), which copes with an address that is not set, while the back
 * control changes to the main menu with the effect read in create(). clean() unhooks all three
 * touch handlers.
 */
#include "game/screens/EndScreen.h"

#include "engine/core/Log.h"
#include "engine/platform/OpenUrl.h"
#include "game/shell/Shell.h"

namespace tw::game {

namespace {
constexpr const char* kFont = "Lobster 1.4";
// One y for each entry of Texts::lines, so both must keep the same length. The gaps of 30 after
// the first and third line set the paragraphs apart; lines within one are 20 apart.
constexpr double kLineX = 36, kLineY[5] = {100, 130, 150, 180, 200};
}  // namespace

// For a language not listed every string is empty: the screen still comes up with its pictures,
// the address and a working back control, only without words.
EndScreen::Texts EndScreen::textsFor(const std::string& language) {
  if (language == "english")
    return {"Congratulation!",
            {"Thank you for playing.", "You have completed all 45 levels, if you wish",
             "more, please like our FB page and rate the game.",
             "If you have commnets or suggestions, please", "let us know through our website"},
            "back"};
  if (language == "polish")
    return {"Gratulacje!",
            {"Dziekujemy ze grales.", "Ukonczyles wszystkie 45 poziomow, jesli chcial",
             "bys wiecej, wcisnij LIKE na Facebooku i ocen gre.", "Jesli masz jakies sugestie prosze odwiedz",
             "nasza strone i napisz do nasz!"},
            "powrot"};
  if (language == "german")
    return {"Herzlichen Gluckwunsch!",
            {"Danke fur dieses Spiel.", "Sie haben alle 45 Level beendet, wenn Sie es wunschen",
             "mehr, wie unsere FB Seite und bewerten Sie das Spiel bitte.",
             "Wenn Sie commnets oder Anregungen haben, wenden Sie", "lass uns über unsere Website wissen."},
            "zuruck"};
  if (language == "spanish")
    return {"Felicitaciones!",
            {"Gracias por jugar.", "Ha completado todos los 45 niveles, si lo desea",
             "mas, por favor, como nuestra pagina de FB y la velocidad del juego.",
             "Si usted tiene commnets o sugerencias, por favor",
             "haganoslo saber a traves de nuestra pagina web"},
            "de nuevo"};
  if (language == "italian")
    return {"Congratulazioni!",
            {"Grazie per il gioco.", "Avete completato tutti i 45 livelli, se si vuole",
             "piu, come la nostra pagina di FB e la velocita del gioco",
             "Se avete commnets o suggerimenti, vi preghiamo di", "fateci sapere tramite il nostro sito."},
            "indietro"};
  return {};
}

void EndScreen::open(const std::string& url, const char* what) {
  // An empty address is a normal state here, so it is logged with the name of the control and the
  // touch has no other effect.
  if (url.empty()) {
    logLine(std::string("end screen: no address set for the ") + what + ", nothing to open");
    return;
  }
  openUrl(url);
}

GroupPtr EndScreen::create() {
  Shell& sh = Shell::get();
  App& app = sh.app;
  const double W = app.contentWidth(), H = app.contentHeight();
  const Texts t = textsFor(sh.variables.str("language"));
  const std::string hd = sh.hdSuffix();
  effect_ = sh.variables.str("changeEffect");

  auto group = newGroup();
  Group* g = group.get();
  newImage(g, "menu/rotavaneStartBg" + hd + ".jpg", 512, 384, W / 2, H / 2);

  title_ = newRetinaText(t.title, W / 2, 50, kFont, 44, 0, 0, 0, "center", g);
  title_->fitInside(contentBox());
  // Some languages' longest lines run past the right edge at their size: they end as far from the right
  // edge as they start from the left.
  const Box lineRoom{0, 0, W - kLineX, H};
  for (int i = 0; i < 5; ++i) {
    lines_[i] = newRetinaText(t.lines[i], kLineX, kLineY[i], kFont, 20, 0, 0, 0, "left", g);
    // With a width of 480, for example, the box ends at 480 - 36 = 444, which leaves a line
    // starting at 36 a room of 408.
    lines_[i]->fitInside(lineRoom);
  }

  // A dark copy beneath keeps the white address readable over the lettering of the background; its place
  // moves with it, so both copies come out the same size.
  newRetinaText(sh.deployment.makerHost(), W / 2 + 1, 305, kFont, 20, 0, 0, 0, "center", g)
      ->fitInside(contentBox().inset(1, 1).moved(1, 1))
      .alpha = 0.6;
  // The white copy comes second so that it is drawn over the dark one, and it alone takes the
  // touches.
  address_ = newRetinaText(sh.deployment.makerHost(), W / 2, 304, kFont, 20, 255, 255, 255, "center", g);
  address_->fitInside(contentBox().inset(1, 1));
  // The address is read at the touch, not when the screen is built, so a value that arrives while
  // the screen is up is used. The same holds for the fan page below.
  address_->onTouch = [](const TouchEvent& e) {
    if (e.phase == TouchEvent::Phase::Began) open(Shell::get().onlineStuff.quellmar, "web site");
    return true;
  };

  fanPage_ = newImage(g, "menu/fb" + hd + ".png", 64, 64, W - 44, H - 44);
  fanPage_->onTouch = [](const TouchEvent& e) {
    if (e.phase == TouchEvent::Phase::Began) open(Shell::get().onlineStuff.fb, "fan page");
    return true;
  };

  back_ = newImage(g, "menu/moreButton" + hd + ".png", 66, 16, 50, H - 20);
  back_->isVisible = false;
  // An invisible object would otherwise get no touches. The hidden picture only serves as the
  // touch area, 66 by 16, under the label drawn at the same place.
  back_->isHitTestable = true;
  backLabel_ = newRetinaText(" " + t.back, 50, H - 20, kFont, 16, 255, 255, 255, "center", g);
  backLabel_->fitInside(contentBox());
  // Reacts to Began alone, so one touch asks for one scene change; the later phases are swallowed
  // by returning true.
  back_->onTouch = [this](const TouchEvent& e) {
    if (e.phase == TouchEvent::Phase::Began) Shell::get().app.scenes.changeScene("main_menu", effect_);
    return true;
  };
  return group;
}

// The back handler captures this and must not outlive the screen; the other two capture nothing
// but go as well, so no touch acts once the screen is being left. The null check covers a screen
// whose create() has not run.
void EndScreen::clean() {
  for (const ObjectPtr& o : {ObjectPtr(back_), ObjectPtr(fanPage_), ObjectPtr(address_)})
    if (o) o->onTouch = nullptr;
}

}  // namespace tw::game
