#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/Assets.h"
#include "engine/platform/AppFolders.h"
#include "game/promotion/FeedFiles.h"
#include "game/shell/Shell.h"
#include "tests/support/TestApp.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;

/// Names and values (null: unset) of environment variables.
using Vars = std::vector<std::pair<const char*, const char*>>;

/// Sets environment variables for one case and puts back what was there.
class EnvFor {
 public:
  explicit EnvFor(const Vars& vars) {
    for (const auto& [name, value] : vars) {
      const char* was = std::getenv(name);
      old_[name] = was ? std::optional<std::string>(was) : std::nullopt;
      if (value)
        ::setenv(name, value, 1);
      else
        ::unsetenv(name);
    }
  }
  ~EnvFor() {
    for (const auto& [name, value] : old_) {
      if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
      else
        ::unsetenv(name.c_str());
    }
  }

 private:
  std::map<std::string, std::optional<std::string>> old_;
};

// A relative folder was joined to the asset folder wherever a picture was loaded: every downloaded
// picture came out blank.
TEST(AppFolders, EveryFolderIsMadeAbsolute) {
  TempDir dir;
  // The test's folder, named from where the tests run.
  const std::string rel = fs::relative(dir.path(), fs::current_path()).string();
  ASSERT_NE(rel.front(), '/');
  const std::string relData = rel + "/data", relCache = rel + "/cache", relXdg = rel + "/xdg";
  struct Case {
    const char* what;
    std::function<void(AppOptions&)> name;  // over absolute folders in the test's folder
    Vars env;
    std::string AppOptions::*folder;
    std::string expected;
  };
  const Case cases[] = {
      {"--data-dir",
       [&](AppOptions& o) { o.dataDir = rel + "/./data/"; },
       {},
       &AppOptions::dataDir,
       dir.file("data")},
      {"--cache-dir",
       [&](AppOptions& o) { o.cacheDir = relCache; },
       {},
       &AppOptions::cacheDir,
       dir.file("cache")},
      {"--asset-dir", [&](AppOptions& o) { o.assetDir = rel; }, {}, &AppOptions::assetDir, dir.path()},
      {"TUMBLEWICK_DATA_DIR",
       [](AppOptions& o) { o.dataDir.clear(); },
       {{"TUMBLEWICK_DATA_DIR", relData.c_str()}},
       &AppOptions::dataDir,
       dir.file("data")},
      {"TUMBLEWICK_CACHE_DIR",
       [](AppOptions& o) { o.cacheDir.clear(); },
       {{"TUMBLEWICK_CACHE_DIR", relCache.c_str()}},
       &AppOptions::cacheDir,
       dir.file("cache")},
      {"XDG_CACHE_HOME",
       [](AppOptions& o) { o.cacheDir.clear(); },
       {{"TUMBLEWICK_CACHE_DIR", nullptr}, {"XDG_CACHE_HOME", relXdg.c_str()}},
       &AppOptions::cacheDir,
       dir.file("xdg/tumblewick")},
      {"XDG_DATA_HOME",
       [](AppOptions& o) { o.dataDir.clear(); },
       {{"TUMBLEWICK_DATA_DIR", nullptr}, {"XDG_DATA_HOME", relXdg.c_str()}},
       &AppOptions::dataDir,
       dir.file("xdg/Quellmar/Tumblewick")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EnvFor env(c.env);
    AppOptions o;
    o.dataDir = dir.file("data");
    o.cacheDir = dir.file("cache");
    o.assetDir = dir.path();
    c.name(o);
    std::string error;
    ASSERT_TRUE(settleFolders(o, error)) << error;
    EXPECT_EQ(o.*c.folder, c.expected);
    EXPECT_TRUE(fs::is_directory(o.dataDir));
    EXPECT_TRUE(fs::is_directory(o.cacheDir));
  }
}

// A documents folder named on purpose that can't hold the settings stops the run at start (main says so
// and ends with status 2); before, each save logged "progress stays unsaved" and the run ended with 0.
TEST(AppFolders, ANamedDocumentsFolderThatCantBeUsedIsAnError) {
  TempDir dir;
  struct Case {
    const char* named;
    bool byEnvironment;
    const char* says;
  } cases[] = {
      {"/dev/null", false, "the documents folder /dev/null (--data-dir) is not a folder"},
      {"/dev/null/tumblewick", false, "the documents folder /dev/null/tumblewick (--data-dir) can't be made"},
      {"/dev/null", true, "the documents folder /dev/null (TUMBLEWICK_DATA_DIR) is not a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    EnvFor env(Vars{{"TUMBLEWICK_DATA_DIR", c.byEnvironment ? c.named : nullptr}});
    AppOptions o;
    if (!c.byEnvironment) o.dataDir = c.named;
    o.cacheDir = dir.file("cache");
    std::string error;
    EXPECT_FALSE(settleFolders(o, error));
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

// Not named on purpose, a folder SDL's pref path can't give way to the one the game used in that case
// before, and says so: that folder holds the progress kept then (it had been renamed, which stranded it).
TEST(AppFolders, WhenSdlsFolderCantBeUsedTheOneUsedBeforeTakesItsPlace) {
  TempDir dir;
  std::ofstream(dir.file("a-file")) << "not a folder";
  const std::string file = dir.file("a-file");
  struct Case {
    const char* what;
    const char* xdg;        ///< null: unset
    std::string sdlFolder;  ///< under the case's home, when it starts with no "/"
  } cases[] = {
      {"XDG_DATA_HOME a device", "/dev/null", "/dev/null/Quellmar/Tumblewick"},
      {"XDG_DATA_HOME a file", file.c_str(), file + "/Quellmar/Tumblewick"},
      {"no XDG_DATA_HOME, a file in the way in HOME", nullptr, ".local/share/Quellmar/Tumblewick"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string home = dir.file("home" + std::to_string(++n));
    const std::string sdlFolder = c.sdlFolder.front() == '/' ? c.sdlFolder : home + "/" + c.sdlFolder;
    if (!c.xdg) {
      fs::create_directories(home + "/.local/share");
      std::ofstream(home + "/.local/share/Quellmar") << "not a folder";
    }
    EnvFor env(Vars{{"TUMBLEWICK_DATA_DIR", nullptr}, {"XDG_DATA_HOME", c.xdg}, {"HOME", home.c_str()}});
    AppOptions o;
    o.cacheDir = dir.file("cache");
    std::string error;
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(settleFolders(o, error)) << error;
    const std::string console = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(o.dataDir, home + "/.local/share/tumblewick");
    EXPECT_TRUE(fs::is_directory(o.dataDir));
    EXPECT_NE(
        console.find("warning: the documents folder " + sdlFolder + (c.xdg ? " (from XDG_DATA_HOME) " : " ")),
        std::string::npos)
        << console;
    EXPECT_NE(console.find("using " + o.dataDir + " instead"), std::string::npos) << console;
  }
}

// The cause of the blank tiles: a picture downloaded into a relative cache folder was looked for in
// the asset folder.
TEST(AppFolders, ADownloadedPictureInARelativeCacheFolderIsTheFileDownloaded) {
  TempDir dir;
  AppOptions o = headlessOptions(dir);
  o.cacheDir = fs::relative(dir.file("cache"), fs::current_path()).string();
  App app(o);
  game::Shell shell(app, game::Deployment{});
  fs::copy_file(std::string(TW_BUILD_DIR) + "/assets/devfeed/thumb1.png", app.temporaryDir() + "/thumb1.png");
  GroupPtr parent = newGroup();
  ImagePtr img = game::feed::newDownloadedImage(parent.get(), "thumb1.png", 100, 60, 0, 0);
  ASSERT_NE(img, nullptr);
  EXPECT_EQ(img->path(), dir.file("cache/thumb1.png"));
  EXPECT_TRUE(fileExists(img->path()));
}

}  // namespace
}  // namespace tw::test
