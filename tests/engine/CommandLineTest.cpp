/*
 * Feeds argument lists to parseCommandLine and checks the returned status, the message on stderr
 * and the options filled in. A refused command line gives status 2 and a message naming the
 * culprit; an accepted one gives -1. Script files are read during parsing, so their faults show up
 * in the same way.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/AppOptions.h"
#include "tests/support/TestApp.h"

namespace tw::test {
namespace {

struct Parsed {
  int status;
  std::string err;
};

// The arguments are taken by value because argv needs writable strings that live until the parser
// returns.
Parsed parse(std::vector<std::string> args, AppOptions& o) {
  // The program name has to go in before the pointers are taken, since inserting moves the
  // strings.
  args.insert(args.begin(), "tumblewick");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  // argv ends with a null pointer, as main's does; argc doesn't count it.
  argv.push_back(nullptr);
  // Each capture must be closed by GetCapturedStderr before the next one starts, as GoogleTest
  // allows only one at a time.
  testing::internal::CaptureStderr();
  int status = parseCommandLine(static_cast<int>(args.size()), argv.data(), o);
  return {status, testing::internal::GetCapturedStderr()};
}

TEST(CommandLine, RefusesEveryBadNumberWithStatus2) {
  // Several cases lie just past a limit that the next test accepts: 864000001 ms, seed
  // 18446744073709551616 (2^64), level 16. Others are forms a lenient number reader would let
  // through: a leading space or plus sign, hex, an exponent, trailing letters.
  struct Case {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{"--run-for", "nan"}, "--run-for"},
      {{"--run-for", "inf"}, "--run-for"},
      {{"--run-for", "1e308"}, "--run-for"},
      {{"--run-for", "864000001"}, "--run-for"},
      {{"--run-for", "-1"}, "--run-for"},
      {{"--run-for", "0x10"}, "--run-for"},
      {{"--run-for", " 10"}, "--run-for"},
      {{"--run-for", "10ms"}, "--run-for"},
      {{"--run-for"}, "--run-for"},
      {{"--seed", "99999999999999999999999"}, "--seed"},
      {{"--seed", "18446744073709551616"}, "--seed"},
      {{"--seed", "-1"}, "--seed"},
      {{"--seed", "+7"}, "--seed"},
      {{"--seed", "1.5"}, "--seed"},
      {{"--seed", "1e3"}, "--seed"},
      {{"--seed", ""}, "--seed"},
      {{"--screenshot", "nan:x.png"}, "--screenshot"},
      {{"--screenshot", "inf:x.png"}, "--screenshot"},
      {{"--screenshot", "-5:x.png"}, "--screenshot"},
      {{"--screenshot", "1e308:x.png"}, "--screenshot"},
      {{"--screenshot", "100:"}, "--screenshot"},
      {{"--screenshot", "x.png"}, "--screenshot"},
      {{"--window", "100x100"}, "--window"},
      {{"--window", "9000x640"}, "--window"},
      {{"--window", "960x-640"}, "--window"},
      {{"--window", "960x640x2"}, "--window"},
      {{"--window", "99999999999999999999x640"}, "--window"},
      {{"--window", "x640"}, "--window"},
      {{"--world", "0"}, "--world"},
      {{"--world", "4"}, "--world"},
      {{"--world", "99999999999999999999"}, "--world"},
      {{"--level", "16"}, "--level"},
      {{"--level", "1e1"}, "--level"},
      {{"--dump-level", "4-1"}, "--dump-level"},
      {{"--dump-level", "1-16"}, "--dump-level"},
      {{"--dump-level", "1-1x"}, "--dump-level"},
      {{"--dump-level", "-1-1"}, "--dump-level"},
      {{"--bogus"}, "--bogus"},
  };
  for (const Case& c : cases) {
    AppOptions o;
    Parsed p = parse(c.args, o);
    // The label for failures; an option given without its value has no second argument to show.
    std::string shown = c.args[0] + (c.args.size() > 1 ? " '" + c.args[1] + "'" : "");
    EXPECT_EQ(p.status, 2) << shown;
    EXPECT_NE(p.err.find(c.says), std::string::npos) << shown << " -> " << p.err;
  }
}

TEST(CommandLine, TakesNumbersAtTheEdgesOfTheirRanges) {
  AppOptions o;
  Parsed p = parse(
      {"--seed", "18446744073709551615", "--run-for", "864000000", "--screenshot", "0:a.png", "--screenshot",
       "2500.5:b:c.png", "--window", "8192x120", "--world", "3", "--level", "15", "--dump-level", "3-15"},
      o);
  // Stops here on a refusal, since the options would then tell nothing.
  ASSERT_EQ(p.status, -1) << p.err;
  EXPECT_EQ(o.seed, UINT64_MAX);
  EXPECT_TRUE(o.seedGiven);
  EXPECT_EQ(o.runForMs, 864000000);
  // Must hold before the two entries are indexed. A repeated --screenshot adds to the list in the
  // order given.
  ASSERT_EQ(o.screenshots.size(), 2u);
  EXPECT_EQ(o.screenshots[0], std::make_pair(0.0, std::string("a.png")));
  // Only the first colon separates time from name, so a file name may contain colons itself.
  EXPECT_EQ(o.screenshots[1], std::make_pair(2500.5, std::string("b:c.png")));
  EXPECT_EQ(o.windowWidth, 8192);
  EXPECT_EQ(o.windowHeight, 120);
  EXPECT_EQ(o.world, 3);
  EXPECT_EQ(o.level, 15);
  EXPECT_EQ(o.dumpLevel, "3-15");
}

TEST(CommandLine, AScriptThatDoesNotReadIsAUsageError) {
  TempDir dir;
  std::ofstream(dir.file("bad.txt")) << "# a plan\n0 tilt 1 0\n\n300 tilt-angle 1e308\n";
  // One byte over the limit and nothing but a comment, so its size is the only ground for refusing
  // it.
  std::ofstream(dir.file("big.txt")) << std::string(kScriptMaxBytes + 1, '#');
  // /dev/zero never comes to an end, so it has to be refused for its kind before anything tries to
  // read it whole.
  struct Case {
    std::string path;
    const char* says;
  } cases[] = {
      {dir.file("bad.txt"), "bad.txt, line 4"}, {dir.path(), "folder"},
      {"/dev/zero", "not a regular file"},      {dir.file("none.txt"), "can't read"},
      {dir.file("big.txt"), "larger than"},
  };
  for (const Case& c : cases) {
    AppOptions o;
    Parsed p = parse({"--headless", "--script", c.path}, o);
    EXPECT_EQ(p.status, 2) << c.path;
    EXPECT_NE(p.err.find(c.says), std::string::npos) << p.err;
  }
}

TEST(CommandLine, ReadsTheScriptWhileParsing) {
  TempDir dir;
  std::ofstream(dir.file("ok.txt")) << "200 key down a\n100 tilt 0 1\n";
  AppOptions o;
  Parsed p = parse({"--script", dir.file("ok.txt"), "--run-for", "300"}, o);
  ASSERT_EQ(p.status, -1) << p.err;
  ASSERT_EQ(o.script.size(), 2u);
  // The file has the entry for 200 before the one for 100; the parsed script is in order of time.
  EXPECT_EQ(o.script[0].verb, "tilt");
  // The words leave out time and verb, so "key down a" gives "down" and then the key, whose name
  // comes back in upper case.
  EXPECT_EQ(o.script[1].words[1], "A");
}

}  // namespace
}  // namespace tw::test
