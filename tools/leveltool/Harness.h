#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/App.h"
#include "game/gameplay/Arcade.h"
#include "game/shell/Shell.h"

namespace tw::tools {

/// The seed plans are found and replayed with. The seed drives the falling particles, whose sensor bodies
/// change the order in which Box2D meets contacts, and so, over a minute of play, where the balls go.
inline constexpr uint64_t kSolutionSeed = 7;
/// The seeds every recorded plan must win under, the suite's own first: a plan that wins under one seed
/// only rides on the particles' luck.
inline constexpr std::array<uint64_t, 3> kPlanSeeds{kSolutionSeed, 8, 9};

/// One tilt of a plan: from virtual time T (ms from the start of the run) the push takes ANGLE degrees
/// (0 down, 90 right, 180 up, 270 left).
struct TiltStep {
  double t = 0;
  double angle = 0;
};

/// How a run of a level ended.
struct PlayResult {
  bool won = false;
  bool timedOut = false;
  int score = 0;
  int secondsLeft = 0;
  double endMs = 0;
};

/// A headless run of one level, opened as `--start arcade --world W --level L` opens it, stepped by hand.
class Harness {
 public:
  Harness(int world, int level, uint64_t seed = kSolutionSeed);
  ~Harness();
  /// Tilts towards ANGLE from the next tick on.
  void setAngle(double angle);
  /// Steps until virtual time MS, or until the level is won or lost.
  void runUntil(double ms);
  /// Plays PLAN (sorted by time) until the level ends or MAXMS.
  PlayResult play(const std::vector<TiltStep>& plan, double maxMs);
  bool over() const { return result_.won || result_.timedOut; }
  const PlayResult& result() const { return result_; }
  double now() const { return app_->now(); }
  /// The level's scene once it is up, else null.
  game::Arcade* arcade();
  App& app() { return *app_; }

 private:
  std::string dir_;
  std::unique_ptr<App> app_;
  std::unique_ptr<game::Shell> shell_;
  PlayResult result_;
};

/// Reads a plan from a script's "tilt-angle" and "tilt" lines; false with a message on a bad script.
bool readPlan(const std::string& scriptText, std::vector<TiltStep>& plan, std::string& error);
/// Writes PLAN as a script, with COMMENT lines first.
std::string writePlan(const std::vector<TiltStep>& plan, const std::string& comment);
/// Where the recorded solution of a level is kept in the source tree.
std::string solutionPath(int world, int level);

}  // namespace tw::tools
