/*
 * Turns deployment settings into the ids and addresses of outside services, with a development
 * value wherever a setting has no text.
 */
#include "game/screens/ServiceIds.h"

#include "game/shell/Shell.h"

namespace tw::game::ids {

namespace {
// Deployment::get gives "" for an unknown key, so a key left out and a key with an empty value
// both end at the fallback.
std::string setting(const std::string& key, const std::string& fallback) {
  std::string v = Shell::get().deployment.get(key);
  return v.empty() ? fallback : v;
}
std::string n(int i) { return std::to_string(i); }
}  // namespace

// World 2 reads "leaderboardWorld2" and falls back to "devBoardWorld2".
std::string worldLeaderboard(int w) { return setting("leaderboardWorld" + n(w), "devBoardWorld" + n(w)); }
std::string totalLeaderboard() { return setting("leaderboardTotal", "devBoardTotal"); }
std::string worldAchievement(int w) {
  return setting("achievementWorld" + n(w), "devAchievementWorld" + n(w));
}
std::string allGoldAchievement(int w) {
  return setting("achievementGoldWorld" + n(w), "devAchievementGoldWorld" + n(w));
}
std::string socialAppId() { return setting("socialAppId", "000000000000000"); }
std::string storeArtworkUrl() {
  return setting("storeArtworkUrl", "https://apps.example.com/art/tumblewick-icon.png");
}
std::string ratingPageUrl(const std::string& rateGameNumber) {
  return "itms-apps://" + setting("rateHost", "apps.example.com") + "/WebObjects/MZStore.woa" +
         "/wa/viewContentsUserReviews?" + "type=Purple+Software&id=" + rateGameNumber;
}

}  // namespace tw::game::ids
