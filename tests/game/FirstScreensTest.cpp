/*
 * Starts the shell and lets its clock run through the splash and language screens, then checks the
 * outcome in three places: the pictures in the scene tree, the shell's own state and the recorded
 * trace. The platform comes from an environment variable, which is set before the start so that
 * the first screen already follows it.
 */
#include <cstdlib>

#include "engine/display/Shapes.h"
#include "tests/support/RunGame.h"
#include "tests/support/ShellFixture.h"

namespace tw::test {
namespace {

// Every picture a group shows, by the name the screen asked for.
void pictures(const DisplayObject& o, std::vector<std::string>& out) {
  // The kind is tested before the cast, and other kinds add nothing. Neither alpha nor visibility
  // is read, so a picture that is in the tree but hidden is listed too.
  if (o.kind() == DisplayObject::Kind::Image) out.push_back(static_cast<const Image&>(o).requested);
  if (o.kind() == DisplayObject::Kind::Group)
    for (auto& c : static_cast<const Group&>(o).children()) pictures(*c, out);
}

struct FirstScreens : ShellFixture {
  std::vector<std::string> shown() {
    std::vector<std::string> out;
    pictures(app->scenes.view(), out);
    return out;
  }
  // The environment belongs to the process, so a platform left set would reach the next test. This
  // also runs when an ASSERT ends a test early.
  void TearDown() override {
    unsetenv("TUMBLEWICK_PLATFORM");
    ShellFixture::TearDown();
  }
};

TEST_F(FirstScreens, OnAndroidTheStoreLinkAndLargePicturesComeFirst) {
  setenv("TUMBLEWICK_PLATFORM", "Android", 1);
  shell->start();
  app->advance(150);
  EXPECT_EQ(shell->onlineStuff.os, "android");
  EXPECT_EQ(shell->onlineStuff.storeLink, "https://" + shell->deployment.get("androidStoreHost") +
                                              "/details?id=" + shell->deployment.get("androidPackage"));
  auto splash = shown();
  EXPECT_NE(std::find(splash.begin(), splash.end(), "menu/quellmarLogo@2.png"), splash.end());
  EXPECT_NE(std::find(splash.begin(), splash.end(), "menu/quellmarLogoBg.jpg"), splash.end());
  // 150 + 2600 = 2750, by which time the splash has given way to the language screen.
  app->advance(2600);
  ASSERT_EQ(app->scenes.current(), "languages");
  auto lang = shown();
  EXPECT_NE(std::find(lang.begin(), lang.end(), "menu/mediumBtnBg@2.png"), lang.end());
}

TEST_F(FirstScreens, ElsewhereThePlainPicturesAndTheStoreLinkStay) {
  setenv("TUMBLEWICK_PLATFORM", "Linux", 1);
  shell->start();
  app->advance(150);
  EXPECT_EQ(shell->onlineStuff.os, "ios");
  EXPECT_EQ(shell->onlineStuff.storeLink, shell->deployment.get("storeLink"));
  auto splash = shown();
  EXPECT_NE(std::find(splash.begin(), splash.end(), "menu/quellmarLogo.png"), splash.end());
}

TEST_F(FirstScreens, AdsOtherThanYesNeverStartTheAdNetwork) {
  shell->start();
  // Set before any time passes, so a reader during the 3000 that follow finds "no".
  shell->variables.set("ads", "no");
  app->advance(3000);
  EXPECT_TRUE(trace.find({"\"service\":\"ads\""}).empty());
  // The game network's start proves that services did start, so the empty list for ads means
  // something.
  EXPECT_EQ(trace.find({"\"service\":\"gameNetwork\"", "\"call\":\"init\""}).size(), 1u);
}

TEST_F(FirstScreens, ALanguageIsChosenWhenTheTouchBegins) {
  shell->start();
  app->advance(2700);  // the language screen is up and its cross-fade over
  ASSERT_EQ(app->scenes.current(), "languages");
  // Only Began is sent and no Ended follows, so the choice has to come from the press itself.
  app->touchEvent(TouchEvent::Phase::Began, 310, 200);  // on the "Italiano" label, over its button
  EXPECT_EQ(shell->variables.str("language"), "italian");
  EXPECT_EQ(shell->variables.str("whatScreen"), "languages");
  EXPECT_EQ(trace.find({"\"op\":\"play\"", "bump4.wav"}).size(), 1u);
}

TEST_F(FirstScreens, TheSecretNeverReachesTheRecords) {
  setenv("TUMBLEWICK_GAME_NETWORK_SECRET", "s3cretValue1234567890abcdefghijklmnopqrst", 1);
  // The app is made anew with the variable already in the environment.
  make(headlessOptions(dir));
  ServiceLog::setFolder(app->documentsDir());
  shell->start();
  app->advance(1500);
  // The variable and the log folder outlast the test, and TearDown clears only the platform, so
  // both are reset here.
  unsetenv("TUMBLEWICK_GAME_NETWORK_SECRET");
  ServiceLog::setFolder("");
  // The search is for the value's first eleven characters, so a shortened copy is caught as well.
  for (auto& l : trace.lines) EXPECT_EQ(l.find("s3cretValue"), std::string::npos) << l;
  std::string log = readFile(app->documentsDir() + "/services.log");
  // This line shows that the log was written; without it the next check would pass on an empty
  // file.
  EXPECT_NE(log.find("gameNetwork init"), std::string::npos);
  EXPECT_EQ(log.find("s3cretValue"), std::string::npos);
}

}  // namespace
}  // namespace tw::test
