#pragma once
#include <functional>
#include <vector>

#include "tools/leveltool/Harness.h"

namespace tw::tools {

/// Copies of one level run, each parked in a forked process of its own at some moment of play, so that a
/// search can go on from any of them many times without replaying the plan that led there. Runs talk to
/// this process over a socket each; they end when told to, or when this process goes away.
///
/// Every fork of a fork makes the next fork dearer (the kernel clones each ancestor's bookkeeping of the
/// shared memory), so a long search now and then starts its runs again from the harness as it was given.
class RunTree {
 public:
  /// What a copy does when asked: plays on from where its run was parked with the request's numbers and
  /// says how it went. Fixed when the tree is made, since the copies are forked from this process.
  using Work = std::function<std::vector<double>(Harness&, const std::vector<double>& args)>;
  using Id = int;
  /// The run that is H as given: its copies are forked from this process.
  static constexpr Id kStart = -1;

  /// Copies are made from H as it stands now, or from the runs parked later on. H itself is left alone.
  RunTree(Harness& h, Work work);
  /// Ends every run still parked.
  ~RunTree();
  RunTree(const RunTree&) = delete;
  RunTree& operator=(const RunTree&) = delete;

  /// One piece of work: a copy of run FROM does it with ARGS; with KEEP the copy then stays parked as a
  /// new run.
  struct Request {
    Id from = kStart;
    std::vector<double> args;
    bool keep = false;
  };
  /// What came of a request: the work's numbers (empty when the copy died) and the new run, or -1.
  struct Reply {
    std::vector<double> report;
    Id run = -1;
  };
  /// Does REQUESTS, at most MAXRUNNING at a time, and returns their replies in request order.
  std::vector<Reply> perform(const std::vector<Request>& requests, int maxRunning);
  /// Ends run ID; its copies already made live on.
  void release(Id id);

 private:
  struct Pending;
  /// Sends REQUEST with SERIAL to a parked run, or forks it from here; the socket its answer comes over.
  int start(const Request& request, double serial, Reply& reply);
  void reap();
  Harness& harness_;
  Work work_;
  std::vector<int> sockets_;  ///< by run id; -1 once released
};

}  // namespace tw::tools
