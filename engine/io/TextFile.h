#pragma once
#include <cstddef>
#include <string>

namespace tw {

/// Reads the regular file at PATH into TEXT, at most MAX_BYTES of it. Returns false with a message in
/// ERROR (naming the file) when it can't be opened, isn't a regular file (a folder, a device, a pipe) or
/// is larger than MAX_BYTES; TEXT is then empty.
bool readTextFile(const std::string& path, std::size_t maxBytes, std::string& text, std::string& error);

/// Splits TEXT into lines as getline does: calls LINE(number, text) for each one, or, for a line longer
/// than MAX_LINE characters, TOO_LONG(number) without copying it.
template <typename Line, typename TooLong>
void forEachLine(const std::string& text, std::size_t maxLine, Line&& line, TooLong&& tooLong) {
  int n = 0;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    ++n;
    if (end - at > maxLine)
      tooLong(n);
    else
      line(n, text.substr(at, end - at));
    at = end + 1;
  }
}

}  // namespace tw
