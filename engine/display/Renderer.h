#pragma once
#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/TurnedPictures.h"

namespace tw {

/// Draws a display tree through an SDL renderer, letterboxed on its output. The content is drawn once
/// into a texture of its own size, at up to 2 pixels a unit (where the "@2" pictures are sharp), and that
/// texture is scaled to the output in one copy: large windows cost one stretch, not a large tree.
/// Every object is a quad or a fan with its full 2D transform, so rotated and scaled nested groups draw
/// exactly. Pictures are loaded once; a text is rendered again only when it changes. Pictures from outside
/// (Image::fromOutside) are decoded by the picture worker and drawn from the frame they are ready on; a
/// download that replaces such a file drops what was made of it.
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
  /// Waits for pictures from outside that are still being decoded instead of leaving them out: for a
  /// one-off picture of the screen (a headless screenshot), never for a window's frames.
  void waitForPictures(bool on) { waitForPictures_ = on; }
  /// The pixel size of the texture drawn now for the picture from outside at PATH; false when none.
  bool outsideTextureSize(const std::string& path, int& w, int& h) const;

 private:
  struct TextEntry {
    ObjectWeak owner;
    std::string key;
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
  };
  // A picture from outside as its texture stands: the file's version, the size decoded, and whether the
  // worker is done with it (a null texture then means broken).
  struct OutsideEntry {
    unsigned version = 0;
    int w = 0, h = 0;
    bool done = false;
    SDL_Texture* tex = nullptr;
    unsigned drawn = 0;  // the frame it was last drawn in
  };
  void drawObject(DisplayObject& o, const Affine& parent, double alpha);
  SDL_Texture* image(const std::string& path, int* w = nullptr, int* h = nullptr);
  /// The game's pictures that this frame draws and nothing has loaded yet, decoded side by side.
  void loadNewPictures(Group& root);
  void newPicturesIn(DisplayObject& o, double alpha, std::vector<std::string>& found) const;
  /// T, just loaded from PATH, set up for drawing; a failure (ERROR) logged unless PATH is missing.
  SDL_Texture* readyPicture(const std::string& path, SDL_Texture* t, const std::string& error);
  SDL_Texture* outsideImage(Image& img);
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
  void purgeOutside();
  bool prepareContent(int scale);
  void fillBars(int w, int h);

  SDL_Renderer* r_;
  Uint32 outputFormat_;
  SDL_Texture* content_ = nullptr;
  int contentScale_ = 0;
  bool contentFailed_ = false;
  SDL_Rect letterbox_{0, 0, kContentWidth, kContentHeight};
  std::map<std::string, SDL_Texture*> images_;
  std::map<std::string, OutsideEntry> outside_;
  bool waitForPictures_ = false;
  std::map<std::pair<const DisplayObject*, size_t>, TextEntry> texts_;
  unsigned frames_ = 0;
  std::unique_ptr<TurnedPictures> turned_;  // only on a renderer that draws on the CPU
};

}  // namespace tw
