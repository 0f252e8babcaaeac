/*
 * Builds the game's settings as a map of text keys and values in three layers, each overriding the
 * one before: built-in values, the lines of the deployment file, then one value from the
 * environment. Malformed or overlong lines are logged and skipped, and an unreadable file does not
 * stop the load. get and makerHost then read the finished map.
 */
#include "game/shell/Deployment.h"

#include <cstdlib>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/TextFile.h"

namespace tw::game {

namespace {
// Taken out of the environment as it is read, so that no process the game starts (the desktop's opener,
// the browser) inherits it: the deployment that read it holds the only copy.
std::optional<std::string> takeGameNetworkSecret() {
  const char* s = std::getenv("TUMBLEWICK_GAME_NETWORK_SECRET");
  // A variable that is set but empty still counts and yields an empty text.
  if (!s) return std::nullopt;
  // Copied before unsetenv, because s points into the environment.
  std::string secret = s;
  ::unsetenv("TUMBLEWICK_GAME_NETWORK_SECRET");
  return secret;
}

// Dropping "\r" lets files with Windows line ends work.
std::string trim(const std::string& s) {
  auto b = s.find_first_not_of(" \t\r");
  auto e = s.find_last_not_of(" \t\r");
  return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}
}  // namespace

Deployment Deployment::load(const std::string& path, std::string* error) {
  Deployment d;
  d.values_ = {{"storeId", "000000000"},
               {"storeLink", "https://apps.example.com/app/tumblewick/id000000000"},
               {"rateLink", "https://apps.example.com/rate?id="},
               {"fanPage", "https://social.example.com/quellmar"},
               {"makerSite", "http://www.quellmar.com"},
               {"androidStoreHost", "market.android.com"},
               {"androidPackage", "com.quellmar.tumblewick"},
               {"analyticsKey", "DEVELOPMENTKEY000000"},
               {"adNetworkId", "Quellmar_Tumblewick_dev"},
               {"gameNetworkKey", "devProductKey000000000"},
               {"gameNetworkAppId", "000000"},
               {"feedHost", "http://127.0.0.1:8642"}};
  std::string text, why;
  // An empty path means no file. A caller that passes error gets the reason there, and this
  // function does not log it.
  if (!path.empty() && !readTextFile(path, kMaxBytes, text, why)) {
    if (error)
      *error = why;
    else
      logLine(why + ": using the built-in deployment settings");
  }
  forEachLine(
      text, kMaxLine,
      [&](int n, std::string line) {
        line = trim(line);
        if (line.empty() || line[0] == '#') return;
        auto eq = line.find('=');
        if (eq == std::string::npos || eq == 0) {
          logLine(path + ":" + std::to_string(n) + ": not a key=value line, skipped");
          return;
        }
        // Only the first "=" splits, so a value may hold more of them. A repeated key keeps its
        // last value, and "key=" stores an empty text over a built-in one.
        d.values_[trim(line.substr(0, eq))] = trim(line.substr(eq + 1));
      },
      [&](int n) {
        logLine(path + ":" + std::to_string(n) + ": longer than " + std::to_string(kMaxLine) +
                " characters, skipped");
      });
  if (auto secret = takeGameNetworkSecret()) d.values_["gameNetworkSecret"] = std::move(*secret);
  return d;
}

std::string Deployment::get(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? "" : it->second;
}

std::string Deployment::makerHost() const {
  std::string site = get("makerSite");
  auto p = site.find("://");
  if (p != std::string::npos) site = site.substr(p + 3);
  auto slash = site.find('/');
  return slash == std::string::npos ? site : site.substr(0, slash);
}

}  // namespace tw::game
