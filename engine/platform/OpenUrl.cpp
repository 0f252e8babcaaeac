/*
 * Hands web addresses to the browser and records each call in the trace and the service log,
 * whether or not anything opened.
 */
#include "engine/platform/OpenUrl.h"

#include <SDL.h>
#include <strings.h>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/platform/App.h"
#include "engine/platform/Services.h"

namespace tw {

bool isWebAddress(const std::string& url) {
  // The bytes are read as unsigned, so that those of UTF-8 text, 0x80 and up, don't turn negative
  // and count as control characters.
  for (unsigned char c : url)
    if (c < 0x20 || c == 0x7f) return false;
  return strncasecmp(url.c_str(), "http://", 7) == 0 || strncasecmp(url.c_str(), "https://", 8) == 0;
}

bool openUrl(const std::string& url) {
  const bool web = isWebAddress(url);
  App* app = App::currentOrNull();
  // Without a current app the call is treated as headless: recorded, not opened.
  const bool headless = !app || app->headless();
  bool opened = false;
  if (web && !headless) {
    opened = SDL_OpenURL(url.c_str()) == 0;
    if (!opened) logLine("can't open " + url + ": " + SDL_GetError());
  } else if (!web) {
    logLine("not opening " + url + ": only http and https addresses go to the browser");
  }
  trace("openURL").str("url", url).boolean("web", web).boolean("opened", opened);
  ServiceLog::record("system", "openURL", {url});
  return opened;
}

}  // namespace tw
