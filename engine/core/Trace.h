#pragma once
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace tw {

/// The run's trace: one JSON object a line, each stamped with the virtual time "t" in ms.
/// Off unless a file or a sink is set; building an event then costs nothing.
class Trace {
 public:
  /// One line under construction; written when it goes out of scope.
  class Event {
   public:
    Event(Trace* trace, const char* ev);
    Event(Event&& other) noexcept;
    Event(const Event&) = delete;
    ~Event();
    Event& str(const char* key, const std::string& value);
    Event& num(const char* key, double value);
    Event& boolean(const char* key, bool value);
    Event& strs(const char* key, const std::vector<std::string>& values);

   private:
    Trace* trace_;
    std::string line_;
  };

  static Trace& get();

  /// Writes to FILE from now on (truncating it); false when it can't be opened. A write that fails (a
  /// full disk, a pipe whose reader has gone) is logged and ends the writing to FILE.
  bool openFile(const std::string& path);
  /// Sends every line to SINK too (tests read the trace this way); an empty function removes it.
  void setSink(std::function<void(const std::string&)> sink);
  /// Where the virtual time comes from.
  void setClock(std::function<double()> nowMs);
  void close();
  bool enabled() const { return file_ != nullptr || static_cast<bool>(sink_); }

  Event event(const char* ev) { return Event(enabled() ? this : nullptr, ev); }

  static std::string quote(const std::string& s);

 private:
  void write(const std::string& line);
  std::FILE* file_ = nullptr;
  std::string path_;
  std::function<void(const std::string&)> sink_;
  std::function<double()> clock_;
  friend class Event;
};

inline Trace::Event trace(const char* ev) { return Trace::get().event(ev); }

}  // namespace tw
