#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.h"

class b2World;
class b2Body;

namespace tw {

enum class BodyType { Static, Kinematic, Dynamic };

/// One fixture of a body, in the object's own frame (content units from its centre).
/// A polygon when POINTS is not empty, a circle when RADIUS > 0, else the object's rectangle.
struct FixtureDef {
  std::vector<std::pair<double, double>> points;  ///< convex, 3 to 8 points, clockwise on screen
  double radius = 0;
  double density = 1;
  double friction = 0.3;
  double bounce = 0.2;
  bool isSensor = false;
  /// Two fixtures meet only when each one's category is in the other's mask (Box2D's filter).
  uint16_t categoryBits = 0x0001;
  uint16_t maskBits = 0xFFFF;
};

/// A collision, as the object that is told sees it. Only the "began" phase is reported.
struct CollisionEvent {
  std::string phase = "began";
  DisplayObject* self = nullptr;
  DisplayObject* other = nullptr;
};

/// The app's one physics world over Box2D. Screen y points down, angles turn clockwise, 20 units a metre
/// unless set otherwise. A body's position is its display object's position in the parent group's frame.
/// Contacts that began during a step are delivered after it, in order; an object removed by a handler
/// takes part in no later event of that step, and its body goes with it. Setting an object's x, y or
/// rotation moves its body (and wakes what lies around it); turning a body made only of circles round its
/// centre changes nothing in the world, so it leaves the body where it is.
class Physics {
 public:
  static Physics& get();

  /// Creates the world on first use, and anew when it holds no body (gravity 9.8 m/s^2 down; it is never
  /// stopped), and hooks its step into the tick of the running App, which must exist.
  void start();
  bool started() const { return world_ != nullptr; }
  /// Drops the world once its last body is gone, so the next app's run starts from the same state as
  /// the first (Box2D's order of contacts depends on the world's history). False while bodies remain.
  bool reset();
  /// Gravity in m/s^2 (y down); wakes every body.
  void setGravity(double gx, double gy);
  /// Content units per metre; bodies made before keep their size in metres.
  void setScale(double unitsPerMetre);
  double scale() const { return scale_; }

  /// Gives OBJ a body of TYPE made of FIXTURES; replaces a body it had. False when the world isn't started.
  bool addBody(const ObjectPtr& obj, BodyType type, const std::vector<FixtureDef>& fixtures);
  bool hasBody(const DisplayObject& obj) const;
  /// Takes the body away from OBJ (the object and its collision listener stay); harmless without one.
  void removeBody(DisplayObject& obj);

  /// Force in newtons at a content point (parent frame); lasts one step.
  void applyForce(DisplayObject& obj, double fx, double fy, double px, double py);
  /// Impulse in newton-seconds at a content point (parent frame).
  void applyLinearImpulse(DisplayObject& obj, double ix, double iy, double px, double py);
  void applyAngularImpulse(DisplayObject& obj, double impulse);
  /// Linear velocity in content units per second.
  void setLinearVelocity(DisplayObject& obj, double vx, double vy);
  void getLinearVelocity(const DisplayObject& obj, double& vx, double& vy) const;
  void setAngularVelocity(DisplayObject& obj, double degreesPerSecond);
  /// Whether the body takes part in the simulation.
  void setActive(DisplayObject& obj, bool active);

  /// The object's own collision listener ("began" with each other object); kept across addBody.
  void setCollisionListener(DisplayObject& obj, std::function<void(const CollisionEvent&)> fn);
  /// A listener that hears every collision (self is the first object of the pair).
  int addGlobalListener(std::function<void(const CollisionEvent&)> fn);
  void removeGlobalListener(int id);

  /// Moves the bodies of objects the game moved, steps the world by DT seconds (8 velocity and 3 position
  /// iterations), moves the objects whose bodies moved, then delivers the contacts that began: to the
  /// first object's listener, the second's, then the global ones, stopping once either object is removed.
  void step(double dtSeconds);
  /// Bodies in the world (for tests).
  int bodyCount() const;
  /// The Box2D world (for dumps and tests); null before start().
  b2World* world() { return world_.get(); }
  /// The body of OBJ, or null.
  b2Body* bodyOf(const DisplayObject& obj) const;

 private:
  Physics();
  ~Physics();
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::unique_ptr<b2World> world_;
  double scale_ = 20;
};

}  // namespace tw
