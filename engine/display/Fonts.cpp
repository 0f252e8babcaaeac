#include "engine/display/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace tw {

namespace {

// The game names fonts that fontconfig doesn't know by those names; map them on purpose.
struct Mapping {
  const char* name;
  const char* family;
  const char* style;  // nullptr: any style
};
const Mapping kMappings[] = {
    {"Lobster 1.4", "Lobster Two", nullptr},
    {"Helvetica", "Nimbus Sans", "Regular"},
};

const char* kLastResort = "DejaVu Sans";

std::string lowerExt(const std::string& file) {
  auto dot = file.rfind('.');
  std::string ext = dot == std::string::npos ? "" : file.substr(dot + 1);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

// A file of exactly FAMILY (and STYLE), preferring the formats FreeType handles best.
std::string listFamily(const char* family, const char* style) {
  FcPattern* pat = FcPatternCreate();
  FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  if (style) FcPatternAddString(pat, FC_STYLE, reinterpret_cast<const FcChar8*>(style));
  FcObjectSet* os = FcObjectSetBuild(FC_FILE, nullptr);
  FcFontSet* set = FcFontList(nullptr, pat, os);
  std::string best;
  int bestRank = -1;
  for (int i = 0; set && i < set->nfont; ++i) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
    std::string f = reinterpret_cast<const char*>(file);
    std::string ext = lowerExt(f);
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
int estimateWidth(int size, std::size_t chars) { return static_cast<int>(chars * size * 55 / 100); }
int estimateHeight(int size) { return size * 6 / 5; }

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
  for (auto& [key, f] : fonts_)
    if (f && TTF_WasInit()) TTF_CloseFont(f);
  if (ttfReady_ && TTF_WasInit()) TTF_Quit();
}

std::string Fonts::fileFor(const std::string& family) {
  auto it = files_.find(family);
  if (it != files_.end()) return it->second;
  std::string file = resolve(family);
  files_[family] = file;
  return file;
}

std::string Fonts::resolve(const std::string& family) {
  for (const Mapping& m : kMappings) {
    if (family != m.name) continue;
    std::string file = listFamily(m.family, m.style);
    if (!file.empty()) return file;
    logLine("fonts: \"" + family + "\" should be " + m.family + ", which is not installed");
    break;
  }
  std::string matched;
  std::string file = matchFamily(family, matched);
  if (!file.empty()) {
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
  if (!f || TTF_SizeText(f, text.c_str(), &w, &h) != 0) return estimateWidth(size, text.size());
  return w;
}

std::pair<int, int> Fonts::measure(const std::string& family, int size, const std::string& text) {
  size = std::max(size, 1);
  TTF_Font* f = font(family, size);
  int w = 0, h = 0;
  if (f && (text.empty() || TTF_SizeText(f, text.c_str(), &w, &h) == 0))
    return {text.empty() ? 0 : w, text.empty() ? TTF_FontHeight(f) : h};
  return {estimateWidth(size, text.size()), estimateHeight(size)};
}

SDL_Surface* Fonts::render(const std::string& family, int size, const std::string& text, SDL_Color color) {
  if (text.empty()) return nullptr;
  TTF_Font* f = font(family, std::max(size, 1));
  if (!f) return nullptr;
  SDL_Surface* raw = TTF_RenderText_Blended(f, text.c_str(), color);
  if (!raw) {
    logLine(std::string("fonts: cannot render a text: ") + TTF_GetError());
    return nullptr;
  }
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

std::vector<std::string> Fonts::wrap(const std::string& family, int size, const std::string& text,
                                     int width) {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  size = std::max(size, 1);
  TTF_Font* f = font(family, size);
  auto fits = [&](const std::string& s) { return width <= 0 || textWidth(f, size, s) <= width; };

  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t nl = text.find('\n', start);
    std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    start = nl == std::string::npos ? text.size() + 1 : nl + 1;

    std::string line;
    std::size_t pos = 0;
    bool any = false;
    while (pos < para.size()) {
      if (para[pos] == ' ') {
        ++pos;
        continue;
      }
      std::size_t end = para.find(' ', pos);
      std::string word = para.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
      pos = end == std::string::npos ? para.size() : end;
      std::string joined = line.empty() ? word : line + " " + word;
      if (fits(joined)) {
        line = joined;
        continue;
      }
      if (!line.empty()) {
        lines.push_back(line);
        any = true;
      }
      // A word wider than the box alone is cut where it stops fitting (at least one byte a line).
      while (!fits(word)) {
        std::size_t n = 1;
        while (n < word.size() && fits(word.substr(0, n + 1))) ++n;
        lines.push_back(word.substr(0, n));
        any = true;
        word.erase(0, n);
      }
      line = word;
    }
    if (!line.empty() || !any) lines.push_back(line);
  }
  return lines;
}

}  // namespace tw
