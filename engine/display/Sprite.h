#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Group.h"

namespace tw {

/// Frames of equal size cut row by row from one picture; frame numbers count from 1.
struct SpriteSheet {
  std::string path;  ///< resolved picture file
  int frameWidth = 0, frameHeight = 0;
  int frameCount = 0;
  int columns = 1;  ///< frames per row of the picture
};

/// A named run of frames of a set: FIRST (1-based within the set), COUNT frames over TIME ms, LOOPS times
/// (0: forever).
struct SpriteSequence {
  int first = 1;
  int count = 1;
  double timeMs = 1000;
  int loops = 0;
};

/// The frames FIRST .. FIRST+COUNT-1 of a sheet, with named sequences.
struct SpriteSet {
  std::shared_ptr<SpriteSheet> sheet;
  int first = 1, count = 1;
  std::map<std::string, SpriteSequence> sequences;
  /// Adds or replaces a sequence.
  void add(const std::string& name, int first, int count, double timeMs, int loops) {
    sequences[name] = {first, count, timeMs, loops};
  }
};

/// Makes a sheet from a game picture name with frames W x H; COUNT 0 takes every frame of the picture.
std::shared_ptr<SpriteSheet> newSpriteSheet(const std::string& name, int frameW, int frameH, int count = 0);
/// Makes a set of frames FIRST .. FIRST+COUNT-1 of SHEET.
std::shared_ptr<SpriteSet> newSpriteSet(std::shared_ptr<SpriteSheet> sheet, int first, int count);

/// An animated picture: plays one sequence of its set on the virtual clock.
class Sprite : public DisplayObject {
 public:
  explicit Sprite(std::shared_ptr<SpriteSet> set);
  ~Sprite() override;
  /// Chooses the sequence (from its first frame, stopped); an unknown name is logged and ignored.
  void prepare(const std::string& sequence);
  void play() { playing_ = true; }
  void pause() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  const std::string& sequence() const { return seqName_; }
  /// The sheet's frame shown now (1-based).
  int sheetFrame() const;
  const SpriteSet& set() const { return *set_; }
  /// Advances the animation by DT ms.
  void advance(double dtMs);

  /// Every sprite alive, for the loop to advance once a tick.
  static void advanceAll(double dtMs);

 private:
  std::shared_ptr<SpriteSet> set_;
  std::string seqName_;
  SpriteSequence seq_;
  double elapsed_ = 0;
  int frame_ = 0;  // within the sequence
  bool playing_ = false;
};

using SpritePtr = std::shared_ptr<Sprite>;

/// Makes a sprite of SET, inserted into PARENT when one is given.
SpritePtr newSprite(Group* parent, std::shared_ptr<SpriteSet> set);

}  // namespace tw
