#pragma once
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/Child.h"

namespace tw::test {

/// An X server of the test's own, reached only through its socket. The server picks a free display number
/// itself (-displayfd), so tests running side by side never share one nor race for one.
class PrivateXServer {
 public:
  explicit PrivateXServer(int w = 640, int h = 480) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    const std::string screen = std::to_string(w) + "x" + std::to_string(h) + "x24";
    server_ = std::make_unique<Child>(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]),
                                                               "-screen", "0", screen, "-nolisten", "tcp"},
                                      ChildStart{.keepFd = fds[1]});
    ::close(fds[1]);
    pollfd p{fds[0], POLLIN, 0};
    std::string number;
    char ch;
    while (::poll(&p, 1, 10000) == 1 && ::read(fds[0], &ch, 1) == 1 && ch != '\n') number += ch;
    ::close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  /// ":N", or "" when the server did not come up.
  ~PrivateXServer() { end(); }
  const std::string& display() const { return display_; }
  /// Ends the server as a system shutdown would: SIGTERM lets it take away its socket and lock file,
  /// and its clients lose the connection all the same.
  void end() {
    if (!server_) return;
    server_->signal(SIGTERM);
    server_->wait(10000);
  }

 private:
  std::unique_ptr<Child> server_;
  std::string display_;
};

}  // namespace tw::test
