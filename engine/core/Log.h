#pragma once
#include <string>
#include <string_view>

namespace tw {

/// One line to the console (stderr), prefixed with the program's name. Debug lines carry no meaning.
void logLine(const std::string& line);

/// TEXT with its control bytes as \xNN: outside bytes quoted in a line (a NUL would end it, a line break
/// split it, others garble the console).
std::string escapeControlBytes(std::string_view text);

/// Silences the console for tests that provoke errors on purpose; returns the previous setting.
bool setLogQuiet(bool quiet);

}  // namespace tw
