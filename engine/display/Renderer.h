#pragma once
#include <SDL.h>

#include <map>
#include <memory>
#include <string>

#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/display/TurnedPictures.h"

namespace tw {

/// Draws a display tree through an SDL renderer, letterboxed on its output. The content is drawn once
/// into a texture of its own size, at up to 2 pixels a unit (where the "@2" pictures are sharp), and that
/// texture is scaled to the output in one copy: large windows cost one stretch, not a large tree.
/// Every object is a quad or a fan with its full 2D transform, so rotated and scaled nested groups draw
/// exactly. Pictures are loaded once; a text is rendered again only when it changes.
class Renderer {
 public:
  static constexpr int kContentWidth = 480, kContentHeight = 320;

  /// OUTPUTFORMAT is the pixel format of what R draws on (a window's or a surface's), when known.
  explicit Renderer(SDL_Renderer* r, Uint32 outputFormat = SDL_PIXELFORMAT_UNKNOWN);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  /// Clears the whole output to black and draws ROOT letterboxed on it, at the output's size as it is now.
  void draw(Group& root);
  /// Where the content lay on the output at the last draw, in output pixels.
  SDL_Rect letterbox() const { return letterbox_; }
  /// The largest rectangle of the content's aspect that fits a W x H output, centred.
  static SDL_Rect letterboxIn(int w, int h);
  /// Pixels a content unit takes in the content texture for a letterbox of width LETTERBOXW: never
  /// fewer than it shows with, up to 2.
  static int contentScaleFor(int letterboxW);

 private:
  struct TextEntry {
    ObjectWeak owner;
    std::string key;
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
  };
  void drawObject(DisplayObject& o, const Affine& parent, double alpha);
  SDL_Texture* image(const std::string& path, int* w = nullptr, int* h = nullptr);
  TextEntry* textTexture(const DisplayObject& owner, size_t line, const std::string& font, double size,
                         const std::string& text, const Color& c);
  /// A picture from the file PATH, loaded as TEX: a turned one, on a renderer that draws on the CPU,
  /// through turned_.
  void picture(const std::string& path, SDL_Texture* tex, const Affine& m, double x0, double y0, double x1,
               double y1, const SDL_FPoint uv[4], double alpha);
  void quad(SDL_Texture* tex, const Affine& m, double x0, double y0, double x1, double y1,
            const SDL_FPoint uv[4], const Color& c, double alpha);
  void fan(const Affine& m, double radius, const Color& c, double alpha);
  void purgeTexts();
  bool prepareContent(int scale);
  void fillBars(int w, int h);

  SDL_Renderer* r_;
  Uint32 outputFormat_;
  SDL_Texture* content_ = nullptr;
  int contentScale_ = 0;
  bool contentFailed_ = false;
  SDL_Rect letterbox_{0, 0, kContentWidth, kContentHeight};
  std::map<std::string, SDL_Texture*> images_;
  std::map<std::pair<const DisplayObject*, size_t>, TextEntry> texts_;
  unsigned frames_ = 0;
  std::unique_ptr<TurnedPictures> turned_;  // only on a renderer that draws on the CPU
};

}  // namespace tw
