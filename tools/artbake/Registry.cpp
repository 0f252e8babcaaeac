/*
 * Collects job listers by area name as static initialisers register them, and calls them only when
 * the full job list is asked for.
 */
#include "tools/artbake/Registry.h"

#include <algorithm>
#include <map>

namespace tw::artbake {
namespace {

std::map<std::string, JobLister>& areas() {
  // Built on first use, so registrations from other source files work in whatever order their
  // initialisers run.
  static std::map<std::string, JobLister> all;
  return all;
}

}  // namespace

bool registerArea(const char* area, JobLister lister) {
  // A second area of the same name replaces the first.
  areas()[area] = lister;
  return true;
}

std::vector<BakeJob> allJobs() {
  std::vector<BakeJob> jobs;
  for (const auto& [area, lister] : areas()) {
    std::vector<BakeJob> more = lister();
    for (BakeJob& j : more) jobs.push_back(std::move(j));
  }
  return jobs;
}

}  // namespace tw::artbake
