/*
 * Turns a family name and a pixel size into an open SDL_ttf font, then measures, renders and wraps
 * text with it. A name is resolved to a file through fontconfig, and both the file and the opened
 * font are kept in maps, failures included, so the lookups and their log lines are not repeated
 * for each text. Cutting and wrapping share one search, fitting, which finds how much of a text
 * stays within a width. When no font opens, sizes are estimated so that layout goes on, while
 * render returns nullptr.
 */
#include "engine/display/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

namespace tw {

namespace {

// The game names fonts that fontconfig doesn't know by those names; map them on purpose.
struct Mapping {
  const char* name;
  const char* family;
  const char* style;  // nullptr: any style
};
// Compared by exact, case-sensitive name in resolve, before fontconfig is asked for a match of its
// own.
const Mapping kMappings[] = {
    {"Lobster 1.4", "Lobster Two", nullptr},
    {"Helvetica", "Nimbus Sans", "Regular"},
};

const char* kLastResort = "DejaVu Sans";

std::string lowerExt(const std::string& file) {
  auto dot = file.rfind('.');
  std::string ext = dot == std::string::npos ? "" : file.substr(dot + 1);
  // tolower is undefined for negative values other than EOF, which a plain char can hold, hence
  // the cast.
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

// A file of exactly FAMILY (and STYLE), preferring the formats FreeType handles best.
std::string listFamily(const char* family, const char* style) {
  FcPattern* pat = FcPatternCreate();
  FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  if (style) FcPatternAddString(pat, FC_STYLE, reinterpret_cast<const FcChar8*>(style));
  FcObjectSet* os = FcObjectSetBuild(FC_FILE, nullptr);
  // FcFontList lists installed fonts that carry the wanted properties and substitutes nothing, so
  // no file here means that the family, or that style of it, is not installed.
  FcFontSet* set = FcFontList(nullptr, pat, os);
  std::string best;
  int bestRank = -1;
  for (int i = 0; set && i < set->nfont; ++i) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
    // The pointer belongs to the font set, so the path is copied before the set is destroyed.
    std::string f = reinterpret_cast<const char*>(file);
    std::string ext = lowerExt(f);
    // Equal ranks go to the path that sorts first, so the choice doesn't hang on fontconfig's
    // listing order: b.otf beats a.ttf, and a.otf beats b.otf.
    int rank = ext == "otf" ? 3 : ext == "ttf" ? 2 : 1;
    if (rank > bestRank || (rank == bestRank && f < best)) {
      best = f;
      bestRank = rank;
    }
  }
  if (set) FcFontSetDestroy(set);
  FcObjectSetDestroy(os);
  FcPatternDestroy(pat);
  return best;
}

// Fontconfig's best match for FAMILY; MATCHED receives the family it actually chose.
std::string matchFamily(const std::string& family, std::string& matched) {
  FcPattern* pat = FcPatternCreate();
  FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  // FcFontMatch needs both substitutions done first: they apply the configured aliases and fill in
  // the properties the pattern leaves open.
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result = FcResultNoMatch;
  FcPattern* found = FcFontMatch(nullptr, pat, &result);
  std::string file;
  if (found) {
    FcChar8* s = nullptr;
    if (FcPatternGetString(found, FC_FILE, 0, &s) == FcResultMatch) file = reinterpret_cast<const char*>(s);
    if (FcPatternGetString(found, FC_FAMILY, 0, &s) == FcResultMatch)
      matched = reinterpret_cast<const char*>(s);
    FcPatternDestroy(found);
  }
  FcPatternDestroy(pat);
  return file;
}

// Rough metrics for when no font at all can be opened, so layout still works.
int estimateWidth(int size, const std::string& text) {
  // Takes a character as 55% of the size wide, multiplying before dividing so little is lost: 10
  // characters at 20 px give 10 * 20 * 55 / 100 = 110.
  return static_cast<int>(utf8::length(text) * size * 55 / 100);
}
int estimateHeight(int size) { return size * 6 / 5; }

// A line wider than this is never drawn whole: its picture alone would take hundreds of megabytes.
constexpr int kMaxLinePx = 8192;

std::string_view rtrimmed(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

Fonts& Fonts::get() {
  static Fonts instance;
  return instance;
}

Fonts::Fonts() {
  if (!FcInit()) logLine("fonts: fontconfig failed to initialise");
  ttfReady_ = TTF_WasInit() > 0 || TTF_Init() == 0;
  if (!ttfReady_) logLine(std::string("fonts: SDL_ttf failed to initialise: ") + TTF_GetError());
}

Fonts::~Fonts() {
  // Fonts have to be closed while SDL_ttf is still up. This is a static destroyed at exit, when
  // the library may already have been shut down, so both steps ask TTF_WasInit first. A null entry
  // is a font that failed to open.
  for (auto& [key, f] : fonts_)
    if (f && TTF_WasInit()) TTF_CloseFont(f);
  if (ttfReady_ && TTF_WasInit()) TTF_Quit();
}

std::string Fonts::fileFor(const std::string& family) {
  auto it = files_.find(family);
  if (it != files_.end()) return it->second;
  std::string file = resolve(family);
  // An empty result is stored as well, so a family without a file is searched for and logged once.
  files_[family] = file;
  return file;
}

std::string Fonts::resolve(const std::string& family) {
  for (const Mapping& m : kMappings) {
    if (family != m.name) continue;
    std::string file = listFamily(m.family, m.style);
    if (!file.empty()) return file;
    logLine("fonts: \"" + family + "\" should be " + m.family + ", which is not installed");
    // The mapped family is missing; the general match below goes on with the name the game used,
    // not with the mapped one.
    break;
  }
  std::string matched;
  std::string file = matchFamily(family, matched);
  if (!file.empty()) {
    // Fontconfig tends to answer with some font even for an unknown family, so the names are
    // compared to tell a real match from a substitute. Case is ignored: "arial" answered by
    // "Arial" is no fallback.
    if (strcasecmp(matched.c_str(), family.c_str()) != 0)
      logLine("fonts: no font \"" + family + "\"; falling back to " + matched + " (" + file + ")");
    return file;
  }
  file = listFamily(kLastResort, nullptr);
  if (!file.empty()) {
    logLine("fonts: fontconfig matched nothing for \"" + family + "\"; using " + file);
    return file;
  }
  logLine("fonts: no font file for \"" + family + "\"; texts are measured by estimate and not drawn");
  return "";
}

TTF_Font* Fonts::font(const std::string& family, int size) {
  if (!ttfReady_) return nullptr;
  std::string file = fileFor(family);
  if (file.empty()) return nullptr;
  // Keyed by file, not family, so two names that resolve to one file share the open font. Callers
  // clamp the size to at least 1 first. The map owns the font; nobody else closes it.
  auto key = std::make_pair(file, size);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(file.c_str(), size);
  if (!f) logLine("fonts: cannot open " + file + " at " + std::to_string(size) + " px: " + TTF_GetError());
  fonts_[key] = f;
  return f;
}

int Fonts::textWidth(TTF_Font* f, int size, const std::string& text) {
  if (text.empty()) return 0;
  int w = 0, h = 0;
  // A null font is accepted and estimated, which lets fitting, and so wrap and fitLine, work
  // without any font.
  if (!f || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return estimateWidth(size, text);
  return w;
}

std::pair<int, int> Fonts::measure(const std::string& family, int size, const std::string& text) {
  size = std::max(size, 1);
  TTF_Font* f = font(family, size);
  int w = 0, h = 0;
  // Empty text is 0 wide but still has the font's height, so an empty label keeps its place in a
  // layout.
  if (f && (text.empty() || TTF_SizeUTF8(f, text.c_str(), &w, &h) == 0))
    return {text.empty() ? 0 : w, text.empty() ? TTF_FontHeight(f) : h};
  return {estimateWidth(size, text), estimateHeight(size)};
}

SDL_Surface* Fonts::render(const std::string& family, int size, const std::string& text, SDL_Color color) {
  if (text.empty()) return nullptr;
  size = std::max(size, 1);
  TTF_Font* f = font(family, size);
  if (!f) return nullptr;
  const std::string* shown = &text;
  std::string cut;
  if (textWidth(f, size, text) > kMaxLinePx) {
    cut = fitLine(family, size, text, kMaxLinePx);
    shown = &cut;
    logLine("fonts: a line of " + std::to_string(text.size()) + " bytes is wider than " +
            std::to_string(kMaxLinePx) + " px: drawn cut");
  }
  SDL_Surface* raw = TTF_RenderUTF8_Blended(f, shown->c_str(), color);
  if (!raw) {
    logLine(std::string("fonts: cannot render a text: ") + TTF_GetError());
    return nullptr;
  }
  // Blended text comes in SDL_ttf's own pixel format; converting gives callers the byte order R,
  // G, B, A on any platform.
  SDL_Surface* out = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!out) logLine(std::string("fonts: cannot convert a text surface: ") + SDL_GetError());
  return out;
}

int Fonts::lineHeight(const std::string& family, int size) {
  size = std::max(size, 1);
  TTF_Font* f = font(family, size);
  return f ? TTF_FontLineSkip(f) : estimateHeight(size);
}

// Searches by character count, taking it that more characters are never narrower. GOOD is a count
// known to fit and BAD one known not to, 0 while none is known. Without a guess, if 30 of 100
// characters fit, it tries 8, 16 and 32, then halves through 24, 28, 30 and 31, and settles on 30.
std::size_t Fonts::fitting(TTF_Font* f, int size, std::string_view text, std::size_t from, std::size_t to,
                           int width, std::string_view tail, std::size_t* units) {
  // Ends of the units after FROM, gathered only as far as the search looks.
  std::vector<std::size_t> ends;
  std::size_t pos = from;
  // Extends ENDS to K units if the text has that many and returns how many there are; a count
  // below K means that TO was reached. It must run before fits looks at that count.
  auto reach = [&](std::size_t k) {
    while (ends.size() < k && pos < to) {
      pos = std::min(to, pos + utf8::unitAt(text, pos));
      ends.push_back(pos);
    }
    return std::min(k, ends.size());
  };
  std::string probe;
  auto fits = [&](std::size_t k) {
    // Nothing taken counts as fitting even where the tail alone is too wide, so the search has a
    // floor and can return FROM.
    if (k == 0) return true;
    probe.assign(text.substr(from, ends[k - 1] - from));
    probe.append(tail);
    return textWidth(f, size, probe) <= width;
  };
  // Galloping out from a guess, then halving: the cost follows the length of what fits, not of the whole
  // text. The lines of one text are much alike, so a guess from the line before lands close.
  const std::size_t first = units && *units ? *units : 8;
  // With a guess the steps start at 1, as the answer should be near. With a guess of 20 where 18
  // fit, 20 and 19 fail, 17 fits, and halving tries 18.
  std::size_t good = 0, bad = 0, step = units && *units ? 1 : 8;
  std::size_t have = reach(first);
  if (!fits(have)) {
    bad = have;
    while (bad > step && !fits(bad - step)) {
      bad -= step;
      step *= 2;
    }
    good = bad > step ? bad - step : 0;
  } else {
    good = have;
    // More while the text lasts: a probe that comes short of what it asked for reached the end.
    for (std::size_t asked = first; have == asked;) {
      asked = good + step;
      step *= 2;
      have = reach(asked);
      if (have == good) break;
      if (!fits(have)) {
        bad = have;
        break;
      }
      good = have;
    }
  }
  // BAD is still 0 when the text ran out before the width did; then GOOD already covers it whole.
  while (bad && bad - good > 1) {
    const std::size_t mid = good + (bad - good) / 2;
    (fits(mid) ? good : bad) = mid;
  }
  if (units) *units = good;
  return good ? ends[good - 1] : from;
}

std::string Fonts::fitLine(const std::string& family, int size, const std::string& text, int width) {
  if (width <= 0 || text.empty()) return text;
  size = std::max(size, 1);
  TTF_Font* f = font(family, size);
  // The first search leaves out the ellipsis, so a text that just fits is returned uncut; only a
  // longer one gives up room for it.
  if (fitting(f, size, text, 0, text.size(), width, "") == text.size()) return text;
  const std::size_t end = fitting(f, size, text, 0, text.size(), width, utf8::kEllipsis);
  return std::string(rtrimmed(std::string_view(text).substr(0, end))) + std::string(utf8::kEllipsis);
}

std::vector<std::string> Fonts::wrap(const std::string& family, int size, const std::string& text, int width,
                                     std::size_t maxLines) {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  size = std::max(size, 1);
  TTF_Font* f = font(family, size);
  const std::string_view all(text);
  // Where the last line began and where its paragraph ends, to end it with an ellipsis when text is left.
  std::size_t lastStart = 0, lastEnd = 0;
  bool left = false;
  std::size_t guess = 0;  // characters on the line before: where the next line's search starts

  // START may equal the size, so a text ending in '\n' gets a last blank line: "a\n" gives "a" and
  // "".
  for (std::size_t start = 0; start <= all.size() && !left;) {
    std::size_t paraEnd = all.find('\n', start);
    if (paraEnd == std::string_view::npos) paraEnd = all.size();
    bool any = false;
    std::size_t pos = start;
    for (;;) {
      while (pos < paraEnd && all[pos] == ' ') ++pos;
      if (pos >= paraEnd) break;
      // Checked after the spaces are skipped, so trailing spaces alone don't count as text left
      // over.
      if (maxLines && lines.size() >= maxLines) {
        left = true;
        break;
      }
      std::size_t end = width <= 0 ? paraEnd : fitting(f, size, all, pos, paraEnd, width, "", &guess);
      // If 8 characters of "hello world" fit, END falls inside "world"; the cut moves back to the
      // space at 5, and the next line starts at 6, past the space.
      std::size_t cut = end;
      if (end < paraEnd && all[end] != ' ') {
        // Break after the last whole word; a word wider than the line alone is cut between characters,
        // at least one a line.
        const std::size_t space = all.substr(pos, end - pos).rfind(' ');
        if (space != std::string_view::npos && space > 0)
          cut = pos + space;
        else if (end == pos)
          cut = std::min(paraEnd, pos + utf8::unitAt(all, pos));
      }
      lines.emplace_back(rtrimmed(all.substr(pos, cut - pos)));
      lastStart = pos;
      lastEnd = paraEnd;
      any = true;
      pos = cut;
    }
    if (!any && !left) {
      if (maxLines && lines.size() >= maxLines) {
        // With the lines used up, further blank paragraphs are dropped silently; an ellipsis is
        // due only if something besides spaces and newlines follows.
        left = all.find_first_not_of(" \n", start) != std::string_view::npos;
        break;
      }
      lines.emplace_back();
      lastStart = lastEnd = start;
    }
    start = paraEnd + 1;
  }
  if (left && !lines.empty()) {
    // The last line is fitted anew from its start to its paragraph's end, not just shortened, so
    // the ellipsis may follow part of a word that had been wrapped. A blank last line becomes the
    // ellipsis alone.
    const std::size_t end =
        width <= 0 ? lastEnd : fitting(f, size, all, lastStart, lastEnd, width, utf8::kEllipsis);
    lines.back() =
        std::string(rtrimmed(all.substr(lastStart, end - lastStart))) + std::string(utf8::kEllipsis);
  }
  return lines;
}

}  // namespace tw
