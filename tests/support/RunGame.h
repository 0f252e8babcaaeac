#pragma once
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace tw::test {

/// Reads a whole file ("" when missing).
inline std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

/// Runs the shell command CMD; returns its exit status (-1 when it didn't exit), and what it wrote to
/// stdout in OUTPUT.
inline int runCommand(const std::string& cmd, std::string* output = nullptr) {
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    int st = pclose(p);
    if (output) *output = out;
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
  return -1;
}

/// Runs the built game with ARGS (through the shell: arguments must be quoted by the caller); returns
/// its exit status, and its console output in OUTPUT.
inline int runGame(const std::string& args, std::string* output = nullptr, const std::string& prefix = "") {
  return runCommand(prefix + " '" + std::string(TW_BINARY) + "' " + args + " 2>&1", output);
}

}  // namespace tw::test
