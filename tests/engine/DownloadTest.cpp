#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/io/Download.h"
#include "tests/support/FeedServer.h"
#include "tests/support/TestApp.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void spit(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

struct Downloading : ::testing::Test {
  TempDir served, dest;
  std::unique_ptr<FeedServer> server;

  void SetUp() override {
    spit(served.file("feed.xml"), "<games><game><a>1</a></game></games>");
    spit(served.file("big.bin"), std::string((1u << 20) + 10, 'x'));
    server = std::make_unique<FeedServer>(served.path());
    if (!server->running()) GTEST_SKIP() << "python3 can't serve here";
  }
  void TearDown() override { Downloads::get().cancelAll(); }

  /// Downloads URL into "out" and waits (really) for its completion; the elapsed seconds go to SECONDS.
  DownloadEvent fetch(const std::string& url, DownloadLimits limits = DownloadLimits::feed(),
                      double* seconds = nullptr) {
    std::optional<DownloadEvent> got;
    auto start = std::chrono::steady_clock::now();
    Downloads::get().request(
        url, dest.file("out"), [&](const DownloadEvent& e) { got = e; }, limits);
    EXPECT_FALSE(got) << "a completion arrived before any poll";
    while (!got && std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
      Downloads::get().poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (seconds) *seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(got) << url << " never completed";
    return got.value_or(DownloadEvent{});
  }
  /// Files of the destination folder other than "out": a download must leave no part behind.
  std::vector<std::string> leftovers() const {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(dest.path()))
      if (e.path().filename() != "out") out.push_back(e.path().filename());
    return out;
  }
};

TEST_F(Downloading, AWholeFileArrivesUnderItsNameAndNothingElseStays) {
  DownloadEvent e = fetch(server->url("/feed.xml"));
  EXPECT_FALSE(e.isError) << e.reason;
  EXPECT_EQ(e.status, 200);
  EXPECT_EQ(e.file, dest.file("out"));
  EXPECT_EQ(slurp(dest.file("out")), "<games><game><a>1</a></game></games>");
  EXPECT_TRUE(leftovers().empty());
}

TEST_F(Downloading, FailuresLeaveTheEarlierFileAsItWas) {
  const std::string base = server->base();
  struct Case {
    const char* what;
    std::string url;
  };
  const Case cases[] = {
      {"404", base + "/missing.xml"},
      {"500", base + "/status/500/feed.xml"},
      {"a body cut in the middle", base + "/cut/feed.xml"},
      {"a redirect to ftp", base + "/redirect?to=ftp://127.0.0.1/feed.xml"},
      {"a redirect to a local file", base + "/redirect?to=file:///etc/hostname"},
      {"more than three redirects", base + "/redirect?to=" + base + "/redirect%3Fto%3D" + base +
                                        "/redirect%253Fto%253D" + base + "/redirect%25253Fto%25253D" + base +
                                        "/feed.xml"},
      {"a feed over its cap", base + "/big.bin"},
      {"no web address", "file:///etc/hostname"},
      {"a scheme that is no http", "ftp://127.0.0.1/feed.xml"},
      {"an empty address", ""},
  };
  for (const Case& c : cases) {
    spit(dest.file("out"), "earlier");
    DownloadEvent e = fetch(c.url);
    EXPECT_TRUE(e.isError) << c.what;
    EXPECT_FALSE(e.reason.empty()) << c.what;
    EXPECT_EQ(slurp(dest.file("out")), "earlier") << c.what;
    EXPECT_TRUE(leftovers().empty()) << c.what;
  }
}

TEST_F(Downloading, UpToThreeRedirectsToHttpAreFollowed) {
  const std::string base = server->base();
  DownloadEvent e = fetch(base + "/redirect?to=" + base + "/redirect%3Fto%3D" + base + "/feed.xml");
  EXPECT_FALSE(e.isError) << e.reason;
  EXPECT_EQ(slurp(dest.file("out")).substr(0, 7), "<games>");
}

TEST_F(Downloading, APictureMayBeLargerThanAFeed) {
  DownloadEvent e = fetch(server->url("/big.bin"), DownloadLimits::picture());
  EXPECT_FALSE(e.isError) << e.reason;
  EXPECT_EQ(fs::file_size(dest.file("out")), (1u << 20) + 10);
}

TEST_F(Downloading, ASilentServerEndsAtTheTotalTimeout) {
  DownloadLimits l;
  l.totalTimeoutMs = 700;
  double seconds = 0;
  DownloadEvent e = fetch(server->url("/hang/feed.xml"), l, &seconds);
  EXPECT_TRUE(e.isError);
  EXPECT_FALSE(fs::exists(dest.file("out")));
  EXPECT_LT(seconds, 10);
}

TEST_F(Downloading, AStoppedServerIsAFailure) {
  const std::string url = server->url("/feed.xml");
  server->stop();
  DownloadEvent e = fetch(url);
  EXPECT_TRUE(e.isError);
  EXPECT_FALSE(fs::exists(dest.file("out")));
}

TEST_F(Downloading, SeveralRunAtOnceAndACallbackMayStartAnother) {
  std::vector<std::string> done;
  for (int i = 0; i < 5; ++i)
    Downloads::get().request(
        server->url("/feed.xml"), dest.file("f" + std::to_string(i)), [&, i](const DownloadEvent& e) {
          done.push_back(std::to_string(i) + (e.isError ? "!" : ""));
          if (i == 0)
            Downloads::get().request(server->url("/feed.xml"), dest.file("again"),
                                     [&](const DownloadEvent&) { done.push_back("again"); });
        });
  auto start = std::chrono::steady_clock::now();
  while (done.size() < 6 && std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
    Downloads::get().poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(done.size(), 6u);
  for (auto& d : done) EXPECT_EQ(d.find('!'), std::string::npos) << d;
  EXPECT_TRUE(fs::exists(dest.file("again")));
}

TEST_F(Downloading, CancelledOnesNeverCallBackAndLeaveNoPart) {
  bool called = false;
  Downloads::get().request(server->url("/hang/x"), dest.file("out"),
                           [&](const DownloadEvent&) { called = true; });
  Downloads::get().poll();
  Downloads::get().cancelAll();
  Downloads::get().poll();
  EXPECT_FALSE(called);
  EXPECT_EQ(Downloads::get().pending(), 0u);
  EXPECT_TRUE(fs::is_empty(dest.path()));
}

}  // namespace
}  // namespace tw::test
