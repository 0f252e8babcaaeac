#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tw {

/// The font service: resolves the game's font names to files, measures, renders and wraps texts.
/// Texts are UTF-8; whatever cuts them cuts between characters. Works without a window; nothing here
/// touches a renderer.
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

  /// TEXT broken into lines no wider than WIDTH px: word wrap, '\n' honoured, an overlong word split
  /// between characters. WIDTH <= 0 breaks at '\n' only. Empty text gives no lines. With MAXLINES, no
  /// more lines than that, the last one ending in an ellipsis when text is left over. The cost follows
  /// the length of what is kept, not of the whole text.
  std::vector<std::string> wrap(const std::string& family, int size, const std::string& text, int width,
                                std::size_t maxLines = 0);

  /// TEXT when it is at most WIDTH px wide, else its longest start that is, with an ellipsis added (the
  /// ellipsis alone when not even one character fits). WIDTH <= 0: TEXT.
  std::string fitLine(const std::string& family, int size, const std::string& text, int width);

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
  /// The end of the longest run of TEXT from FROM (up to TO, ending between characters) that is at most
  /// WIDTH px wide with TAIL added; FROM when not one character is. UNITS, when given, holds a guess of
  /// how many characters fit (0: none) and receives how many did.
  std::size_t fitting(TTF_Font* f, int size, std::string_view text, std::size_t from, std::size_t to,
                      int width, std::string_view tail, std::size_t* units = nullptr);

  bool ttfReady_ = false;
  std::map<std::string, std::string> files_;                // family -> file ("" = none)
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;  // (file, size) -> open font, nullptr = failed
};

}  // namespace tw
