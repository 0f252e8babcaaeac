#pragma once
#include "engine/physics/Physics.h"
#include "engine/physics/Units.h"

class b2Body;

namespace tw {

/// Adds the fixture DEF to BODY, the body of OBJ: a convex polygon, a circle or OBJ's scaled rectangle.
/// A shape Box2D can't take (too few distinct points, no area, more than 8 points) is left out with a log
/// line; false then.
bool addFixture(b2Body& body, const DisplayObject& obj, const FixtureDef& def, const Units& u);

}  // namespace tw
