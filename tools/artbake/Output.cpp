#include "tools/artbake/Output.h"

#include <algorithm>

namespace tw::artbake {

std::filesystem::path Output::prepare(const std::string& name) {
  std::filesystem::path full = root_ / name;
  std::lock_guard<std::mutex> lock(mutex_);
  std::filesystem::create_directories(full.parent_path());
  return full;
}

void Output::record(const std::string& name, const std::string& detail) {
  std::lock_guard<std::mutex> lock(mutex_);
  files_.emplace_back(name, detail);
}

std::vector<std::string> Output::listing() const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto sorted = files_;
  std::sort(sorted.begin(), sorted.end());
  std::vector<std::string> lines;
  for (const auto& [name, detail] : sorted) lines.push_back(name + "  " + detail);
  return lines;
}

size_t Output::count() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return files_.size();
}

}  // namespace tw::artbake
