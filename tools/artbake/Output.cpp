/*
 * Hands out paths below one root folder and gathers notes on what the jobs wrote there, under one
 * mutex. A job calls prepare before it writes a file and record after; writeSoundLengths then
 * merges the gathered lengths with the table already on disk.
 */
#include "tools/artbake/Output.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "engine/audio/SoundLengthTable.h"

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

void Output::recordSoundLength(const std::string& name, double ms, std::uintmax_t bytes) {
  std::lock_guard<std::mutex> lock(mutex_);
  soundLengths_.emplace_back(name, SoundLength{ms, bytes});
}

void Output::writeSoundLengths() const {
  const std::filesystem::path path = root_ / SoundLengthTable::kFileName;
  // Keyed by name, so the table comes out sorted and a length from this run replaces the line kept
  // from the old table.
  std::map<std::string, std::string> lines;
  {
    // A partial bake (--only) keeps what it did not redo, while the files still match.
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
      std::istringstream words(line);
      std::string name;
      if (!(words >> name) || name[0] == '#') continue;
      auto entry = SoundLengthTable::parse(line).find(name);
      std::error_code ec;
      // With ec, a missing file gives an error code instead of an exception. The && finishes the
      // file_size call before ec is tested.
      if (entry && std::filesystem::file_size(root_ / name, ec) == entry->bytes && !ec) lines[name] = line;
    }
  }
  std::lock_guard<std::mutex> lock(mutex_);
  for (const auto& [name, len] : soundLengths_) lines[name] = SoundLengthTable::line(name, len.ms, len.bytes);
  // The table is written beside the old one and renamed over it at the end, so a failed write
  // leaves the old table in place. The inner block closes the stream before the rename.
  std::filesystem::path temporary = path;
  temporary += ".new";
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << "# sound length-ms bytes, written by artbake beside the sounds it bakes\n";
    for (const auto& [name, line] : lines) out << line << '\n';
    if (!out.flush()) throw std::runtime_error("cannot write " + temporary.string());
  }
  std::filesystem::rename(temporary, path);
}

std::vector<std::string> Output::listing() const {
  std::lock_guard<std::mutex> lock(mutex_);
  // Sorting a copy leaves files_ in the order it was recorded.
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
