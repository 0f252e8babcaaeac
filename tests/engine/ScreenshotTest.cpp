/*
 * Checks what happens when a screenshot is saved over things that aren't ordinary files, first
 * inside the test process and then in a child run of the game. The first test puts something at
 * the name, calls app->screenshot and compares the result, the console and what is left on disk.
 * The second asks for pictures by option and by script in one run, and reads the child's output
 * once it has ended.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "tests/support/Child.h"
#include "tests/support/RunGame.h"
#include "tests/support/TestApp.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;

// Passes when SDL_image can load the file and it measures 960 by 640. A missing or unreadable file
// gives a null surface, which SDL_FreeSurface accepts.
bool isPng(const std::string& file) {
  SDL_Surface* s = IMG_Load(file.c_str());
  const bool ok = s && s->w == 960 && s->h == 640;
  SDL_FreeSurface(s);
  return ok;
}

// A pipe at the name once hung the game for ever: a screenshot is written beside its name and renamed
// over it, and what stands there must be a regular file or nothing.
TEST_F(AppFixture, AScreenshotReplacesOnlyARegularFile) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> put;
    bool saved;
    const char* says;
  } cases[] = {
      {"nothing there", [](const std::string&) {}, true, nullptr},
      {"an older picture", [](const std::string& f) { std::ofstream(f) << "older"; }, true, nullptr},
      {"a pipe", [](const std::string& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, false,
       "is not a regular file"},
      {"a folder", [](const std::string& f) { fs::create_directory(f); }, false, "is a folder"},
      {"a link to another file",
       [this](const std::string& f) {
         std::ofstream(dir.file("victim.png")) << "mine";
         fs::create_symlink(dir.file("victim.png"), f);
       },
       false, "is a link"},
      {"a folder that isn't there", [](const std::string&) {}, false, "can't write"},
  };
  // Numbers the shot files in table order, so the pipe, third in the table, is shot3.png. The
  // check after the loop relies on that: a case added before the pipe must change it too.
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = std::string(c.what) == "a folder that isn't there"
                                 ? dir.file("none/shot.png")
                                 : dir.file("shot" + std::to_string(++n) + ".png");
    c.put(file);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(app->screenshot(file), c.saved);
    const std::string console = ::testing::internal::GetCapturedStderr();
    if (c.saved) {
      EXPECT_TRUE(isPng(file));
      EXPECT_EQ(console, "");
    } else {
      EXPECT_NE(console.find("can't save screenshot " + file), std::string::npos) << console;
      EXPECT_NE(console.find(c.says), std::string::npos) << console;
    }
    // Holds for refused saves as well: no half-made file may stay beside the name.
    EXPECT_FALSE(fs::exists(file + ".tmp"));
  }
  // Being refused isn't enough: the pipe must still be there, and the link's target must keep its
  // text.
  EXPECT_TRUE(fs::is_fifo(dir.file("shot3.png")));
  EXPECT_EQ(readFile(dir.file("victim.png")), "mine");
}

// Both ways of asking for a picture, at a pipe: each is one line and the run goes on to its end.
TEST(ScreenshotRun, APipeForAPictureIsAnErrorLineAndTheRunGoesOn) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.file("option.png").c_str(), 0644), 0);
  ASSERT_EQ(::mkfifo(dir.file("script.png").c_str(), 0644), 0);
  std::ofstream(dir.file("script.txt")) << "200 screenshot " << dir.file("script.png") << "\n";
  // The pictures fall due at 100 (option, pipe), 200 (script, pipe) and 300 (option, free name).
  // Since fine.png comes last, it shows that the run survived both failures.
  Child game({TW_BINARY, "--headless", "--data-dir", dir.file("data"), "--cache-dir", dir.file("cache"),
              "--run-for", "500", "--screenshot", "100:" + dir.file("option.png"), "--screenshot",
              "300:" + dir.file("fine.png"), "--script", dir.file("script.txt")},
             {.out = dir.file("out.txt")});
  EXPECT_EQ(game.wait(60000), 0) << "hung on a pipe";
  const std::string out = readFile(dir.file("out.txt"));
  EXPECT_NE(out.find("can't save screenshot " + dir.file("option.png")), std::string::npos) << out;
  EXPECT_NE(out.find("can't save screenshot " + dir.file("script.png")), std::string::npos) << out;
  EXPECT_TRUE(isPng(dir.file("fine.png")));
}

}  // namespace
}  // namespace tw::test
