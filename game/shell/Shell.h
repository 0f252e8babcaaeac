#pragma once
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Timers.h"
#include "engine/platform/AdNetwork.h"
#include "engine/platform/App.h"
#include "engine/platform/Services.h"
#include "engine/platform/SocialNetwork.h"
#include "game/shell/Deployment.h"
#include "game/shell/Settings.h"
#include "game/shell/SettingsFile.h"

namespace tw {
struct XmlElement;
}

namespace tw::game {

/// The online configuration: shared between screens, never stored.
struct OnlineStuff {
  std::string rateGameNumber;             ///< the store id in the rating page's address
  std::string fb;                         ///< the maker's fan page
  std::string quellmar;                   ///< the maker's web site
  std::string storeLink;                  ///< the game's store page, carried by the social posts
  bool promoOn = true;                    ///< the main menu may try the promo banner
  std::string games;                      ///< the entry chosen in the games list, counted from 1
  std::shared_ptr<const XmlElement> xml;  ///< the parsed games feed, once downloaded
  std::string os = "ios";                 ///< "android" once the splash has looked
};

/// The entry script: start-up, the settings table and its file, the shared services and the music and
/// click helpers that every screen calls.
class Shell {
 public:
  Shell(App& app, Deployment deployment);
  ~Shell();
  /// The shell of this run.
  static Shell& get();
  /// The shell of this run, or null when there is none (a screen cleaned while the app shuts down).
  static Shell* find();

  /// Start-up in its fixed order; the first screen follows 100 ms later (FIRSTSCENE, normally the splash).
  void start(const std::string& firstScene = "splash_screen");

  Variables variables;
  OnlineStuff onlineStuff;
  bool suffix = false;      ///< double-size sprite sheets shown at half scale
  double displayScale = 1;  ///< content units per device pixel

  /// Back to the defaults, without saving.
  void reset() { variables.reset(); }
  void loadData();
  void saveGameState();

  /// Starts one of the two menu tunes on channel 1, 1.1 s from now, when music is "on".
  void playMenuMusic();
  /// Fades the menu tune out; 1.2 s later it is stopped and freed and a pending start is cancelled.
  void stopMusic();
  /// The click of the buttons.
  void buttonSound();
  /// "@2" on Android, else "": goes before the extension of pictures that have a large variant.
  std::string hdSuffix() const { return onlineStuff.os == "android" ? "@2" : ""; }
  /// The device's platform name ("Android" or other) and model ("iPad" or other).
  std::string platformName() const;
  std::string model() const;

  App& app;
  const Deployment deployment;
  Analytics analytics;
  GameNetwork gameNetwork;
  AdNetwork ads;
  SocialNetwork social{app.timers};
  SettingsStore store;

 private:
  void onLifeCycle(const SystemEvent& e);
  TimerHandle pendingStart_;
  SoundId menuTune_ = 0;
  SoundId click_ = 0;
  int lifeCycleListener_ = 0;
};

/// The settings table of this run.
inline Variables& variables() { return Shell::get().variables; }

}  // namespace tw::game
