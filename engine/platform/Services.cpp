#include "engine/platform/Services.h"

#include <cstdio>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace tw {

namespace {
std::string& folder() {
  static std::string f;
  return f;
}
std::set<std::string>& failingSet() {
  static std::set<std::string> s;
  return s;
}
}  // namespace

void ServiceLog::setFolder(const std::string& f) { folder() = f; }
void ServiceLog::setFailing(const std::string& service, bool on) {
  if (on)
    failingSet().insert(service);
  else
    failingSet().erase(service);
}
bool ServiceLog::failing(const std::string& service) { return failingSet().count(service) != 0; }

bool ServiceLog::record(const std::string& service, const std::string& call,
                        const std::vector<std::string>& args) {
  bool ok = !failing(service);
  auto ev = trace("service");
  ev.str("service", service).str("call", call).strs("args", args);
  if (!ok) ev.str("result", "failed");
  if (!folder().empty()) {
    if (std::FILE* f = std::fopen((folder() + "/services.log").c_str(), "a")) {
      std::string line = service;
      line += ' ';
      line += call;
      for (auto& a : args) {
        line += ' ';
        line += Trace::quote(a);
      }
      std::fprintf(f, "%s%s\n", line.c_str(), ok ? "" : " (failed)");
      std::fclose(f);
    }
  }
  return ok;
}

void Analytics::init(const std::string& key) { started_ = ServiceLog::record("analytics", "init", {key}); }

void Analytics::logEvent(const std::string& name) {
  if (!started_) {
    logLine("analytics event \"" + name + "\" before the service started: dropped");
    return;
  }
  ServiceLog::record("analytics", "logEvent", {name});
}

void GameNetwork::init(const std::string& provider, const std::string& key, const std::string& secret,
                       const std::string& displayName, const std::string& appId) {
  // The secret goes to the service alone: the record says only whether one was given.
  started_ =
      ServiceLog::record("gameNetwork", "init",
                         {provider, key, secret.empty() ? "(no secret)" : "(secret)", displayName, appId});
}

void GameNetwork::setHighScore(const std::string& board, long long score, const std::string& text) {
  if (started_) ServiceLog::record("gameNetwork", "setHighScore", {board, std::to_string(score), text});
}

void GameNetwork::unlockAchievement(const std::string& id) {
  if (started_) ServiceLog::record("gameNetwork", "unlockAchievement", {id});
}

void GameNetwork::showLeaderboards() { ServiceLog::record("gameNetwork", "showLeaderboards", {}); }

}  // namespace tw
