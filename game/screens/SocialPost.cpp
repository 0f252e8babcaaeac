/*
 * Runs a social post as a chain of events. The login and the feed request both report to the one
 * callback handed to login, which picks the next step from the event's error flag, type and phase.
 * runSocialPost itself only starts the login.
 */
#include "game/screens/SocialPost.h"

#include "game/screens/ServiceIds.h"
#include "game/shell/Shell.h"

namespace tw::game {

namespace {
void showError(const std::string& response) {
  App::current().alerts.show("ERROR", response, {"OK"}, Alerts::EscapeButton{1});
}
}  // namespace

void runSocialPost(const PostFields& fields, std::function<void()> onPosted, double errorDelayMs) {
  Shell& sh = Shell::get();
  // The callback captures copies, since it can run after the caller's arguments have gone.
  sh.social.login(ids::socialAppId(), {"publish_stream"},
                  [fields, onPosted, errorDelayMs](const SocialEvent& e) {
                    Shell& sh = Shell::get();
                    // Tested before the type, so a failed request does not count as posted.
                    if (e.isError) {
                      if (errorDelayMs > 0) {
                        // Copied for the timer, which fires after this event has gone.
                        std::string response = e.response;
                        // Like the social events, the error alert comes also once the screen has gone.
                        Lifetime::Outliving alert;
                        sh.app.timers.performWithDelay(
                            errorDelayMs, [response](const TimerEvent&) { showError(response); });
                      } else {
                        showError(e.response);
                      }
                    } else if (e.type == "session" && e.phase == "login") {
                      sh.social.request("me/feed", "POST",
                                        {{"message", fields.message},
                                         {"name", fields.name},
                                         {"caption", fields.caption},
                                         {"link", fields.link},
                                         {"picture", fields.picture}});
                    } else if (e.type == "request") {
                      // An empty onPosted is allowed.
                      if (onPosted) onPosted();
                    }
                  });
}

}  // namespace tw::game
