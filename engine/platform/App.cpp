#include "engine/platform/App.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/display/Sprite.h"
#include "engine/io/Assets.h"
#include "engine/io/Download.h"
#include "engine/physics/Physics.h"
#include "engine/platform/AppEnding.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/Window.h"

namespace tw {

namespace {
App* gCurrent = nullptr;
}  // namespace

App& App::current() {
  SDL_assert(gCurrent);
  return *gCurrent;
}

App* App::currentOrNull() { return gCurrent; }

App::App(AppOptions opts) : opts_(std::move(opts)) {
  gCurrent = this;
  installEndingHandlers();  // before the first write: a file-size limit must not kill the start
  Trace::get().setClock([this] { return now(); });
  if (!opts_.traceFile.empty() && !Trace::get().openFile(opts_.traceFile))
    logLine("can't write the trace to " + opts_.traceFile);
  random.seed(opts_.seedGiven ? opts_.seed : static_cast<uint64_t>(std::random_device{}()));

  // main has settled them already and stopped on a bad one; an app made in code learns of it here.
  std::string folderError;
  if (!settleFolders(opts_, folderError)) logLine(folderError + ": progress stays unsaved");
  documentsDir_ = opts_.dataDir;
  temporaryDir_ = opts_.cacheDir;

  SDL_Init(0);
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  if (!opts_.headless)
    window_ =
        Window::open("Tumblewick", opts_.windowWidth, opts_.windowHeight, opts_.fullscreen, &windowError_);
  displayScale_ = opts_.displayScale > 0 ? opts_.displayScale : window_ ? window_->displayScale() : 0.5;
  Assets::get().setDir(opts_.assetDir);
  Assets::get().setHighResolution(displayScale_ <= 0.5);
  // The device opens beside the first frame: a missing sound card takes a tenth of a second to give up.
  audio_ = window_ ? makeDeviceAudio(Assets::get().dir()) : makeSilentAudio(Assets::get().dir());

  stage.setSceneView(scenes.viewPtr(),
                     [this](const TouchEvent& e) { return scenes.dispatchTouch(e, touchNumber_); });
  shots_ = opts_.screenshots;
  // parseCommandLine has read and checked the script; an app built in code may name only the file.
  script_ = opts_.script;
  if (script_.empty() && !opts_.scriptFile.empty()) {
    std::string err;
    if (!loadScript(opts_.scriptFile, script_, err)) {
      logLine(err + ": the run ends at once");
      requestExit();
    }
  }
  // Built: the run ends at a tick's end from here on, which a signal can wait for.
  takeEndingSignals();
}

App::~App() {
  finish();
  stage.root().removeSelf();
  Physics::get().reset();
  window_.reset();
  audio_.reset();
  Trace::get().setClock(nullptr);
  Trace::get().close();
  removeEndingHandlers();
  if (gCurrent == this) gCurrent = nullptr;
}

void App::setAccelerometerInterval(double hz) {
  if (hz > 0) accelPeriod_ = 1000.0 / hz;
}

bool App::touchEvent(TouchEvent::Phase phase, double x, double y, int clicks) {
  bool carriedOn = false;
  if (phase == TouchEvent::Phase::Began) {
    touchStartX_ = x;
    touchStartY_ = y;
    // The second press of a double click belongs where the first began: what came since hears nothing.
    const bool carries = clicks >= 2;
    if (carries && touchOnAlert_ && !alerts.showing()) {
      lastPhase_ = phase;
      return true;  // the alert its first press closed has gone: there is nothing of its own left
    }
    carriedOn = carries && touchArrivals_ < Lifetime::arrivals();
    if (!carries) {
      touchArrivals_ = Lifetime::arrivals();
      ++touchNumber_;
    }
    touchOnAlert_ = alerts.showing();
  } else if (lastPhase_ == TouchEvent::Phase::Ended) {
    return false;  // a move or an end with no touch going on
  } else if (touchOnAlert_ && !alerts.showing()) {
    lastPhase_ = phase;
    return false;  // it began on an alert that has gone (a key answered it): the rest is nobody's
  }
  lastPhase_ = phase;
  TouchEvent ev{phase, x, y, touchStartX_, touchStartY_, nullptr};
  ev.arrivalsAtStart = touchArrivals_;
  const bool modal = alerts.showing();  // an alert is modal: nothing beneath it hears the touch
  // During a change of screen the arriving one takes touches that begin; the leaving one is a picture.
  bool taken = stage.dispatchTouch(ev);
  if (!modal) touch.dispatch(ev, touchArrivals_);
  return taken || carriedOn;
}

void App::keyEvent(const std::string& key, bool down) {
  tilt_.key(key, down);
  keys.dispatch(KeyEvent{key, down});
}

void App::sendAccelerometer(double gx, double gy, double gz) {
  accelerometer.dispatch(AccelerometerEvent{gx, gy, gz});
}

void App::lifeCycle(const std::string& type) {
  // Frozen as a phone app in the background is; a second suspend or a resume of a running app is no
  // event, nor an exit after the first, whichever way the end came (a signal, a lost display, a test).
  const bool suspend = type == "applicationSuspend", resume = type == "applicationResume";
  const bool exit = type == "applicationExit";
  if ((suspend && suspended_) || (resume && !suspended_) || (exit && exited_)) return;
  exited_ = exited_ || exit;
  if (resume) {
    suspended_ = false;
    audio_->resume();
  }
  trace("system").str("type", type);
  system.dispatch(SystemEvent{type});
  if (suspend) {
    suspended_ = true;
    audio_->pause();
  }
}

void App::deliverAccelerometer() {
  double t = tick_ * kTickMs;
  if (!tilt_.active()) {
    nextAccel_ = t;
    return;
  }
  while (nextAccel_ <= t + 1e-9) {
    nextAccel_ += accelPeriod_;
    // A tilt towards screen direction (dx, dy) is the gravity a landscape device reports for it.
    double dx = tilt_.dx(), dy = tilt_.dy();
    double z = -std::sqrt(std::max(0.0, 1 - dx * dx - dy * dy));
    sendAccelerometer(-dy, -dx, z);
  }
}

void App::runScript() {
  double t = runTime();
  while (scriptPos_ < script_.size() && script_[scriptPos_].t <= t + 1e-9) {
    const ScriptStep& s = script_[scriptPos_++];
    auto n = [&](size_t i) { return s.numbers[i]; };  // counts numbers, not words
    if (s.verb == "touch") {
      auto ph = s.words[0] == "began"   ? TouchEvent::Phase::Began
                : s.words[0] == "moved" ? TouchEvent::Phase::Moved
                                        : TouchEvent::Phase::Ended;
      touchEvent(ph, n(0), n(1));
    } else if (s.verb == "tap") {
      touchEvent(TouchEvent::Phase::Began, n(0), n(1));
      touchEvent(TouchEvent::Phase::Ended, n(0), n(1));
    } else if (s.verb == "tilt") {
      tilt_.set(n(0), n(1));
    } else if (s.verb == "tilt-angle") {
      // The angle the push takes: 0 down, 90 right, 180 up, 270 left.
      double a = n(0) * M_PI / 180;
      tilt_.set(std::sin(a), std::cos(a));
    } else if (s.verb == "gravity") {
      sendAccelerometer(n(0), n(1), n(2));
    } else if (s.verb == "key") {
      keyEvent(s.words[1], s.words[0] == "down");
    } else if (s.verb == "suspend") {
      lifeCycle("applicationSuspend");
    } else if (s.verb == "resume") {
      lifeCycle("applicationResume");
    } else if (s.verb == "exit") {
      requestExit();
    } else if (s.verb == "screenshot") {
      screenshot(s.words[0]);
    }
  }
}

void App::step() {
  if (!started_) {
    started_ = true;
    lifeCycle("applicationStart");
  }
  ++runTick_;
  // Input of a tick happens at the tick's time; while suspended the game's time stands where it stopped.
  double t = (tick_ + 1) * kTickMs;
  if (!suspended_) timers.setTime(t);
  runScript();
  if (!suspended_) {
    ++tick_;
    timers.setTime(t);
    deliverAccelerometer();
    Downloads::get().poll();  // completions arrive on this thread, at a tick's time
    enterFrame.dispatch(FrameEvent{t});
    timers.advanceTo(t);
    tweens.advanceTo(t);
    if (physicsStep) physicsStep(kTickMs / 1000.0);
    Sprite::advanceAll(kTickMs);
    audio_->update(t);
    scenes.process(kContentHeight);
  }
  const double run = runTime();
  for (auto it = shots_.begin(); it != shots_.end();) {
    if (it->first <= run + 1e-9) {
      screenshot(it->second);
      it = shots_.erase(it);
    } else {
      ++it;
    }
  }
  if (opts_.runForMs >= 0 && run >= opts_.runForMs - 1e-9) requestExit();
  if (endingSignalled()) requestExit();
}

void App::advance(double ms) {
  double end = runTime() + ms;
  while (runTime() < end - 1e-9 && !exitRequested_) step();
}

double App::msToNextTimedStep() const {
  double next = -1;
  auto consider = [&](double at) {
    if (at >= 0 && (next < 0 || at < next)) next = at;
  };
  if (scriptPos_ < script_.size()) consider(script_[scriptPos_].t);
  for (const auto& shot : shots_) consider(shot.first);
  consider(opts_.runForMs);
  return next < 0 ? -1 : std::max(0.0, next - runTime());
}

bool App::screenshot(const std::string& file) {
  bool ok = window_ ? window_->screenshot(stage.root(), file) : renderOffscreen(stage.root(), file);
  trace("screenshot").str("file", file).boolean("ok", ok);
  return ok;
}

void App::finish() {
  if (finished_ || !started_) return;
  finished_ = true;
  lifeCycle("applicationExit");
  scenes.shutdown();
}

int App::run() {
  using Clock = std::chrono::steady_clock;
  if (!window_) {
    // As fast as it goes, but downloads take real time: while one is in flight the run's clock goes no
    // faster than the wall's, so that what a window has after a second a headless run has after one too.
    Clock::time_point since;
    double from = -1;  // the run's time when pacing began; -1 while nothing is in flight
    while (!exitRequested_) {
      if (Downloads::get().pending() == 0) {
        from = -1;
      } else {
        if (from < 0) since = Clock::now(), from = runTime();
        const std::chrono::duration<double, std::milli> ahead(runTime() + kTickMs - from);
        std::this_thread::sleep_until(since + std::chrono::duration_cast<Clock::duration>(ahead));
      }
      step();
    }
    finish();
    return 0;
  }
  constexpr long long kMaxCatchUp = 15;  // after a stall, a quarter second at most
  // Tick N of the loop is due at ORIGIN + N ticks; PACED ticks have run.
  auto origin = Clock::now();
  long long paced = 0;
  bool anchored = false;
  const auto quarterTick =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(kTickMs / 4));
  auto dueAt = [&](long long n) {
    return origin + std::chrono::duration_cast<Clock::duration>(
                        std::chrono::duration<double, std::milli>(n * kTickMs));
  };
  auto dueNow = [&] {
    return std::llround(std::chrono::duration<double, std::milli>(Clock::now() - origin).count() / kTickMs);
  };
  while (!exitRequested_) {
    if (suspended_) {
      // Asleep until the window comes back or the run's clock has a step due; its ticks still pass.
      double next = msToNextTimedStep();
      window_->waitForEvent(next < 0 ? 250 : static_cast<int>(std::min(250.0, std::ceil(next))));
      for (long long due = dueNow(); paced < due && suspended_ && !exitRequested_; ++paced) step();
    }
    window_->poll(*this);
    long long due = dueNow();
    paced = std::max(paced, due - kMaxCatchUp);
    for (; paced < due && !exitRequested_; ++paced) step();
    if (suspended_ || exitRequested_) continue;
    auto before = Clock::now();
    window_->present(stage.root());
    auto after = Clock::now();
    if (window_->vsync() && !anchored) {
      // Ticks fall due on the refreshes, so that rounding keeps one tick a frame despite their jitter.
      origin = after - (dueAt(paced) - origin);
      anchored = true;
    }
    // One wait a frame: vsync's, or a sleep to the next tick (also when a present did not wait after all).
    if (!window_->vsync() || after - before < quarterTick) std::this_thread::sleep_until(dueAt(paced + 1));
  }
  finish();
  return 0;
}

}  // namespace tw
