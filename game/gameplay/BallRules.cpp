// The rules that act on balls: exits and their quotas, the not-enough test, spikes and movers.
#include <algorithm>
#include <array>

#include "engine/core/Trace.h"
#include "engine/platform/App.h"
#include "game/gameplay/Arcade.h"

namespace tw::game {

bool Arcade::isBall(const DisplayObject* o) const {
  // A ball that an earlier event has removed fails here, so it is not counted twice. The parent
  // check matters because exits carry a colour name in myName too.
  return o && !o->removed() && o->parent() == ballGroup_.get() && colourIndex(o->myName) >= 0;
}

void Arcade::startMover(char axis, double step, const ObjectPtr& object) {
  // try_emplace keeps an entry the builder has already stored, with its travel. Only an object
  // without one gets an entry whose ends equal its present position.
  MoverFields& fields =
      movers_.try_emplace(object.get(), MoverFields{object->x, object->x, object->y, object->y})
          .first->second;
  fields.axis = axis;
  fields.step = step;
  // The timer holds a weak handle, so it does not keep a removed object alive; its ticks then do
  // nothing.
  ObjectWeak weak = object;
  platformMovementTimer_ = App::current().timers.performWithDelay(
      50,
      [this, weak, axis, step](const TimerEvent&) {
        auto o = weak.lock();
        if (!o || o->removed()) return;
        MoverFields& m = movers_[o.get()];
        double& p = axis == 'x' ? o->x : o->y;
        p = moverTick(m, axis, step, p);
      },
      0);
  timerList_.push_back(platformMovementTimer_);
}

void Arcade::armExit(int k, const std::string& colour) {
  const ObjectPtr& e = exits_[k - 1];
  int c = colourIndex(colour);
  // An exit that was not made, or whose colour is unknown, gets no listener and so takes no balls.
  if (!e || c < 0) return;
  Physics::get().setCollisionListener(*e,
                                      [this, k, c](const CollisionEvent& ev) { exitCollision(k, c, ev); });
}

void Arcade::exitCollision(int k, int c, const CollisionEvent& e) {
  if (e.phase != "began" || !st_.playing) return;
  DisplayObject* other = e.other;
  if (isBall(other)) {
    App& app = App::current();
    int d = colourIndex(other->myName);
    if (d == c) {
      app.audio().play(correctExit_);
      // deliver() has to run before the trace, the label refresh and the shortage test, which all
      // read the counts it changes.
      bool completed = st_.deliver(k, c);
      const DisplayObject& bar = *exits_[k - 1];
      floatScore("100", bar.x + app.contentWidth() / 2, bar.y + app.contentHeight() / 2, 22, 255);
      other->removeSelf();
      trace("level")
          .str("op", "delivered")
          .num("exit", k)
          .str("colour", colourName(c))
          .num("delivered", st_.exitDelivered[k - 1][c])
          .num("quota", st_.exitQuota[k - 1][c])
          .boolean("completed", completed)
          .num("points", st_.exitPoints);
      // Only this exit's slot is filled; the default strings in the other two give colour index
      // -1, and refreshExitLabels skips them.
      std::array<std::string, 3> only;
      only[k - 1] = colourName(c);
      refreshExitLabels(only[0], only[1], only[2]);
      // A correct delivery can also cause a shortage, when a ball beyond this exit's quota was
      // needed by another exit of the colour.
      checkNotEnough(c);
    } else {
      app.audio().play(wrongExit_);
      st_.lose(d);
      other->removeSelf();
      trace("level")
          .str("op", "wrongExit")
          .num("exit", k)
          .str("colour", colourName(d))
          .num("ballsLeft", st_.ballsLeft[d]);
      checkNotEnough(d);
    }
  }
  refreshSideCounts();
}

void Arcade::refreshExitLabels(const std::string& c1, const std::string& c2, const std::string& c3) {
  const std::string* given[3] = {&c1, &c2, &c3};
  for (int k = 1; k <= 3; ++k) {
    int c = colourIndex(*given[k - 1]);
    if (c < 0 || !exitLabels_[k - 1]) continue;
    int r = st_.labelValue(k, c);
    // With a quota of 3 the third delivery writes 0; the fourth gives -1, and the 0 stays on the
    // label.
    if (r >= 0) exitLabels_[k - 1]->updateText(r);
  }
}

void Arcade::checkNotEnough(int c) {
  if (st_.notEnough(c)) showRetrySign(texts_.notEnoughLine);
}

void Arcade::armHazards(int n) {
  App& app = App::current();
  for (int k = 1; k <= std::min(n, 3); ++k) {
    const ObjectPtr& h = hazards_[k - 1];
    if (!h) continue;
    Physics::get().setCollisionListener(*h, [this](const CollisionEvent& ev) { hazardCollision(ev); });
    ObjectWeak weak = h;
    // The spin state is shared by pointer so that it lasts from tick to tick; each hazard gets its
    // own.
    auto spin = std::make_shared<SpinState>();
    timerList_.push_back(app.timers.performWithDelay(
        10,
        [weak, spin](const TimerEvent&) {
          if (auto o = weak.lock(); o && !o->removed()) o->rotation += spin->tick();
        },
        0));
  }
}

void Arcade::hazardCollision(const CollisionEvent& e) {
  if (e.phase != "began" || !isBall(e.other)) return;
  DisplayObject* ball = e.other;
  int d = colourIndex(ball->myName);
  App::current().audio().play(death_);
  st_.lose(d);
  // The explosion copies the ball's position, so it is made before the ball is removed.
  explodeAt(*ball);
  ball->removeSelf();
  trace("level").str("op", "spikes").str("colour", colourName(d)).num("ballsLeft", st_.ballsLeft[d]);
  checkNotEnough(d);
  refreshSideCounts();
}

void Arcade::explodeAt(const DisplayObject& ball) {
  App& app = App::current();
  auto boom = newSprite(boardGroup_.get(), explosionSet_);
  boom->x = ball.x;
  boom->y = ball.y;
  boom->rotation = app.random.range(1, 360);
  // The larger explosion sheet has frames of 50 instead of 25, so half scale shows both at the
  // same size.
  boom->xScale = boom->yScale = suffix_ ? 0.5 : 1;
  boom->name = "explosion";
  boom->prepare("play");
  boom->play();
  ObjectWeak weak = boom;
  timerList_.push_back(app.timers.performWithDelay(350, [weak](const TimerEvent&) {
    if (auto o = weak.lock(); o && !o->removed()) o->removeSelf();
  }));
}

}  // namespace tw::game
