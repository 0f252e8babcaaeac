#include "engine/platform/BusyIndicator.h"

#include <cmath>

#include "engine/core/Trace.h"
#include "engine/display/Shapes.h"
#include "engine/platform/App.h"

namespace tw {

namespace {

constexpr int kSpokes = 8;
constexpr double kTurnPerMs = 0.36;  // one turn a second

// Held weakly: the overlay owns the group, and an app that has gone took both with it.
struct Indicator {
  App* app = nullptr;
  std::weak_ptr<Group> group;
  int frameListener = 0;
};

Indicator& indicator() {
  static Indicator i;
  return i;
}

void takeDown(Indicator& i) {
  if (auto g = i.group.lock()) {
    i.app->enterFrame.remove(i.frameListener);
    if (!g->removed()) g->removeSelf();
  }
  i = Indicator{};
}

}  // namespace

bool busyShown(App& app) {
  Indicator& i = indicator();
  auto g = i.group.lock();
  return i.app == &app && g && !g->removed();
}

void setBusy(App& app, bool on) {
  Indicator& i = indicator();
  if (i.app != &app || i.group.expired()) i = Indicator{};
  if (on == busyShown(app)) return;
  trace("busy").boolean("on", on);
  if (!on) {
    takeDown(i);
    return;
  }
  i.app = &app;
  auto group = newGroup(&app.stage.overlay());
  group->name = "busy";
  i.group = group;
  auto shade = newRect(group.get(), app.contentWidth() / 2, app.contentHeight() / 2, app.contentWidth(),
                       app.contentHeight());
  shade->fill = {0, 0, 0, 0.25};
  shade->onTouch = [](const TouchEvent&) { return true; };
  auto wheel = newGroup(group.get());
  wheel->x = app.contentWidth() / 2;
  wheel->y = app.contentHeight() / 2;
  for (int k = 0; k < kSpokes; ++k) {
    double a = 2 * M_PI * k / kSpokes;
    auto dot = newCircle(wheel.get(), 14 * std::sin(a), -14 * std::cos(a), 3.5);
    dot->fill = {1, 1, 1, 0.25 + 0.75 * k / (kSpokes - 1)};
  }
  std::weak_ptr<Group> weak = wheel;
  // The indicator is the app's: a screen that turns it on may leave it for a later download to turn off.
  Lifetime::Outliving appWide;
  i.frameListener = app.enterFrame.add([weak](const FrameEvent& e) {
    if (auto w = weak.lock()) w->rotation = std::fmod(e.time * kTurnPerMs, 360.0);
  });
}

}  // namespace tw
