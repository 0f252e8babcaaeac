#pragma once

namespace tw {

class App;

/// The busy indicator: a spinning wheel on a dimmed screen in the stage's overlay of APP, which takes
/// every touch while it is up. Turning it on twice or off twice is harmless; it is one switch, not a
/// count. Traced as {"ev":"busy","on":...} when it changes.
void setBusy(App& app, bool on);
/// True while the indicator is up in APP.
bool busyShown(App& app);

}  // namespace tw
