/*
 * Exercises the script parser on text, the loader on files, and an App that plays the parsed
 * steps. A script is a list of lines with a time, a verb and its words; parsing yields either
 * steps sorted by time or one error and no steps. The refusal tests look for pieces of the
 * message, so its wording is part of what they hold fixed. The last two tests carry the steps on
 * into the tilt and a failed load into the app's exit request.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/Script.h"
#include "tests/support/TestApp.h"

namespace tw::test {
namespace {

// Parses text that must be refused and returns the message. The steps must come back empty even
// when good lines precede the bad one, so a caller can't run half a script.
std::string parseError(const std::string& text) {
  std::vector<ScriptStep> steps;
  std::string error;
  EXPECT_FALSE(parseScript(text, steps, error)) << text;
  EXPECT_TRUE(steps.empty()) << text;
  return error;
}

TEST(Script, RefusesEveryValueOutOfRangeNamingItsLine) {
  // Each bad line comes third, after a comment and a good step, so the message must name line 3.
  struct Case {
    const char* line;
    const char* says;
  } cases[] = {
      {"nan tilt 1 0", "time"},
      {"inf tilt 1 0", "time"},
      {"-1 tilt 1 0", "time"},
      {"1e308 tilt 1 0", "time"},
      {"864000001 tilt 1 0", "time"},
      {"0x10 tilt 1 0", "time"},
      {"0 tilt nan nan", "\"nan\""},
      {"0 tilt inf 0", "\"inf\""},
      {"0 tilt 1.01 0", "-1 to 1"},
      {"0 tilt 0 -2", "-1 to 1"},
      {"0 tilt 1e-400x 0", "not a finite number"},
      {"0 tilt-angle nan", "\"nan\""},
      {"0 tilt-angle 1e308", "-3600 to 3600"},
      {"0 tilt-angle -3600.5", "-3600 to 3600"},
      {"0 gravity 0 0 17", "-16 to 16"},
      {"0 gravity NaN 0 -1", "\"NaN\""},
      {"0 tap 1e9 0", "-10000 to 10000"},
      {"0 tap 10 infinity", "\"infinity\""},
      {"0 touch began 0 inf", "\"inf\""},
      {"0 touch pressed 1 1", "phase"},
      {"0 key down NoSuchKey", "unknown key"},
      {"0 key sideways Left", "down or up"},
      {"0 key down", "takes 2 words"},
      {"0 screenshot", "takes 1 word"},
      {"0 exit now", "takes no words"},
      {"0 jump", "unknown verb"},
      {"250", "no verb"},
  };
  for (const Case& c : cases) {
    // The good step after the bad line must not hide the error either.
    std::string error = parseError("# warm-up\n0 tilt 1 0\n" + std::string(c.line) + "\n900 exit\n");
    EXPECT_NE(error.find("line 3"), std::string::npos) << c.line << " -> " << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.line << " -> " << error;
  }
}

// A NUL byte once ended the message where it stood ("\"1"), and other control bytes garbled the console:
// the message shows the line, every control byte written as \xNN.
TEST(Script, AMessageShowsTheBadLineWithItsControlBytesEscaped) {
  // The line is a std::string because two cases hold a NUL, which would end a plain C string.
  // Their lengths are given by hand and count the NUL as one: "0 ju", NUL and "mp" make 7.
  struct Case {
    std::string line;
    const char* says;
  } cases[] = {
      {std::string("0 tilt 1\0x 0", 12), "\"1\\x00x\" is not a finite number, in: 0 tilt 1\\x00x 0"},
      {std::string("0 ju\0mp", 7), "unknown verb \"ju\\x00mp\", in: 0 ju\\x00mp"},
      {"0 tilt 1\x1b[2J 0", "\"1\\x1b[2J\" is not a finite number"},
      {"0 key down Left\x7f", "unknown key \"Left\\x7f\""},
      {"0 tilt 1 0 \x01", "takes 2 words, in: 0 tilt 1 0 \\x01"},
  };
  for (const Case& c : cases) {
    const std::string error = parseError("0 exit\n" + c.line + "\n");
    EXPECT_NE(error.find("line 2: "), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    // The unsigned type matters: where char is signed, a byte of 0x80 or more would be negative
    // and fail the test for 0x20. A newline fails it too, so the message must be a single line.
    for (unsigned char ch : error) EXPECT_TRUE(ch >= 0x20 && ch != 0x7f) << error;
  }
}

// Words keep the number's spelling ("-.5") beside its value (-0.5), and a word that isn't a
// number, such as "moved", adds nothing to the numbers. A key name is stored in SDL's spelling,
// and one with a space becomes a single word: "left shift" gives "Left Shift". Several values sit
// right on a limit, which is allowed, and no text here ends in a newline.
TEST(Script, ReadsNumbersAndSpellsKeysAsSdlDoes) {
  struct Case {
    const char* line;
    std::vector<std::string> words;
    std::vector<double> numbers;
  } cases[] = {
      {"0 tilt 1 1", {"1", "1"}, {1, 1}},
      {"0 tilt -.5 +0.25", {"-.5", "+0.25"}, {-0.5, 0.25}},
      {"0 tilt-angle -3600", {"-3600"}, {-3600}},
      {"0 gravity 0 -1 16", {"0", "-1", "16"}, {0, -1, 16}},
      {"0 touch moved 480 -10000", {"moved", "480", "-10000"}, {480, -10000}},
      {"0 key down s", {"down", "S"}, {}},
      {"0 key up left", {"up", "Left"}, {}},
      {"0 key down LEFT", {"down", "Left"}, {}},
      {"0 key down left shift", {"down", "Left Shift"}, {}},
      {"0 screenshot shot.png", {"shot.png"}, {}},
  };
  for (const Case& c : cases) {
    std::vector<ScriptStep> steps;
    std::string error;
    ASSERT_TRUE(parseScript(c.line, steps, error)) << c.line << " -> " << error;
    ASSERT_EQ(steps.size(), 1u) << c.line;
    EXPECT_EQ(steps[0].words, c.words) << c.line;
    EXPECT_EQ(steps[0].numbers, c.numbers) << c.line;
  }
}

TEST(Script, TimesAcceptExponentsAndStepsComeInTimeOrder) {
  std::vector<ScriptStep> steps;
  std::string error;
  ASSERT_TRUE(
      parseScript("2e3 exit\n0.5 suspend   # half a ms\n\n864000000 resume\n1000 tilt 0 1\n", steps, error))
      << error;
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_EQ(steps[0].t, 0.5);
  EXPECT_EQ(steps[1].verb, "tilt");
  EXPECT_EQ(steps[1].line, 5);
  EXPECT_EQ(steps[2].t, 2000);
  EXPECT_EQ(steps[3].t, 864000000);
}

TEST(Script, CapsTheLengthOfALine) {
  // "0 exit #" is 8 characters, so the filler brings the line to exactly the cap. The comment
  // counts towards the length and the newline doesn't; one more x is refused.
  std::string atCap = "0 exit #" + std::string(kScriptMaxLine - 8, 'x');
  ASSERT_EQ(atCap.size(), kScriptMaxLine);
  std::vector<ScriptStep> steps;
  std::string error;
  EXPECT_TRUE(parseScript(atCap + "\n", steps, error)) << error;
  error = parseError("0 exit\n" + atCap + "x\n");
  EXPECT_NE(error.find("line 2"), std::string::npos) << error;
  EXPECT_NE(error.find("longer than"), std::string::npos) << error;
}

TEST(Script, LoadRefusesWhatIsNotASmallRegularFile) {
  TempDir dir;
  // One byte over the cap and made of newlines only, so no line is too long or malformed and just
  // the size can be at fault.
  std::ofstream(dir.file("big.txt")) << std::string(kScriptMaxBytes + 1, '\n');
  std::ofstream(dir.file("bad.txt")) << "0 tilt 1 0\n100 tilt nan 0\n";
  struct Case {
    std::string path;
    const char* says;
  } cases[] = {
      {dir.path(), "is a folder"},
      {"/dev/zero", "not a regular file"},
      {dir.file("missing.txt"), "can't read"},
      {dir.file("big.txt"), "larger than"},
      {dir.file("bad.txt"), "bad.txt, line 2"},
  };
  for (const Case& c : cases) {
    std::vector<ScriptStep> steps;
    std::string error;
    EXPECT_FALSE(loadScript(c.path, steps, error)) << c.path;
    // Every refusal names the path, and a parse error adds the line within that file.
    EXPECT_NE(error.find(c.path), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_TRUE(steps.empty()) << c.path;
  }
}

// The steps a run takes from its options reach the tilt as the keyboard would.
TEST(Script, KeysInAnyCaseTiltTheBoard) {
  TempDir dir;
  AppOptions o = headlessOptions(dir);
  std::string error;
  // Steps that share a time all take effect together: at 50 the S key goes up and Left goes down,
  // so the tilt turns from (0, 1) to (-1, 0) with nothing of the first key left.
  ASSERT_TRUE(parseScript("0 key down s\n50 key up S\n50 key down left\n100 key up LEFT\n100 tilt 1 1\n",
                          o.script, error))
      << error;
  App app(o);
  app.step();
  EXPECT_EQ(app.tilt().dx(), 0);
  EXPECT_EQ(app.tilt().dy(), 1);
  app.advance(50);
  EXPECT_EQ(app.tilt().dx(), -1);
  EXPECT_EQ(app.tilt().dy(), 0);
  app.advance(50);
  // A diagonal longer than 1 keeps its direction at full tilt.
  EXPECT_NEAR(app.tilt().dx(), std::sqrt(0.5), 1e-12);
  EXPECT_NEAR(app.tilt().dy(), std::sqrt(0.5), 1e-12);
}

TEST(Script, AnAppGivenABrokenScriptFileEndsAtOnce) {
  TempDir dir;
  AppOptions o = headlessOptions(dir);
  o.scriptFile = dir.path();  // a folder
  // Silences the error this test provokes; the call returns the former setting, which is put back
  // once the App is built.
  bool was = setLogQuiet(true);
  App app(o);
  setLogQuiet(was);
  // Asked before any step has run: the constructor itself must have requested the exit.
  EXPECT_TRUE(app.exitRequested());
}

}  // namespace
}  // namespace tw::test
