#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"

namespace tw {

/// Screen-wide listeners of one kind of event. Adding or removing during a dispatch is safe: those added
/// see the next event, those removed see no more. A listener joins the lifetime current when it is added,
/// goes when that lifetime ends, and hears its events with that lifetime current.
template <class Event>
class Listeners {
 public:
  using Fn = std::function<void(const Event&)>;
  /// Every listener, whenever its owner arrived.
  static constexpr uint64_t kEveryone = std::numeric_limits<uint64_t>::max();

  /// Adds FN; the id removes it again.
  int add(Fn fn) {
    auto e = std::make_shared<Entry>();
    e->id = ++nextId_;
    e->fn = std::move(fn);
    e->owner = Owner::now();
    if (auto life = e->owner.lock()) life->join(e);
    entries_.push_back(e);
    return e->id;
  }
  /// Removes the listener ID; unknown or removed ids are harmless.
  void remove(int id) {
    for (auto& e : entries_)
      if (e->id == id) e->removed = true;
    prune();
  }
  /// Sends EV to the listeners whose owner had arrived by ARRIVEDBY (those of no owner always hear it).
  void dispatch(const Event& ev, uint64_t arrivedBy = kEveryone) {
    auto walk = entries_;
    for (auto& e : walk) {
      if (e->removed || e->owner.arrival > arrivedBy) continue;
      Lifetime::Use owner(e->owner.lock());
      e->fn(ev);
    }
    prune();  // those whose lifetime ended meanwhile
  }
  /// Listeners that still hear events.
  size_t size() const {
    return std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->removed; });
  }
  void clear() {
    for (auto& e : entries_) e->removed = true;
    entries_.clear();
  }

 private:
  struct Entry : Cancellable {
    void cancelNow() override { removed = true; }
    int id = 0;
    Fn fn;
    bool removed = false;
    Owner owner;
  };
  void prune() {
    std::erase_if(entries_, [](const auto& e) { return e->removed; });
  }
  std::vector<std::shared_ptr<Entry>> entries_;
  int nextId_ = 0;
};

}  // namespace tw
