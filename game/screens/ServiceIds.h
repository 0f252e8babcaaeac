#pragma once
#include <string>

namespace tw::game::ids {

/// Deployment settings of the outside services that the progression screens call, each with a
/// harmless development value when the deployment file leaves it out.
std::string worldLeaderboard(int world);
std::string totalLeaderboard();
std::string worldAchievement(int world);
std::string allGoldAchievement(int world);
std::string socialAppId();
/// The picture of the game's store artwork, carried by the social posts.
std::string storeArtworkUrl();
/// The rating page: "itms-apps://" + host + the store's review path + the game's store id.
std::string ratingPageUrl(const std::string& rateGameNumber);

}  // namespace tw::game::ids
