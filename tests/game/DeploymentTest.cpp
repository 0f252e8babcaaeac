#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "game/shell/Deployment.h"
#include "tests/support/TestApp.h"

namespace tw::game {
namespace {

using test::TempDir;

TEST(Deployment, AFileThatDoesNotReadLeavesTheDefaults) {
  TempDir dir;
  std::ofstream(dir.file("big.ini")) << "storeId=1\n" << std::string(Deployment::kMaxBytes, '#') << "\n";
  struct Case {
    std::string path;
    const char* says;
  } cases[] = {
      {dir.path(), "folder"},
      {"/dev/zero", "not a regular file"},
      {dir.file("none.ini"), "can't read"},
      {dir.file("big.ini"), "larger than"},
  };
  for (const Case& c : cases) {
    std::string error;
    Deployment d = Deployment::load(c.path, &error);
    EXPECT_NE(error.find(c.path), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_EQ(d.get("storeId"), "000000000") << c.path;
    // Without a place for the error, it is logged and the defaults stand just the same.
    bool was = setLogQuiet(true);
    EXPECT_EQ(Deployment::load(c.path).get("storeId"), "000000000") << c.path;
    setLogQuiet(was);
  }
}

TEST(Deployment, AnOverLongLineIsSkippedAndTheRestStillReads) {
  TempDir dir;
  const std::string path = dir.file("d.ini");
  std::ofstream(path) << "storeId=123\n"
                      << "makerSite=" << std::string(100000, 'x') << "\n"
                      << "fanPage=" << std::string(Deployment::kMaxLine - 8, 'f') << "\n"
                      << "not a setting\n"
                      << "feedHost = http://feeds.example.com \n";
  std::string error;
  bool was = setLogQuiet(true);
  Deployment d = Deployment::load(path, &error);
  setLogQuiet(was);
  EXPECT_EQ(error, "");
  EXPECT_EQ(d.get("storeId"), "123");
  EXPECT_EQ(d.get("makerSite"), "http://www.quellmar.com");
  EXPECT_EQ(d.get("fanPage"), std::string(Deployment::kMaxLine - 8, 'f'));
  EXPECT_EQ(d.get("feedHost"), "http://feeds.example.com");
}

// Every process the game starts (the desktop's opener, then the browser) inherits the environment: a
// fake opener first in PATH once printed the secret.
TEST(Deployment, TheSecretLeavesTheEnvironmentOnceRead) {
  TempDir dir;
  const std::string dump = dir.file("env.txt");
  setenv("TUMBLEWICK_GAME_NETWORK_SECRET", "s3cret-of-the-game-network", 1);
  const Deployment d = Deployment::load("");
  EXPECT_EQ(d.get("gameNetworkSecret"), "s3cret-of-the-game-network");
  EXPECT_EQ(std::getenv("TUMBLEWICK_GAME_NETWORK_SECRET"), nullptr);
  ASSERT_EQ(std::system(("env > '" + dump + "'").c_str()), 0);
  std::ifstream in(dump);
  const std::string seen((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(seen.find("PATH="), std::string::npos) << "the child's environment was not written";
  EXPECT_EQ(seen.find("s3cret"), std::string::npos);
  EXPECT_EQ(seen.find("TUMBLEWICK_GAME_NETWORK_SECRET"), std::string::npos);
  unsetenv("TUMBLEWICK_GAME_NETWORK_SECRET");
}

}  // namespace
}  // namespace tw::game
