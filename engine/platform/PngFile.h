#pragma once
#include <SDL.h>

#include <string>

namespace tw {

/// Saves SURFACE as the PNG file FILE, whole or not at all: encoded in memory, written beside FILE and
/// renamed over it. A FILE that exists and isn't a regular file (a pipe, a folder, a link) is left alone.
/// False with ERROR saying why.
bool savePngFile(SDL_Surface* surface, const std::string& file, std::string& error);

}  // namespace tw
