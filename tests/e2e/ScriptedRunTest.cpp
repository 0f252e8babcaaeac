/*
 * Runs the built program through a shell and judges it by exit status, stdout and the trace file.
 * The ScriptedRun tests play world 1 level 1 once to a win and once to a loss, and count the trace
 * lines that tell the two apart. The DumpLevel tests read the level description that --dump-level
 * prints, and check what it refuses and which folders it leaves alone.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/RunGame.h"
#include "tests/support/TestApp.h"

namespace tw::test {
namespace {

// status stays -1 when popen fails or the command does not exit normally, so such a run matches
// neither the 0 nor the 2 the tests expect.
struct GameRun {
  int status = -1;
  std::string out;
};

// Runs the real program with ARGS (its folders in DIR), capturing stdout.
GameRun runGame(const TempDir& dir, const std::string& args) {
  // ARGS come last: the documents folder test passes a second --data-dir there and counts on it to
  // take the place of this one. Stderr is dropped, so out holds stdout alone.
  std::string cmd = std::string(TW_BINARY) + " --data-dir " + dir.file("data") + " --cache-dir " +
                    dir.file("cache") + " --asset-dir " + TW_BUILD_DIR + "/assets " + args + " 2>/dev/null";
  GameRun r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  // Reads to the end before pclose(), so the program is never cut off while it still writes.
  // Appending by count keeps any zero bytes.
  for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) r.out.append(buf, n);
  int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

// A file that can't be opened gives no lines, just like one without a match; so the tests that
// expect zero lines of one kind also expect a line of another.
std::vector<std::string> linesWith(const std::string& file, std::initializer_list<const char*> parts) {
  std::ifstream in(file);
  std::vector<std::string> out;
  for (std::string l; std::getline(in, l);) {
    bool all = true;
    for (const char* p : parts) all = all && l.find(p) != std::string::npos;
    if (all) out.push_back(l);
  }
  return out;
}

TEST(ScriptedRun, TiltsAloneWinWorld1Level1) {
  TempDir dir;
  const std::string trace = dir.file("trace.jsonl");
  GameRun r = runGame(dir, "--headless --seed 7 --start arcade --world 1 --level 1 --run-for 30000 --trace " +
                               trace + " --script " TW_SOURCE_DIR "/game/catalogue/solutions/1-1.txt");
  ASSERT_EQ(r.status, 0);
  // One delivery for each of the five green balls that the dump of this level lists.
  EXPECT_EQ(linesWith(trace, {"\"ev\":\"level\"", "\"op\":\"delivered\""}).size(), 5u);
  auto done = linesWith(trace, {"\"ev\":\"level\"", "\"op\":\"completed\""});
  ASSERT_EQ(done.size(), 1u);
  EXPECT_NE(done[0].find("\"points\":500"), std::string::npos) << done[0];
  EXPECT_EQ(linesWith(trace, {"\"op\":\"retrySign\""}).size(), 0u);
  EXPECT_EQ(linesWith(trace, {"\"ev\":\"scene\"", "\"to\":\"result\"", "overFromBottom"}).size(), 1u);
  EXPECT_EQ(linesWith(trace, {"\"op\":\"play\"", "\"channel\":7", "win1.mp3"}).size(), 1u);
  EXPECT_EQ(linesWith(trace, {"\"op\":\"play\"", "\"channel\":2", "ambiance"}).size(), 1u);
}

TEST(ScriptedRun, WithoutTiltsTheLevelIsLostAtTheTimeOut) {
  TempDir dir;
  const std::string trace = dir.file("trace.jsonl");
  // By the sine and cosine rule that ProgressRoad applies to tilt-angle, 180 degrees gives about
  // (0, -1), the opposite of 0 degrees.
  std::ofstream(dir.file("up.txt")) << "0 tilt-angle 180\n";
  // The level's time limit is 45 s, so 47000 ms leaves about 2 s for the retry sign and the
  // failure sound to be traced.
  GameRun r = runGame(dir, "--headless --start arcade --world 1 --level 1 --run-for 47000 --trace " + trace +
                               " --script " + dir.file("up.txt"));
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(linesWith(trace, {"\"op\":\"timeOut\""}).size(), 1u);
  EXPECT_EQ(linesWith(trace, {"\"op\":\"retrySign\""}).size(), 1u);
  EXPECT_EQ(linesWith(trace, {"\"op\":\"completed\""}).size(), 0u);
  EXPECT_EQ(linesWith(trace, {"\"op\":\"play\"", "\"channel\":9", "failn2.mp3"}).size(), 1u);
}

TEST(DumpLevel, PrintsTheLevelAsBuilt) {
  TempDir dir;
  GameRun r = runGame(dir, "--dump-level 1-1");
  ASSERT_EQ(r.status, 0);
  const std::string& j = r.out;
  // Several parts span neighbouring fields, so they also hold the order of the keys and the way
  // numbers are printed: "x":-3, would not match -3.0.
  for (const char* part :
       {"\"timeLimit\":45", "\"ballsAtStart\":{\"green\":5,\"blue\":0,\"red\":0}", "\"pushStrength\":4",
        "\"exitsRequired\":1", "\"picture\":\"art/lv1.jpg\"", "\"type\":\"static\"",
        "[-125,-125.5],[3,-135],[124,-125]",
        "\"kind\":\"exit\",\"name\":\"exit1\",\"tag\":\"green\",\"picture\":\"art/long.png\","
        "\"x\":-3,\"y\":138,\"rotation\":90,\"width\":10,\"height\":100,\"visible\":false",
        "\"kind\":\"label\",\"name\":\"text_exit1\"", "{\"colour\":\"green\",\"x\":-50,\"y\":-93"})
    EXPECT_NE(j.find(part), std::string::npos) << part;
  // Creation order: the board, then the exit, then its label.
  EXPECT_LT(j.find("\"kind\":\"board\""), j.find("\"kind\":\"exit\""));
  // find() gives the first of each kind, so it is the first exit and the first label that are
  // compared.
  EXPECT_LT(j.find("\"kind\":\"exit\""), j.find("\"kind\":\"label\""));
  size_t balls = 0;
  // The opening brace picks out the ball entries and passes over the "green":5 count and the
  // exit's tag. ++at steps off the match just found, or the search would find it for ever.
  for (size_t at = 0; (at = j.find("{\"colour\":\"green\"", at)) != std::string::npos; ++at) ++balls;
  EXPECT_EQ(balls, 5u);
}

// A level is the same whatever the player's progress: the dump needs no documents folder, and the
// player's stays as it was (one it can't read is not put aside).
TEST(DumpLevel, NeedsNoDocumentsFolderAndLeavesThePlayersAlone) {
  TempDir dir;
  // Starts like a real setting and then breaks off into control characters; the space after \x02
  // also ends that escape.
  const std::string player = dir.file("player"), garbled = "w1_lv1=gold,\x01\x02 not settings";
  std::filesystem::create_directories(player);
  std::ofstream(player + "/data.txt") << garbled;
  struct Case {
    const char* what;
    std::string folder;
  } cases[] = {
      {"a device", "/dev/null"}, {"a folder not there", dir.file("absent")}, {"the player's", player}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameRun r = runGame(dir, "--data-dir '" + c.folder + "' --dump-level 1-1");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("\"timeLimit\":45"), std::string::npos) << r.out;
  }
  // The dump must not create the folder it was pointed at.
  EXPECT_FALSE(std::filesystem::exists(dir.file("absent")));
  EXPECT_EQ(readFile(player + "/data.txt"), garbled);
  // The one entry is data.txt itself; a copy put aside would make it 2.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(player), {}), 1) << "a file was added";
}

TEST(DumpLevel, RefusesWhatNamesNoLevel) {
  TempDir dir;
  // 7-7 is well formed but names no level, the other two are malformed. All must leave stdout
  // empty, so that a reader of the dump never gets part of one.
  for (const char* arg : {"--dump-level 7-7", "--dump-level one-one", "--dump-level 1-1x"}) {
    GameRun r = runGame(dir, arg);
    EXPECT_EQ(r.status, 2) << arg;
    EXPECT_TRUE(r.out.empty()) << arg;
  }
}

}  // namespace
}  // namespace tw::test
