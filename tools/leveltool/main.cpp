// leveltool: the level designer's bench. Checks levels against the builder's rules, searches winning tilt
// plans, replays recorded ones, and draws a board with its physics shapes over it.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/gameplay/LevelBlock.h"
#include "tools/leveltool/Harness.h"
#include "tools/leveltool/LevelRules.h"
#include "tools/leveltool/ShapeOverlay.h"
#include "tools/leveltool/Solver.h"

namespace {

using namespace tw;

int usage() {
  std::fputs(
      "usage: leveltool check [W-L ...]            check levels against the builder's rules (all by default)\n"
      "       leveltool solve W-L [--write]         search a winning tilt plan; --write records it\n"
      "       leveltool replay W-L [FILE]           play the recorded (or given) plan and report\n"
      "       leveltool shapes W-L FILE.png         the board with its physics shapes drawn over it\n",
      stderr);
  return 2;
}

bool parseLevel(const std::string& s, int& w, int& l) {
  return std::sscanf(s.c_str(), "%d-%d", &w, &l) == 2 && game::findLevelBlock(w, l);
}

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string describe(const tools::PlayResult& r) {
  if (r.won) return "won, score " + std::to_string(r.score) + ", " + std::to_string(r.secondsLeft) + " s left";
  return r.timedOut ? "lost on time" : "not finished";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  std::string cmd = argv[1];
  std::vector<std::string> args(argv + 2, argv + argc);
  int w = 0, l = 0;

  if (cmd == "check") {
    std::vector<const game::LevelBlock*> blocks;
    for (const auto& a : args) {
      if (!parseLevel(a, w, l)) return usage();
      blocks.push_back(game::findLevelBlock(w, l));
    }
    if (blocks.empty()) blocks = game::allLevelBlocks();
    int broken = 0;
    for (const game::LevelBlock* b : blocks) {
      for (const std::string& why : tools::checkLevel(*b)) {
        std::printf("%d-%d: %s\n", b->world, b->level, why.c_str());
        ++broken;
      }
    }
    std::printf("%zu levels checked, %d broken rules\n", blocks.size(), broken);
    return broken ? 1 : 0;
  }
  if (args.empty() || !parseLevel(args[0], w, l)) return usage();
  setLogQuiet(true);

  if (cmd == "solve") {
    bool write = args.size() > 1 && args[1] == "--write";
    auto sol = tools::solveLevel(w, l, [](const std::string& s) { std::fprintf(stderr, "%s\n", s.c_str()); });
    if (!sol) {
      std::printf("%d-%d: no winning plan found\n", w, l);
      return 1;
    }
    std::string text = tools::writePlan(
        sol->plan, "World " + std::to_string(w) + " level " + std::to_string(l) +
                       ", won with tilts alone (found by leveltool solve).\n"
                       "Replay: tumblewick --seed " + std::to_string(tools::kSolutionSeed) +
                       " --start arcade --world " + std::to_string(w) + " --level " + std::to_string(l) +
                       " --script THIS_FILE (times in virtual ms from the start).\n"
                       "tilt-angle: 0 pushes down, 90 right, 180 up, 270 left.\n" +
                       describe(sol->result));
    if (write) {
      std::ofstream(tools::solutionPath(w, l)) << text;
      std::printf("%d-%d: %s; written to %s\n", w, l, describe(sol->result).c_str(), tools::solutionPath(w, l).c_str());
    } else {
      std::fputs(text.c_str(), stdout);
    }
    return 0;
  }
  if (cmd == "replay") {
    std::string path = args.size() > 1 ? args[1] : tools::solutionPath(w, l);
    std::vector<tools::TiltStep> plan;
    std::string err;
    if (!tools::readPlan(readFile(path), plan, err)) {
      std::fprintf(stderr, "%s: %s\n", path.c_str(), err.c_str());
      return 2;
    }
    tools::PlayResult r = tools::Harness(w, l).play(plan, 100 + 1000.0 * 200);
    std::printf("%d-%d: %s\n", w, l, describe(r).c_str());
    return r.won ? 0 : 1;
  }
  if (cmd == "shapes" && args.size() == 2) return tools::drawShapes(w, l, args[1]) ? 0 : 1;
  return usage();
}
