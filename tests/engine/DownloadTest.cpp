/*
 * Sends downloads from a local server into a temporary folder and checks the events, the files and
 * what is left beside them. Requests go to the one shared Downloads object, and completions reach
 * their callbacks only from poll(), so each test has to keep polling until it has what it waits
 * for. Most tests go through fetch(), which does this for a single URL, while those about several
 * requests, cancelling or lifetimes poll for themselves. Two rules run through them all: a failure
 * leaves an earlier file untouched, and no part file outlives its download.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include "engine/core/Lifetime.h"
#include "engine/io/Download.h"
#include "tests/support/FeedServer.h"
#include "tests/support/TestApp.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;

// A file that can't be opened reads as an empty string, so a check against non-empty text also
// fails when the file is missing.
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The temporary stream closes at the end of the statement, so the text is on disk before the next
// line runs.
void spit(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

struct Downloading : ::testing::Test {
  // Two folders, so that what the server offers never counts among the files a download left
  // behind.
  TempDir served, dest;
  std::unique_ptr<FeedServer> server;

  void SetUp() override {
    spit(served.file("feed.xml"), "<games><game><a>1</a></game></games>");
    // Ten bytes over 1 MiB, that is 1048586: too large under the feed limits and accepted under
    // the picture limits.
    spit(served.file("big.bin"), std::string((1u << 20) + 10, 'x'));
    server = std::make_unique<FeedServer>(served.path());
    // Skipping in SetUp keeps the test's body from running, but TearDown still runs.
    if (!server->running()) GTEST_SKIP() << "python3 can't serve here";
  }
  // The Downloads object outlives each test, while the callbacks refer to the test's local
  // variables. A request left pending could call into a test that is gone.
  void TearDown() override { Downloads::get().cancelAll(); }

  /// Downloads URL into "out" and waits (really) for its completion; the elapsed seconds go to SECONDS.
  DownloadEvent fetch(const std::string& url, DownloadLimits limits = DownloadLimits::feed(),
                      double* seconds = nullptr, DownloadCheck check = nullptr) {
    // Stays empty until the callback has run, which tells "no completion yet" from a completion
    // that carries an error.
    std::optional<DownloadEvent> got;
    auto start = std::chrono::steady_clock::now();
    Downloads::get().request(
        url, dest.file("out"), [&](const DownloadEvent& e) { got = e; }, limits, std::move(check));
    // The callback must not run inside request(), where the caller may not be ready for it.
    EXPECT_FALSE(got) << "a completion arrived before any poll";
    while (!got && std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
      Downloads::get().poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (seconds) *seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(got) << url << " never completed";
    // After a timeout the caller gets a default event. The expectation above has already marked
    // the test as failed.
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
  // In the redirect chain each level is encoded once more than the one around it: "?" is %3F, then
  // %253F, then %25253F. Every hop decodes one layer, so the server sees four redirects in a row
  // before the feed, one over the limit.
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
    // Written anew for each case, so that one failure that damaged the file can't spoil the cases
    // after it.
    spit(dest.file("out"), "earlier");
    DownloadEvent e = fetch(c.url);
    EXPECT_TRUE(e.isError) << c.what;
    EXPECT_FALSE(e.reason.empty()) << c.what;
    EXPECT_EQ(slurp(dest.file("out")), "earlier") << c.what;
    EXPECT_TRUE(leftovers().empty()) << c.what;
  }
}

// A body of the wrong kind (a captive portal's page, an empty 204) is a failure like any other, and only a
// body that replaced the file makes it a new version.
TEST_F(Downloading, ABodyItsCheckRefusesLeavesTheEarlierFile) {
  spit(served.file("portal.html"), "<html><body>Sign in</body></html>");
  // The check gets the path of the part file and so judges the body before it takes the final
  // name. rfind with position 0 tests only the start of the text, and the reason set here comes
  // back as the event's reason.
  const DownloadCheck feedOnly = [](const std::string& part, std::string& why) {
    if (slurp(part).rfind("<games>", 0) == 0) return true;
    why = "no games feed";
    return false;
  };
  struct Case {
    const char* what;
    std::string url;
    bool replaced;
  };
  const Case cases[] = {
      {"a captive portal's page", server->url("/portal.html"), false},
      {"an empty 204", server->url("/status/204/feed.xml"), false},
      {"the feed", server->url("/feed.xml"), true},
  };
  const std::string out = dest.file("out");
  for (const Case& c : cases) {
    spit(out, "earlier");
    // The version belongs to the path and rises over the cases, so each case compares with the
    // value just before its own fetch: one more if the body replaced the file, the same if not.
    const unsigned before = Downloads::get().version(out);
    DownloadEvent e = fetch(c.url, DownloadLimits::feed(), nullptr, feedOnly);
    EXPECT_EQ(e.isError, !c.replaced) << c.what;
    EXPECT_EQ(slurp(out) == "earlier", !c.replaced) << c.what;
    EXPECT_EQ(Downloads::get().version(out), before + (c.replaced ? 1 : 0)) << c.what;
    if (!c.replaced) {
      EXPECT_EQ(e.reason, "no games feed") << c.what;
    }
    EXPECT_TRUE(leftovers().empty()) << c.what;
  }
  // Without a check, an empty 204 is a whole body.
  EXPECT_FALSE(fetch(server->url("/status/204/feed.xml")).isError);
  // The last case left the feed under this name, so an empty file proves that the 204 really
  // replaced it.
  EXPECT_EQ(slurp(out), "");
}

// Parts of a run killed mid-download go when the next download of their name starts; a part that a live
// transfer holds (locked, as this process's own are) and parts of other names stay.
TEST_F(Downloading, PartsLeftByAKilledRunGoWhenTheirNameIsNextAskedFor) {
  // Only "out.part" followed by a number belongs to this name's parts. So part1 and part37 go,
  // part2 stays because it is locked, and "out.partial", the bare "out.part" and "other.part3"
  // don't match.
  for (const char* name : {"out.part1", "out.part37", "out.part2", "out.partial", "other.part3", "out.part"})
    spit(dest.file(name), "left");
  const int held = ::open(dest.file("out.part2").c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  // flock locks belong to the open file and not to the process, so a second open of the same file
  // conflicts even from here. The descriptor stays open until the fetch is over, since closing it
  // would release the lock.
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  DownloadEvent e = fetch(server->url("/feed.xml"));
  EXPECT_FALSE(e.isError) << e.reason;
  ::close(held);
  auto left = leftovers();
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"other.part3", "out.part", "out.part2", "out.partial"}));
}

// A download outlives the screen that asked for it (its file still lands) but its callback, and what that
// callback asked for in turn, never runs once the screen's lifetime has ended.
TEST_F(Downloading, CallbacksRunUnderTheirAskersLifetimeAndNeverAfterItEnded) {
  // Gives up after 30 seconds without failing. The expectations after it then show what is
  // missing.
  auto pollUntil = [](const std::function<bool()>& done) {
    const auto start = std::chrono::steady_clock::now();
    while (!done() && std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
      Downloads::get().poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  };
  struct Case {
    const char* what;
    bool endsBeforeFirst, endsBeforeSecond;
  };
  for (const Case& c :
       {Case{"a screen that stays", false, false}, Case{"a screen that left at once", true, true},
        Case{"a screen that left between the two", false, true}}) {
    // Both files go before each round, so the content checked at the end comes from this round's
    // download.
    fs::remove(dest.file("first"));
    fs::remove(dest.file("second"));
    auto life = Lifetime::make();
    int heard = 0;
    std::shared_ptr<Lifetime> during;
    {
      // The request is made while this object is in scope and so belongs to the screen's lifetime.
      // The callback runs under the same one, which is how the request it makes in turn is tied to
      // the screen too.
      Lifetime::Use in(life);
      Downloads::get().request(server->url("/feed.xml"), dest.file("first"), [&](const DownloadEvent&) {
        ++heard;
        during = Lifetime::current();
        Downloads::get().request(server->url("/feed.xml"), dest.file("second"),
                                 [&](const DownloadEvent&) { ++heard; });
      });
    }
    if (c.endsBeforeFirst) life->end();
    pollUntil([&] { return heard > 0 || Downloads::get().pending() == 0; });
    if (c.endsBeforeSecond) life->end();
    // Waits for the transfers and not for callbacks, as those of an ended lifetime never come.
    pollUntil([] { return Downloads::get().pending() == 0; });
    if (!c.endsBeforeFirst) {
      EXPECT_EQ(during, life) << c.what;
    }
    // Ended at once, neither callback is heard. Ended between the two, the first counts and the
    // second doesn't, which gives 1. A screen that stays hears both.
    EXPECT_EQ(heard, c.endsBeforeFirst ? 0 : c.endsBeforeSecond ? 1 : 2) << c.what;
    EXPECT_EQ(slurp(dest.file("first")), "<games><game><a>1</a></game></games>") << c.what;
  }
}

TEST_F(Downloading, UpToThreeRedirectsToHttpAreFollowed) {
  const std::string base = server->base();
  // Two hops, of which the inner address is encoded once so that its own query survives the outer
  // one.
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
  // The server accepts the request and never answers, so only this limit can end it. The bound of
  // 10 seconds leaves room for a slow machine and still lies well below the 30 that fetch() waits.
  l.totalTimeoutMs = 700;
  double seconds = 0;
  DownloadEvent e = fetch(server->url("/hang/feed.xml"), l, &seconds);
  EXPECT_TRUE(e.isError);
  EXPECT_FALSE(fs::exists(dest.file("out")));
  EXPECT_LT(seconds, 10);
}

TEST_F(Downloading, AStoppedServerIsAFailure) {
  // The address is taken while the server runs, so that stopping it changes nothing but the
  // answer.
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
          // The index is captured by value, because the loop has moved on by the time the callback
          // runs. A failed download leaves an entry such as "3!", which the search below finds.
          done.push_back(std::to_string(i) + (e.isError ? "!" : ""));
          if (i == 0)
            Downloads::get().request(server->url("/feed.xml"), dest.file("again"),
                                     [&](const DownloadEvent&) { done.push_back("again"); });
        });
  auto start = std::chrono::steady_clock::now();
  // Five requests and the one started from the first callback make six entries.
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
  // Gives a callback that survived the cancelling its chance to run before the flag is checked.
  Downloads::get().poll();
  EXPECT_FALSE(called);
  EXPECT_EQ(Downloads::get().pending(), 0u);
  EXPECT_TRUE(fs::is_empty(dest.path()));
}

}  // namespace
}  // namespace tw::test
