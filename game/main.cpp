// Tumblewick: the program. Parses the command line, opens the engine and hands over to the shell.
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "engine/platform/App.h"
#include "engine/platform/AppEnding.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/Services.h"
#include "game/Scenes.h"
#include "game/gameplay/LevelDump.h"
#include "game/shell/Shell.h"

namespace {
std::string fromEnv(const char* name, const std::string& fallback) {
  const char* v = std::getenv(name);
  return v && *v ? v : fallback;
}

// --dump-level W-L: the level as the scene builds it, headless, as JSON on stdout. A level is the same
// whatever the player's progress, so the dump reads none: a documents folder of its own stands in for
// theirs, which need not be there nor be usable.
int dumpLevel(tw::AppOptions opts, tw::game::Deployment deployment) {
  int world = 0, level = 0;
  char tail = 0;
  if (std::sscanf(opts.dumpLevel.c_str(), "%d-%d%c", &world, &level, &tail) != 2) {
    std::fprintf(stderr, "tumblewick: --dump-level wants WORLD-LEVEL, such as 1-1, not \"%s\"\n",
                 opts.dumpLevel.c_str());
    return 2;
  }
  opts.headless = true;
  opts.screenshots.clear();
  opts.scriptFile.clear();
  opts.script.clear();
  std::error_code ec;
  std::string own = (std::filesystem::temp_directory_path(ec) / "tumblewick-dump-XXXXXX").string();
  const bool ownFolder = !ec && ::mkdtemp(own.data());
  if (ownFolder) opts.dataDir = own;  // else theirs, which at worst is logged as unusable
  std::string json;
  {
    tw::App app(opts);
    tw::game::Shell shell(app, std::move(deployment));
    shell.variables.set("language", "english");
    json = tw::game::dumpLevel(world, level);
  }
  if (ownFolder) std::filesystem::remove_all(own, ec);
  if (json.empty()) return 2;  // the reason is logged
  std::fputs(json.c_str(), stdout);
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  tw::AppOptions opts;
  if (int rc = tw::parseCommandLine(argc, argv, opts, tw::game::sceneNames()); rc >= 0) return rc;
  if (opts.assetDir.empty()) opts.assetDir = fromEnv("TUMBLEWICK_ASSET_DIR", TW_DEFAULT_ASSET_DIR);
  // A file named on purpose must read; the default one may be missing.
  bool configGiven = !opts.configFile.empty() || !fromEnv("TUMBLEWICK_CONFIG", "").empty();
  if (opts.configFile.empty())
    opts.configFile = fromEnv("TUMBLEWICK_CONFIG", std::string(TW_SOURCE_DIR) + "/config/deployment.ini");
  std::string configError;
  auto deployment = tw::game::Deployment::load(opts.configFile, configGiven ? &configError : nullptr);
  if (!configError.empty()) {
    std::fprintf(stderr, "tumblewick: --config: %s\n", configError.c_str());
    return 2;
  }

  if (!opts.dumpLevel.empty()) return dumpLevel(opts, std::move(deployment));

  // Every folder absolute from here on; a documents folder named on purpose must take the settings.
  std::string folderError;
  if (!tw::settleFolders(opts, folderError)) {
    std::fprintf(stderr, "tumblewick: %s: progress could not be kept, so the game does not start\n",
                 folderError.c_str());
    return 2;
  }

  tw::endingHandlersOutliveTheApp();
  tw::App app(opts);
  if (!app.windowError().empty()) {
    std::fprintf(stderr, "tumblewick: %s\n", app.windowError().c_str());
    return 1;
  }
  tw::game::registerScenes(app.scenes);
  tw::ServiceLog::setFolder(app.documentsDir());
  tw::game::Shell shell(app, std::move(deployment));
  shell.start(opts.startScene.empty() ? "splash_screen" : opts.startScene);
  if (!opts.startScene.empty()) {
    shell.variables.set("world", opts.world);
    shell.variables.set("level", opts.level);
  }
  return app.run();
}
