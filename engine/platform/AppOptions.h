#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Script.h"

namespace tw {

/// What the command line asks of a run.
struct AppOptions {
  bool headless = false;
  bool fullscreen = false;
  std::string dataDir;     ///< documents folder; empty: the platform's
  std::string cacheDir;    ///< temporary folder; empty: the user's cache folder
  std::string assetDir;    ///< pictures and sounds; empty: the built-in default
  std::string configFile;  ///< deployment settings; empty: the default file
  uint64_t seed = 0;
  bool seedGiven = false;
  std::string startScene;
  int world = 1, level = 1;
  std::string scriptFile;
  std::vector<ScriptStep> script;  ///< the steps of scriptFile, read and checked by parseCommandLine
  double runForMs = -1;            ///< virtual ms, then exit as an app exit would; negative: until closed
  std::vector<std::pair<double, std::string>> screenshots;  ///< virtual ms and PNG file
  std::string traceFile;
  std::string dumpLevel;  ///< "W-L": print the level as built and exit
  int windowWidth = 960, windowHeight = 640;
  double displayScale = -1;  ///< content units per device pixel; negative: measured
};

/// Parses ARGV into OPTS and reads the script it names. Returns -1 to go on, or the exit status (0 after
/// --help; 2 on a bad option, a --start that names none of SCREENS, or a script that can't be read or
/// holds a bad line, with the message written to stderr). --help and a bad --start list SCREENS; an
/// empty SCREENS takes any name.
int parseCommandLine(int argc, char** argv, AppOptions& opts, const std::vector<std::string>& screens = {});

/// The usage text of --help.
const char* usageText();

}  // namespace tw
