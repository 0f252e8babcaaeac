#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/platform/AppOptions.h"

namespace tw {

const char* usageText() {
  return "usage: tumblewick [options]\n"
         "  --headless              no window and no sound device; virtual time as fast as the machine "
         "allows\n"
         "  --fullscreen            start in a fullscreen window\n"
         "  --data-dir DIR          documents folder (settings file)      [env TUMBLEWICK_DATA_DIR]\n"
         "  --cache-dir DIR         temporary folder (downloads)          [env TUMBLEWICK_CACHE_DIR]\n"
         "  --asset-dir DIR         pictures and sounds                   [env TUMBLEWICK_ASSET_DIR]\n"
         "  --config FILE           deployment settings (ids, links, keys) [env TUMBLEWICK_CONFIG]\n"
         "  --seed N                seed of the random source\n"
         "  --start SCENE           open SCENE directly (with --world W --level L for arcade)\n"
         "  --world W, --level L    the world and level for --start\n"
         "  --script FILE           timed input: touches, tilts and keys (see README)\n"
         "  --run-for MS            exit after MS virtual milliseconds, as an app exit would\n"
         "  --screenshot MS:FILE    save a PNG of the screen at MS (repeatable; works headless)\n"
         "  --trace FILE            write the run's trace, one JSON object a line\n"
         "  --dump-level W-L        print the level as built, as JSON, and exit\n"
         "  --window WxH            window size in pixels (default 960x640)\n"
         "  --help                  this text\n";
}

namespace {

bool parseNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end && *end == '\0';
}

bool parseInt(const std::string& s, long long& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtoll(s.c_str(), &end, 10);
  return end && *end == '\0';
}

int bad(const std::string& msg) {
  std::fprintf(stderr, "tumblewick: %s\n(try --help)\n", msg.c_str());
  return 2;
}

}  // namespace

int parseCommandLine(int argc, char** argv, AppOptions& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& out) -> bool {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      std::fputs(usageText(), stdout);
      return 0;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--data-dir" || a == "--cache-dir" || a == "--asset-dir" || a == "--config" ||
               a == "--script" || a == "--trace" || a == "--start") {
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
      else
        o.startScene = v;
    } else if (a == "--seed") {
      long long n;
      if (!value(v) || !parseInt(v, n) || n < 0) return bad("--seed needs a whole number >= 0");
      o.seed = static_cast<uint64_t>(n);
      o.seedGiven = true;
    } else if (a == "--world" || a == "--level") {
      long long n;
      if (!value(v) || !parseInt(v, n)) return bad(a + " needs a whole number");
      if (a == "--world" && (n < 1 || n > 3)) return bad("--world must be 1 to 3");
      if (a == "--level" && (n < 1 || n > 15)) return bad("--level must be 1 to 15");
      (a == "--world" ? o.world : o.level) = static_cast<int>(n);
    } else if (a == "--run-for") {
      double ms;
      if (!value(v) || !parseNumber(v, ms) || ms < 0) return bad("--run-for needs milliseconds >= 0");
      o.runForMs = ms;
    } else if (a == "--screenshot") {
      if (!value(v)) return bad("--screenshot needs MS:FILE");
      auto colon = v.find(':');
      double ms;
      if (colon == std::string::npos || !parseNumber(v.substr(0, colon), ms) || ms < 0 ||
          colon + 1 >= v.size())
        return bad("--screenshot needs MS:FILE, e.g. 2500:splash.png");
      o.screenshots.emplace_back(ms, v.substr(colon + 1));
    } else if (a == "--dump-level") {
      long long w, l;
      auto dash = value(v) ? v.find('-') : std::string::npos;
      if (dash == std::string::npos || !parseInt(v.substr(0, dash), w) || !parseInt(v.substr(dash + 1), l) ||
          w < 1 || w > 3 || l < 1 || l > 15)
        return bad("--dump-level needs W-L, world 1 to 3 and level 1 to 15, e.g. 1-1");
      o.dumpLevel = v;
    } else if (a == "--window") {
      long long w, h;
      auto x = value(v) ? v.find('x') : std::string::npos;
      if (x == std::string::npos || !parseInt(v.substr(0, x), w) || !parseInt(v.substr(x + 1), h) ||
          w < 160 || h < 120 || w > 8192 || h > 8192)
        return bad("--window needs WxH, e.g. 960x640");
      o.windowWidth = static_cast<int>(w);
      o.windowHeight = static_cast<int>(h);
    } else {
      return bad("unknown option \"" + a + "\"");
    }
  }
  return -1;
}

}  // namespace tw
