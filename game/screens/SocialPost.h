#pragma once
#include <functional>
#include <string>

namespace tw::game {

/// The five texts of a post to the player's feed.
struct PostFields {
  std::string message, name, caption, link, picture;
};

/// The login-and-post sequence: logs in to the social network with the game's application id and the
/// permission "publish_stream"; on the login event sends FIELDS to "me/feed"; on the request's event
/// runs ONPOSTED. An event with the error flag shows the "ERROR" alert with the service's response,
/// ERRORDELAYMS later (0: at once). A login that ends otherwise does nothing. The events are handled
/// also when the calling screen has gone, so ONPOSTED must hold only weak handles to the screen.
void runSocialPost(const PostFields& fields, std::function<void()> onPosted, double errorDelayMs);

}  // namespace tw::game
