/*
 * Draws the display tree with SDL, carrying transform and alpha down from parent to child. A frame
 * first finds the letterbox, then decodes newly shown pictures, and draws the tree into a content
 * texture that is stretched onto the output, or straight to the output when no such texture can be
 * made. Textures are cached in three maps: the game's own pictures for the renderer's lifetime,
 * outside pictures and texts until a periodic purge. Drawing happens on the calling thread; helper
 * threads decode into surfaces and touch no texture. Presenting the frame is left to the caller.
 */
#include "engine/display/Renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/display/Fonts.h"
#include "engine/display/Shapes.h"
#include "engine/display/Sprite.h"
#include "engine/display/Text.h"
#include "engine/io/Assets.h"
#include "engine/io/Download.h"
#include "engine/io/PictureWorker.h"

namespace tw {

namespace {
// Corners run from top left clockwise, the order in which quad lays out its points.
const SDL_FPoint kFullUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// Rounds to the nearest step after clamping: 0.5 gives 127.5, hence 128, and 1.2 gives 255.
Uint8 byte(double v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

int pixelSize(double size) { return std::max(1, static_cast<int>(std::lround(size))); }
}  // namespace

Renderer::Renderer(SDL_Renderer* r, Uint32 outputFormat) : r_(r), outputFormat_(outputFormat) {
  // SDL's software triangles sample the nearest texel and cost several copies; a GPU's are fine.
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
    turned_ = std::make_unique<TurnedPictures>(r);
}

Renderer::~Renderer() {
  // The SDL renderer itself is not destroyed here. It has to outlive this object, since destroying
  // it would free its textures before the calls below.
  turned_.reset();
  if (content_) SDL_DestroyTexture(content_);
  for (auto& [k, t] : images_)
    if (t) SDL_DestroyTexture(t);
  for (auto& [k, e] : outside_)
    if (e.tex) SDL_DestroyTexture(e.tex);
  for (auto& [k, e] : texts_)
    if (e.tex) SDL_DestroyTexture(e.tex);
}

SDL_Texture* Renderer::image(const std::string& path, int* w, int* h) {
  auto it = images_.find(path);
  if (it == images_.end()) {
    SDL_Texture* t = IMG_LoadTexture(r_, path.c_str());
    // A failed load is stored as nullptr too, so it is neither retried nor logged on later frames.
    // The cache owns the texture; W and H are left untouched when there is none.
    it = images_.emplace(path, readyPicture(path, t, t ? "" : IMG_GetError())).first;
  }
  if (it->second && (w || h)) SDL_QueryTexture(it->second, nullptr, nullptr, w, h);
  return it->second;
}

// Collects the picture files the coming frame needs and the cache lacks. Its tests for hidden,
// removed and transparent objects must stay in step with drawObject's, or pictures would be
// decoded that aren't shown, or be loaded one by one while drawing.
void Renderer::newPicturesIn(DisplayObject& o, double alpha, std::vector<std::string>& found) const {
  // As drawObject goes: only what this frame shows.
  if (!o.isVisible || o.removed()) return;
  alpha *= o.alpha;
  if (alpha <= 0) return;
  const std::string* path = nullptr;
  switch (o.kind()) {
    case DisplayObject::Kind::Group:
      for (auto& c : static_cast<Group&>(o).children()) newPicturesIn(*c, alpha, found);
      return;
    case DisplayObject::Kind::Image:
      // Outside pictures are left out: outsideImage has them decoded by PictureWorker.
      if (!static_cast<Image&>(o).fromOutside) path = &static_cast<Image&>(o).path();
      break;
    case DisplayObject::Kind::Sprite:
      path = &static_cast<Sprite&>(o).set().sheet->path;
      break;
    default:
      return;
  }
  // Known failures are in the cache as well and are not tried again. Duplicates must be kept out:
  // loadNewPictures makes a texture per path, and emplace would drop the second without freeing
  // it.
  if (path && !images_.count(*path) && std::find(found.begin(), found.end(), *path) == found.end())
    found.push_back(*path);
}

void Renderer::loadNewPictures(Group& root) {
  std::vector<std::string> paths;
  newPicturesIn(root, 1, paths);
  if (paths.size() < 2) return;  // one alone loads where it is drawn
  // A screen that brings several large pictures at once (the intro's) waits for the longest decode, not
  // for their sum; the textures are made here, on the renderer's thread.
  struct Decoded {
    SDL_Surface* surface = nullptr;
    std::string error;
  };
  // Sized before the threads start and not resized, so each can write its own slots without a
  // lock.
  std::vector<Decoded> decoded(paths.size());
  // Hands each index to exactly one thread; a thread that gets a short decode simply comes back
  // for the next.
  std::atomic<std::size_t> next{0};
  auto decodeRest = [&] {
    for (std::size_t i; (i = next++) < paths.size();) {
      decoded[i].surface = IMG_Load(paths[i].c_str());
      // SDL keeps errors per thread, so the text has to be fetched here and not after the join.
      if (!decoded[i].surface) decoded[i].error = IMG_GetError();
    }
  };
  // At most four threads decode, this one included: 2 pictures take one helper, 10 take three.
  const std::size_t helpers = std::min<std::size_t>(paths.size(), 4) - 1;
  std::vector<std::thread> threads;
  for (std::size_t k = 0; k < helpers; ++k)
    threads.emplace_back([&] {
      decodeRest();
      SDL_TLSCleanup();  // SDL keeps a thread's errors until it is told the thread is done
    });
  decodeRest();
  // The lambdas refer to locals of this method, and the slots may be read only once their writers
  // are done.
  for (auto& t : threads) t.join();
  for (std::size_t i = 0; i < paths.size(); ++i) {
    SDL_Texture* t = nullptr;
    if (decoded[i].surface) {
      t = SDL_CreateTextureFromSurface(r_, decoded[i].surface);
      if (!t) decoded[i].error = SDL_GetError();
      SDL_FreeSurface(decoded[i].surface);
    }
    images_.emplace(paths[i], readyPicture(paths[i], t, decoded[i].error));
  }
}

SDL_Texture* Renderer::readyPicture(const std::string& path, SDL_Texture* t, const std::string& error) {
  // A file that doesn't exist is passed over without a log line; one that exists but can't be
  // loaded is reported.
  if (!t && fileExists(path)) logLine("can't load picture " + path + ": " + error);
  if (t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  }
  return t;
}

// Returns the texture for a picture from outside, or nullptr while its decode is pending or once
// it has failed. One entry is kept per path, and a new file version or drawn size starts it over.
// The decode is asked for at the drawn size, so a 100.3 unit wide image asks for ceil(200.6) = 201
// pixels.
SDL_Texture* Renderer::outsideImage(Image& img) {
  // Twice the drawn size is what a content texture of 2 pixels a unit shows.
  const int w = std::clamp(static_cast<int>(std::ceil(2 * img.width())), 1, 4096);
  const int h = std::clamp(static_cast<int>(std::ceil(2 * img.height())), 1, 4096);
  const PictureWorker::Job job{img.path(), Downloads::get().version(img.path()), w, h};
  OutsideEntry& e = outside_[img.path()];
  if (e.version != job.version || e.w != w || e.h != h) {
    if (e.tex) SDL_DestroyTexture(e.tex);  // a replaced file: its old picture must not show
    e = OutsideEntry{job.version, w, h};
  }
  // Tells purgeOutside that the picture is in use, even while it is still being decoded.
  e.drawn = frames_;
  if (!e.done) {
    PictureWorker& worker = PictureWorker::get();
    worker.ask(job);
    // Bounded by the decodes queued before it, each within its budget.
    if (waitForPictures_) worker.wait(job, double(worker.pending() + 1) * worker.limits().budgetMs + 1000);
    // Nothing yet means another try on the next frame. DONE is set for failures too, so a bad file
    // isn't decoded again until its version or size changes.
    if (auto r = worker.take(job)) {
      e.done = true;
      if (!r->ok) logLine("not showing " + img.path() + ": " + r->why);
      const DecodedPicture& p = r->picture;
      // Without alpha where it is all opaque, so that drawing it opaque is a plain copy.
      const Uint32 format = !p.opaque                         ? SDL_PIXELFORMAT_RGBA32
                            : SDL_BYTEORDER == SDL_BIG_ENDIAN ? SDL_PIXELFORMAT_RGBX8888
                                                              : SDL_PIXELFORMAT_XBGR8888;
      // The surface borrows the decoded pixels without copying them, in tightly packed rows of 4
      // bytes a pixel. It must be freed before R goes out of scope.
      SDL_Surface* s = r->ok ? SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(p.rgba.data()),
                                                                  p.width, p.height, 32, p.width * 4, format)
                             : nullptr;
      if (s) {
        e.tex = SDL_CreateTextureFromSurface(r_, s);
        SDL_FreeSurface(s);
      }
      if (e.tex) {
        SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.tex, SDL_ScaleModeLinear);
      }
    }
  }
  // A picture still on its way is not broken; only a finished decode that gave no texture is.
  img.broken = e.done && !e.tex;
  return e.tex;
}

// W and H hold a size only when this returns true. Asking doesn't mark the picture as drawn, so it
// doesn't hold off the purge.
bool Renderer::outsideTextureSize(const std::string& path, int& w, int& h) const {
  auto it = outside_.find(path);
  return it != outside_.end() && it->second.tex &&
         SDL_QueryTexture(it->second.tex, nullptr, nullptr, &w, &h) == 0;
}

Renderer::TextEntry* Renderer::textTexture(const DisplayObject& owner, size_t line, const std::string& font,
                                           double size, const std::string& text, const Color& c) {
  // One entry per object and line, so changed text replaces its old texture. The returned pointer
  // holds until purgeTexts erases the entry.
  auto& e = texts_[{&owner, line}];
  // The separators keep the fields apart: without them font "A1" at 2 px and font "A" at 12 px
  // would give the same key.
  std::string key = font + '\x1f' + std::to_string(pixelSize(size)) + '\x1f' + text;
  // The map is keyed by address, which a new object may get after the old one died. The expired
  // owner gives that away, and the entry is rebuilt for the new object.
  if (e.tex && e.key == key && !e.owner.expired()) return &e;
  if (e.tex) SDL_DestroyTexture(e.tex);
  e = TextEntry{};
  e.owner = const_cast<DisplayObject&>(owner).weak_from_this();
  e.key = key;
  // Rendered white and tinted when drawn, so a colour change needs no new texture.
  (void)c;
  if (SDL_Surface* s = Fonts::get().render(font, pixelSize(size), text, SDL_Color{255, 255, 255, 255})) {
    e.tex = SDL_CreateTextureFromSurface(r_, s);
    e.w = s->w;
    e.h = s->h;
    SDL_FreeSurface(s);
    if (e.tex) {
      SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(e.tex, SDL_ScaleModeLinear);
    }
  }
  return &e;
}

void Renderer::purgeTexts() {
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (it->second.owner.expired()) {
      if (it->second.tex) SDL_DestroyTexture(it->second.tex);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

void Renderer::purgeOutside() {
  // Pictures of screens left a while ago: a feed of many games must not pile up textures for the run.
  constexpr unsigned kUnusedFrames = 600;
  for (auto it = outside_.begin(); it != outside_.end();) {
    // The purge runs every 120 frames, so a picture goes between 601 and 720 frames after it was
    // last drawn. One shown again later is decoded anew.
    if (frames_ - it->second.drawn > kUnusedFrames) {
      if (it->second.tex) SDL_DestroyTexture(it->second.tex);
      it = outside_.erase(it);
    } else {
      ++it;
    }
  }
}

// Draws the rectangle X0,Y0 to X1,Y1 of the local frame through M, filled with the colour or,
// given TEX, with the texture tinted by it. Upright rectangles become a plain fill or copy, others
// two triangles. The fill relies on the draw blend mode that draw has set.
void Renderer::quad(SDL_Texture* tex, const Affine& m, double x0, double y0, double x1, double y1,
                    const SDL_FPoint uv[4], const Color& c, double alpha) {
  SDL_Color col{byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha)};
  if (col.a == 0) return;
  // Unrotated and unflipped: a plain copy, which every backend (the software one above all) draws far
  // faster than triangles.
  if (m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0) {
    double px0, py0, px1, py1;
    m.apply(x0, y0, px0, py0);
    m.apply(x1, y1, px1, py1);
    SDL_FRect dst{static_cast<float>(px0), static_cast<float>(py0), static_cast<float>(px1 - px0),
                  static_cast<float>(py1 - py0)};
    if (!tex) {
      SDL_SetRenderDrawColor(r_, col.r, col.g, col.b, col.a);
      SDL_RenderFillRectF(r_, &dst);
      return;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    // Turns texture coordinates back into whole texels, taking corners 0 and 2 as opposite ends.
    // Rounding undoes the float error, so 64 / 192 of a 192 wide texture is 64 again and not 63.
    SDL_Rect src{static_cast<int>(std::lround(uv[0].x * tw)), static_cast<int>(std::lround(uv[0].y * th)),
                 static_cast<int>(std::lround((uv[2].x - uv[0].x) * tw)),
                 static_cast<int>(std::lround((uv[2].y - uv[0].y) * th))};
    // Tint, alpha and blend mode stay with the texture, which other objects may share, so they are
    // set before each copy.
    SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(tex, col.a);
    // An opaque picture shown opaque needs no blending: the copy is then a plain (scaled) blit.
    Uint32 format = 0;
    SDL_QueryTexture(tex, &format, nullptr, nullptr, nullptr);
    SDL_SetTextureBlendMode(
        tex, col.a == 255 && !SDL_ISPIXELFORMAT_ALPHA(format) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyF(r_, tex, &src, &dst);
    return;
  }
  if (tex) {
    // The vertices carry the colour here; a tint left from an earlier copy would be multiplied in
    // on top.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);  // the triangle's edges blend
  }
  const double xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    double px, py;
    m.apply(xs[i], ys[i], px, py);
    v[i].position = {static_cast<float>(px), static_cast<float>(py)};
    v[i].color = col;
    v[i].tex_coord = uv[i];
  }
  // Two triangles that share the diagonal from corner 0 to corner 2.
  static const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(r_, tex, v, 4, idx, 6);
}

// Draws a filled circle as 40 triangles of 9 degrees around its centre. The rim points go through
// M one by one, so unequal scales give an ellipse.
void Renderer::fan(const Affine& m, double radius, const Color& c, double alpha) {
  constexpr int kSegments = 40;
  SDL_Vertex v[kSegments + 1];
  int idx[kSegments * 3];
  SDL_Color col{byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha)};
  double cx, cy;
  m.apply(0, 0, cx, cy);
  v[0] = {{static_cast<float>(cx), static_cast<float>(cy)}, col, {0, 0}};
  for (int i = 0; i < kSegments; ++i) {
    double a = 2 * M_PI * i / kSegments, px, py;
    m.apply(radius * std::cos(a), radius * std::sin(a), px, py);
    v[i + 1] = {{static_cast<float>(px), static_cast<float>(py)}, col, {0, 0}};
    idx[i * 3] = 0;
    idx[i * 3 + 1] = i + 1;
    // The rim is points 1 to 40, and the last triangle closes it: for i = 39 this is 40 % 40 + 1 =
    // 1.
    idx[i * 3 + 2] = (i + 1) % kSegments + 1;
  }
  SDL_RenderGeometry(r_, nullptr, v, kSegments + 1, idx, kSegments * 3);
}

// Draws an object and its subtree. PARENT maps the parent's frame to the render target, and ALPHA
// is the product of the ancestors' alphas. A hidden, removed or fully transparent group takes its
// children with it, and later children paint over earlier ones.
void Renderer::drawObject(DisplayObject& o, const Affine& parent, double alpha) {
  if (!o.isVisible || o.removed()) return;
  alpha *= o.alpha;
  if (alpha <= 0) return;
  Affine m = parent * o.localTransform();
  double hw = o.width() / 2, hh = o.height() / 2;
  switch (o.kind()) {
    case DisplayObject::Kind::Group:
      for (auto& c : static_cast<Group&>(o).children()) drawObject(*c, m, alpha);
      break;
    case DisplayObject::Kind::Image: {
      auto& img = static_cast<Image&>(o);
      if (img.fromOutside) {
        // While there is no texture nothing is drawn, and the object shows up in a later frame.
        if (SDL_Texture* t = outsideImage(img)) quad(t, m, -hw, -hh, hw, hh, kFullUv, {}, alpha);
      } else if (SDL_Texture* t = image(img.path())) {
        picture(img.path(), t, m, -hw, -hh, hw, hh, kFullUv, alpha);
      }
      break;
    }
    case DisplayObject::Kind::Rect: {
      auto& r = static_cast<Rect&>(o);
      quad(nullptr, m, -hw, -hh, hw, hh, kFullUv, r.fill, alpha);
      if (r.strokeWidth > 0 && r.stroke.a > 0) {
        // The stroke is centred on the edge: a width of 4 reaches 2 units outwards and 2 inwards.
        double s = r.strokeWidth;
        quad(nullptr, m, -hw - s / 2, -hh - s / 2, hw + s / 2, -hh + s / 2, kFullUv, r.stroke, alpha);
        quad(nullptr, m, -hw - s / 2, hh - s / 2, hw + s / 2, hh + s / 2, kFullUv, r.stroke, alpha);
        // The sides run only between the top and bottom strips, which own the corners;
        // overlapping, a translucent stroke would be darker there.
        quad(nullptr, m, -hw - s / 2, -hh + s / 2, -hw + s / 2, hh - s / 2, kFullUv, r.stroke, alpha);
        quad(nullptr, m, hw - s / 2, -hh + s / 2, hw + s / 2, hh - s / 2, kFullUv, r.stroke, alpha);
      }
      break;
    }
    case DisplayObject::Kind::Circle: {
      auto& c = static_cast<Circle&>(o);
      fan(m, c.radius, c.fill, alpha);
      break;
    }
    case DisplayObject::Kind::Text: {
      auto& t = static_cast<Text&>(o);
      TextEntry* e = textTexture(o, 0, t.font(), t.size(), t.text(), t.color);
      // Placed by the texture's own size, one texel to a content unit before M applies, centred on
      // the object.
      if (e && e->tex)
        quad(e->tex, m, -e->w / 2.0, -e->h / 2.0, e->w / 2.0, e->h / 2.0, kFullUv, t.color, alpha);
      break;
    }
    case DisplayObject::Kind::TextBox: {
      auto& b = static_cast<TextBox&>(o);
      double top = -hh;
      for (size_t i = 0; i < b.lines().size(); ++i, top += b.lineHeight()) {
        // A line that would stick out below the box is left out with those after it, half a unit
        // being forgiven. In a box 50 high with lines of 20, the bottoms are at -5, 15 and 35; the
        // limit is 25.5, so two lines show.
        if (top + b.lineHeight() > hh + 0.5) break;
        TextEntry* e = textTexture(o, i, b.font(), b.size(), b.lines()[i], b.color);
        if (e && e->tex) quad(e->tex, m, -hw, top, -hw + e->w, top + e->h, kFullUv, b.color, alpha);
      }
      break;
    }
    case DisplayObject::Kind::Sprite: {
      auto& s = static_cast<Sprite&>(o);
      const SpriteSheet& sh = *s.set().sheet;
      int tw = 0, th = 0;
      SDL_Texture* t = image(sh.path, &tw, &th);
      if (!t || tw <= 0 || th <= 0) break;
      // Sheet frames count from 1, row by row. With 4 columns, frame 6 gives f = 5, which is
      // column 1 and row 1, so 64 px frames start at texel 64, 64.
      int f = s.sheetFrame() - 1;
      double u0 = static_cast<double>((f % sh.columns) * sh.frameWidth) / tw;
      double v0 = static_cast<double>((f / sh.columns) * sh.frameHeight) / th;
      double u1 = u0 + static_cast<double>(sh.frameWidth) / tw,
             v1 = v0 + static_cast<double>(sh.frameHeight) / th;
      const SDL_FPoint uv[4] = {
          {float(u0), float(v0)}, {float(u1), float(v0)}, {float(u1), float(v1)}, {float(u0), float(v1)}};
      picture(sh.path, t, m, -hw, -hh, hw, hh, uv, alpha);
      break;
    }
  }
}

void Renderer::picture(const std::string& path, SDL_Texture* tex, const Affine& m, double x0, double y0,
                       double x1, double y1, const SDL_FPoint uv[4], double alpha) {
  // The opposite of quad's test for a plain copy, so mirrored pictures count as turned too. The
  // two tests must stay in step.
  const bool turned = !(m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0);
  if (turned && turned_) {
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    const SDL_Rect src{static_cast<int>(std::lround(uv[0].x * tw)),
                       static_cast<int>(std::lround(uv[0].y * th)),
                       static_cast<int>(std::lround((uv[2].x - uv[0].x) * tw)),
                       static_cast<int>(std::lround((uv[2].y - uv[0].y) * th))};
    const Uint8 a = byte(alpha);
    // When turned_ reports that it didn't draw, the picture falls through to quad's triangles.
    if (a == 0 || turned_->draw(path, tw, th, src, m, x0, y0, x1, y1, a)) return;
  }
  quad(tex, m, x0, y0, x1, y1, uv, {}, alpha);
}

// The largest centred rectangle of the content's shape inside W by H. Cross-multiplying compares
// the shapes without division, and adding half the divisor rounds to nearest. If the content were
// 320 by 480, an output of 640 by 1000 would give a height of 307200 / 320 = 960 and bars of 20
// above and below.
SDL_Rect Renderer::letterboxIn(int w, int h) {
  if (w <= 0 || h <= 0) return {0, 0, 0, 0};
  // In integers, so that a side that fits is taken whole and only the other one is rounded.
  if (static_cast<long>(w) * kContentHeight <= static_cast<long>(h) * kContentWidth) {
    int lh = static_cast<int>((static_cast<long>(w) * kContentHeight + kContentWidth / 2) / kContentWidth);
    return {0, (h - lh) / 2, w, lh};
  }
  int lw = static_cast<int>((static_cast<long>(h) * kContentWidth + kContentHeight / 2) / kContentHeight);
  return {(w - lw) / 2, 0, lw, h};
}

// Two pixels a unit as soon as the letterbox is wider than the content, one when it is equal or
// narrower.
int Renderer::contentScaleFor(int letterboxW) { return letterboxW > kContentWidth ? 2 : 1; }

// Makes sure the content texture exists at SCALE pixels a unit, rebuilding it only when the scale
// changes. A failure is remembered, so draw takes the direct path from then on instead of trying
// again each frame.
bool Renderer::prepareContent(int scale) {
  if (content_ && contentScale_ == scale) return true;
  if (contentFailed_) return false;
  if (content_) SDL_DestroyTexture(content_);
  content_ = nullptr;
  const int w = kContentWidth * scale, h = kContentHeight * scale;
  // The output's own format lets the final copy be a straight stretch, with no conversion.
  for (Uint32 format : {outputFormat_, static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888)}) {
    if (format == SDL_PIXELFORMAT_UNKNOWN) continue;
    content_ = SDL_CreateTexture(r_, format, SDL_TEXTUREACCESS_TARGET, w, h);
    if (content_) break;
  }
  if (!content_) {
    logLine(std::string("drawing without a content texture: ") + SDL_GetError());
    contentFailed_ = true;
    return false;
  }
  // The finished picture replaces what lies under it and isn't blended with it.
  SDL_SetTextureBlendMode(content_, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(content_, SDL_ScaleModeLinear);
  contentScale_ = scale;
  return true;
}

// Blackens what the letterbox leaves free, so letterbox_ must be set first. The side bars take the
// full height and the others only the width between them, so none overlap. It leaves blending off;
// draw turns it on again.
void Renderer::fillBars(int w, int h) {
  const SDL_Rect& l = letterbox_;
  SDL_Rect bars[4];
  int n = 0;
  if (l.x > 0) bars[n++] = {0, 0, l.x, h};
  if (l.x + l.w < w) bars[n++] = {l.x + l.w, 0, w - l.x - l.w, h};
  if (l.y > 0) bars[n++] = {l.x, 0, l.w, l.y};
  if (l.y + l.h < h) bars[n++] = {l.x, l.y + l.h, l.w, h - l.y - l.h};
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  if (n > 0) SDL_RenderFillRects(r_, bars, n);
}

void Renderer::draw(Group& root) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(r_, &w, &h) != 0 || w <= 0 || h <= 0) return;  // minimised
  letterbox_ = letterboxIn(w, h);
  const int scale = contentScaleFor(letterbox_.w);
  // Comes before the tree is drawn, so that image finds these pictures in the cache.
  loadNewPictures(root);
  if (prepareContent(scale)) {
    SDL_SetRenderTarget(r_, content_);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
    // Translucent fills need this: quad sets only the draw colour.
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    drawObject(root, Affine{double(scale), 0, 0, double(scale), 0, 0}, 1);
    SDL_SetRenderTarget(r_, nullptr);
    // The copy covers the letterbox opaquely: only the bars need clearing.
    fillBars(w, h);
    SDL_RenderCopy(r_, content_, nullptr, &letterbox_);
  } else {
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    // Without a texture edge to stop them, objects reaching beyond the content would paint over
    // the bars.
    SDL_RenderSetClipRect(r_, &letterbox_);
    const double s = static_cast<double>(letterbox_.w) / kContentWidth;
    // Content units go straight to output pixels here, so the map also carries the letterbox's
    // offset.
    drawObject(root, Affine{s, 0, 0, s, double(letterbox_.x), double(letterbox_.y)}, 1);
    SDL_RenderSetClipRect(r_, nullptr);
  }
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  // Purging comes after the drawing, when no entry pointer from textTexture is still in use.
  // Frames skipped for want of an output size are not counted.
  if (++frames_ % 120 == 0) {
    purgeTexts();
    purgeOutside();
  }
  if (turned_) turned_->endFrame();
}

}  // namespace tw
