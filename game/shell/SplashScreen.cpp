/*
 * Builds the logo picture in the constructor and queues two timers: after 1 s the game network is
 * initialised, after 2 s the menu tune is asked for and the next scene is picked. It needs a live
 * Shell with its settings loaded, since "ads", "language" and "changeEffect" come from them.
 */
#include "game/shell/SplashScreen.h"

#include "engine/display/Shapes.h"
#include "game/shell/Brontile.h"
#include "game/shell/Shell.h"

namespace tw::game {

SplashScreen::SplashScreen() {
  Shell& sh = Shell::get();
  App& app = sh.app;
  const double W = app.contentWidth(), H = app.contentHeight();
  group_ = newGroup();

  if (sh.platformName() == "Android") {
    sh.onlineStuff.storeLink = "https://" + sh.deployment.get("androidStoreHost") +
                               "/details?id=" + sh.deployment.get("androidPackage");
    sh.onlineStuff.os = "android";
  }
  const std::string hd = sh.hdSuffix();

  if (sh.variables.str("ads") == "yes") sh.ads.init("inneractive", sh.deployment.get("adNetworkId"));

  newImage(group_.get(), "menu/quellmarLogoBg.jpg", 512, 384, W / 2, H / 2);
  newImage(group_.get(), "menu/quellmarLogo" + hd + ".png", 308, 81, W / 2, H / 2 - 40);

  const std::string host = sh.deployment.makerHost();
  // The light copy's place moves with it, so both copies come out the same size.
  auto light =
      newRetinaText(host, W / 2 + 1, H / 2 + 11, "Helvetica", 20, 255, 255, 255, "center", group_.get());
  light->fitInside(contentBox().inset(1, 1).moved(1, 1));
  light->alpha = 0.5;
  newRetinaText(host, W / 2, H / 2 + 10, "Helvetica", 20, 0, 0, 0, "center", group_.get())
      ->fitInside(contentBox().inset(1, 1))
      .alpha = 0.5;

  // Built at 100 ms, the splash leaves at 2100 ms; playMenuMusic() adds 1100 ms of its own, so the
  // tune starts at 3200 ms, on the next screen.
  app.timers.performWithDelay(2000, [&sh](const TimerEvent&) {
    sh.playMenuMusic();
    const std::string next = sh.variables.str("language") == "none" ? "languages" : "main_menu";
    sh.app.scenes.changeScene(next, sh.variables.str("changeEffect"));
    sh.analytics.logEvent("Splash screen");
  });
  app.timers.performWithDelay(1000, [&sh](const TimerEvent&) {
    sh.gameNetwork.init("openfeint", sh.deployment.get("gameNetworkKey"),
                        sh.deployment.get("gameNetworkSecret"), "Tumblewick",
                        sh.deployment.get("gameNetworkAppId"));
  });
}

}  // namespace tw::game
