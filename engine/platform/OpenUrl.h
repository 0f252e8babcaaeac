#pragma once
#include <string>

namespace tw {

/// Opens an address: http and https in the desktop's browser through SDL_OpenURL (no shell, no command
/// line built from the text); any other scheme (the store's "itms-apps:", "gamecenter:") is logged and
/// not opened. Headless runs only record. Traced as {"ev":"openURL","url":...,"opened":...}.
/// Returns true when the address was handed to the browser.
bool openUrl(const std::string& url);

/// True for an address whose scheme is http or https (any case) and that holds no control character.
bool isWebAddress(const std::string& url);

}  // namespace tw
