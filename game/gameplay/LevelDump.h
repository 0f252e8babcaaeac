#pragma once
#include <string>

namespace tw::game {

class Arcade;

/// The level that ARCADE built, as JSON: its values, every object its block made in creation order (with
/// body and mover fields), then every ball with its colour and start position.
std::string levelJson(Arcade& arcade);

/// Builds world W level L in the current (headless) app and shell, returns levelJson of it, and cleans up.
/// Empty, with one log line, when no such block exists.
std::string dumpLevel(int world, int level);

}  // namespace tw::game
