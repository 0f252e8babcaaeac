// The level builder: runs the visit's level block, which is data, in the scene.
#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/display/Shapes.h"
#include "engine/platform/App.h"
#include "game/gameplay/Arcade.h"
#include "game/shell/Shell.h"

namespace tw::game {

namespace {

// Copies the material values only. The caller adds points or a radius; a fixture left with neither
// is written by the level dump as a rectangle of the object's size.
FixtureDef fixture(const BodyValues& v) {
  FixtureDef f;
  f.density = v.density;
  f.friction = v.friction;
  f.bounce = v.bounce;
  return f;
}

std::string boardPictureName(const LevelBlock& b, const std::string& hd) { return b.picture + hd + ".jpg"; }

// The block's own order, or the usual one: each exit with its label, the spikes, the platforms.
std::vector<Piece> creationOrder(const LevelBlock& b) {
  if (!b.order.empty()) return b.order;
  std::vector<Piece> order;
  for (size_t k = 1; k <= b.exits.size(); ++k) {
    const Piece exit{PieceKind::Exit, static_cast<int>(k)}, label{PieceKind::Label, static_cast<int>(k)};
    order.push_back(b.labelBeforeExit ? label : exit);
    order.push_back(b.labelBeforeExit ? exit : label);
  }
  for (size_t k = 1; k <= b.spikes.size(); ++k) order.push_back({PieceKind::Spikes, static_cast<int>(k)});
  // Rows that ride spikes make no platform but still use up a number: platform, rider, platform
  // gives the indices 1 and 3.
  for (size_t r = 1; r <= b.movers.size(); ++r)
    if (b.movers[r - 1].spikes == 0) order.push_back({PieceKind::Platform, static_cast<int>(r)});
  return order;
}

}  // namespace

void Arcade::buildLevel() {
  Shell& sh = Shell::get();
  App& app = sh.app;
  const LevelBlock& b = *block_;
  // The per-exit and per-spikes tables have three slots, so the counts are capped here before the
  // timers and loops index by them.
  const int exitCount = std::min<int>(3, static_cast<int>(b.exits.size()));
  const int spikesCount = std::min<int>(3, static_cast<int>(b.spikes.size()));

  // The arming timers come first: they fire after the block has built everything they name.
  armingTimers_[0] = app.timers.performWithDelay(100, [this, exitCount](const TimerEvent&) {
    for (int k = 1; k <= exitCount; ++k) armExit(k, block_->exits[k - 1].colour);
  });
  armingTimers_[1] =
      app.timers.performWithDelay(110, [this, spikesCount](const TimerEvent&) { armHazards(spikesCount); });
  // Labels are made with a placeholder text; this callback writes the first real numbers, which
  // are the full quotas as long as nothing has been delivered.
  armingTimers_[2] = app.timers.performWithDelay(100, [this, exitCount](const TimerEvent&) {
    std::array<std::string, 3> c;
    for (int k = 0; k < exitCount; ++k) c[k] = block_->exits[k].colour;
    refreshExitLabels(c[0], c[1], c[2]);
  });

  st_.secondsLeft = b.timeLimit;
  sh.variables.set("timeLimit", b.timeLimit);
  st_.ballsAtStart = b.balls;
  showSideCounts(b.balls[0], b.balls[1], b.balls[2]);
  st_.pushStrength = b.pushStrength;
  st_.exitsRequired = exitCount;
  // The quota goes only into the column of the exit's own colour: a red exit with quota 5 has the
  // row 0, 0, 5. The zeros keep it out of the other colours' shortage sums.
  for (int k = 0; k < exitCount; ++k) {
    int c = colourIndex(b.exits[k].colour);
    if (c < 0)
      logLine("exit " + std::to_string(k + 1) + " has no ball colour \"" + b.exits[k].colour + "\"");
    else
      st_.exitQuota[k][c] = b.exits[k].quota;
  }

  auto board =
      newImage(boardGroup_.get(), boardPictureName(b, hdSuffix_), b.pictureWidth, b.pictureHeight, 0, 0);
  board->name = "board";
  std::vector<FixtureDef> walls;
  // Each polygon becomes a fixture of its own on the one static board body, with the default
  // density, friction and bounce.
  for (const WallShape& w : b.walls) {
    FixtureDef f = fixture(BodyValues{});
    for (const BoardPoint& p : w.points) f.points.emplace_back(p.x, p.y);
    walls.push_back(std::move(f));
  }
  addMade("board", board, BodyType::Static, std::move(walls));

  // The pieces must exist before the next loop, which looks up the spikes that makeSpikes stores
  // in hazards_.
  for (const Piece& p : creationOrder(b)) makePiece(p);
  for (const MoverSpec& m : b.movers) {
    if (m.spikes == 0) continue;
    const ObjectPtr& rider = m.spikes >= 1 && m.spikes <= 3 ? hazards_[m.spikes - 1] : nullptr;
    if (!rider) {
      logLine("a mover rides spikes " + std::to_string(m.spikes) + ", which the level lacks");
      continue;
    }
    // The ride starts from the spikes' own position; the row's x and y are not read. Spikes at
    // (10, 20) with axis y, travel 80 and other travel 5 end at (15, 100).
    MoverFields f{rider->x, rider->x, rider->y, rider->y, 1};
    (m.axis == 'x' ? f.xEnd : f.yEnd) += m.travel;
    (m.axis == 'x' ? f.yEnd : f.xEnd) += m.otherTravel;
    // Stored before startMover, which keeps an existing entry and adds the axis and step. The
    // other way round, this assignment would overwrite both.
    movers_[rider.get()] = f;
    startMover(m.axis, m.step, rider);
  }
  spawnBalls();

  // The ball rules' own set: one explosion of 8 frames.
  auto sheet =
      suffix_ ? newSpriteSheet("art/explosion@2x.png", 50, 50) : newSpriteSheet("art/explosion.png", 25, 25);
  explosionSet_ = newSpriteSet(sheet, 1, 8);
  explosionSet_->add("play", 1, 8, 300, 1);
}

void Arcade::makePiece(const Piece& p) {
  const LevelBlock& b = *block_;
  // Indices are 1-based and must fit both the block's table and the three slots, so a fourth exit
  // is logged and skipped.
  auto fits = [](int i, size_t n) { return i >= 1 && i <= 3 && static_cast<size_t>(i) <= n; };
  // A case that makes its piece returns at once; leaving the switch means the index did not fit,
  // and the piece is logged.
  switch (p.kind) {
    case PieceKind::Exit:
      if (fits(p.index, b.exits.size())) return makeExit(p.index);
      break;
    case PieceKind::Label:
      if (fits(p.index, b.exits.size())) return makeLabel(p.index);
      break;
    case PieceKind::Spikes:
      if (fits(p.index, b.spikes.size())) return makeSpikes(p.index);
      break;
    case PieceKind::Platform:
      // Platforms have no three-slot table, so any row of the mover table will do, provided that
      // it is not a rider.
      if (p.index >= 1 && static_cast<size_t>(p.index) <= b.movers.size() &&
          b.movers[p.index - 1].spikes == 0)
        return makePlatform(p.index);
      break;
  }
  logLine("level " + std::to_string(b.world) + "-" + std::to_string(b.level) + " names a piece it lacks (" +
          std::to_string(p.index) + "): skipped");
}

void Arcade::makeExit(int k) {
  const ExitSpec& e = block_->exits[k - 1];
  const bool isLong = e.bar == ExitBar::Long;
  auto bar = newImage(boardGroup_.get(), isLong ? "art/long.png" : "art/short.png", isLong ? 10 : 87,
                      isLong ? 100 : 12, e.x, e.y);
  bar->rotation = e.rotation;
  bar->isVisible = false;
  // The colour is also the tag that the level dump writes for this exit.
  bar->myName = e.colour;
  bar->name = "exit" + std::to_string(k);
  exits_[k - 1] = bar;
  exitColours_[k - 1] = e.colour;
  addMade("exit", bar, BodyType::Static, {fixture(BodyValues{})}, e.colour);
}

void Arcade::makeLabel(int k) {
  const ExitSpec& e = block_->exits[k - 1];
  auto label =
      newRetinaText("text", e.label.x, e.label.y, gameFont_, 14, 255, 255, 255, "left", boardGroup_.get());
  label->fitInside(contentBox().moved(-boardHolder_->x, -boardHolder_->y));  // the screen, in board units
  label->name = "text_exit" + std::to_string(k);
  exitLabels_[k - 1] = label;
  // Recorded directly and not through addMade, because a label has no body; the body type here is
  // only a filler that the dump does not write.
  made_.push_back({"label", label, false, BodyType::Static, {}, e.colour});
}

void Arcade::makeSpikes(int k) {
  const SpikesSpec& s = block_->spikes[k - 1];
  auto spikes = newImage(boardGroup_.get(), "art/spikes.png", 25, 25, s.x, s.y);
  spikes->rotation = s.rotation;
  spikes->myName = "hazard";
  spikes->name = k == 1 ? "hazard" : "hazard" + std::to_string(k);
  hazards_[k - 1] = spikes;
  FixtureDef f = fixture(s.body);
  // The radius makes the body a circle, so turning the picture does not change the area that
  // kills.
  f.radius = 12;
  addMade("spikes", spikes, BodyType::Static, {f});
}

void Arcade::makePlatform(int row) {
  const MoverSpec& m = block_->movers[row - 1];
  auto platform = newImage(boardGroup_.get(), "art/platform.png", 50, 10, m.x, m.y);
  platform->rotation = m.rotation;
  platform->name = "platform" + std::to_string(row);
  // A kinematic body is not moved by forces, so the push leaves the platform to its timer.
  addMade("platform", platform, BodyType::Kinematic, {fixture(m.body)});
  MoverFields f{m.x, m.x, m.y, m.y, 1};
  (m.axis == 'x' ? f.xEnd : f.yEnd) += m.travel;
  (m.axis == 'x' ? f.yEnd : f.xEnd) += m.otherTravel;
  // As with riders, the entry with its travel has to be in place before startMover runs.
  movers_[platform.get()] = f;
  startMover(m.axis, m.step, platform);
}

void Arcade::spawnBalls() {
  // One random draw is made per ball, so the order of the spawns decides which ball gets which
  // draw.
  Random& r = App::current().random;
  for (const SpawnSpec& s : block_->spawns) {
    if (colourIndex(s.colour) < 0) {
      logLine("a spawn has no ball colour \"" + s.colour + "\": skipped");
      continue;
    }
    // Both bounds are inclusive. With x0 60, xi 5 and i from 1 to 3 the balls stand at x 65, 70
    // and 75; a j range of 0 to 0 runs the inner loop once.
    for (int i = s.i0; i <= s.i1; ++i) {
      for (int j = s.j0; j <= s.j1; ++j) {
        auto ball = newSprite(ballGroup_.get(), ballSet_);
        ball->x = s.x0 + s.xi * i + s.xj * j;
        ball->y = s.y0 + s.yi * i + s.yj * j;
        ball->myName = s.colour;
        ball->name = "ball";
        ball->xScale = ball->yScale = suffix_ ? 0.5 : 1;
        FixtureDef f = fixture(s.body);
        f.radius = 7;
        Physics::get().addBody(ball, BodyType::Dynamic, {f});
        // Picks one of three sequences named after the colour, such as "green2", so ballSet_ needs
        // the names 1 to 3 for each colour that is spawned.
        ball->prepare(s.colour + std::to_string(r.range(1, 3)));
        ball->play();
      }
    }
  }
}

void Arcade::addMade(const std::string& kind, const ObjectPtr& obj, BodyType type,
                     std::vector<FixtureDef> fixtures, const std::string& colour) {
  // The body is added first, since the next line moves the fixtures away. The result is kept so
  // that the dump writes a null body when this failed.
  bool ok = Physics::get().addBody(obj, type, fixtures);
  made_.push_back({kind, obj, ok, type, std::move(fixtures), colour});
}

}  // namespace tw::game
