#include "game/shell/Shell.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace tw::game {

namespace {
Shell* gShell = nullptr;
}

Shell& Shell::get() {
  SDL_assert(gShell);
  return *gShell;
}

Shell* Shell::find() { return gShell; }

Shell::Shell(App& a, Deployment d)
    : app(a), deployment(std::move(d)), store(std::filesystem::path(a.documentsDir()) / "data.txt") {
  gShell = this;
}

Shell::~Shell() {
  app.system.remove(lifeCycleListener_);
  if (gShell == this) gShell = nullptr;
}

std::string Shell::platformName() const {
  const char* p = std::getenv("TUMBLEWICK_PLATFORM");  // lets a desktop run play the Android road
  return p && *p ? p : SDL_GetPlatform();
}

std::string Shell::model() const {
  const char* m = std::getenv("TUMBLEWICK_MODEL");
  return m && *m ? m : "Desktop";
}

void Shell::start(const std::string& firstScene) {
  // The status bar and the screen's sleep belong to the window: it has no bar and keeps the screen awake.
  trace("shell").str("step", "hideStatusBar");
  app.audio().reserveChannels(10);
  onlineStuff.rateGameNumber = deployment.get("storeId");
  onlineStuff.fb = deployment.get("fanPage");
  onlineStuff.quellmar = deployment.get("makerSite");
  onlineStuff.storeLink = deployment.get("storeLink");
  onlineStuff.promoOn = true;
  onlineStuff.games = "";
  onlineStuff.xml.reset();
  onlineStuff.os = "ios";
  analytics.init(deployment.get("analyticsKey"));
  suffix = false;
  displayScale = app.displayScale();
  if (displayScale < 0.8) suffix = true;
  variables.reset();
  // The shell lives as long as the app, whichever screen is up when it starts.
  Lifetime::Outliving appWide;
  lifeCycleListener_ = app.system.add([this](const SystemEvent& e) { onLifeCycle(e); });
  click_ = app.audio().loadSound("bump4.wav");
  loadData();
  app.timers.performWithDelay(
      100, [this, firstScene](const TimerEvent&) { app.scenes.changeScene(firstScene, "crossfade"); });
}

void Shell::loadData() { store.loadData(variables); }

void Shell::saveGameState() { store.saveGameState(variables); }

void Shell::onLifeCycle(const SystemEvent& e) {
  if (e.type == "applicationExit" || e.type == "applicationSuspend")
    saveGameState();
  else if (e.type == "applicationStart")
    analytics.logEvent("Game started");
}

void Shell::playMenuMusic() {
  if (variables.str("music") != "on") return;
  // The menu tune plays across screens: a start asked for just before a change of screen still comes.
  Lifetime::Outliving acrossScreens;
  pendingStart_ = app.timers.performWithDelay(1100, [this](const TimerEvent&) {
    // One menu tune at a time: a start while one is held keeps the tune that plays.
    if (!menuTune_) {
      int n = app.random.range(1, 2);
      menuTune_ = app.audio().loadStream("menu" + std::to_string(n) + ".mp3");
      PlayOptions o;
      o.channel = 1;
      o.loops = -1;
      o.fadeInMs = 500;
      app.audio().play(menuTune_, o);
    }
    app.timers.cancel(pendingStart_);
    pendingStart_.reset();
    variables.set("whatMusic", "menu");
  });
}

void Shell::stopMusic() {
  app.audio().fadeOut(1, 500);
  Lifetime::Outliving acrossScreens;  // the level grid stops the tune as it changes to the level
  app.timers.performWithDelay(1200, [this](const TimerEvent&) {
    app.audio().stop(1);
    if (menuTune_) {
      app.audio().dispose(menuTune_);
      menuTune_ = 0;
    }
    app.timers.cancel(pendingStart_);
    pendingStart_.reset();
    app.audio().setVolume(1);
  });
}

void Shell::buttonSound() { app.audio().play(click_); }

}  // namespace tw::game
