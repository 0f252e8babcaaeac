#pragma once
#include <string>

namespace tw {

/// One line to the console (stderr), prefixed with the program's name. Debug lines carry no meaning.
void logLine(const std::string& line);

/// Silences the console for tests that provoke errors on purpose; returns the previous setting.
bool setLogQuiet(bool quiet);

}  // namespace tw
