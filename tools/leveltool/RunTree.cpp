#include "tools/leveltool/RunTree.h"

#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>

namespace tw::tools {

namespace {

// Every message is a few doubles, the first saying what it is; packets keep them whole even when several
// copies of a run answer over the one socket they share.
constexpr double kTry = 1, kKeep = 2, kReport = 3, kFailed = 4, kNewRun = 5;
constexpr size_t kMaxDoubles = 4096;  // room for a replayed plan of 2000 steps

bool sendMessage(int fd, const std::vector<double>& m, int passFd = -1) {
  iovec io{const_cast<double*>(m.data()), m.size() * sizeof(double)};
  msghdr h{};
  h.msg_iov = &io;
  h.msg_iovlen = 1;
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))];
  if (passFd >= 0) {
    h.msg_control = control;
    h.msg_controllen = sizeof control;
    cmsghdr* c = CMSG_FIRSTHDR(&h);
    c->cmsg_level = SOL_SOCKET;
    c->cmsg_type = SCM_RIGHTS;
    c->cmsg_len = CMSG_LEN(sizeof(int));
    std::memcpy(CMSG_DATA(c), &passFd, sizeof(int));
  }
  ssize_t n;
  do n = sendmsg(fd, &h, MSG_NOSIGNAL);
  while (n < 0 && errno == EINTR);
  return n == static_cast<ssize_t>(io.iov_len);
}

// False when the peer has gone. PASSED gets a descriptor sent along, or -1.
bool receiveMessage(int fd, std::vector<double>& m, int* passed = nullptr) {
  m.resize(kMaxDoubles);
  iovec io{m.data(), m.size() * sizeof(double)};
  msghdr h{};
  h.msg_iov = &io;
  h.msg_iovlen = 1;
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))];
  h.msg_control = control;
  h.msg_controllen = sizeof control;
  ssize_t n;
  do n = recvmsg(fd, &h, MSG_CMSG_CLOEXEC);
  while (n < 0 && errno == EINTR);
  if (passed) *passed = -1;
  for (cmsghdr* c = n > 0 ? CMSG_FIRSTHDR(&h) : nullptr; c; c = CMSG_NXTHDR(&h, c)) {
    if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_RIGHTS) continue;
    int got;
    std::memcpy(&got, CMSG_DATA(c), sizeof(int));
    if (passed)
      *passed = got;
    else
      close(got);
  }
  if (n <= 0) return false;
  m.resize(static_cast<size_t>(n) / sizeof(double));
  return true;
}

[[noreturn]] void serve(int sock, Harness& h, const RunTree::Work& work);

// In a fresh copy: does the work CMD asks for and answers over SOCK; a kept copy then parks on PARK.
[[noreturn]] void answer(int sock, int park, Harness& h, const RunTree::Work& work,
                         const std::vector<double>& cmd) {
  std::vector<double> report{kReport, cmd[1]};
  std::vector<double> r = work(h, std::vector<double>(cmd.begin() + 2, cmd.end()));
  report.insert(report.end(), r.begin(), r.end());
  sendMessage(sock, report);
  if (park < 0) _exit(0);
  if (sock != park) close(sock);
  serve(park, h, work);
}

// A parked run: waits for requests on SOCK and forks a copy for each. The copy answers over the same
// socket; a kept copy then parks on a socket of its own, whose other end goes to the tree.
void serve(int sock, Harness& h, const RunTree::Work& work) {
  std::map<pid_t, double> working;  // copies at work, by the serial of their request
  std::vector<double> m;
  for (;;) {
    pollfd p{sock, POLLIN, 0};
    int ready = poll(&p, 1, 100);
    // A copy that died before it answered would leave its request waiting for ever: answer for it.
    int status;
    for (pid_t pid; (pid = waitpid(-1, &status, WNOHANG)) > 0;) {
      auto it = working.find(pid);
      if (it == working.end()) continue;
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) sendMessage(sock, {kFailed, it->second});
      working.erase(it);
    }
    if (ready <= 0) continue;
    if (!receiveMessage(sock, m) || m.size() < 2) _exit(0);
    const bool keep = m[0] == kKeep;
    int pair[2] = {-1, -1};
    if (keep && socketpair(AF_UNIX, SOCK_SEQPACKET, 0, pair) != 0) {
      sendMessage(sock, {kFailed, m[1]});
      continue;
    }
    pid_t pid = fork();
    if (pid == 0) {
      if (keep) close(pair[0]);
      answer(sock, pair[1], h, work, m);
    }
    if (pid < 0)
      sendMessage(sock, {kFailed, m[1]});
    else
      working[pid] = m[1];
    if (keep) {
      if (pid > 0) sendMessage(sock, {kNewRun, m[1]}, pair[0]);
      close(pair[0]);
      close(pair[1]);
    }
  }
}

}  // namespace

RunTree::RunTree(Harness& h, Work work) : harness_(h), work_(std::move(work)) {
  // Runs whose parent has ended come to this process, which reaps them.
  prctl(PR_SET_CHILD_SUBREAPER, 1);
}

RunTree::~RunTree() {
  for (int fd : sockets_)
    if (fd >= 0) close(fd);
  // The runs end as soon as they see their socket close; wait a little for them.
  for (int i = 0; i < 200 && waitpid(-1, nullptr, WNOHANG) >= 0; ++i) {
    reap();
    usleep(10000);
  }
}

void RunTree::reap() {
  while (waitpid(-1, nullptr, WNOHANG) > 0) {
  }
}

void RunTree::release(Id id) {
  if (id < 0 || id >= static_cast<Id>(sockets_.size()) || sockets_[id] < 0) return;
  close(sockets_[id]);
  sockets_[id] = -1;
  reap();
}

int RunTree::start(const Request& r, double serial, Reply& reply) {
  std::vector<double> cmd{r.keep ? kKeep : kTry, serial};
  cmd.insert(cmd.end(), r.args.begin(), r.args.end());
  if (r.from != kStart) {
    int fd = r.from >= 0 && r.from < static_cast<Id>(sockets_.size()) ? sockets_[r.from] : -1;
    return fd >= 0 && sendMessage(fd, cmd) ? fd : -1;
  }
  int pair[2];
  if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, pair) != 0) return -1;
  pid_t pid = fork();
  if (pid == 0) {
    // A copy that kept this end of another run's socket would keep that run from ever seeing it close.
    for (int fd : sockets_)
      if (fd >= 0) close(fd);
    close(pair[0]);
    answer(pair[1], r.keep ? pair[1] : -1, harness_, work_, cmd);
  }
  close(pair[1]);
  if (pid < 0) {
    close(pair[0]);
    return -1;
  }
  // Even a copy that is not kept gets a run's place until it has answered, so that later copies close it.
  reply.run = static_cast<Id>(sockets_.size());
  sockets_.push_back(pair[0]);
  return pair[0];
}

struct RunTree::Pending {
  size_t index;
  int channel;
  bool keep, reported = false, placed = false;
  bool done() const { return reported && (!keep || placed); }
};

std::vector<RunTree::Reply> RunTree::perform(const std::vector<Request>& requests, int maxRunning) {
  static double nextSerial = 1;  // unique over every call, so that a late answer is never taken for another's
  std::vector<Reply> out(requests.size());
  std::map<double, Pending> pending;
  size_t next = 0;
  int running = 0;
  std::vector<double> m;
  auto finish = [&](std::map<double, Pending>::iterator it) {
    const Pending& q = it->second;
    Reply& reply = out[q.index];
    // A copy from the start that was not to be kept has no run once it has answered.
    if (requests[q.index].from == kStart && !q.keep && reply.run >= 0) {
      release(reply.run);
      reply.run = -1;
    }
    pending.erase(it);
  };
  while (next < requests.size() || !pending.empty()) {
    while (next < requests.size() && running < maxRunning) {
      const Request& r = requests[next];
      int channel = start(r, nextSerial, out[next]);
      if (channel >= 0) {
        // A copy from the start comes back parked already: only its answer is awaited.
        pending[nextSerial] = {next, channel, r.keep, false, r.from == kStart};
        ++running;
      }
      ++nextSerial;
      ++next;
    }
    if (pending.empty()) continue;
    std::vector<pollfd> polls;
    for (const auto& [serial, q] : pending)
      if (std::none_of(polls.begin(), polls.end(), [&](const pollfd& p) { return p.fd == q.channel; }))
        polls.push_back({q.channel, POLLIN, 0});
    if (poll(polls.data(), polls.size(), -1) < 0 && errno != EINTR) break;
    for (const pollfd& p : polls) {
      if (!p.revents) continue;
      int passed = -1;
      if (!receiveMessage(p.fd, m, &passed)) {
        // The run died: nothing more comes over its socket.
        for (auto it = pending.begin(); it != pending.end();) {
          auto here = it++;
          if (here->second.channel != p.fd) continue;
          if (!here->second.reported) --running;
          finish(here);
        }
        continue;
      }
      auto it = m.size() >= 2 ? pending.find(m[1]) : pending.end();
      if (it == pending.end()) {
        if (passed >= 0) close(passed);
        continue;
      }
      Pending& q = it->second;
      Reply& reply = out[q.index];
      if (m[0] == kNewRun && passed >= 0) {
        reply.run = static_cast<Id>(sockets_.size());
        sockets_.push_back(passed);
        q.placed = true;
      } else if (m[0] == kReport || m[0] == kFailed) {
        if (m[0] == kReport) reply.report.assign(m.begin() + 2, m.end());
        if (!q.reported) --running;
        q.reported = true;
        if (m[0] == kFailed) q.placed = true;
      }
      if (q.done()) finish(it);
    }
  }
  reap();
  return out;
}

}  // namespace tw::tools
