/*
 * Plays level 15 of each world for 40 virtual seconds and looks at the Box2D contact list once a
 * second, to see which bodies the particles meet.
 */
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/physics/Physics.h"
#include "tests/game/ArcadeFixture.h"

namespace tw::test {
namespace {

struct ParticlesTest : ArcadeFixture {};

// The falling decoration drifts over walls, exits and balls without so much as a contact with them, and
// ends at the destroy line, in every world.
TEST_F(ParticlesTest, ParticlesMeetOnlyTheDestroyLineWhichRemovesThem) {
  for (int world = 1; world <= 3; ++world) {
    SCOPED_TRACE("world " + std::to_string(world));
    open(world, 15);
    tiltTowards(90);
    // Holding the pointers lets removed() be asked at the end of particles that have already left
    // the board.
    std::set<ObjectPtr> seen;
    int contactsWithOthers = 0;
    for (int second = 0; second < 40; ++second) {
      app->advance(1000);
      std::set<const b2Body*> particles;
      const b2Body* line = nullptr;
      for (auto& o : arcade().boardGroup().children()) {
        if (o->myName == "particle") {
          seen.insert(o);
          particles.insert(Physics::get().bodyOf(*o));
        }
        if (o->myName == "destroy") line = Physics::get().bodyOf(*o);
      }
      // Box2D also lists pairs whose bounding boxes overlap without touching, so a zero count says
      // more than that nothing collided. A pair counts when either body is a particle and neither
      // is the destroy line.
      for (b2Contact* c = Physics::get().world()->GetContactList(); c; c = c->GetNext()) {
        const b2Body* a = c->GetFixtureA()->GetBody();
        const b2Body* b = c->GetFixtureB()->GetBody();
        if ((particles.count(a) || particles.count(b)) && a != line && b != line) ++contactsWithOthers;
      }
    }
    EXPECT_EQ(contactsWithOthers, 0);
    int removed = 0;
    for (auto& p : seen) removed += p->removed();
    EXPECT_GE(seen.size(), 19u);
    EXPECT_GT(removed, 0) << "of " << seen.size();
    app->scenes.changeScene("levels", "");
    app->advance(100);
  }
}

}  // namespace
}  // namespace tw::test
