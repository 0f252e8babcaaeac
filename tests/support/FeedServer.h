#pragma once
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

extern char** environ;

namespace tw::test {

/// A real HTTP server on 127.0.0.1 and a free port, serving the files of DIR (see feed_server.py for
/// its misbehaving addresses). It stops with the object, or by itself after LIFETIME seconds.
class FeedServer {
 public:
  explicit FeedServer(const std::string& dir, int lifetimeSeconds = 120) : dir_(dir) {
    const std::string portFile = dir + "/.port";
    const std::string script = std::string(TW_SOURCE_DIR) + "/tests/support/feed_server.py";
    const std::string life = std::to_string(lifetimeSeconds);
    const char* argv[] = {"python3",        script.c_str(), "--dir",      dir.c_str(), "--port-file",
                          portFile.c_str(), "--lifetime",   life.c_str(), nullptr};
    if (posix_spawnp(&pid_, "python3", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
      pid_ = 0;
      return;
    }
    for (int i = 0; i < 1000 && port_ == 0; ++i) {
      std::ifstream in(portFile);
      if (!(in >> port_)) port_ = 0;
      if (port_ == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  ~FeedServer() { stop(); }
  FeedServer(const FeedServer&) = delete;

  bool running() const { return pid_ != 0 && port_ != 0; }
  int port() const { return port_; }
  /// "http://127.0.0.1:PORT".
  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::string url(const std::string& path) const { return base() + path; }
  /// Stops the server; its port then refuses connections.
  void stop() {
    if (pid_ == 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
  }

 private:
  std::string dir_;
  pid_t pid_ = 0;
  int port_ = 0;
};

}  // namespace tw::test
