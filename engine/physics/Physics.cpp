#include "engine/physics/Physics.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/BodyShapes.h"
#include "engine/physics/Units.h"
#include "engine/platform/App.h"

namespace tw {

namespace {

using CollisionFn = std::function<void(const CollisionEvent&)>;

// Destroys bodies, or queues them while the world is locked (no caller should be inside Step, but a link
// dropped there must not corrupt the world).
struct Releaser {
  b2World* world = nullptr;
  std::vector<b2Body*> doomed;
  void release(b2Body* body) {
    body->GetUserData().pointer = 0;
    if (world->IsLocked())
      doomed.push_back(body);
    else
      world->DestroyBody(body);
  }
};

// Cleared when the world goes at exit, so links that outlive it leave their bodies alone.
Releaser* gReleaser = nullptr;

// What an object with a body holds in its `link`. The object owns the link, so the raw pointer back to it is
// valid for as long as the link lives; dropping the link (removal, scene freeze) destroys the body.
struct BodyLink : ObjectLink {
  BodyLink(DisplayObject* o, ObjectWeak w) : obj(o), weak(std::move(w)) {}
  ~BodyLink() override;
  DisplayObject* obj;
  ObjectWeak weak;
  b2Body* body = nullptr;
  CollisionFn listener;
  // The object's and the body's pose as last agreed; a difference on either side is a move to pass on.
  double objX = 0, objY = 0, objRotation = 0;
  b2Vec2 bodyPos{0, 0};
  float bodyAngle = 0;
  // A body of circles round its centre is the same at any angle: a turn alone is kept here, in degrees
  // the object stands ahead of its body, instead of moving the body.
  bool round = false;
  double turn = 0;
};

BodyLink* linkOf(const DisplayObject& obj) { return dynamic_cast<BodyLink*>(obj.link.get()); }
BodyLink* linkOf(b2Body* b) { return reinterpret_cast<BodyLink*>(b->GetUserData().pointer); }

bool isRound(b2Body& body) {
  if (!body.GetFixtureList()) return false;
  for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
    if (f->GetType() != b2Shape::e_circle) return false;
    if (static_cast<b2CircleShape*>(f->GetShape())->m_p != b2Vec2_zero) return false;
  }
  return true;
}

b2BodyType toBox2d(BodyType t) {
  switch (t) {
    case BodyType::Static:
      return b2_staticBody;
    case BodyType::Kinematic:
      return b2_kinematicBody;
    case BodyType::Dynamic:
      return b2_dynamicBody;
  }
  return b2_staticBody;
}

}  // namespace

struct Physics::Impl : b2ContactListener {
  struct Pair {
    ObjectPtr a, b;
    const b2Fixture *fa, *fb;
  };
  struct Global {
    int id;
    CollisionFn fn;
  };

  b2World* world = nullptr;
  Releaser releaser;
  std::vector<Pair> pending;
  std::vector<std::shared_ptr<Global>> globals;
  int nextGlobalId = 0;

  /// Records the pair; the world is locked here, so nothing is created, destroyed or called back.
  void BeginContact(b2Contact* c) override {
    b2Fixture* fa = c->GetFixtureA();
    b2Fixture* fb = c->GetFixtureB();
    BodyLink* la = linkOf(fa->GetBody());
    BodyLink* lb = linkOf(fb->GetBody());
    if (!la || !lb) return;
    for (const Pair& p : pending)  // a time-of-impact sub-step may begin the same contact again
      if (p.fa == fa && p.fb == fb) return;
    ObjectPtr a = la->weak.lock(), b = lb->weak.lock();
    if (a && b) pending.push_back(Pair{std::move(a), std::move(b), fa, fb});
  }

  /// Wakes BODY and whatever touches it or lies where it now is: a teleport is no contact to Box2D.
  void wakeAround(b2Body* body) {
    if (body->GetType() != b2_staticBody) body->SetAwake(true);
    for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) e->other->SetAwake(true);
    b2AABB box;
    bool any = false;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
        b2AABB a;
        f->GetShape()->ComputeAABB(&a, body->GetTransform(), i);
        if (any)
          box.Combine(a);
        else
          box = a;
        any = true;
      }
    }
    if (!any) return;
    struct Waker : b2QueryCallback {
      bool ReportFixture(b2Fixture* f) override {
        if (f->GetBody()->GetType() == b2_dynamicBody) f->GetBody()->SetAwake(true);
        return true;
      }
    } waker;
    world->QueryAABB(&waker, box);
  }

  /// Passes the game's moves of objects on to their bodies.
  void syncIn(const Units& u) {
    for (b2Body* b = world->GetBodyList(); b; b = b->GetNext()) {
      BodyLink* l = linkOf(b);
      if (!l) continue;
      const DisplayObject& o = *l->obj;
      if (o.x == l->objX && o.y == l->objY && o.rotation == l->objRotation) continue;
      if (l->round && o.x == l->objX && o.y == l->objY) {
        l->turn += o.rotation - l->objRotation;  // spinning spikes: no transform, nobody to wake
        l->objRotation = o.rotation;
        continue;
      }
      l->objX = o.x, l->objY = o.y, l->objRotation = o.rotation;
      l->turn = 0;
      l->bodyPos = u.metres(o.x, o.y);
      l->bodyAngle = Units::radians(o.rotation);
      b->SetTransform(l->bodyPos, l->bodyAngle);
      wakeAround(b);
    }
  }

  /// Moves the objects whose bodies moved.
  void writeBack(const Units& u) {
    for (b2Body* b = world->GetBodyList(); b; b = b->GetNext()) {
      BodyLink* l = linkOf(b);
      if (!l || (b->GetPosition() == l->bodyPos && b->GetAngle() == l->bodyAngle)) continue;
      l->bodyPos = b->GetPosition();
      l->bodyAngle = b->GetAngle();
      DisplayObject& o = *l->obj;
      o.x = l->objX = u.units(l->bodyPos.x);
      o.y = l->objY = u.units(l->bodyPos.y);
      o.rotation = l->objRotation = Units::degrees(l->bodyAngle) + l->turn;
    }
  }

  /// Tells each pair to its two objects and the global listeners, stopping as soon as either side is dead.
  void deliver() {
    std::vector<Pair> pairs;
    pairs.swap(pending);
    for (const Pair& p : pairs) {
      auto alive = [&p] { return !p.a->removed() && !p.b->removed(); };
      for (int side = 0; side < 2 && alive(); ++side) {
        DisplayObject& self = side == 0 ? *p.a : *p.b;
        DisplayObject& other = side == 0 ? *p.b : *p.a;
        BodyLink* l = linkOf(self);
        if (!l || !l->listener) continue;
        CollisionFn fn = l->listener;  // the handler may drop its own link
        fn(CollisionEvent{"began", &self, &other});
      }
      auto walk = globals;
      for (auto& g : walk) {
        if (!alive()) break;
        if (g->fn) g->fn(CollisionEvent{"began", p.a.get(), p.b.get()});
      }
    }
  }
};

BodyLink::~BodyLink() {
  if (body && gReleaser) gReleaser->release(body);
}

Physics& Physics::get() {
  static Physics physics;
  return physics;
}

Physics::Physics() : impl_(std::make_unique<Impl>()) { gReleaser = &impl_->releaser; }

Physics::~Physics() { gReleaser = nullptr; }

void Physics::start() {
  // An empty world starts over: Box2D's order of contacts depends on the world's history, and a screen
  // must play the same whichever screens came before it.
  if (world_ && world_->GetBodyCount() == 0) reset();
  if (!world_) {
    world_ = std::make_unique<b2World>(b2Vec2(0, 9.8f));
    world_->SetContactListener(impl_.get());
    impl_->world = impl_->releaser.world = world_.get();
  }
  if (App* app = App::currentOrNull()) app->physicsStep = [](double dt) { Physics::get().step(dt); };
}

bool Physics::reset() {
  if (!world_) return true;
  if (world_->GetBodyCount() > 0) {
    logLine("physics world kept: " + std::to_string(world_->GetBodyCount()) + " bodies still live");
    return false;
  }
  impl_->pending.clear();
  impl_->world = impl_->releaser.world = nullptr;
  world_.reset();
  return true;
}

void Physics::setGravity(double gx, double gy) {
  if (!world_) return;
  world_->SetGravity(b2Vec2(static_cast<float>(gx), static_cast<float>(gy)));
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

void Physics::setScale(double unitsPerMetre) {
  if (!std::isfinite(unitsPerMetre) || unitsPerMetre <= 0) {
    logLine("physics: ignoring a scale of " + std::to_string(unitsPerMetre) + " units per metre");
    return;
  }
  if (unitsPerMetre != scale_ && bodyCount() > 0)
    logLine("physics: the scale changes with bodies in the world; they keep their size in metres");
  scale_ = unitsPerMetre;
}

bool Physics::addBody(const ObjectPtr& obj, BodyType type, const std::vector<FixtureDef>& fixtures) {
  if (!obj || obj->removed()) return false;
  if (!world_) {
    logLine("physics: a body was asked for before the world was started");
    return false;
  }
  BodyLink* l = linkOf(*obj);
  if (!l) {
    obj->link = std::make_unique<BodyLink>(obj.get(), obj);
    l = linkOf(*obj);
  } else if (l->body) {
    impl_->releaser.release(l->body);
    l->body = nullptr;
  }
  const Units u{scale_};
  b2BodyDef def;
  def.type = toBox2d(type);
  def.position = u.metres(obj->x, obj->y);
  def.angle = Units::radians(obj->rotation);
  def.userData.pointer = reinterpret_cast<uintptr_t>(l);
  l->body = world_->CreateBody(&def);
  l->objX = obj->x, l->objY = obj->y, l->objRotation = obj->rotation;
  l->bodyPos = def.position;
  l->bodyAngle = def.angle;
  l->turn = 0;
  for (const FixtureDef& f : fixtures) addFixture(*l->body, *obj, f, u);
  l->round = isRound(*l->body);
  return true;
}

bool Physics::hasBody(const DisplayObject& obj) const { return bodyOf(obj) != nullptr; }

b2Body* Physics::bodyOf(const DisplayObject& obj) const {
  BodyLink* l = linkOf(obj);
  return l ? l->body : nullptr;
}

void Physics::removeBody(DisplayObject& obj) {
  BodyLink* l = linkOf(obj);
  if (!l || !l->body) return;
  impl_->releaser.release(l->body);
  l->body = nullptr;
}

void Physics::applyForce(DisplayObject& obj, double fx, double fy, double px, double py) {
  if (b2Body* b = bodyOf(obj))
    b->ApplyForce(b2Vec2(static_cast<float>(fx), static_cast<float>(fy)), Units{scale_}.metres(px, py), true);
}

void Physics::applyLinearImpulse(DisplayObject& obj, double ix, double iy, double px, double py) {
  if (b2Body* b = bodyOf(obj))
    b->ApplyLinearImpulse(b2Vec2(static_cast<float>(ix), static_cast<float>(iy)),
                          Units{scale_}.metres(px, py), true);
}

void Physics::applyAngularImpulse(DisplayObject& obj, double impulse) {
  if (b2Body* b = bodyOf(obj)) b->ApplyAngularImpulse(static_cast<float>(impulse), true);
}

void Physics::setLinearVelocity(DisplayObject& obj, double vx, double vy) {
  if (b2Body* b = bodyOf(obj)) b->SetLinearVelocity(Units{scale_}.metres(vx, vy));
}

void Physics::getLinearVelocity(const DisplayObject& obj, double& vx, double& vy) const {
  vx = vy = 0;
  if (b2Body* b = bodyOf(obj)) {
    const Units u{scale_};
    vx = u.units(b->GetLinearVelocity().x);
    vy = u.units(b->GetLinearVelocity().y);
  }
}

void Physics::setAngularVelocity(DisplayObject& obj, double degreesPerSecond) {
  if (b2Body* b = bodyOf(obj)) b->SetAngularVelocity(Units::radians(degreesPerSecond));
}

void Physics::setActive(DisplayObject& obj, bool active) {
  if (b2Body* b = bodyOf(obj)) b->SetEnabled(active);
}

void Physics::setCollisionListener(DisplayObject& obj, std::function<void(const CollisionEvent&)> fn) {
  if (obj.removed()) return;
  BodyLink* l = linkOf(obj);
  if (!l) {
    obj.link = std::make_unique<BodyLink>(&obj, obj.weak_from_this());
    l = linkOf(obj);
  }
  l->listener = std::move(fn);
}

int Physics::addGlobalListener(std::function<void(const CollisionEvent&)> fn) {
  auto g = std::make_shared<Impl::Global>(Impl::Global{++impl_->nextGlobalId, std::move(fn)});
  impl_->globals.push_back(g);
  return g->id;
}

void Physics::removeGlobalListener(int id) {
  auto& v = impl_->globals;
  for (auto it = v.begin(); it != v.end(); ++it) {
    if ((*it)->id == id) {
      (*it)->fn = nullptr;  // a delivery walking a copy skips it from now on
      v.erase(it);
      return;
    }
  }
}

void Physics::step(double dtSeconds) {
  if (!world_ || world_->IsLocked()) return;
  const Units u{scale_};
  impl_->syncIn(u);
  world_->Step(static_cast<float>(dtSeconds), 8, 3);
  for (b2Body* b : impl_->releaser.doomed) world_->DestroyBody(b);
  impl_->releaser.doomed.clear();
  impl_->writeBack(u);
  impl_->deliver();
}

int Physics::bodyCount() const { return world_ ? world_->GetBodyCount() : 0; }

}  // namespace tw
