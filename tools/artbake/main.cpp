// Draws every picture and synthesises every sound the game names, into the folder given on the command line.
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/artbake/Output.h"
#include "tools/artbake/Registry.h"

namespace {

void usage(FILE* to) {
  std::fprintf(to,
               "usage: artbake [--list] [--jobs N] [--only TEXT] OUTDIR\n"
               "  --list     print every file baked with its size\n"
               "  --jobs N   threads to bake with (default: all cores)\n"
               "  --only T   bake only the jobs whose name contains T\n");
}

}  // namespace

int main(int argc, char** argv) {
  std::string outDir, only;
  bool list = false;
  unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--list") {
      list = true;
    } else if (a == "--jobs" && i + 1 < argc) {
      // atoi gives 0 for text that is no number; the floor turns that and any negative into 1
      // before the cast to unsigned could make it huge.
      threads = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
    } else if (a == "--only" && i + 1 < argc) {
      only = argv[++i];
    } else if (a == "--help" || a == "-h") {
      usage(stdout);
      return 0;
    } else if (!a.empty() && a[0] != '-' && outDir.empty()) {
      // Only the first bare word names the folder. A second one, like an option missing its value,
      // falls through to the usage text and exit code 2.
      outDir = a;
    } else {
      usage(stderr);
      return 2;
    }
  }
  if (outDir.empty()) {
    usage(stderr);
    return 2;
  }
  std::error_code ec;
  std::filesystem::create_directories(outDir, ec);
  if (ec) {
    std::fprintf(stderr, "artbake: cannot make %s: %s\n", outDir.c_str(), ec.message().c_str());
    return 1;
  }
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

  std::vector<tw::artbake::BakeJob> jobs = tw::artbake::allJobs();
  if (!only.empty())
    jobs.erase(std::remove_if(jobs.begin(), jobs.end(),
                              [&](const auto& j) { return j.name.find(only) == std::string::npos; }),
               jobs.end());
  tw::artbake::Output out(outDir);
  std::atomic<size_t> nextJob{0};
  std::atomic<int> failures{0};
  std::mutex logMutex;
  auto worker = [&] {
    // The atomic increment hands each index to one thread alone. A worker stops on its first index
    // past the end, so with 3 jobs and 2 workers the counter finishes at 5.
    for (size_t i; (i = nextJob++) < jobs.size();) {
      // A std::exception leaving a pool thread would terminate the whole process; caught here, it
      // costs one job and the thread goes on to the next.
      try {
        jobs[i].run(out);
      } catch (const std::exception& e) {
        std::lock_guard<std::mutex> lock(logMutex);
        std::fprintf(stderr, "artbake: %s failed: %s\n", jobs[i].name.c_str(), e.what());
        ++failures;
      }
    }
  };
  std::vector<std::thread> pool;
  // The main thread is a worker too, so the count starts at 1: 8 threads for 3 jobs start 2 here,
  // and an empty job list starts none.
  for (unsigned t = 1; t < std::min<size_t>(threads, jobs.size()); ++t) pool.emplace_back(worker);
  worker();
  for (std::thread& t : pool) t.join();
  IMG_Quit();
  try {
    // Has to follow the joins, so that no job is still using the output while the table is made.
    out.writeSoundLengths();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "artbake: the table of sound lengths: %s\n", e.what());
    ++failures;
  }

  if (list)
    for (const std::string& line : out.listing()) std::printf("%s\n", line.c_str());
  std::printf("artbake: %zu files baked into %s from %zu jobs%s\n", out.count(), outDir.c_str(), jobs.size(),
              failures ? (", " + std::to_string(failures.load()) + " jobs FAILED").c_str() : "");
  return failures ? 1 : 0;
}
