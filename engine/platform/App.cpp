#include "engine/platform/App.h"

#include <SDL.h>
#include <SDL_image.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/display/Sprite.h"
#include "engine/io/Assets.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Window.h"

namespace tw {

namespace {
App* gCurrent = nullptr;
volatile std::sig_atomic_t gSignalled = 0;

extern "C" void onSignal(int) { gSignalled = 1; }

std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";  // an empty variable counts as unset
}

bool makeDirs(const std::string& path) {
  std::string cur;
  std::stringstream ss(path);
  for (std::string part; std::getline(ss, part, '/');) {
    cur += part + "/";
    if (part.empty()) continue;
    ::mkdir(cur.c_str(), 0755);
  }
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string chooseDocuments(const AppOptions& o) {
  if (!o.dataDir.empty()) return o.dataDir;
  if (auto e = env("TUMBLEWICK_DATA_DIR"); !e.empty()) return e;
  if (std::getenv("XDG_DATA_HOME") && env("XDG_DATA_HOME").empty()) unsetenv("XDG_DATA_HOME");
  if (char* p = SDL_GetPrefPath("Quellmar", "Tumblewick")) {
    std::string s = p;
    SDL_free(p);
    if (!s.empty() && s.back() == '/') s.pop_back();
    return s;
  }
  return env("HOME").empty() ? "./tumblewick-data" : env("HOME") + "/.local/share/tumblewick";
}

std::string chooseTemporary(const AppOptions& o) {
  if (!o.cacheDir.empty()) return o.cacheDir;
  if (auto e = env("TUMBLEWICK_CACHE_DIR"); !e.empty()) return e;
  if (auto e = env("XDG_CACHE_HOME"); !e.empty()) return e + "/tumblewick";
  if (auto e = env("HOME"); !e.empty()) return e + "/.cache/tumblewick";
  return "/tmp/tumblewick-cache";
}
}  // namespace

App& App::current() {
  SDL_assert(gCurrent);
  return *gCurrent;
}

App* App::currentOrNull() { return gCurrent; }

App::App(AppOptions opts) : opts_(std::move(opts)) {
  gCurrent = this;
  Trace::get().setClock([this] { return now(); });
  if (!opts_.traceFile.empty() && !Trace::get().openFile(opts_.traceFile))
    logLine("can't write the trace to " + opts_.traceFile);
  random.seed(opts_.seedGiven ? opts_.seed : static_cast<uint64_t>(std::random_device{}()));

  documentsDir_ = chooseDocuments(opts_);
  temporaryDir_ = chooseTemporary(opts_);
  if (!makeDirs(documentsDir_)) logLine("can't make the documents folder " + documentsDir_);
  if (!makeDirs(temporaryDir_)) logLine("can't make the temporary folder " + temporaryDir_);

  SDL_Init(0);
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  if (!opts_.headless)
    window_ = Window::open("Tumblewick", opts_.windowWidth, opts_.windowHeight, opts_.fullscreen);
  if (!opts_.headless && !window_) logLine("running without a window");
  displayScale_ = opts_.displayScale > 0 ? opts_.displayScale : window_ ? window_->displayScale() : 0.5;
  Assets::get().setDir(opts_.assetDir.empty() ? "." : opts_.assetDir);
  Assets::get().setHighResolution(displayScale_ <= 0.5);
  if (window_) audio_ = makeSdlAudio(Assets::get().dir());
  if (!audio_) audio_ = makeSilentAudio(Assets::get().dir());

  stage.setSceneView(scenes.viewPtr());
  shots_ = opts_.screenshots;
  if (!opts_.scriptFile.empty()) {
    std::ifstream in(opts_.scriptFile);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string err;
    if (!in)
      logLine("can't read the script " + opts_.scriptFile);
    else if (!parseScript(ss.str(), script_, err))
      logLine(err + ": the script is ignored"), script_.clear();
  }
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
}

App::~App() {
  finish();
  stage.root().removeSelf();
  Physics::get().reset();
  window_.reset();
  audio_.reset();
  Trace::get().setClock(nullptr);
  Trace::get().close();
  if (gCurrent == this) gCurrent = nullptr;
}

void App::setAccelerometerInterval(double hz) {
  if (hz > 0) accelPeriod_ = 1000.0 / hz;
}

bool App::touchEvent(TouchEvent::Phase phase, double x, double y) {
  if (phase == TouchEvent::Phase::Began) {
    touchStartX_ = x;
    touchStartY_ = y;
  } else if (lastPhase_ == TouchEvent::Phase::Ended) {
    return false;  // a move or an end with no touch going on
  }
  lastPhase_ = phase;
  TouchEvent ev{phase, x, y, touchStartX_, touchStartY_, nullptr};
  bool taken = false;
  if (!scenes.inTransition() || stage.overlay().numChildren() > 0) taken = stage.dispatchTouch(ev);
  touch.dispatch(ev);
  return taken;
}

void App::keyEvent(const std::string& key, bool down) {
  tilt_.key(key, down);
  keys.dispatch(KeyEvent{key, down});
}

void App::sendAccelerometer(double gx, double gy, double gz) {
  accelerometer.dispatch(AccelerometerEvent{gx, gy, gz});
}

void App::lifeCycle(const std::string& type) {
  trace("system").str("type", type);
  system.dispatch(SystemEvent{type});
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
  double t = tick_ * kTickMs;
  while (scriptPos_ < script_.size() && script_[scriptPos_].t <= t + 1e-9) {
    const ScriptStep& s = script_[scriptPos_++];
    auto n = [&](size_t i) { return std::strtod(s.words[i].c_str(), nullptr); };
    if (s.verb == "touch") {
      auto ph = s.words[0] == "began"   ? TouchEvent::Phase::Began
                : s.words[0] == "moved" ? TouchEvent::Phase::Moved
                                        : TouchEvent::Phase::Ended;
      touchEvent(ph, n(1), n(2));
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
  ++tick_;
  double t = tick_ * kTickMs;
  timers.setTime(t);
  runScript();
  deliverAccelerometer();
  enterFrame.dispatch(FrameEvent{t});
  timers.advanceTo(t);
  tweens.advanceTo(t);
  if (physicsStep) physicsStep(kTickMs / 1000.0);
  Sprite::advanceAll(kTickMs);
  audio_->update(t);
  scenes.process(kContentHeight);
  for (auto it = shots_.begin(); it != shots_.end();) {
    if (it->first <= t + 1e-9) {
      screenshot(it->second);
      it = shots_.erase(it);
    } else {
      ++it;
    }
  }
  if (opts_.runForMs >= 0 && t >= opts_.runForMs - 1e-9) requestExit();
  if (gSignalled) requestExit();
}

void App::advance(double ms) {
  double end = tick_ * kTickMs + ms;
  while (tick_ * kTickMs < end - 1e-9 && !exitRequested_) step();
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
  auto last = Clock::now();
  double owed = 0;
  while (!exitRequested_) {
    if (!window_) {
      step();
      continue;
    }
    window_->poll(*this);
    auto nowT = Clock::now();
    owed += std::chrono::duration<double, std::milli>(nowT - last).count();
    last = nowT;
    owed = std::min(owed, 250.0);  // after a stall, catch up a quarter second at most
    if (owed < kTickMs) {
      std::this_thread::sleep_for(std::chrono::microseconds(static_cast<int>((kTickMs - owed) * 1000 * 0.8)));
      continue;
    }
    while (owed >= kTickMs && !exitRequested_) {
      step();
      owed -= kTickMs;
    }
    window_->present(stage.root());
  }
  finish();
  return 0;
}

}  // namespace tw
