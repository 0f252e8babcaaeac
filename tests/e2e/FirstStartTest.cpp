/*
 * Starts the real program on fresh folders and reads back its trace, its console output and the
 * settings file it leaves. The FirstStart tests follow both ways out of the splash, with the
 * language unset and with one saved; the CommandLine tests check exit statuses and the screen
 * list.
 */
#include <gtest/gtest.h>

#include "tests/support/RunGame.h"
#include "tests/support/TestApp.h"

namespace tw::test {
namespace {

// Keeps the lines of TEXT that hold every one of PARTS, in whatever order the parts stand. The
// lines stay in file order, so results can be indexed as a sequence of events.
std::vector<std::string> lines(const std::string& text, std::initializer_list<std::string> parts) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) {
    bool all = true;
    for (auto& p : parts) all = all && l.find(p) != std::string::npos;
    if (all) out.push_back(l);
  }
  return out;
}

TEST(FirstStart, SplashThenLanguagesThenAChoiceSavedOnExit) {
  TempDir dir;
  // The tap comes 900 ms after the language screen is called up at 2100 ms, and the run goes on
  // for another second so that the menu can follow.
  std::ofstream(dir.file("script.txt")) << "# choose German on the language screen\n"
                                           "3000 tap 380 90\n";
  std::string out;
  int rc = runGame("--headless --seed 3 --data-dir " + dir.file("data") + " --cache-dir " +
                       dir.file("cache") + " --script " + dir.file("script.txt") +
                       " --run-for 4000 --trace " + dir.file("trace.jsonl"),
                   &out);
  ASSERT_EQ(rc, 0) << out;
  std::string trace = readFile(dir.file("trace.jsonl"));

  auto scenes = lines(trace, {"\"ev\":\"scene\""});
  // An ASSERT, because the lines below index scenes 0 to 2.
  ASSERT_GE(scenes.size(), 3u) << trace;
  EXPECT_NE(scenes[0].find("\"t\":100,\"ev\":\"scene\",\"to\":\"splash_screen\",\"effect\":\"crossfade\""),
            std::string::npos);
  EXPECT_NE(scenes[1].find("\"to\":\"languages\""), std::string::npos);
  // start() waits 100 ms and the splash 2000 ms, hence 2100.
  EXPECT_NE(scenes[1].find("\"t\":2100,"), std::string::npos);
  EXPECT_NE(scenes[2].find("\"to\":\"main_menu\""), std::string::npos);
  EXPECT_EQ(out.find("no screen \"main_menu\""), std::string::npos) << out;

  // The comma after the 1 keeps channels such as 10 from matching.
  auto plays = lines(trace, {"\"op\":\"play\"", "\"channel\":1,"});
  ASSERT_EQ(plays.size(), 1u) << trace;
  // The splash asks for the tune at 2100 ms and playMenuMusic() waits 1100 ms more.
  EXPECT_NE(plays[0].find("\"t\":3200,"), std::string::npos);
  EXPECT_EQ(lines(trace, {"\"call\":\"init\"", "openfeint"}).size(), 1u);
  EXPECT_EQ(lines(trace, {"\"call\":\"init\"", "inneractive"}).size(), 1u);
  EXPECT_EQ(lines(trace, {"\"logEvent\"", "Splash screen"}).size(), 1u);
  EXPECT_EQ(lines(trace, {"\"logEvent\"", "Game started"}).size(), 1u);

  std::string saved = readFile(dir.file("data/data.txt"));
  EXPECT_NE(saved.find("language=german,"), std::string::npos) << saved;
  // Entries end in a comma, as in "language=german,", so this total shifts when a setting is added
  // to the file or dropped from it.
  EXPECT_EQ(std::count(saved.begin(), saved.end(), ','), 137);
  EXPECT_NE(out.find("no file found"), std::string::npos);
}

TEST(FirstStart, ALaterStartWithALanguageGoesStraightToTheMenu) {
  TempDir dir;
  std::string base = "--headless --data-dir " + dir.file("data") + " --cache-dir " + dir.file("cache");
  // This short run ends before the splash does; it is there to leave a settings file with the
  // defaults, language=none among them.
  ASSERT_EQ(runGame(base + " --run-for 200"), 0);
  std::string saved = readFile(dir.file("data/data.txt"));
  auto at = saved.find("language=none,");
  ASSERT_NE(at, std::string::npos);
  // 14 is the length of "language=none,", comma included.
  saved.replace(at, 14, "language=german,");
  std::ofstream(dir.file("data/data.txt")) << saved;
  ASSERT_EQ(runGame(base + " --run-for 2500 --trace " + dir.file("t.jsonl")), 0);
  auto to = lines(readFile(dir.file("t.jsonl")), {"\"ev\":\"scene\"", "\"t\":2100,"});
  ASSERT_EQ(to.size(), 1u);
  EXPECT_NE(to[0].find("main_menu"), std::string::npos);
}

TEST(CommandLine, BadOptionsExitWithStatusTwo) {
  for (const char* args :
       {"--bogus", "--seed x", "--run-for", "--screenshot 10", "--world 9", "--start nowhere --headless"}) {
    std::string out;
    EXPECT_EQ(runGame(args, &out), 2) << args;
    EXPECT_NE(out.find("tumblewick:"), std::string::npos) << args;
  }
  std::string help;
  EXPECT_EQ(runGame("--help", &help), 0);
  EXPECT_NE(help.find("--screenshot"), std::string::npos);
}

// Help and a --start that names no screen list the screens; a bad name stops the run before any window.
TEST(CommandLine, HelpAndABadStartListTheScreens) {
  // Matched as one piece of text, so the order counts, while screens listed after "result" do not
  // disturb the check.
  const std::string screens =
      "splash_screen, languages, main_menu, worlds, levels, animation1, arcade, result";
  std::string help, bad, windowless;
  EXPECT_EQ(runGame("--help", &help), 0);
  EXPECT_NE(help.find("screens for --start: " + screens), std::string::npos) << help;
  EXPECT_EQ(runGame("--start menu --headless", &bad), 2);
  EXPECT_NE(bad.find("no screen \"menu\"; the screens are " + screens), std::string::npos) << bad;
  // Without --headless a window would be wanted; the variables are unset so that none can be
  // opened through them, and the bad name must still give status 2.
  EXPECT_EQ(runGame("--start menu", &windowless, "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER"), 2)
      << windowless;
}

}  // namespace
}  // namespace tw::test
