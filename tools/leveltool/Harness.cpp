/*
 * Runs one level without a window, in a temporary folder of its own, and reports how it ended. The
 * app and shell are built first, then a trace sink is set that turns the level's trace lines into
 * the result; stepping stops once that result says won or timed out. Plans of tilts can be played
 * into such a run, and are read from and written to script text by the functions at the end.
 */
#include "tools/leveltool/Harness.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/platform/Script.h"
#include "game/Scenes.h"

namespace tw::tools {

Harness::Harness(int world, int level, uint64_t seed) {
  // An array rather than a pointer to the literal, because mkdtemp writes the folder's name over
  // the X's.
  char tmpl[] = "/tmp/tumblewick-level-XXXXXX";
  dir_ = mkdtemp(tmpl);
  AppOptions o;
  o.headless = true;
  o.dataDir = dir_ + "/data";
  o.cacheDir = dir_ + "/cache";
  o.assetDir = TW_DEFAULT_ASSET_DIR;
  o.seed = seed;
  o.seedGiven = true;
  app_ = std::make_unique<App>(o);
  game::registerScenes(app_->scenes);
  shell_ = std::make_unique<game::Shell>(
      *app_, game::Deployment::load(std::string(TW_SOURCE_DIR) + "/config/deployment.ini"));
  shell_->start("arcade");
  shell_->variables.set("world", world);
  shell_->variables.set("level", level);
  // The only place the result is filled in. The sink captures this object and is set on the shared
  // trace, so it must be taken off before the object goes.
  Trace::get().setSink([this](const std::string& line) {
    if (line.find("\"ev\":\"level\"") == std::string::npos) return;
    // Reads the whole number after "key": in the line, or 0 when the key is absent. The 3 skips
    // two quotes and the colon: 5 + 3 = 8 characters for score.
    auto number = [&](const char* key) {
      auto at = line.find(std::string("\"") + key + "\":");
      return at == std::string::npos ? 0 : std::atoi(line.c_str() + at + std::strlen(key) + 3);
    };
    if (line.find("\"op\":\"completed\"") != std::string::npos) {
      result_.won = true;
      result_.score = number("score");
      result_.secondsLeft = number("secondsLeft");
      result_.endMs = app_->now();
    } else if (line.find("\"op\":\"timeOut\"") != std::string::npos) {
      result_.timedOut = true;
      result_.endMs = app_->now();
    }
  });
}

// The sink goes first, so nothing traced during the teardown reaches this object. The shell was
// given a reference to the app and so is destroyed before it; the folder goes last, its errors
// ignored.
Harness::~Harness() {
  Trace::get().setSink(nullptr);
  shell_.reset();
  app_.reset();
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

// The name check is what makes the static_cast valid, so keep the two together.
game::Arcade* Harness::arcade() {
  return app_->scenes.current() == "arcade" ? static_cast<game::Arcade*>(app_->scenes.currentScene())
                                            : nullptr;
}

// Gives (0, 1) for 0 degrees and (1, 0) for 90, with y down.
void Harness::setAngle(double angle) {
  double a = angle * M_PI / 180;
  app_->tilt().set(std::sin(a), std::cos(a));
}

void Harness::runUntil(double ms) {
  while (!over() && app_->now() < ms - 1e-9) app_->step();
}

PlayResult Harness::play(const std::vector<TiltStep>& plan, double maxMs) {
  size_t next = 0;
  while (!over() && app_->now() < maxMs - 1e-9) {
    // As a script does: a step at T acts in the first tick at or after T.
    double tickTime = app_->now() + App::kTickMs;
    while (next < plan.size() && plan[next].t <= tickTime + 1e-9) setAngle(plan[next++].angle);
    app_->step();
  }
  return result_;
}

// Appends to PLAN without clearing it, and leaves it untouched when parsing fails. Lines with
// other verbs are passed over.
bool readPlan(const std::string& text, std::vector<TiltStep>& plan, std::string& error) {
  std::vector<ScriptStep> steps;
  if (!parseScript(text, steps, error)) return false;
  for (const ScriptStep& s : steps) {
    if (s.verb == "tilt-angle") {
      plan.push_back({s.t, std::strtod(s.words[0].c_str(), nullptr)});
    } else if (s.verb == "tilt") {
      double dx = std::strtod(s.words[0].c_str(), nullptr), dy = std::strtod(s.words[1].c_str(), nullptr);
      // The inverse of setAngle, brought into 0..360: a tilt of (-1, 0) gives -90 from atan2 and
      // becomes 270.
      plan.push_back({s.t, std::fmod(std::atan2(dx, dy) * 180 / M_PI + 360, 360)});
    }
  }
  return true;
}

// Times are rounded to whole milliseconds and angles keep the stream's default six significant
// digits, so a plan read back can differ slightly from the one written.
std::string writePlan(const std::vector<TiltStep>& plan, const std::string& comment) {
  std::ostringstream out;
  std::istringstream in(comment);
  for (std::string line; std::getline(in, line);) out << "# " << line << "\n";
  for (const TiltStep& s : plan)
    out << static_cast<long long>(std::lround(s.t)) << " tilt-angle " << s.angle << "\n";
  return out.str();
}

std::string solutionPath(int world, int level) {
  return std::string(TW_SOURCE_DIR) + "/game/catalogue/solutions/" + std::to_string(world) + "-" +
         std::to_string(level) + ".txt";
}

}  // namespace tw::tools
