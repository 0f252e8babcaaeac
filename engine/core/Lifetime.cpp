#include "engine/core/Lifetime.h"

#include <algorithm>

namespace tw {

namespace {
struct State {
  std::shared_ptr<Lifetime> ambient;  // current outside every Use
  std::shared_ptr<Lifetime> used;     // current inside the innermost Use
  bool inUse = false;
  uint64_t arrivals = 0;
};

State& state() {
  static State s;
  return s;
}
}  // namespace

std::shared_ptr<Lifetime> Lifetime::make() { return std::shared_ptr<Lifetime>(new Lifetime(arrive())); }

Lifetime::~Lifetime() { end(); }

void Lifetime::end() {
  ended_ = true;
  // Cancelling may run no callback, but take the list first all the same: nothing joins mid-walk.
  auto joined = std::move(joined_);
  joined_.clear();
  prunedAt_ = 0;
  for (auto& w : joined)
    if (auto c = w.lock()) c->cancelNow();
}

size_t Lifetime::live() const {
  return std::count_if(joined_.begin(), joined_.end(), [](const auto& w) { return !w.expired(); });
}

void Lifetime::join(const std::shared_ptr<Cancellable>& what) {
  if (!what) return;
  if (ended_) {
    what->cancelNow();  // made by a callback of an owner that has gone: it must not run
    return;
  }
  // What finished and was dropped leaves an empty handle: sweep them as the list doubles.
  if (joined_.size() >= 2 * prunedAt_ + 64) {
    std::erase_if(joined_, [](const auto& w) { return w.expired(); });
    prunedAt_ = joined_.size();
  }
  joined_.push_back(what);
}

std::shared_ptr<Lifetime> Lifetime::current() {
  State& s = state();
  return s.inUse ? s.used : s.ambient;
}

void Lifetime::setAmbient(std::shared_ptr<Lifetime> l) { state().ambient = std::move(l); }

std::shared_ptr<Lifetime> Lifetime::ambient() { return state().ambient; }

uint64_t Lifetime::arrivals() { return state().arrivals; }

uint64_t Lifetime::arrive() { return ++state().arrivals; }

Lifetime::Use::Use(std::shared_ptr<Lifetime> l) {
  State& s = state();
  before_ = std::move(s.used);
  wasUsing_ = s.inUse;
  s.used = std::move(l);
  s.inUse = true;
}

Lifetime::Use::~Use() {
  State& s = state();
  s.used = std::move(before_);
  s.inUse = wasUsing_;
}

Owner Owner::now() {
  auto l = Lifetime::current();
  return Owner{l, l ? l->arrival() : 0};
}

}  // namespace tw
