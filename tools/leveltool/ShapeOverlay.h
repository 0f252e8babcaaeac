#pragma once
#include <string>

namespace tw::tools {

/// Opens WORLD-LEVEL headless, draws every physics shape of its board over it (walls, exits, spikes,
/// platforms, balls) and saves the screen as a PNG.
bool drawShapes(int world, int level, const std::string& file);

}  // namespace tw::tools
