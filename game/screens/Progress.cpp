/*
 * Reads a level's stored best score and state and replaces unusable values with defaults. Both
 * readers log a bad value through a shared helper and leave the stored setting unchanged.
 */
#include "game/screens/Progress.h"

#include <set>

#include "engine/core/Log.h"

namespace tw::game::progress {

namespace {
void reportOnce(const std::string& key, const std::string& value, const std::string& what) {
  // Lives as long as the program; insert reports true only for a pair not seen before, so repeated
  // reads stay quiet.
  static std::set<std::string> told;
  if (told.insert(key + "=" + value).second)
    logLine("settings: " + key + " holds \"" + value + "\", " + what);
}
}  // namespace

long long bestScore(const Variables& v, int world, int level) {
  const std::string key = Variables::scoreKey(world, level);
  const Value* val = v.get(key);
  // A missing score is normal for an unplayed level and is not logged.
  if (!val) return 0;
  long long n = 0;
  if (val->isNumber()) {
    n = val->number();
  } else if (auto read = readNumber(val->text())) {
    n = *read;
  } else {
    reportOnce(key, val->text(), "which is no score: taken as 0");
    return 0;
  }
  // 999999999 still passes; 1000000000 and -1 become 0.
  if (n < 0 || n > kMaxBestScore) {
    reportOnce(key, std::to_string(n), "which no level can score: taken as 0");
    return 0;
  }
  return n;
}

std::string levelState(const Variables& v, int world, int level) {
  const std::string key = Variables::levelKey(world, level);
  std::string s = v.str(key);
  if (s == "locked" || s == "none" || s == "bronz" || s == "silver" || s == "gold") return s;
  std::string fallback = level == 1 ? "none" : "locked";
  reportOnce(key, s, "which is no level state: taken as \"" + fallback + "\"");
  return fallback;
}

}  // namespace tw::game::progress
