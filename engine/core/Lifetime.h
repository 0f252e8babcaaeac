#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace tw {

/// Something a lifetime ends with it: a timer, a value animation, a listener.
class Cancellable {
 public:
  virtual ~Cancellable() = default;
  /// Stops it for good; harmless when it has finished or was cancelled.
  virtual void cancelNow() = 0;
};

/// What one owner (a screen's visit) started. Timers, value animations and listeners made while a lifetime
/// is current join it, and end() cancels those still going, so nothing an owner forgot to cancel outlives
/// it. Callbacks run with their own lifetime current, so what they start joins it too. At the top of the
/// loop the ambient lifetime is current: the scene manager makes it the current screen's.
///
/// Lifetimes also count arrivals: each one, and each alert, takes the next number when it comes. A touch
/// remembers the count when it begins, and nothing that arrived after that hears the rest of it.
class Lifetime : public std::enable_shared_from_this<Lifetime> {
 public:
  /// A new lifetime, arriving now.
  static std::shared_ptr<Lifetime> make();
  ~Lifetime();
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  /// Its arrival number: it was there for every touch that began once the count had reached it.
  uint64_t arrival() const { return arrival_; }
  /// Cancels everything that joined it and is still going; what joins later is cancelled at once.
  void end();
  bool ended() const { return ended_; }
  /// Timers, animations and listeners of this lifetime that are still going.
  size_t live() const;

  /// Adds WHAT; made while this lifetime is current, it goes when the lifetime ends.
  void join(const std::shared_ptr<Cancellable>& what);

  /// The lifetime that what is made now joins; null: none, it lives until it is cancelled.
  static std::shared_ptr<Lifetime> current();
  /// Sets the lifetime that is current outside every Use (null: none).
  static void setAmbient(std::shared_ptr<Lifetime> l);
  static std::shared_ptr<Lifetime> ambient();
  /// Arrivals so far: lifetimes and alerts, in the order they came.
  static uint64_t arrivals();
  /// Counts one more arrival that has no lifetime of its own (an alert) and returns its number.
  static uint64_t arrive();

  /// Makes a lifetime current (null: none) until the guard goes.
  class Use {
   public:
    explicit Use(std::shared_ptr<Lifetime> l);
    ~Use();
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

   private:
    std::shared_ptr<Lifetime> before_;
    bool wasUsing_;
  };
  /// Makes no lifetime current: what is made under it outlives the screen that makes it. Each use says why.
  class Outliving : public Use {
   public:
    Outliving() : Use(nullptr) {}
  };

 private:
  explicit Lifetime(uint64_t arrival) : arrival_(arrival) {}
  uint64_t arrival_;
  bool ended_ = false;
  std::vector<std::weak_ptr<Cancellable>> joined_;
  size_t prunedAt_ = 0;
};

/// Who made something, kept beside it: its callbacks run with that lifetime current.
struct Owner {
  /// The lifetime current now (none outside every lifetime).
  static Owner now();
  std::weak_ptr<Lifetime> life;
  uint64_t arrival = 0;  ///< its lifetime's arrival number; 0 with none: it was there for every touch
  /// The lifetime to run a callback in; null when it was made under none or its own has gone.
  std::shared_ptr<Lifetime> lock() const { return life.lock(); }
};

}  // namespace tw
