/*
 * Reads a script of timed input into steps ordered by time. loadScript fetches the text,
 * parseScript cuts it into lines and words, and readStep checks each line against the table of
 * verbs. The first bad line decides the error message, and the caller's vector is touched only
 * when the whole text is good.
 */
#include "engine/platform/Script.h"

#include <SDL_keyboard.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/io/TextFile.h"

namespace tw {

// Walks the text by hand as sign, digits, fraction and exponent, and calls strtod only when that
// form covers every character.
bool parseDecimal(const std::string& s, double& out) {
  // strtod alone would take "nan", "inf", hex and leading blanks.
  size_t i = 0, n = s.size();
  auto digits = [&] {
    size_t from = i;
    while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    return i - from;
  };
  if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
  size_t whole = digits(), frac = 0;
  if (i < n && s[i] == '.') {
    ++i;
    frac = digits();
  }
  // One digit on either side of the point is enough: ".5" and "5." pass, "." and "+" don't.
  if (whole + frac == 0) return false;
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    if (digits() == 0) return false;
  }
  if (i != n) return false;
  out = std::strtod(s.c_str(), nullptr);
  // "1e999" has a valid form but overflows to infinity, so it fails here, when OUT has already
  // been written.
  return std::isfinite(out);
}

namespace {

struct Verb {
  size_t words;    ///< how many words follow (a key's name may take more)
  size_t numbers;  ///< how many of them, counted from the end, are numbers
  double limit;    ///< each number lies within [-limit, limit]
};

// A row drives the generic checks in readStep: "touch began 10 20" has 3 words, of which the last
// 2 are numbers within kScriptMaxPoint. Rules beyond count and range, such as the touch phases,
// are coded there by verb.
const std::map<std::string, Verb>& verbs() {
  static const std::map<std::string, Verb> kVerbs = {{"touch", {3, 2, kScriptMaxPoint}},
                                                     {"tap", {2, 2, kScriptMaxPoint}},
                                                     {"tilt", {2, 2, 1}},
                                                     {"tilt-angle", {1, 1, kScriptMaxAngle}},
                                                     {"gravity", {3, 3, kScriptMaxGravity}},
                                                     {"key", {2, 0, 0}},
                                                     {"suspend", {0, 0, 0}},
                                                     {"resume", {0, 0, 0}},
                                                     {"exit", {0, 0, 0}},
                                                     {"screenshot", {1, 0, 0}}};
  return kVerbs;
}

// The stream's default of 6 digits would show 864000000 as 8.64e+08 in a message.
std::string number(double v) {
  std::ostringstream o;
  o.precision(15);
  o << v;
  return o.str();
}

// Checks one line's words and fills STEP; returns "" or what is wrong.
std::string readStep(const std::vector<std::string>& w, ScriptStep& step) {
  // W must hold at least one word; parseScript skips blank lines before calling.
  if (!parseDecimal(w[0], step.t) || step.t < 0 || step.t > kScriptMaxMs)
    return "must start with a time in ms from 0 to " + number(kScriptMaxMs);
  if (w.size() < 2) return "has no verb";
  auto it = verbs().find(w[1]);
  if (it == verbs().end()) return "unknown verb \"" + w[1] + "\"";
  const Verb& verb = it->second;
  step.verb = w[1];
  step.words.assign(w.begin() + 2, w.end());
  size_t count = step.words.size();
  // A key's name may contain blanks, so "key down AC Back" with its 3 words is fine and 2 is only
  // the minimum. The other verbs need the exact count.
  if (step.verb == "key" ? count < verb.words : count != verb.words)
    return "\"" + step.verb + "\" takes " +
           (verb.words == 0   ? "no words"
            : verb.words == 1 ? "1 word"
                              : std::to_string(verb.words) + " words");
  // Starts at the first numeric word: for touch 3 - 2 = 1, which skips the phase. The count check
  // above keeps this unsigned subtraction from wrapping.
  for (size_t i = count - verb.numbers; i < count; ++i) {
    double v;
    if (!parseDecimal(step.words[i], v)) return "\"" + step.words[i] + "\" is not a finite number";
    if (std::abs(v) > verb.limit)
      return "\"" + step.verb + "\" takes numbers from " + number(-verb.limit) + " to " + number(verb.limit) +
             ", not " + step.words[i];
    step.numbers.push_back(v);
  }
  if (step.verb == "touch" && step.words[0] != "began" && step.words[0] != "moved" &&
      step.words[0] != "ended")
    return "touch phase must be began, moved or ended";
  if (step.verb == "key") {
    if (step.words[0] != "down" && step.words[0] != "up") return "key must be down or up";
    // SDL reads names in any case ("left", "s") and spells them its own way ("Left", "S").
    std::string name = step.words[1];
    // Joins the name again with single blanks, however many the line had between its words.
    for (size_t i = 2; i < count; ++i) name += " " + step.words[i];
    SDL_Keycode k = SDL_GetKeyFromName(name.c_str());
    if (k == SDLK_UNKNOWN) return "unknown key \"" + name + "\"";
    // From here a key step has exactly two words, the direction and the whole name.
    step.words = {step.words[0], SDL_GetKeyName(k)};
  }
  return "";
}

}  // namespace

bool parseScript(const std::string& text, std::vector<ScriptStep>& steps, std::string& error) {
  // Steps gather here first, so that an error leaves STEPS as it was.
  std::vector<ScriptStep> read;
  std::string why, badLine;
  int at = 0;
  forEachLine(
      text, kScriptMaxLine,
      [&](int lineNo, std::string raw) {
        // AT is both the number of the bad line and the sign that one was found, so line numbers
        // must not be 0. Lines after the first bad one are passed over.
        if (at) return;
        // Kept before the comment is cut off, so that the message shows the line as written.
        badLine = raw;
        // A '#' cuts the line even inside a word: "screenshot a#b.png" names the file "a".
        auto hash = raw.find('#');
        if (hash != std::string::npos) raw.resize(hash);
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) return;
        ScriptStep st;
        st.line = lineNo;
        why = readStep(w, st);
        if (why.empty())
          read.push_back(std::move(st));
        else
          at = lineNo;
      },
      [&](int lineNo) {
        if (at) return;
        at = lineNo;
        badLine.clear();  // too long to show
        why = "longer than " + std::to_string(kScriptMaxLine) + " characters";
      });
  if (at) {
    error = "line " + std::to_string(at) + ": " + escapeControlBytes(why);
    if (!badLine.empty()) error += ", in: " + escapeControlBytes(badLine);
    return false;
  }
  // Lines may stand in any order of time. The stable sort keeps steps of equal time as the file
  // has them, so a key down and up at 100 ms don't swap.
  std::stable_sort(read.begin(), read.end(), [](const auto& a, const auto& b) { return a.t < b.t; });
  // Appends after what STEPS already holds; the sort covers the new steps alone.
  steps.insert(steps.end(), read.begin(), read.end());
  return true;
}

bool loadScript(const std::string& path, std::vector<ScriptStep>& steps, std::string& error) {
  std::string text;
  if (!readTextFile(path, kScriptMaxBytes, text, error)) return false;
  if (!parseScript(text, steps, error)) {
    error = path + ", " + error;
    return false;
  }
  return true;
}

}  // namespace tw
