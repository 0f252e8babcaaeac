#pragma once
#include <string>

#include "engine/platform/AppOptions.h"

namespace tw {

/// Settles the folders of a run in OPTS as absolute paths, so that no later join with another folder
/// (the asset folder, for a downloaded picture) can take one of them for a name of its own; an empty
/// variable counts as unset.
/// - documents (dataDir): --data-dir, else TUMBLEWICK_DATA_DIR, else SDL's pref path (under
///   XDG_DATA_HOME, else HOME). It is made, and must take a new file: one named on purpose that can't
///   be made or written is an error (false, with ERROR); when SDL's can't be used (an unusable
///   XDG_DATA_HOME), "~/.local/share/tumblewick", the folder the game has always used then, takes its
///   place, with a warning naming both.
/// - temporary (cacheDir): --cache-dir, else TUMBLEWICK_CACHE_DIR, else "tumblewick" under
///   XDG_CACHE_HOME, else under HOME's ".cache"; made, or logged when it can't be.
/// - assets (assetDir): as given, else the current folder.
bool settleFolders(AppOptions& opts, std::string& error);

}  // namespace tw
