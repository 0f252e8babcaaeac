#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Listeners.h"
#include "engine/display/Stage.h"
#include "engine/platform/Events.h"

namespace tw {

/// Native alerts: a modal box drawn in the stage's overlay, above the screens and the ad strip, with a
/// title, a message and one to three buttons. One shows at a time; later ones wait behind it in order.
/// While one is up, touches reach nothing beneath it, and a touch that began before it came up presses
/// none of its buttons. Enter presses the first button; Escape the one named where the alert is made, the
/// answer that changes nothing. The callback runs once, on the game's thread, after the alert has gone,
/// with the lifetime current that was current when the alert was asked for; it may show another alert.
///
/// A callback belongs to that lifetime (a screen's visit): once it has ended the callback is dropped and
/// never runs, even though the alert stays up until it is answered. So a callback may use the objects of
/// the screen that showed the alert; one that must outlive its screen is asked for under
/// Lifetime::Outliving and then touches nothing of the screen's.
class Alerts {
 public:
  /// Gets the 1-based index of the pressed button.
  using Callback = std::function<void(int index)>;
  /// The 1-based index of the button that Escape presses: the answer that changes nothing.
  struct EscapeButton {
    int index;
  };
  static constexpr size_t kMaxButtons = 3;
  /// The font of the alerts: the system's look, not the game's.
  static constexpr const char* kFont = "DejaVu Sans";

  Alerts(Stage& stage, Listeners<KeyEvent>& keys);
  ~Alerts();
  Alerts(const Alerts&) = delete;

  /// Shows an alert, or queues it behind the one that is up. Buttons beyond three are dropped and an
  /// empty list gets "OK" (both logged); an ESCAPE that names no button leaves Escape doing nothing
  /// (logged). CALLBACK joins the current lifetime and goes with it.
  void show(const std::string& title, const std::string& message, std::vector<std::string> buttons,
            EscapeButton escape, Callback callback = nullptr);
  /// Presses button INDEX (1-based) of the alert that is up; false when none is up or no such button.
  bool press(int index);
  bool showing() const { return !queue_.empty(); }
  /// Alerts up or waiting.
  size_t count() const { return queue_.size(); }
  /// The alert that is up (valid while showing()).
  const std::string& title() const;
  const std::string& message() const;
  const std::vector<std::string>& buttons() const;
  /// The button Escape presses on the alert that is up (0: none).
  int escapeButton() const;
  /// The content-space centre of button INDEX (1-based) of the alert that is up, for scripted taps.
  bool buttonCentre(int index, double& x, double& y) const;

 private:
  /// A callback as a lifetime holds it: ending the lifetime drops it.
  struct Answer : Cancellable {
    void cancelNow() override { callback = nullptr; }
    Callback callback;
  };
  struct Pending {
    std::string title, message;
    std::vector<std::string> buttons;
    int escape = 0;
    std::shared_ptr<Answer> answer;
    Owner owner;
  };
  void present();
  void onKey(const KeyEvent& e);

  Stage& stage_;
  Listeners<KeyEvent>& keys_;
  int keyListener_ = 0;
  std::deque<Pending> queue_;
  GroupPtr box_;
  uint64_t arrival_ = 0;  ///< of the alert that is up: touches that began before it don't press it
  std::vector<std::pair<double, double>> centres_;
};

}  // namespace tw
