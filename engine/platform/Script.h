#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace tw {

/// One timed input of a script: at virtual time T (ms) do VERB with its arguments.
struct ScriptStep {
  double t = 0;
  std::string verb;  ///< touch, tap, tilt, tilt-angle, gravity, key, suspend, resume, exit, screenshot
  std::vector<std::string> words;  ///< the rest of the line (a key's name as SDL spells it)
  std::vector<double> numbers;     ///< the numeric words, checked for range, in their order
  int line = 0;
};

/// Limits of a script: its times (10 days of virtual ms), its size and the length of one line.
constexpr double kScriptMaxMs = 864e6;
constexpr std::size_t kScriptMaxBytes = 4u << 20;
constexpr std::size_t kScriptMaxLine = 1024;
/// Touch points may lie off the 480 x 320 screen, but not without bound (content units).
constexpr double kScriptMaxPoint = 10000;
constexpr double kScriptMaxAngle = 3600;  ///< degrees either way
constexpr double kScriptMaxGravity = 16;  ///< g, each component

/// Parses a plain decimal number (no hex, no inf or nan) that is finite; false for anything else.
bool parseDecimal(const std::string& s, double& out);

/// Reads a script: one step a line, "MS VERB ARGS...", '#' starts a comment. Returns false with a message
/// naming the line when a line is malformed or a value is out of range; STEPS is then unchanged.
bool parseScript(const std::string& text, std::vector<ScriptStep>& steps, std::string& error);

/// Reads and parses the script file at PATH (a regular file of at most kScriptMaxBytes); the message
/// names the file (and the line).
bool loadScript(const std::string& path, std::vector<ScriptStep>& steps, std::string& error);

}  // namespace tw
