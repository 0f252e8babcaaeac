#pragma once
#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/display/Affine.h"

namespace tw {

/// Turned (rotated, skewed or flipped) pictures for a renderer that draws on the CPU, whose own triangles
/// sample the nearest texel with hard edges and cost several times a copy. A picture's part is drawn once
/// for each turn, at the size it shows, with bilinear filtering of premultiplied colour (so edges fade
/// cleanly, with no dark fringe), into a small texture of its own that a plain copy then draws. Turns are
/// taken to 1/64 of a pixel per unit, so a resting or slowly turning object reuses its texture.
class TurnedPictures {
 public:
  explicit TurnedPictures(SDL_Renderer* r) : r_(r) {}
  ~TurnedPictures();
  TurnedPictures(const TurnedPictures&) = delete;
  TurnedPictures& operator=(const TurnedPictures&) = delete;

  /// Draws the part SRC (pixels) of the picture file PATH, which the caller holds as a texture of TEXW x
  /// TEXH, so that the local rectangle X0,Y0 - X1,Y1 lands where M puts it (output pixels), at ALPHA
  /// 0..255. False, having drawn nothing, when the file can't be read or is not that picture, or the turn
  /// is too small or too large to be worth it: the caller then draws it itself.
  bool draw(const std::string& path, int texW, int texH, const SDL_Rect& src, const Affine& m, double x0,
            double y0, double x1, double y1, Uint8 alpha);
  /// Called once a frame: forgets the turns not drawn for a while.
  void endFrame();
  /// Turned textures held (for tests).
  size_t size() const { return turns_.size(); }

 private:
  struct Source {
    SDL_Surface* pixels = nullptr;  // ARGB8888, premultiplied; null when the file can't be read
  };
  struct Key {
    const SDL_Surface* source;
    int sx, sy, sw, sh;
    int32_t a, b, c, d;  // the turn in 1/64 of an output pixel per source pixel
    bool operator==(const Key& o) const {
      return source == o.source && sx == o.sx && sy == o.sy && sw == o.sw && sh == o.sh && a == o.a &&
             b == o.b && c == o.c && d == o.d;
    }
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Turn {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    double cx = 0, cy = 0;  // where the source part's centre lies in the texture
    unsigned lastFrame = 0;
  };

  const SDL_Surface* source(const std::string& path);
  Turn make(const SDL_Surface& s, const Key& k);

  SDL_Renderer* r_;
  std::map<std::string, Source> sources_;
  std::unordered_map<Key, Turn, KeyHash> turns_;
  unsigned frame_ = 0;
};

}  // namespace tw
