#pragma once
#include <functional>
#include <string>
#include <vector>

namespace tw::artbake {

class Output;

/// One unit of baking: draws or synthesises one or a few files and hands them to the output.
struct BakeJob {
  std::string name;                  ///< what the job makes, for messages (usually its main file name)
  std::function<void(Output&)> run;  ///< throws std::exception on failure
};

/// Lists an area's jobs; called from main, never during static initialisation, so it may read level data.
using JobLister = std::vector<BakeJob> (*)();

/// Adds an area of jobs (shell, gameplay, boards, ...); meant for a namespace-scope initialiser:
/// `const bool kRegistered = registerArea("shell", &shellJobs);`. Always returns true.
bool registerArea(const char* area, JobLister lister);

/// Every registered job, areas in name order, each area's jobs in the order its lister gives.
std::vector<BakeJob> allJobs();

}  // namespace tw::artbake
