#include "engine/platform/AppFolders.h"

#include <SDL.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>

#include "engine/core/Log.h"

namespace tw {

namespace fs = std::filesystem;

namespace {

std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

std::string absolute(const std::string& path) {
  std::error_code ec;
  fs::path p = fs::absolute(path, ec);
  if (ec) return path;
  std::string s = p.lexically_normal().string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

// Makes FOLDER and its parents and makes sure a new file can be made in it: "" or why not.
std::string makeUsable(const std::string& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    if (::stat(folder.c_str(), &st) == 0) return "is not a folder";
    return "can't be made (" + (ec ? ec.message() : std::string(std::strerror(errno))) + ")";
  }
  // Permission bits say nothing to root nor of a read-only file system: only a real file does.
  std::string probe = folder + "/.tumblewick-XXXXXX";
  int fd = ::mkostemp(probe.data(), O_CLOEXEC);
  if (fd < 0) return std::string("can't be written (") + std::strerror(errno) + ")";
  ::close(fd);
  ::unlink(probe.c_str());
  return "";
}

// Each trouble once, though main and the app both settle the same folders.
void logOnce(const std::string& line) {
  static std::set<std::string> said;
  if (said.insert(line).second) logLine(line);
}

std::string prefPath() {
  char* p = SDL_GetPrefPath("Quellmar", "Tumblewick");
  if (!p) return "";
  std::string s = p;
  SDL_free(p);
  return s;
}

std::string chooseDocuments(const AppOptions& o, std::string& error) {
  std::string named = o.dataDir, from = "--data-dir";
  if (named.empty()) {
    named = env("TUMBLEWICK_DATA_DIR");
    from = "TUMBLEWICK_DATA_DIR";
  }
  if (!named.empty()) {
    // Named on purpose: a player who can't keep progress there must learn it now, not after a level.
    const std::string folder = absolute(named);
    const std::string why = makeUsable(folder);
    if (!why.empty()) error = "the documents folder " + folder + " (" + from + ") " + why;
    return folder;
  }
  // SDL takes an empty XDG_DATA_HOME for a folder named "" and answers "/Quellmar/Tumblewick/".
  if (std::getenv("XDG_DATA_HOME") && env("XDG_DATA_HOME").empty()) ::unsetenv("XDG_DATA_HOME");
  const std::string xdg = env("XDG_DATA_HOME"), home = env("HOME");
  const std::string pref = prefPath();
  const std::string sdlFolder = !xdg.empty()    ? xdg + "/Quellmar/Tumblewick"
                                : !home.empty() ? home + "/.local/share/Quellmar/Tumblewick"
                                                : "tumblewick-data";  // no home at all
  const std::string first = absolute(pref.empty() ? sdlFolder : pref);
  const std::string why = makeUsable(first);
  if (why.empty()) return first;
  // Where SDL's folder can't be had, the game has always kept the settings here: progress stored there
  // stays the player's.
  const std::string before = home.empty() ? "" : absolute(home + "/.local/share/tumblewick");
  if (!before.empty() && before != first && makeUsable(before).empty()) {
    logOnce("warning: the documents folder " + first + (xdg.empty() ? "" : " (from XDG_DATA_HOME)") + " " +
            why + ": using " + before + " instead");
    return before;
  }
  logOnce("the documents folder " + first + " " + why + ": progress stays unsaved");
  return first;
}

std::string chooseTemporary(const AppOptions& o) {
  std::string folder = o.cacheDir;
  if (folder.empty()) folder = env("TUMBLEWICK_CACHE_DIR");
  if (folder.empty() && !env("XDG_CACHE_HOME").empty()) folder = env("XDG_CACHE_HOME") + "/tumblewick";
  if (folder.empty() && !env("HOME").empty()) folder = env("HOME") + "/.cache/tumblewick";
  if (folder.empty()) folder = "/tmp/tumblewick-cache";
  folder = absolute(folder);
  const std::string why = makeUsable(folder);
  if (!why.empty()) logOnce("the temporary folder " + folder + " " + why + ": downloads will fail");
  return folder;
}

}  // namespace

bool settleFolders(AppOptions& opts, std::string& error) {
  error.clear();
  opts.dataDir = chooseDocuments(opts, error);
  opts.cacheDir = chooseTemporary(opts);
  opts.assetDir = absolute(opts.assetDir.empty() ? "." : opts.assetDir);
  return error.empty();
}

}  // namespace tw
