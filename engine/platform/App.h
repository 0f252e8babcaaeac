#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Listeners.h"
#include "engine/core/Random.h"
#include "engine/core/Timers.h"
#include "engine/core/Tweens.h"
#include "engine/display/Stage.h"
#include "engine/platform/Alerts.h"
#include "engine/platform/AppOptions.h"
#include "engine/platform/Events.h"
#include "engine/platform/Script.h"
#include "engine/platform/TiltInput.h"
#include "engine/scene/SceneManager.h"

namespace tw {

class Window;

/// The engine as the game sees it: one thread, fixed ticks of 1/60 s on a virtual clock. Within a tick:
/// scripted input, accelerometer readings, the frame event, timers, value animations, physics (with its
/// contacts and removals), sprites, audio bookkeeping, then a pending change of screen.
class App {
 public:
  static constexpr double kTickMs = 1000.0 / 60.0;
  static constexpr double kContentWidth = 480, kContentHeight = 320;

  explicit App(AppOptions opts);
  ~App();
  App(const App&) = delete;
  /// The app of this run (there is one at a time).
  static App& current();
  /// The app of this run, or null when none is open.
  static App* currentOrNull();

  const AppOptions& options() const { return opts_; }
  /// The game's virtual time, ms: it stands still while the app is suspended.
  double now() const { return timers.now(); }
  /// The run's own clock, ms: the game's time plus the time spent suspended. Script steps, --run-for and
  /// --screenshot go by it, so a script can resume what it suspended.
  double runTime() const { return runTick_ * kTickMs; }
  /// Between "applicationSuspend" and "applicationResume": timers, animations, physics and sounds stand.
  bool suspended() const { return suspended_; }
  double contentWidth() const { return kContentWidth; }
  double contentHeight() const { return kContentHeight; }
  /// Content units per device pixel (0.5 on a display with twice the pixels of the content area).
  double displayScale() const { return displayScale_; }
  bool headless() const { return !window_; }
  /// Why the window asked for did not open (it names the cause and --headless); empty when it did, or
  /// when none was asked for. A run without the window it asked for would go on unseen: don't run it.
  const std::string& windowError() const { return windowError_; }
  const std::string& documentsDir() const { return documentsDir_; }
  const std::string& temporaryDir() const { return temporaryDir_; }

  Timers timers;
  Tweens tweens{timers};  // animations start at the time of the event that starts them
  Random random;
  Stage stage;
  SceneManager scenes{tweens};
  Audio& audio() { return *audio_; }

  Listeners<FrameEvent> enterFrame;
  Listeners<TouchEvent> touch;  ///< screen-wide: sees every touch
  Listeners<AccelerometerEvent> accelerometer;
  Listeners<SystemEvent> system;
  Listeners<KeyEvent> keys;
  /// Native alerts, drawn in the stage's overlay.
  Alerts alerts{stage, keys};

  /// Steps the physics world by one tick (set by the physics binding).
  std::function<void(double dtSeconds)> physicsStep;

  /// Readings per second of the accelerometer.
  void setAccelerometerInterval(double hz);
  TiltInput& tilt() { return tilt_; }

  /// Input, as the platform or a script delivers it. A touch returns true when a listener stopped it.
  /// A touch belongs to what was there when it began: its later phases reach no screen, pop-up, alert or
  /// screen-wide listener that arrived after that. CLICKS is the mouse's count of quick presses: a press
  /// of 2 or more carries on the touch of the first, and so never begins on a screen that came after
  /// that, nor beneath an alert or pop-up that the first began on and that has gone since; such a press
  /// that finds nothing of its own counts as taken (it is nobody's tilt).
  bool touchEvent(TouchEvent::Phase phase, double x, double y, int clicks = 1);
  void keyEvent(const std::string& key, bool down);
  void sendAccelerometer(double gx, double gy, double gz);
  /// Delivers a life-cycle event; "applicationExit" comes once in a run.
  void lifeCycle(const std::string& type);

  /// Runs one tick of the run's clock: of the game's too, unless suspended.
  void step();
  /// Runs ticks until MS more ms have passed on the run's clock.
  void advance(double ms);
  /// The main loop: real time in a window, as fast as possible headless; returns the exit status.
  int run();
  /// Ends the run after this tick, as an app exit (the exit event is delivered).
  void requestExit() { exitRequested_ = true; }
  /// Ends the process at once, from where nothing can go on (the display is gone): logs WHY, delivers
  /// the exit event (the settings are written) unless it came already, and exits with STATUS.
  [[noreturn]] void endNow(const std::string& why, int status);
  bool exitRequested() const { return exitRequested_; }

  /// Draws the stage and writes it to a PNG file; false on failure (logged).
  bool screenshot(const std::string& file);

 private:
  void runScript();
  void deliverAccelerometer();
  void finish();
  /// Ms of the run's clock until the next script step, screenshot or end of the run; negative: none.
  double msToNextTimedStep() const;
  AppOptions opts_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<Window> window_;
  std::string windowError_;
  double displayScale_ = 1;
  std::string documentsDir_, temporaryDir_;
  long long tick_ = 0;     // ticks of the game's time
  long long runTick_ = 0;  // ticks of the run's clock, suspended ones included
  bool suspended_ = false;
  bool exitRequested_ = false, started_ = false, exited_ = false, finished_ = false;
  TiltInput tilt_;
  double accelPeriod_ = 1000.0 / 30, nextAccel_ = 0;
  std::vector<ScriptStep> script_;
  size_t scriptPos_ = 0;
  std::vector<std::pair<double, std::string>> shots_;
  TouchEvent::Phase lastPhase_ = TouchEvent::Phase::Ended;
  double touchStartX_ = 0, touchStartY_ = 0;
  uint64_t touchArrivals_ = 0;  ///< arrivals counted when the touch going on (or the last) began
  uint64_t touchNumber_ = 0;    ///< counts touches: a double click's later presses carry on its first
  bool touchOnAlert_ = false;   ///< it began while an alert was up
};

}  // namespace tw
