#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace tw {

/// Stand-ins for the outside services: each records what it was asked to the trace and to
/// "services.log" in the documents folder, and can be told to fail for tests. Secrets are never recorded.
/// The log is a regular file of its own, never written through a link; one that would grow past
/// kMaxBytes becomes "services.log.1" (replacing the one before) and a new one starts.
class ServiceLog {
 public:
  static constexpr std::size_t kMaxBytes = 256u << 10;

  /// Records CALL of SERVICE with ARGS; false while the service is set to fail.
  static bool record(const std::string& service, const std::string& call,
                     const std::vector<std::string>& args);
  /// Where the file goes (the documents folder); empty: no file.
  static void setFolder(const std::string& folder);
  /// Makes every later call of SERVICE fail (for tests).
  static void setFailing(const std::string& service, bool failing);
  static bool failing(const std::string& service);
};

/// Analytics: started with an application key, then named events.
class Analytics {
 public:
  void init(const std::string& applicationKey);
  void logEvent(const std::string& name);
  bool started() const { return started_; }

 private:
  bool started_ = false;
};

/// Game network: leaderboards and achievements.
class GameNetwork {
 public:
  void init(const std::string& provider, const std::string& productKey, const std::string& productSecret,
            const std::string& displayName, const std::string& applicationId);
  void setHighScore(const std::string& leaderboardId, long long score, const std::string& displayText);
  void unlockAchievement(const std::string& achievementId);
  void showLeaderboards();
  bool started() const { return started_; }

 private:
  bool started_ = false;
};

}  // namespace tw
