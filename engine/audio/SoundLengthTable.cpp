/*
 * Reads the text table of sound lengths into a map from name to entry, and formats single lines of
 * it. load() checks that the file is there and small enough, reads it whole and passes it to
 * parse(), which keeps the good lines and counts the malformed ones. A table that cannot be read
 * comes back empty, so callers can treat it like one that lacks their sound.
 */
#include "engine/audio/SoundLengthTable.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"

namespace tw {

namespace {

// A day: anything longer is a broken number, not a sound.
constexpr double kMaxMs = 24 * 3600 * 1000.0;

// The whole word must be a number from 0 to kMaxMs. strtod also accepts "nan", which neither range
// comparison would reject, hence isfinite.
bool parseMs(const std::string& word, double* out) {
  errno = 0;
  char* end = nullptr;
  double v = std::strtod(word.c_str(), &end);
  if (errno != 0 || end == word.c_str() || *end != '\0' || !std::isfinite(v) || v < 0 || v > kMaxMs) {
    return false;
  }
  *out = v;
  return true;
}

// Digits only, since strtoull would take a sign and wrap "-1" to a huge value. At most 18 digits
// stay below 10^18, which fits 64 bits, so no overflow check is needed.
bool parseBytes(const std::string& word, std::uintmax_t* out) {
  if (word.empty() || word.size() > 18 || word.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  *out = std::strtoull(word.c_str(), nullptr, 10);
  return true;
}

}  // namespace

SoundLengthTable SoundLengthTable::parse(const std::string& text, int* bad, int* firstBad) {
  SoundLengthTable table;
  int badLines = 0, first = 0, number = 0;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    // A fourth word is enough to show that the line is too long, so reading stops there. A name
    // with a space in it therefore makes its line malformed.
    for (std::string word; w.size() < 4 && words >> word;) w.push_back(word);
    if (w.empty()) continue;
    Entry e;
    if (w.size() != 3 || !parseMs(w[1], &e.ms) || !parseBytes(w[2], &e.bytes)) {
      if (badLines++ == 0) first = number;
      continue;
    }
    // A name listed twice keeps its last good line.
    table.entries_[w[0]] = e;
  }
  if (bad) *bad = badLines;
  if (firstBad) *firstBad = first;
  return table;
}

SoundLengthTable SoundLengthTable::load(const std::string& dir) {
  const std::string path = (std::filesystem::path(dir) / kFileName).string();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    logLine("audio: no " + path + "; sound lengths come from decoding each sound");
    return {};
  }
  auto bytes = std::filesystem::file_size(path, ec);
  if (ec || bytes > kMaxBytes) {
    logLine("audio: " + path + " is " + (ec ? "unreadable" : "larger than 1 MiB") +
            "; sound lengths come from decoding each sound");
    return {};
  }
  std::ifstream in(path, std::ios::binary);
  std::string text(static_cast<size_t>(bytes), '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (!in) {
    logLine("audio: can't read " + path + "; sound lengths come from decoding each sound");
    return {};
  }
  int bad = 0, firstBad = 0;
  SoundLengthTable table = parse(text, &bad, &firstBad);
  if (bad > 0) {
    logLine("audio: " + path + ": " + std::to_string(bad) + " malformed line(s), the first at line " +
            std::to_string(firstBad) + "; those sounds are decoded instead");
  }
  return table;
}

std::optional<SoundLengthTable::Entry> SoundLengthTable::find(const std::string& name) const {
  auto it = entries_.find(name);
  if (it == entries_.end()) return std::nullopt;
  return it->second;
}

std::string SoundLengthTable::line(const std::string& name, double ms, std::uintmax_t bytes) {
  // Enough digits to give back the very double, so both backends agree to the bit.
  char buf[64];
  std::snprintf(buf, sizeof buf, " %.17g %ju", ms, bytes);
  return name + buf;
}

}  // namespace tw
