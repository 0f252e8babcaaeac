/*
 * Cuts a picture into numbered frames and picks the one a sprite shows as time passes. Sprites can
 * share a set, and sets a sheet, while each sprite keeps its own sequence, elapsed time and frame.
 * prepare() stops playback, so play() must come after it; advanceAll() then reaches the sprites
 * through a registry that the constructor and destructor keep current.
 */
#include "engine/display/Sprite.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/io/PictureCheck.h"

namespace tw {

namespace {
std::unordered_set<Sprite*>& liveSprites() {
  static std::unordered_set<Sprite*> s;
  return s;
}
}  // namespace

std::shared_ptr<SpriteSheet> newSpriteSheet(const std::string& name, int frameW, int frameH, int count) {
  auto sheet = std::make_shared<SpriteSheet>();
  sheet->path = Assets::get().resolve(name);
  sheet->frameWidth = std::max(1, frameW);
  sheet->frameHeight = std::max(1, frameH);
  // The header tells the size; the picture itself is decoded once, by the renderer, when it is drawn.
  int w = 0, h = 0;
  std::string why;
  if (!pictureSize(sheet->path, w, h, why)) logLine("missing sprite sheet \"" + name + "\": " + why);
  // A partial frame at the right edge is dropped: width 100 with frames of 32 gives 3 columns.
  sheet->columns = std::max(1, w / sheet->frameWidth);
  int available = sheet->columns * std::max(1, h / sheet->frameHeight);
  sheet->frameCount = count > 0 ? count : available;
  return sheet;
}

std::shared_ptr<SpriteSet> newSpriteSet(std::shared_ptr<SpriteSheet> sheet, int first, int count) {
  auto set = std::make_shared<SpriteSet>();
  set->sheet = std::move(sheet);
  set->first = first;
  set->count = count;
  return set;
}

Sprite::Sprite(std::shared_ptr<SpriteSet> set) : DisplayObject(Kind::Sprite), set_(std::move(set)) {
  setSize(set_->sheet->frameWidth, set_->sheet->frameHeight);
  seq_ = {1, std::max(1, set_->count), 1000, 0};
  liveSprites().insert(this);
}

Sprite::~Sprite() { liveSprites().erase(this); }

void Sprite::prepare(const std::string& sequence) {
  auto it = set_->sequences.find(sequence);
  if (it == set_->sequences.end()) {
    logLine("sprite has no sequence \"" + sequence + "\"");
    return;
  }
  seqName_ = sequence;
  // This is a copy: replacing the sequence in the set later reaches this sprite only at its next
  // prepare().
  seq_ = it->second;
  elapsed_ = 0;
  frame_ = 0;
  playing_ = false;
}

// Both firsts count from 1, frame_ from 0: a set from 5 with a sequence from 3 starts at 5 - 1 + 3
// + 0 = 7.
int Sprite::sheetFrame() const { return set_->first - 1 + seq_.first + frame_; }

void Sprite::advance(double dtMs) {
  if (!playing_ || removed() || seq_.count <= 0) return;
  elapsed_ += dtMs;
  double perFrame = std::max(1.0, seq_.timeMs / seq_.count);
  long step = static_cast<long>(elapsed_ / perFrame);
  long total = static_cast<long>(seq_.count);
  // With 4 frames over 1000 ms, 1100 ms give step 4: a single loop ends on frame_ 3, an endless
  // one wraps to 0. elapsed_ is kept, so playing again from the start needs prepare().
  if (seq_.loops > 0 && step >= total * seq_.loops) {
    frame_ = seq_.count - 1;
    playing_ = false;
    return;
  }
  frame_ = static_cast<int>(step % total);
}

void Sprite::advanceAll(double dtMs) {
  // Copy: an advance never removes sprites, but keep the walk independent of the set anyway.
  std::vector<Sprite*> all(liveSprites().begin(), liveSprites().end());
  for (Sprite* s : all) s->advance(dtMs);
}

SpritePtr newSprite(Group* parent, std::shared_ptr<SpriteSet> set) {
  auto s = std::make_shared<Sprite>(std::move(set));
  if (parent) parent->insert(s);
  return s;
}

}  // namespace tw
