#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/support/FeedServer.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/RunGame.h"
#include "tests/support/ScreenPicture.h"
#include "tests/support/TestApp.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;

// The real program against a feed server of its own on loopback.
struct DownloadRun : ::testing::Test {
  TempDir dir, served;
  std::unique_ptr<FeedServer> server;

  void SetUp() override {
    server = std::make_unique<FeedServer>(served.path());
    if (!server->running()) GTEST_SKIP() << "python3 can't serve here";
    fs::create_directories(served.file("pics"));
    writeFile(served.file("pics/thumb.png"), pngOf(223, 123, 255, 0, 255));
  }
  /// A games feed of N games whose thumbnails lie at THUMB (a path of the server).
  void serveGames(int n, const std::string& thumb) {
    std::string x = "<games>";
    for (int i = 1; i <= n; ++i)
      x += "<game><t>" + server->url(thumb) + "</t><p/><i/><d>About</d><n>Game</n><s/><a/></game>";
    fs::create_directories(served.file("games/ads"));
    writeFile(served.file("games/ads/games.xml"), x + "</games>");
  }
  /// The deployment settings with HOST as the feed server.
  std::string config(const std::string& host) {
    writeFile(dir.file("deployment.ini"), "feedHost=" + host + "\n");
    return "--config '" + dir.file("deployment.ini") + "' ";
  }
  std::string folders() const {
    return "--headless --data-dir '" + dir.file("data") + "' --cache-dir '" + dir.file("cache") + "' ";
  }
  std::vector<std::string> parts() const {
    std::vector<std::string> out;
    if (fs::exists(dir.file("cache")))
      for (auto& e : fs::directory_iterator(dir.file("cache")))
        if (e.path().filename().string().find(".part") != std::string::npos)
          out.push_back(e.path().filename());
    return out;
  }
};

// A headless run once raced 4 s of virtual time through in a few ms, long before a feed that takes 0.6 s
// arrived: the list stayed empty in 5 runs of 5.
TEST_F(DownloadRun, AHeadlessRunSeesTheListAWindowWouldSee) {
  serveGames(4, "/pics/thumb.png");
  std::string out;
  ASSERT_EQ(runGame(folders() + config(server->base() + "/slow/600") +
                        "--start more_games --run-for 4000 --screenshot 3900:'" + dir.file("list.png") +
                        "' --trace '" + dir.file("trace.jsonl") + "'",
                    &out),
            0)
      << out;
  const std::string trace = readFile(dir.file("trace.jsonl"));
  size_t arrived = 0;
  for (size_t at = 0; (at = trace.find("\"op\":\"complete\"", at)) != std::string::npos; ++at)
    arrived += trace.compare(trace.find("\"isError\":", at) + 10, 5, "false") == 0;
  EXPECT_EQ(arrived, 5u) << trace;
  // Each tile shows its thumbnail in the picture of the screen.
  Picture shot = Picture::png(dir.file("list.png"));
  ASSERT_TRUE(shot);
  for (auto [x, y] : {std::pair{126, 74}, {354, 74}, {126, 204}, {354, 204}}) {
    int r, g, b;
    shot.at(x * shot.w() / 480, y * shot.h() / 320, r, g, b);
    EXPECT_GT(r, 230) << x << "," << y;
    EXPECT_LT(g, 25) << x << "," << y;
    EXPECT_GT(b, 230) << x << "," << y;
  }
}

TEST_F(DownloadRun, PartsOfARunKilledMidDownloadGoWithTheNextRun) {
  serveGames(3, "/hang/pics/thumb.png");
  const std::string cmd = "exec '" + std::string(TW_BINARY) + "' " + folders() + config(server->base()) +
                          "--start more_games --run-for 60000 >/dev/null 2>&1";
  const char* argv[] = {"sh", "-c", cmd.c_str(), nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawnp(&pid, "sh", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
  auto start = std::chrono::steady_clock::now();
  while (parts().size() < 3 && std::chrono::steady_clock::now() - start < std::chrono::seconds(15))
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_EQ(parts().size(), 3u) << "the thumbnails' downloads never started";

  // The next run comes through the main menu, whose promo download (with no promo feed served) comes first:
  // its thumbnails' parts get other numbers than the ones left behind.
  serveGames(3, "/pics/thumb.png");
  writeFile(dir.file("tap.txt"), "500 tap 240 294\n");  // More games
  std::string out;
  ASSERT_EQ(runGame(folders() + config(server->base()) + "--start main_menu --run-for 3000 --script '" +
                        dir.file("tap.txt") + "'",
                    &out),
            0)
      << out;
  EXPECT_TRUE(parts().empty()) << parts().front();
  for (int i = 1; i <= 3; ++i)
    EXPECT_TRUE(fs::exists(dir.file("cache/image" + std::to_string(i) + ".png"))) << i;
}

}  // namespace
}  // namespace tw::test
