/*
 * Answers login and request calls locally: each call is recorded, the mode is read from the
 * environment, and a filled SocialEvent goes to answer(), which delivers it from a timer. login()
 * sets the listener and the logged-in flag that request() relies on, so it has to come first; a
 * request made before any login becomes an error event that no listener hears.
 */
#include "engine/platform/SocialNetwork.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/App.h"
#include "engine/platform/Services.h"

namespace tw {

namespace {
constexpr const char* kDefaultError = "The social network refused the request.";

struct Mode {
  std::string road = "succeed";
  std::string text = kDefaultError;
};

// Read afresh on each call, so a changed variable counts from the next one. Only the first colon
// splits: "fail:a:b" gives the road "fail" and the text "a:b", while "fail:" keeps the default
// text.
Mode mode() {
  Mode m;
  const char* v = std::getenv("TUMBLEWICK_SOCIAL");
  if (!v || !*v) return m;
  std::string s = v;
  auto colon = s.find(':');
  m.road = s.substr(0, colon);
  if (colon != std::string::npos && colon + 1 < s.size()) m.text = s.substr(colon + 1);
  if (m.road != "succeed" && m.road != "fail" && m.road != "cancel" && m.road != "fail-post") {
    logLine("TUMBLEWICK_SOCIAL=\"" + s + "\" is none of succeed, fail, cancel, fail-post: it succeeds");
    m.road = "succeed";
  }
  return m;
}
}  // namespace

void SocialNetwork::login(const std::string& appId, const std::vector<std::string>& permissions,
                          Listener listener) {
  std::vector<std::string> args{appId};
  args.insert(args.end(), permissions.begin(), permissions.end());
  bool ok = ServiceLog::record("social", "login", args);
  listener_ = std::move(listener);
  Mode m = mode();
  SocialEvent ev;
  ev.type = "session";
  if (!ok || m.road == "fail") {
    ev.isError = true;
    ev.phase = "loginFailed";
    ev.response = m.road == "fail" ? m.text : kDefaultError;
  } else if (m.road == "cancel") {
    ev.phase = "loginCancelled";
  } else {
    ev.phase = "login";
  }
  // Set before the event is delivered, so a request made right after login() already counts as
  // logged in. A failed or cancelled login also ends an earlier session.
  loggedIn_ = ev.phase == "login";
  answer(std::move(ev));
}

void SocialNetwork::request(const std::string& path, const std::string& method, const Fields& fields) {
  std::vector<std::string> args{path, method};
  for (auto& [k, v] : fields) args.push_back(k + "=" + v);
  bool ok = ServiceLog::record("social", "request", args);
  Mode m = mode();
  SocialEvent ev;
  ev.type = "request";
  if (!ok || !loggedIn_ || m.road == "fail-post") {
    ev.isError = true;
    ev.response = !loggedIn_ ? "Not logged in." : m.road == "fail-post" ? m.text : kDefaultError;
  } else {
    // Only successful requests advance the counter; the first one answers {"id":"1"}.
    ev.response = "{\"id\":\"" + std::to_string(++posts_) + "\"}";
  }
  answer(std::move(ev));
}

void SocialNetwork::answer(SocialEvent ev) {
  // Copied now, so a login made before the tick doesn't redirect this event to its own listener.
  Listener to = listener_;
  // The service answers whichever screen is up by then: its events outlive the screen that asked.
  Lifetime::Outliving answer;
  timers_.performWithDelay(App::kTickMs, [ev = std::move(ev), to](const TimerEvent&) {
    ServiceLog::record("social", "event", {ev.type, ev.phase, ev.isError ? "error" : "ok", ev.response});
    if (to) to(ev);
  });
}

}  // namespace tw
