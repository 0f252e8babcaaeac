/*
 * Turns the command line into an AppOptions, reading the arguments from left to right and stopping
 * at the first bad one with a message on stderr and status 2. Numeric values pass through strict
 * helpers that refuse what doesn't fit instead of clamping it, so a number that reaches the
 * options is already within its bounds. The script is loaded last, once the loop has accepted the
 * whole line. Options stored before an error stay in the caller's struct.
 */
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/platform/AppOptions.h"

namespace tw {

// The adjacent literals join into one static string, so the pointer stays valid for the whole run
// and must not be freed. The ranges are spelled out by hand: change them together with the checks
// and messages in parseCommandLine.
const char* usageText() {
  return "usage: tumblewick [options]\n"
         "  --headless              no window and no sound device; virtual time as fast as the machine "
         "allows\n"
         "  --fullscreen            start in a fullscreen window\n"
         "  --data-dir DIR          documents folder (settings file)      [env TUMBLEWICK_DATA_DIR]\n"
         "  --cache-dir DIR         temporary folder (downloads)          [env TUMBLEWICK_CACHE_DIR]\n"
         "  --asset-dir DIR         pictures and sounds                   [env TUMBLEWICK_ASSET_DIR]\n"
         "  --config FILE           deployment settings (ids, links, keys) [env TUMBLEWICK_CONFIG]\n"
         "  --seed N                seed of the random source, 0 to 18446744073709551615\n"
         "  --start SCENE           open SCENE directly (with --world W --level L for arcade)\n"
         "  --world W, --level L    the world (1 to 3) and level (1 to 15) for --start\n"
         "  --script FILE           timed input: touches, tilts and keys (see README)\n"
         "  --run-for MS            exit after MS virtual milliseconds (at most 10 days), as an app exit "
         "would\n"
         "  --screenshot MS:FILE    save a PNG of the screen at MS (repeatable; works headless)\n"
         "  --trace FILE            write the run's trace, one JSON object a line\n"
         "  --dump-level W-L        print the level as built, as JSON, and exit\n"
         "  --window WxH            window size in pixels, 160x120 to 8192x8192 (default 960x640); one\n"
         "                          larger than the screen opens as the largest 3:2 that fits\n"
         "  --help                  this text\n";
}

namespace {

// kMaxSide bounds both width and height. The usage text and the --window message repeat these
// numbers as plain text.
constexpr long long kMinWidth = 160, kMinHeight = 120, kMaxSide = 8192;

// Digits only: no sign, no blanks, and no silent clamping of what doesn't fit.
bool parseWhole(const std::string& s, unsigned long long max, unsigned long long& out) {
  // UINT64_MAX has 20 digits, so anything longer is refused unread, even when the extra digits are
  // leading zeros. Twenty digits can still overflow: 99999999999999999999 passes here and is
  // caught by ERANGE below.
  if (s.empty() || s.size() > 20) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  // strtoull sets errno on overflow but doesn't clear it on success, so an ERANGE left by an
  // earlier call would refuse a good number.
  errno = 0;
  out = std::strtoull(s.c_str(), nullptr, 10);
  return errno != ERANGE && out <= max;
}

// "A<SEP>B" with both whole numbers within their bounds.
bool parsePair(const std::string& s, char sep, long long loA, long long hiA, long long loB, long long hiB,
               long long& a, long long& b) {
  // Splits at the first separator. A second one lands in the right half and fails the digits
  // check: "1-2-3" becomes "1" and "2-3".
  auto at = s.find(sep);
  if (at == std::string::npos) return false;
  unsigned long long x, y;
  // The upper bounds turn unsigned here, so they must not be negative. The lower bounds are
  // checked only at the end, after A and B are written; callers use them only on true.
  if (!parseWhole(s.substr(0, at), hiA, x) || !parseWhole(s.substr(at + 1), hiB, y)) return false;
  a = static_cast<long long>(x);
  b = static_cast<long long>(y);
  return a >= loA && b >= loB;
}

// Takes fractions and exponents too: "1.5e3" is 1500 ms.
bool parseMs(const std::string& s, double& out) {
  return parseDecimal(s, out) && out >= 0 && out <= kScriptMaxMs;
}

std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

// Returns the exit status, so that a caller can report and leave in one statement.
int bad(const std::string& msg) {
  std::fprintf(stderr, "tumblewick: %s\n(try --help)\n", msg.c_str());
  return 2;
}

}  // namespace

// An option given twice keeps its last value, except --screenshot, which adds one entry each time.
int parseCommandLine(int argc, char** argv, AppOptions& o, const std::vector<std::string>& screens) {
  const std::string msRange =
      "milliseconds from 0 to " + std::to_string(static_cast<long long>(kScriptMaxMs));
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& out) -> bool {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    // Ends the parse at once: arguments after --help aren't looked at, while a bad one before it
    // has already returned 2.
    if (a == "--help" || a == "-h") {
      std::fputs(usageText(), stdout);
      if (!screens.empty()) std::printf("screens for --start: %s\n", joined(screens).c_str());
      return 0;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--data-dir" || a == "--cache-dir" || a == "--asset-dir" || a == "--config" ||
               a == "--script" || a == "--trace" || a == "--start") {
      // An empty string in AppOptions means "not given", so an empty value is refused rather than
      // silently read as the default.
      if (!value(v) || v.empty()) return bad(a + " needs a value");
      if (a == "--data-dir")
        o.dataDir = v;
      else if (a == "--cache-dir")
        o.cacheDir = v;
      else if (a == "--asset-dir")
        o.assetDir = v;
      else if (a == "--config")
        o.configFile = v;
      else if (a == "--script")
        o.scriptFile = v;
      else if (a == "--trace")
        o.traceFile = v;
      else if (screens.empty() || std::find(screens.begin(), screens.end(), v) != screens.end())
        o.startScene = v;
      else
        return bad("--start: no screen \"" + v + "\"; the screens are " + joined(screens));
    } else if (a == "--seed") {
      unsigned long long n;
      if (!value(v) || !parseWhole(v, UINT64_MAX, n))
        return bad("--seed needs a whole number from 0 to " + std::to_string(UINT64_MAX));
      o.seed = n;
      // Zero is a valid seed, so a flag of its own tells "--seed 0" from no seed at all.
      o.seedGiven = true;
    } else if (a == "--world" || a == "--level") {
      unsigned long long n;
      bool world = a == "--world";
      // parseWhole checks only the upper bound, so 0 is caught by the last test. The order
      // matters: N is set only once parseWhole has succeeded.
      if (!value(v) || !parseWhole(v, world ? 3 : 15, n) || n < 1)
        return bad(world ? "--world must be 1 to 3" : "--level must be 1 to 15");
      (world ? o.world : o.level) = static_cast<int>(n);
    } else if (a == "--run-for") {
      double ms;
      if (!value(v) || !parseMs(v, ms)) return bad("--run-for needs " + msRange);
      o.runForMs = ms;
    } else if (a == "--screenshot") {
      if (!value(v)) return bad("--screenshot needs MS:FILE");
      // Only the first colon separates, so the file name may hold others: "2500:a:b.png" gives
      // 2500 and "a:b.png". A colon with nothing after it is refused below.
      auto colon = v.find(':');
      double ms;
      if (colon == std::string::npos || !parseMs(v.substr(0, colon), ms) || colon + 1 >= v.size())
        return bad("--screenshot needs MS:FILE with " + msRange + ", e.g. 2500:splash.png");
      o.screenshots.emplace_back(ms, v.substr(colon + 1));
    } else if (a == "--dump-level") {
      // W and L serve the check alone. The text is stored as typed, so "01-1" passes and keeps its
      // zero.
      long long w, l;
      if (!value(v) || !parsePair(v, '-', 1, 3, 1, 15, w, l))
        return bad("--dump-level needs W-L, world 1 to 3 and level 1 to 15, e.g. 1-1");
      o.dumpLevel = v;
    } else if (a == "--window") {
      long long w, h;
      if (!value(v) || !parsePair(v, 'x', kMinWidth, kMaxSide, kMinHeight, kMaxSide, w, h))
        return bad("--window needs WxH from 160x120 to 8192x8192, e.g. 960x640");
      // The casts lose nothing, since both sides are at most kMaxSide.
      o.windowWidth = static_cast<int>(w);
      o.windowHeight = static_cast<int>(h);
    } else {
      return bad("unknown option \"" + a + "\"");
    }
  }
  // Read here, before any window opens, so that a broken script stops the run with a usage error.
  if (!o.scriptFile.empty()) {
    std::string error;
    // loadScript appends to its vector, so steps already in the options must go first.
    o.script.clear();
    if (!loadScript(o.scriptFile, o.script, error)) {
      std::fprintf(stderr, "tumblewick: --script: %s\n", error.c_str());
      return 2;
    }
  }
  return -1;
}

}  // namespace tw
