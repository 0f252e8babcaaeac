#pragma once
#include <string>
#include <vector>

namespace tw {

/// One timed input of a script: at virtual time T (ms) do VERB with its arguments.
struct ScriptStep {
  double t = 0;
  std::string verb;  ///< touch, tap, tilt, tilt-angle, gravity, key, suspend, resume, exit, screenshot
  std::vector<std::string> words;  ///< the rest of the line
  int line = 0;
};

/// Reads a script: one step a line, "MS VERB ARGS...", '#' starts a comment. Returns false with a message
/// naming the line when a line is malformed.
bool parseScript(const std::string& text, std::vector<ScriptStep>& steps, std::string& error);

}  // namespace tw
