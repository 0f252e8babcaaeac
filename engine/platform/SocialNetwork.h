#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Timers.h"

namespace tw {

/// What the social network tells its listener.
struct SocialEvent {
  bool isError = false;
  std::string type;      ///< "session" or "request"
  std::string phase;     ///< of a "session": "login", "loginFailed" or "loginCancelled"
  std::string response;  ///< the service's text (the error's reason, or the answer of a request)
};

/// The social network's local stand-in. Calls are recorded to the trace and services.log; the answers
/// come one tick later on the game's thread, never inside the call, to the listener of the latest login.
/// How it answers is set by TUMBLEWICK_SOCIAL:
///   "succeed" (or unset)  logins and requests succeed;
///   "fail[:TEXT]"         the login fails with the error flag and TEXT as the response;
///   "cancel"              the login ends as "loginCancelled", without the error flag;
///   "fail-post[:TEXT]"    the login succeeds and each request fails with TEXT.
/// A service set failing through ServiceLog fails the login too.
class SocialNetwork {
 public:
  using Listener = std::function<void(const SocialEvent&)>;
  using Fields = std::vector<std::pair<std::string, std::string>>;

  explicit SocialNetwork(Timers& timers) : timers_(timers) {}
  /// Logs in with APPID and PERMISSIONS; LISTENER hears this login's session event and later requests'.
  void login(const std::string& appId, const std::vector<std::string>& permissions, Listener listener);
  /// Sends a request to PATH ("me/feed") with METHOD ("POST") and FIELDS, answered by a "request" event.
  void request(const std::string& path, const std::string& method, const Fields& fields);

 private:
  void answer(SocialEvent ev);
  Timers& timers_;
  Listener listener_;
  bool loggedIn_ = false;
  int posts_ = 0;
};

}  // namespace tw
