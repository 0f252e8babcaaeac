/*
 * Runs the solver or the recorded plans over a list of levels and prints a medal table. Both
 * passes fill one row per level and hand the rows to the same table printer; the search pass also
 * times each level and can write the plans it finds. Each pass returns how many levels failed,
 * which the caller turns into an exit status.
 */
#include "tools/leveltool/SolveAll.h"

#include <chrono>
#include <fstream>
#include <string>

#include "game/screens/MedalThresholds.h"
#include "tools/leveltool/LevelRules.h"
#include "tools/leveltool/Solver.h"

namespace tw::tools {

namespace {

// Starts as a level without a plan, so a pass only fills in what it learns. The block is borrowed,
// not owned.
struct Row {
  const game::LevelBlock* block;
  bool won = false;
  bool recorded = false;  ///< a plan was there, though it may lose under some seed
  int score = 0, secondsLeft = 0;
  double seconds = 0;  ///< wall time the search took
};

double since(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

// TIMED adds the search column to both the heading and the rows, so the two stay aligned.
void printTable(const std::vector<Row>& rows, bool timed, std::FILE* out) {
  std::fprintf(out, "level  score  s left  bronze silver  gold  medal%s\n", timed ? "   search" : "");
  int medals[4] = {0, 0, 0, 0};
  for (const Row& r : rows) {
    const game::Thresholds t = game::medalThresholds(r.block->world, r.block->level);
    // Only a won row gets a medal from its score. A recorded plan that lost under some seed reads
    // "fragile", whatever it scored.
    const std::string medal = r.won ? game::medalFor(r.score, t) : r.recorded ? "fragile" : "no plan";
    medals[medal == "gold" ? 0 : medal == "silver" ? 1 : medal == "bronz" ? 2 : 3]++;
    std::fprintf(out, "%-5s  %5d  %6d  %6lld %6lld %5lld  %-7s", levelName(*r.block).c_str(), r.score,
                 r.secondsLeft, t.bronze, t.silver, t.gold, medal.c_str());
    if (timed) std::fprintf(out, " %5.0f s", r.seconds);
    std::fputc('\n', out);
  }
  std::fprintf(out, "%d gold, %d silver, %d bronze, %d below bronze or without a sound plan\n", medals[0],
               medals[1], medals[2], medals[3]);
}

// A file that can't be opened gives an empty string rather than an error.
std::string readAll(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

std::vector<const game::LevelBlock*> blocksOfWorlds(int first, int last) {
  std::vector<const game::LevelBlock*> out;
  for (const game::LevelBlock* b : game::allLevelBlocks())
    if (b->world >= first && b->world <= last) out.push_back(b);
  return out;
}

int solveAll(const std::vector<const game::LevelBlock*>& blocks, bool write, std::FILE* out) {
  const auto started = std::chrono::steady_clock::now();
  std::vector<Row> rows;
  int missing = 0;
  for (const game::LevelBlock* b : blocks) {
    const auto t = std::chrono::steady_clock::now();
    Row row{b};
    // The solver's line per search is dropped here; the single line per level below takes its
    // place.
    const std::optional<Solution> sol = solveLevel(b->world, b->level, [](const std::string&) {});
    row.seconds = since(t);
    if (sol) {
      row.won = true;
      row.score = sol->result.score;
      row.secondsLeft = sol->result.secondsLeft;
      // Written only after a win, so a failed search leaves an earlier recorded plan as it was.
      if (write) std::ofstream(solutionPath(b->world, b->level)) << planScript(b->world, b->level, *sol);
    } else {
      ++missing;
    }
    std::fprintf(out, "%s: %s (%.0f s)\n", levelName(*b).c_str(),
                 row.won ? ("won, score " + std::to_string(row.score)).c_str() : "no winning plan found",
                 row.seconds);
    // A search can take long, so each line is pushed out at once even when OUT is a file or pipe.
    std::fflush(out);
    rows.push_back(row);
  }
  printTable(rows, true, out);
  std::fprintf(out, "%zu levels searched in %.0f s\n", blocks.size(), since(started));
  return missing;
}

int reportScores(const std::vector<const game::LevelBlock*>& blocks, std::FILE* out) {
  std::vector<Row> rows;
  int broken = 0;
  for (const game::LevelBlock* b : blocks) {
    Row row{b};
    std::vector<TiltStep> plan;
    std::string err;
    if (readPlan(readAll(solutionPath(b->world, b->level)), plan, err) && !plan.empty()) {
      // Assumed won until a seed loses: one loss clears it for good, and later wins don't set it
      // again.
      row.won = row.recorded = true;
      for (uint64_t seed : kPlanSeeds) {
        // Each seed gets a new harness, so no play affects the next. The limit follows the level's
        // clock: a time limit of 60 gives 100 + 1000 * 62 = 62100 ms.
        const PlayResult r = Harness(b->world, b->level, seed).play(plan, 100 + 1000.0 * (b->timeLimit + 2));
        if (!r.won) row.won = false;
        // The table shows the score under the solution seed, even if another seed loses.
        if (seed == kSolutionSeed) row.score = r.score, row.secondsLeft = r.secondsLeft;
      }
    }
    if (!row.won) {
      ++broken;
      std::fprintf(out, "%s: the recorded plan is missing or loses under a plan seed\n",
                   levelName(*b).c_str());
    }
    rows.push_back(row);
  }
  printTable(rows, false, out);
  return broken;
}

}  // namespace tw::tools
