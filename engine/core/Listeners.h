#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace tw {

/// Screen-wide listeners of one kind of event. Adding or removing during a dispatch is safe: those added
/// see the next event, those removed see no more.
template <class Event>
class Listeners {
 public:
  using Fn = std::function<void(const Event&)>;
  /// Adds FN; the id removes it again.
  int add(Fn fn) {
    auto e = std::make_shared<Entry>(Entry{++nextId_, std::move(fn), false});
    entries_.push_back(e);
    return e->id;
  }
  /// Removes the listener ID; unknown or removed ids are harmless.
  void remove(int id) {
    for (auto& e : entries_)
      if (e->id == id) e->removed = true;
    std::erase_if(entries_, [](const auto& e) { return e->removed; });
  }
  void dispatch(const Event& ev) {
    auto walk = entries_;
    for (auto& e : walk)
      if (!e->removed) e->fn(ev);
  }
  size_t size() const { return entries_.size(); }
  void clear() {
    for (auto& e : entries_) e->removed = true;
    entries_.clear();
  }

 private:
  struct Entry {
    int id;
    Fn fn;
    bool removed;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
  int nextId_ = 0;
};

}  // namespace tw
