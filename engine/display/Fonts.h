#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tw {

/// The font service: resolves the game's font names to files, measures, renders and wraps texts.
/// Texts are Latin-1 bytes (é is byte 233). Works without a window; nothing here touches a renderer.
class Fonts {
 public:
  /// The one instance; initialises SDL_ttf and fontconfig on first use.
  static Fonts& get();

  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  /// Width and height in px of TEXT at SIZE px in FAMILY; an estimate when no font file can be opened.
  std::pair<int, int> measure(const std::string& family, int size, const std::string& text);

  /// TEXT as a new RGBA32 surface the caller frees; nullptr for empty text or when no font can be opened.
  SDL_Surface* render(const std::string& family, int size, const std::string& text, SDL_Color color);

  /// TEXT broken into lines no wider than WIDTH px: word wrap, '\n' honoured, an overlong word split.
  /// WIDTH <= 0 breaks at '\n' only. Empty text gives no lines.
  std::vector<std::string> wrap(const std::string& family, int size, const std::string& text, int width);

  /// Distance in px from one line's top to the next at SIZE px.
  int lineHeight(const std::string& family, int size);

  /// The font file FAMILY resolves to; "" when none could be found.
  std::string fileFor(const std::string& family);

 private:
  Fonts();
  ~Fonts();

  TTF_Font* font(const std::string& family, int size);
  std::string resolve(const std::string& family);
  int textWidth(TTF_Font* f, int size, const std::string& text);

  bool ttfReady_ = false;
  std::map<std::string, std::string> files_;                // family -> file ("" = none)
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;  // (file, size) -> open font, nullptr = failed
};

}  // namespace tw
