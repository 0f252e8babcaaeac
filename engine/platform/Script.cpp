#include "engine/platform/Script.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>

namespace tw {

namespace {
bool isNumber(const std::string& s) {
  if (s.empty()) return false;
  char* end = nullptr;
  std::strtod(s.c_str(), &end);
  return *end == '\0';
}
}  // namespace

bool parseScript(const std::string& text, std::vector<ScriptStep>& steps, std::string& error) {
  // verb -> how many words follow, and how many of them are numbers (counted from the end).
  static const std::map<std::string, std::pair<int, int>> kArity = {
      {"touch", {3, 2}},   {"tap", {2, 2}},       {"tilt", {2, 2}},    {"tilt-angle", {1, 1}},
      {"gravity", {3, 3}}, {"key", {2, 0}},       {"suspend", {0, 0}}, {"resume", {0, 0}},
      {"exit", {0, 0}},    {"screenshot", {1, 0}}};
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    auto hash = raw.find('#');
    if (hash != std::string::npos) raw.resize(hash);
    std::istringstream words(raw);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) continue;
    auto fail = [&](const std::string& why) {
      error = "script line " + std::to_string(lineNo) + ": " + why;
      return false;
    };
    if (!isNumber(w[0]) || std::strtod(w[0].c_str(), nullptr) < 0)
      return fail("must start with a time in ms");
    if (w.size() < 2) return fail("has no verb");
    auto it = kArity.find(w[1]);
    if (it == kArity.end()) return fail("unknown verb \"" + w[1] + "\"");
    ScriptStep st{std::strtod(w[0].c_str(), nullptr), w[1], {w.begin() + 2, w.end()}, lineNo};
    if (static_cast<int>(st.words.size()) != it->second.first)
      return fail("\"" + st.verb + "\" takes " + std::to_string(it->second.first) + " words");
    for (size_t i = st.words.size() - it->second.second; i < st.words.size(); ++i)
      if (!isNumber(st.words[i])) return fail("\"" + st.words[i] + "\" is not a number");
    if (st.verb == "touch" && st.words[0] != "began" && st.words[0] != "moved" && st.words[0] != "ended")
      return fail("touch phase must be began, moved or ended");
    if (st.verb == "key" && st.words[0] != "down" && st.words[0] != "up")
      return fail("key must be down or up");
    steps.push_back(st);
  }
  std::stable_sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) { return a.t < b.t; });
  return true;
}

}  // namespace tw
