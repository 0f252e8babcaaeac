#pragma once
#include <SDL.h>

#include <map>
#include <string>

#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"

namespace tw {

/// Draws a display tree through an SDL renderer in content units (the renderer's logical size maps
/// them to pixels). Every object is a quad or a fan with its full 2D transform, so rotated and scaled
/// nested groups draw exactly. Pictures are loaded once; a text is rendered again only when it changes.
class Renderer {
 public:
  explicit Renderer(SDL_Renderer* r);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  /// Clears to black and draws ROOT.
  void draw(Group& root);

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
  void quad(SDL_Texture* tex, const Affine& m, double x0, double y0, double x1, double y1,
            const SDL_FPoint uv[4], const Color& c, double alpha);
  void fan(const Affine& m, double radius, const Color& c, double alpha);
  void purgeTexts();

  SDL_Renderer* r_;
  std::map<std::string, SDL_Texture*> images_;
  std::map<std::pair<const DisplayObject*, size_t>, TextEntry> texts_;
  unsigned frames_ = 0;
};

}  // namespace tw
