#pragma once
#include <string>

namespace tw {

/// What the environment says about the display a window would go to.
struct DisplaySetting {
  std::string display;         ///< $DISPLAY (X11); empty when unset or empty
  std::string waylandDisplay;  ///< $WAYLAND_DISPLAY; empty when unset or empty
  std::string videoDriver;     ///< $SDL_VIDEODRIVER, the user's own choice of driver; empty when unset
};

/// The environment's display setting, read now.
DisplaySetting displaySettingFromEnvironment();

/// Why a window would not be seen: SDL settled on DRIVER (nullptr when its video failed, with SDLERROR).
/// Empty when the window can be seen, or when the user picked the driver on purpose (an offscreen or
/// dummy driver is then what was asked for). The reason names the cause and the way out (--headless).
std::string invisibleWindowReason(const DisplaySetting& setting, const char* driver,
                                  const std::string& sdlError);

/// CAUSE of a failed window, with the way out.
std::string windowFailure(const std::string& cause);

/// A window size of the game's 3:2 that fits an area of AREAW x AREAH pixels: W x H itself when it fits,
/// else the largest 3:2 size within both the area and W x H.
void fitWindowSize(int& w, int& h, int areaW, int areaH);

}  // namespace tw
