#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/WindowChecks.h"

namespace tw::test {
namespace {

// A window nobody can see is an error with its cause and --headless; a driver picked on purpose is not.
TEST(WindowChecks, AWindowNobodyCanSeeNamesItsCauseAndTheWayOut) {
  struct Case {
    const char* what;
    DisplaySetting setting;
    const char* driver;             // what SDL settled on; nullptr: its video failed
    std::vector<const char*> says;  // empty: the window can be seen
  } cases[] = {
      {"an X display", {":0", "", ""}, "x11", {}},
      {"a Wayland display", {"", "wayland-0", ""}, "wayland", {}},
      {"the console", {"", "", ""}, "KMSDRM", {}},
      {"no display at all", {"", "", ""}, "offscreen", {"neither DISPLAY nor WAYLAND_DISPLAY", "--headless"}},
      {"no display, no driver either", {"", "", ""}, nullptr, {"neither DISPLAY nor WAYLAND_DISPLAY"}},
      {"no display, the dummy driver", {"", "", ""}, "dummy", {"neither DISPLAY nor WAYLAND_DISPLAY"}},
      {"an X display out of reach", {":77", "", ""}, "offscreen", {"DISPLAY=:77", "--headless"}},
      {"both out of reach",
       {":77", "wl-9", ""},
       nullptr,
       {"DISPLAY=:77 or WAYLAND_DISPLAY=wl-9", "(no dev)"}},
      {"offscreen asked for", {"", "", "offscreen"}, "offscreen", {}},
      {"dummy asked for", {":0", "", "dummy"}, "dummy", {}},
      {"a driver asked for that fails",
       {":0", "", "nosuch"},
       nullptr,
       {"SDL_VIDEODRIVER=nosuch", "(no dev)", "--headless"}},
  };
  for (const Case& c : cases) {
    std::string why = invisibleWindowReason(c.setting, c.driver, "no dev");
    if (c.says.empty()) {
      EXPECT_EQ(why, "") << c.what;
    }
    for (const char* part : c.says) EXPECT_NE(why.find(part), std::string::npos) << c.what << ": " << why;
  }
}

// Too large for the usable area: the largest 3:2 within both the area and the size asked for.
TEST(WindowChecks, AWindowTooLargeForTheDesktopShrinksToFitIn3To2) {
  struct Case {
    int w, h, areaW, areaH, fitW, fitH;
  } cases[] = {
      {960, 640, 1280, 800, 960, 640},     // fits: as asked
      {1280, 800, 1280, 800, 1280, 800},   // fits exactly, though not 3:2
      {400, 700, 1280, 800, 400, 700},     // any shape that fits stays
      {1920, 1080, 1280, 800, 1200, 800},  // the case: bounded by the height
      {1920, 1080, 1280, 770, 1155, 770},  // a panel takes 30 rows
      {1920, 1080, 1024, 768, 1023, 682},  // bounded by the width
      {1000, 900, 1280, 800, 999, 666},    // never wider than asked
      {8192, 8192, 1, 1, 3, 2},            // still a window
  };
  for (const Case& c : cases) {
    int w = c.w, h = c.h;
    fitWindowSize(w, h, c.areaW, c.areaH);
    EXPECT_EQ(w, c.fitW) << c.w << "x" << c.h << " in " << c.areaW << "x" << c.areaH;
    EXPECT_EQ(h, c.fitH) << c.w << "x" << c.h << " in " << c.areaW << "x" << c.areaH;
  }
}

}  // namespace
}  // namespace tw::test
