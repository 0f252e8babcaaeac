/*
 * Builds the main menu in create() and wires its touches: start, more games, three icons, the
 * options panel and the balls that share the screen. Physics is started and set up first, since
 * the background rim, the wheel and the buttons all get bodies. The picture suffix, the effect and
 * the texts are read next, because makeButtons() and makeIcons() draw on them through the members.
 * clean() stops the panel, the wheel and the balls, then unhooks the handlers of buttons and
 * icons.
 */
#include "game/screens/MainMenu.h"

#include "engine/display/Shapes.h"
#include "engine/physics/Physics.h"
#include "engine/platform/OpenUrl.h"
#include "game/promotion/Promo.h"
#include "game/screens/ServiceIds.h"
#include "game/screens/SocialPost.h"
#include "game/shell/Shell.h"

namespace tw::game {

namespace {
constexpr const char* kFont = "Lobster 1.4";
constexpr double kSocialDelayMs = 100, kThanksDelayMs = 100;

// The handlers act on this phase alone, so a touch counts once, however long it is held or moved.
bool began(const TouchEvent& e) { return e.phase == TouchEvent::Phase::Began; }

// Gives the background rim and both buttons the same friction and bounce; callers add points where
// they need a shape of their own.
FixtureDef wall() {
  FixtureDef f;
  f.density = 1;
  f.friction = 0.3;
  f.bounce = 0.2;
  return f;
}
}  // namespace

// A language not listed gets empty strings throughout, so buttons and panel are still made, only
// without words.
MainMenu::Texts MainMenu::textsFor(const std::string& language) {
  using P = OptionsPanel::Texts;
  if (language == "english")
    return {"Start", "More games",
            P{{"Music", "Language", "Info", "Reset Data"},
              "Reset data",
              "Are you sure you want to reset data?",
              "Yes",
              "No"}};
  if (language == "polish")
    return {"Start", "Wiecej gier",
            P{{"Muzyka", "Jezyk", "Informacje", "Kasowanie"},
              "Kasowanie danych",
              "Jestes pewien ze chcesz skasowac dane?",
              "Tak",
              "Nie"}};
  if (language == "german")
    return {"Start", "Mehr Spiele",
            P{{"Musik", "Sprache", "Info", "Daten zurucksetzen"},
              "Daten zurücksetzen",
              "Sind Sie sicher, dass Sie Daten zurucksetzen?",
              "Ja",
              "Nicht"}};
  if (language == "spanish")
    return {"Start", "Mas juegos",
            P{{"Musica", "lengua", "Info", "Restablecer datos"},
              "Restablecer los datos",
              "?Seguro de que desea restablecer los datos?",
              "Si",
              "No"}};
  if (language == "italian")
    return {"Start", "Altri giochi",
            P{{"Musica", "Lingua", "Informazioni", "Dati reset"},
              "dati di azzerare",
              "Siete sicuri di voler ripristinare i dati?",
              "Si",
              "No"}};
  return {};
}

GroupPtr MainMenu::create() {
  Shell& sh = Shell::get();
  App& app = sh.app;
  Variables& v = sh.variables;
  const double W = app.contentWidth(), H = app.contentHeight();
  Physics& ph = Physics::get();
  ph.start();
  ph.setGravity(0, 0);
  ph.setScale(20);

  auto group = newGroup();
  panel_.makeGroup(H / 2 - 66);
  promoGroup_ = newGroup();
  promoGroup_->name = "promoGroup";
  // The group waits at y 360 until a banner has arrived; promo::start() then slides it to H - 40,
  // which is 280 on a height of 320. Without a banner it stays there, empty.
  promoGroup_->y = 360;
  // The promo code compares this value when its downloads finish and shows the banner only while
  // it is still "menu".
  v.set("whatScreen", "menu");
  hd_ = sh.hdSuffix();
  effect_ = v.str("changeEffect");
  texts_ = textsFor(v.str("language"));

  background_ = newImage(group.get(), "menu/rotavaneStartBg" + hd_ + ".jpg", 512, 384, W / 2, H / 2);
  background_->name = "menuBackground";
  std::vector<FixtureDef> rim = MenuToy::rimFixtures();
  // The rim fixtures supply the outlines and wall() the material. The points are moved out of f
  // first, because the last line overwrites the whole of f.
  for (FixtureDef& f : rim) {
    FixtureDef w = wall();
    w.points = std::move(f.points);
    f = std::move(w);
  }
  ph.addBody(background_, BodyType::Static, rim);
  newImage(group.get(), "menu/rotavaneLogoTxt" + hd_ + ".png", 198, 105, W / 2 - 60, 108);
  wheel_.build(group.get(), "menu/rotavaneLogoWheel" + hd_ + ".png", W / 2 - 120, 120);
  toy_.makeBalls(sh.suffix);
  makeButtons(group.get(), W, H);
  makeIcons(group.get(), W);
  panel_.build(texts_.panel, hd_);
  panel_.startEntrySlide();

  if (sh.onlineStuff.promoOn) {
    promo::start(promoGroup_, false, "tumblewick on", W / 2, H - 40);
    // Cleared after the request, whether or not a banner comes, so a later visit to the menu does
    // not ask again unless the flag is set anew.
    sh.onlineStuff.promoOn = false;
  }
  // With this suffix the first icon is left out and the other two move up one place each, from 68
  // and 104 to 32 and 68. The hidden icon stays in the array but takes no touches, and its handler
  // is not set below.
  if (hd_ == "@2") {
    icons_[0]->isVisible = false;
    icons_[0]->isHitTestable = false;
    icons_[1]->y = 32;
    icons_[2]->y = 68;
  }
  // Inserted after everything else, so these lie over background and buttons: first the panel,
  // then the balls, and the promo banner on top.
  group->insert(panel_.group());
  group->insert(toy_.group());
  group->insert(promoGroup_);

  startButton_->onTouch = [&sh](const TouchEvent& e) {
    if (!began(e)) return true;
    // Changed before the scene change is asked for, so a banner whose download ends during the
    // change is no longer shown.
    sh.variables.set("whatScreen", "worlds");
    sh.buttonSound();
    sh.app.scenes.changeScene("worlds", sh.variables.str("changeEffect"));
    return true;
  };
  moreButton_->onTouch = [this](const TouchEvent& e) {
    if (began(e)) Shell::get().app.scenes.changeScene("more_games", effect_);
    return true;
  };
  if (hd_ != "@2")
    icons_[0]->onTouch = [](const TouchEvent& e) {
      if (began(e)) openUrl("gamecenter:");
      return true;
    };
  icons_[1]->onTouch = [](const TouchEvent& e) {
    if (began(e)) Shell::get().gameNetwork.showLeaderboards();
    return true;
  };
  icons_[2]->onTouch = [](const TouchEvent& e) {
    if (!began(e)) return true;
    // The alert holds nothing of the screen, so it comes even when the menu is left meanwhile.
    Lifetime::Outliving alert;
    // The callback captures nothing, and showSocialAlert() is static, so it can run without this
    // screen.
    Shell::get().app.timers.performWithDelay(kSocialDelayMs, [](const TimerEvent&) { showSocialAlert(); });
    return true;
  };
  panel_.listen(effect_);
  toy_.start();
  return group;
}

void MainMenu::makeButtons(Group* group, double W, double H) {
  Physics& ph = Physics::get();
  startButton_ = newImage(group, "menu/startBtnBg" + hd_ + ".png", 125, 70, W - 140, H / 2 + 30);
  startButton_->name = "startButton";
  newRetinaText(texts_.start, W - 140, H / 2 + 30 + 2, kFont, 34, 255, 255, 255, "center", group)
      ->fitInside(onButton(*startButton_));
  FixtureDef pentagon = wall();
  // Corner points relative to the button's centre. They reach from -48 to 44 across and from -22.5
  // to 22 down, inside the 125 by 70 picture, so the body is a little smaller than what is drawn.
  pentagon.points = {{-48, 11}, {-23, -22.5}, {41, -14.5}, {44, 17.5}, {-39, 22}};
  ph.addBody(startButton_, BodyType::Static, {pentagon});

  moreButton_ = newImage(group, "menu/smallBtnBg" + hd_ + ".png", 110, 50, W / 2, H - 26);
  moreButton_->name = "moreGamesButton";
  ph.addBody(moreButton_, BodyType::Static, {wall()});
  newRetinaText(texts_.moreGames, W / 2, H - 26, kFont, 14, 255, 255, 255, "center", group)
      ->fitInside(onButton(*moreButton_));
}

void MainMenu::makeIcons(Group* group, double W) {
  // The order matters: create() ties the handlers to the index, 0 for the Game Center link, 1 for
  // the leaderboards and 2 for the social alert.
  const char* names[3] = {"menu/gc2", "menu/of2", "menu/fb2"};
  const double ys[3] = {32, 68, 104};
  for (int i = 0; i < 3; ++i) icons_[i] = newImage(group, names[i] + hd_ + ".png", 32, 32, W - 32, ys[i]);
}

void MainMenu::showSocialAlert() {
  Shell::get().app.alerts.show("Facebook", "What would you like to do?",
                               {"Go to fan page!", "Share the game!", "Nothing"}, Alerts::EscapeButton{3},
                               [](int index) {
                                 // Buttons count from 1 in the order listed. The third, "Nothing",
                                 // is also the escape button, and its index matches neither test,
                                 // so the alert just closes.
                                 if (index == 1) openUrl(Shell::get().onlineStuff.fb);
                                 if (index == 2) postGame();
                               });
}

// Fills in the post and hands it over with a callback for its completion, which fetches the shell
// anew instead of holding on to anything from here. The thanks alert and the analytics event come
// only from that callback.
void MainMenu::postGame() {
  Shell& sh = Shell::get();
  PostFields post;
  post.message = "Check this game! Tumblewick is awesome!";
  post.name = "Can you save the Fluff from scary maze?";
  post.caption = "Great graphics, 45 unique levels and tons of fun. Try it today for FREE!";
  post.link = sh.onlineStuff.storeLink;
  post.picture = ids::storeArtworkUrl();
  // The post may complete after the menu has gone: nothing of the screen is touched.
  runSocialPost(
      post,
      [] {
        Shell& sh = Shell::get();
        // A completed post brings its thanks also once the menu has gone.
        Lifetime::Outliving thanks;
        sh.app.timers.performWithDelay(kThanksDelayMs, [](const TimerEvent&) {
          Shell::get().app.alerts.show("Posted to Facebook", "Thank you!", {"OK"}, Alerts::EscapeButton{1});
        });
        sh.analytics.logEvent("facebook share main menu");
      },
      0);
}

void MainMenu::clean() {
  if (!Shell::find()) return;  // the app is going down with everything the screen made
  // These three go first because they run without a touch; the handlers after them only matter
  // when the player does something.
  panel_.stop();
  wheel_.stop();
  toy_.stop();
  // Some of these handlers capture this, so none may stay on an object that outlasts the screen.
  // The null check covers objects that were not made.
  for (const ObjectPtr& o : {startButton_, moreButton_, icons_[0], icons_[1], icons_[2]})
    if (o) o->onTouch = nullptr;
}

}  // namespace tw::game
