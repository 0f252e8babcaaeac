#pragma once
#include <string>

namespace tw {

/// Once a tick, before timers fire.
struct FrameEvent {
  double time = 0;  ///< virtual ms
};

/// An accelerometer reading: the gravity vector in the device's frame, in g.
struct AccelerometerEvent {
  double xGravity = 0, yGravity = 0, zGravity = -1;
};

/// A life-cycle event: "applicationStart", "applicationSuspend", "applicationResume", "applicationExit".
struct SystemEvent {
  std::string type;
};

/// A key, by SDL's key name ("Left", "A", "Escape", "AC Back").
struct KeyEvent {
  std::string key;
  bool down = true;
};

}  // namespace tw
