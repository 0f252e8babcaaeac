// leveltool: the level designer's bench. Checks levels against the builder's rules, searches winning tilt
// plans, replays recorded ones, and draws a board with its physics shapes over it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/TextFile.h"
#include "engine/platform/Script.h"
#include "game/gameplay/LevelBlock.h"
#include "tools/leveltool/Harness.h"
#include "tools/leveltool/LevelRules.h"
#include "tools/leveltool/ShapeOverlay.h"
#include "tools/leveltool/SolveAll.h"
#include "tools/leveltool/Solver.h"

namespace {

using namespace tw;

// Goes to stdout when asked for with --help and to stderr after a wrong call.
const char* const kUsage =
    "usage: leveltool check [W-L ...]          check levels against the builder's rules (all by default)\n"
    "       leveltool solve W-L [--write]       search a winning tilt plan; --write records it\n"
    "       leveltool solve --all [--world W] [--write]\n"
    "                                           the same for every level of every world (or of world W)\n"
    "       leveltool scores [--world W]        the recorded plans' scores against the medal thresholds\n"
    "       leveltool replay W-L [FILE] [--seed N]\n"
    "                                           play the recorded (or given) plan and report\n"
    "       leveltool shapes W-L FILE.png       the board with its physics shapes drawn over it\n";

// A usage error: the usage on stderr, and the status that tells a script the call was wrong.
int usage() {
  // 2 marks a bad call or unreadable input, while 1 is kept for a command that ran and found a
  // failure, such as a broken rule or a lost replay.
  std::fputs(kUsage, stderr);
  return 2;
}

// "W-L" as two whole numbers; says nothing of whether that level exists.
bool parseLevelName(const std::string& s, int& w, int& l) {
  auto dash = s.find('-');
  // Needs at least one character on each side of the first dash. The cap of nine characters leaves
  // at most seven digits for a number, so atoi can't overflow an int.
  if (dash == 0 || dash == std::string::npos || dash + 1 >= s.size() || s.size() > 9) return false;
  // A second dash fails here as a non-digit, so "1-2-3" is refused, as is a sign.
  for (size_t i = 0; i < s.size(); ++i)
    if (i != dash && (s[i] < '0' || s[i] > '9')) return false;
  w = std::atoi(s.substr(0, dash).c_str());
  l = std::atoi(s.substr(dash + 1).c_str());
  return true;
}

// A usage error for a malformed name; for a level with no block, a line that says so.
int badLevel(const std::string& s) {
  // Called once parseLevel has refused S, so a name that parses here is one without a block. 4-1
  // is told the valid ranges; a level within them is said not to be in this build.
  int w, l;
  if (!parseLevelName(s, w, l)) return usage();
  std::fprintf(stderr, "leveltool: %d-%d: no level block for world %d level %d%s\n", w, l, w, l,
               w < 1 || w > 3 || l < 1 || l > 15 ? " (worlds are 1 to 3, levels 1 to 15)" : " in this build");
  return 2;
}

// W and L are set as soon as the name parses, even when the result is false because no block
// exists.
bool parseLevel(const std::string& s, int& w, int& l) {
  return parseLevelName(s, w, l) && game::findLevelBlock(w, l);
}

std::string describe(const tools::PlayResult& r) {
  if (r.won)
    return "won, score " + std::to_string(r.score) + ", " + std::to_string(r.secondsLeft) + " s left";
  return r.timedOut ? "lost on time" : "not finished";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  std::string cmd = argv[1];
  if (cmd == "--help" || cmd == "-h") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  std::vector<std::string> args(argv + 2, argv + argc);
  int w = 0, l = 0;

  if (cmd == "check") {
    std::vector<const game::LevelBlock*> blocks;
    for (const auto& a : args) {
      // The first bad name ends the command before any level is checked, so there is never a
      // partial report.
      if (!parseLevel(a, w, l)) return badLevel(a);
      blocks.push_back(game::findLevelBlock(w, l));
    }
    if (blocks.empty()) blocks = game::allLevelBlocks();
    int broken = 0;
    for (const game::LevelBlock* b : blocks) {
      for (const std::string& why : tools::checkLevel(*b)) {
        std::printf("%d-%d: %s\n", b->world, b->level, why.c_str());
        // Counts broken rules, not levels: one level breaking three adds three.
        ++broken;
      }
    }
    std::printf("%zu levels checked, %d broken rules\n", blocks.size(), broken);
    return broken ? 1 : 0;
  }
  // Handled before the level name is parsed below, since these forms have none in first place.
  if ((cmd == "solve" && !args.empty() && args[0] == "--all") || cmd == "scores") {
    // Every world unless one is named: "--world 2".
    int first = 1, last = 3;
    // Stops one short of the end so that the value after the flag exists; a trailing --world is
    // ignored and leaves all worlds. If the flag is repeated, the last one counts.
    for (size_t i = 0; i + 1 < args.size(); ++i)
      if (args[i] == "--world") first = last = std::atoi(args[i + 1].c_str());
    const auto blocks = tools::blocksOfWorlds(first, last);
    // A world without blocks ends here, and so does a value that isn't a number, which atoi reads
    // as 0.
    if (blocks.empty()) return usage();
    setLogQuiet(true);
    if (cmd == "scores") return tools::reportScores(blocks, stdout) ? 1 : 0;
    // Accepted anywhere among the arguments here, unlike the single-level form, which looks only
    // right after the level name.
    const bool write = std::find(args.begin(), args.end(), "--write") != args.end();
    return tools::solveAll(blocks, write, stdout) ? 1 : 0;
  }
  if (args.empty()) return usage();
  // From here on the first argument must name an existing level, so the commands below can use w
  // and l without checking again.
  if (!parseLevel(args[0], w, l)) return badLevel(args[0]);
  setLogQuiet(true);

  if (cmd == "solve") {
    bool write = args.size() > 1 && args[1] == "--write";
    // Progress goes to stderr, so without --write stdout holds just the script and can be
    // redirected into a file.
    auto sol = tools::solveLevel(w, l, [](const std::string& s) { std::fprintf(stderr, "%s\n", s.c_str()); });
    if (!sol) {
      std::printf("%d-%d: no winning plan found\n", w, l);
      return 1;
    }
    std::string text = tools::planScript(w, l, *sol);
    if (write) {
      std::ofstream(tools::solutionPath(w, l)) << text;
      std::printf("%d-%d: %s; written to %s\n", w, l, describe(sol->result).c_str(),
                  tools::solutionPath(w, l).c_str());
    } else {
      std::fputs(text.c_str(), stdout);
    }
    return 0;
  }
  if (cmd == "replay") {
    uint64_t seed = tools::kSolutionSeed;
    for (size_t i = 1; i + 1 < args.size(); ++i)
      if (args[i] == "--seed") {
        seed = std::strtoull(args[i + 1].c_str(), nullptr, 10);
        // Taking the flag and its value out leaves an optional file name at args[1] whichever came
        // first: "1-2 --seed 7 my.txt" becomes "1-2 my.txt". The loop must stop after the erase,
        // and so only the first --seed is used.
        args.erase(args.begin() + i, args.begin() + i + 2);
        break;
      }
    std::string path = args.size() > 1 ? args[1] : tools::solutionPath(w, l);
    std::vector<tools::TiltStep> plan;
    std::string text, err;
    // An unreadable file or a malformed plan returns 2, so a script can tell it from a plan that
    // was played and lost.
    if (!readTextFile(path, kScriptMaxBytes, text, err)) {
      std::fprintf(stderr, "leveltool: %s\n", err.c_str());
      return 2;
    }
    if (!tools::readPlan(text, plan, err)) {
      std::fprintf(stderr, "%s: %s\n", path.c_str(), err.c_str());
      return 2;
    }
    // Plays for up to 200100 virtual ms, the same limit the solver uses when it confirms a plan.
    tools::PlayResult r = tools::Harness(w, l, seed).play(plan, 100 + 1000.0 * 200);
    std::printf("%d-%d: %s\n", w, l, describe(r).c_str());
    return r.won ? 0 : 1;
  }
  if (cmd == "shapes" && args.size() == 2) return tools::drawShapes(w, l, args[1]) ? 0 : 1;
  // Reached by an unknown command given a valid level, or by shapes without exactly one file name.
  return usage();
}
