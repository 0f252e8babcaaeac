/*
 * Checks the layer between display objects and Box2D bodies: conversion between content units and
 * metres, whether the game or the simulation decides a pose, how contacts are reported, and when
 * bodies are destroyed. The fixture runs the app's own loop at 20 units per metre without gravity,
 * and tests make bodies with its helpers, step the app and compare each object with its body.
 * Collision tests extend it with a log filled by per-object listeners and a global one. The
 * physics world is shared, so each test must leave the body count as it found it.
 */
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/display/Shapes.h"
#include "engine/physics/Physics.h"
#include "tests/support/TestApp.h"

namespace tw {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A level-like frame: every body lives in a group whose origin is far from the screen's, so a body's
// position is checked to be its object's position in the parent's frame.
struct PhysicsTest : test::AppFixture {
  Physics& physics = Physics::get();
  GroupPtr board;
  int bodiesBefore = 0;

  void SetUp() override {
    test::AppFixture::SetUp();
    physics.start();
    physics.setScale(20);
    // Tests that need a fall switch gravity on and may leave it on, since it is zeroed again here.
    physics.setGravity(0, 0);
    board = newGroup(&app->stage.root());
    board->x = 270;
    board->y = 160;
    // The world may already hold bodies, so counts in the tests are taken relative to this.
    bodiesBefore = physics.bodyCount();
  }
  void TearDown() override {
    // Removing the group removes the objects left in it, and their bodies must go along; the count
    // below catches one that stays.
    board->removeSelf();
    EXPECT_EQ(physics.bodyCount(), bodiesBefore) << "a body outlived its object";
    physics.setScale(20);
    test::AppFixture::TearDown();
  }

  CirclePtr ball(double x, double y, double radius = 7, FixtureDef f = {}) {
    auto c = newCircle(board.get(), x, y, radius);
    // The fixture definition is taken by value, so setting its radius does not touch the caller's
    // copy. The default 7 units are 0.35 m.
    f.radius = radius;
    EXPECT_TRUE(physics.addBody(c, BodyType::Dynamic, {f}));
    return c;
  }
  RectPtr block(double x, double y, double w, double h, BodyType type = BodyType::Static, FixtureDef f = {}) {
    auto r = newRect(board.get(), x, y, w, h);
    // With neither radius nor points in the definition, the body takes the object's own rectangle.
    EXPECT_TRUE(physics.addBody(r, type, {f}));
    return r;
  }
  // The body's pose in content units and degrees.
  void bodyPose(const DisplayObject& o, double& x, double& y, double& deg) {
    b2Body* b = physics.bodyOf(o);
    // ASSERT_NE returns from the function on failure, which needs a void return type; hence the
    // pose comes back through references.
    ASSERT_NE(b, nullptr);
    // The group's offset of 270, 160 is not involved: bodies are placed in the parent's frame, so
    // the result compares directly with the object's x and y.
    x = b->GetPosition().x * physics.scale();
    y = b->GetPosition().y * physics.scale();
    deg = b->GetAngle() * 180 / kPi;
  }
};

TEST_F(PhysicsTest, BallFallsUnderGravityAndItsObjectFollows) {
  struct Case {
    double unitsPerMetre;
  };
  for (Case c : {Case{20}, Case{40}}) {
    physics.setScale(c.unitsPerMetre);
    physics.setGravity(0, 9.8);
    auto b = ball(10, -50);
    app->advance(1000);  // 60 ticks through the app's own loop
    // Semi-implicit Euler over 60 steps: g dt^2 n(n+1)/2 metres.
    const double metres = 9.8 * 1830 / 3600.0;
    EXPECT_NEAR(b->y, -50 + metres * c.unitsPerMetre, 0.01 * c.unitsPerMetre) << c.unitsPerMetre;
    EXPECT_DOUBLE_EQ(b->x, 10);
    EXPECT_DOUBLE_EQ(b->rotation, 0);
    double bx, by, deg;
    bodyPose(*b, bx, by, deg);
    EXPECT_NEAR(bx, b->x, 1e-4);
    EXPECT_NEAR(by, b->y, 1e-4);
    b->removeSelf();
  }
}

TEST_F(PhysicsTest, BallComesToRestOnEveryKindOfGround) {
  // Each ground's top edge lies at y 95; a ball of radius 7 rests at 88 (less Box2D's 0.01 m polygon skin).
  // The ball drops near the end of the flat grounds, which are 200 wide.
  struct Case {
    const char* name;
    std::function<ObjectPtr()> make;
    double restY;
    // Near the end at 100 on purpose: a ground whose scale or rotation was ignored would be too
    // narrow and the ball would miss it. The circle uses 0, its highest point.
    double ballX = 90;
  };
  // 0.2 units at this scale, so on a polygon the ball's centre rests at 87.8.
  const double skin = 0.01 * 20;
  std::vector<Case> cases = {
      {"polygon, clockwise on screen",
       [&] {
         auto r = newRect(board.get(), 0, 100, 1, 1);
         FixtureDef f;
         // Points are relative to the object at y 100, so -5 is the top edge at 95. The next case
         // lists the corners in the opposite order, and both must give a solid ground.
         f.points = {{-100, -5}, {100, -5}, {100, 5}, {-100, 5}};
         physics.addBody(r, BodyType::Static, {f});
         return r;
       },
       88 - skin},
      {"polygon, the other way round",
       [&] {
         auto r = newRect(board.get(), 0, 100, 1, 1);
         FixtureDef f;
         f.points = {{-100, 5}, {100, 5}, {100, -5}, {-100, -5}};
         physics.addBody(r, BodyType::Static, {f});
         return r;
       },
       88 - skin},
      {"the object's rectangle", [&] { return block(0, 100, 200, 10); }, 88 - skin},
      {"a scaled object's rectangle",
       [&] {
         auto r = newRect(board.get(), 0, 100, 100, 5);
         // Doubles 100 x 5 to the 200 x 10 of the other grounds.
         r->xScale = r->yScale = 2;
         physics.addBody(r, BodyType::Static, {FixtureDef{}});
         return r;
       },
       88 - skin},
      {"an upright rectangle turned 90 degrees",
       [&] {
         auto r = newRect(board.get(), 0, 100, 10, 200);
         // Turns 10 x 200 into a ground 200 wide and 10 high. Unturned, it would span just -5 to 5
         // and the ball at 90 would fall past.
         r->rotation = 90;
         physics.addBody(r, BodyType::Static, {FixtureDef{}});
         return r;
       },
       88 - skin},
      {"a circle",
       [&] {
         // The top is at 145 - 50 = 95, so the ball rests at 88, with no polygon skin to take off.
         auto c = newCircle(board.get(), 0, 145, 50);
         FixtureDef f;
         f.radius = 50;
         physics.addBody(c, BodyType::Static, {f});
         return c;
       },
       88, 0},
  };
  physics.setGravity(0, 9.8);
  for (auto& c : cases) {
    ObjectPtr ground = c.make();
    auto b = ball(c.ballX, 60);
    app->advance(3000);
    double vx, vy;
    physics.getLinearVelocity(*b, vx, vy);
    EXPECT_NEAR(b->y, c.restY, 0.3) << c.name;
    EXPECT_NEAR(b->x, c.ballX, 0.01) << c.name;
    EXPECT_NEAR(vy, 0, 0.5) << c.name;
    // Compared exactly, since a static body must not write a slightly rounded pose back to its
    // object.
    EXPECT_DOUBLE_EQ(ground->y, ground->kind() == DisplayObject::Kind::Circle ? 145 : 100) << c.name;
    b->removeSelf();
    ground->removeSelf();
  }
}

TEST_F(PhysicsTest, SettingAnObjectsPoseMovesItsBody) {
  struct Case {
    BodyType type;
    std::function<void(DisplayObject&)> set;
    double x, y, deg;
  };
  const std::vector<Case> cases = {
      {BodyType::Static, [](DisplayObject& o) { o.x = 30; }, 30, 0, 0},
      {BodyType::Kinematic, [](DisplayObject& o) { o.y = -12.5; }, 0, -12.5, 0},
      {BodyType::Static, [](DisplayObject& o) { o.rotation = 90; }, 0, 0, 90},
      {BodyType::Dynamic, [](DisplayObject& o) { o.x = -40, o.rotation = -30; }, -40, 0, -30},
  };
  for (auto& c : cases) {
    auto r = block(0, 0, 20, 20, c.type);
    c.set(*r);
    // The new pose reaches the body during a step, not at the assignment.
    app->step();
    double x, y, deg;
    bodyPose(*r, x, y, deg);
    EXPECT_NEAR(x, c.x, 1e-4);
    EXPECT_NEAR(y, c.y, 1e-4);
    EXPECT_NEAR(deg, c.deg, 1e-4);
    // The object keeps exactly what the game set: no round trip through Box2D's floats.
    EXPECT_EQ(r->x, c.x);
    EXPECT_EQ(r->y, c.y);
    EXPECT_EQ(r->rotation, c.deg);
    r->removeSelf();
  }
}

TEST_F(PhysicsTest, TurningARoundBodyLeavesTheWorldAlone) {
  struct Case {
    const char* shape;
    FixtureDef fixture;
    bool moves;  // the body turns with its object and wakes the sleeping ball beside it
  };
  FixtureDef circle, square, offCentre;
  circle.radius = 12;
  square.points = {{-12, -12}, {12, -12}, {12, 12}, {-12, 12}};
  // The same box with its left side pulled in from -12 to -2, so its middle is no longer on the
  // turning axis.
  offCentre.points = {{-2, -12}, {12, -12}, {12, 12}, {-2, 12}};
  for (const Case& c : {Case{"centred circle", circle, false}, Case{"square", square, true},
                        Case{"off-centre box", offCentre, true}}) {
    auto spikes = newCircle(board.get(), 0, 0, 12);
    ASSERT_TRUE(physics.addBody(spikes, BodyType::Static, {c.fixture}));
    // The centres are 25.5 apart. Even the square's corners, 17 from the axis, stay over 8 from
    // the ball's centre as they sweep round, more than its radius of 7, so the ball can be woken
    // but not hit.
    auto b = ball(18, 18);  // clear of the body, inside its bounds' reach
    // Box2D puts a body to sleep after half a second at rest, well within this time.
    app->advance(1500);
    ASSERT_FALSE(physics.bodyOf(*b)->IsAwake()) << c.shape;
    for (int i = 0; i < 30; ++i) {  // a spin of 10 degrees every 10 ms, as armed spikes turn
      spikes->rotation += 10;
      app->advance(10);
    }
    double x, y, deg;
    bodyPose(*spikes, x, y, deg);
    EXPECT_EQ(spikes->rotation, 300) << c.shape << ": the object shows the game's turn";
    // A turned centred circle covers the same area, so its body stays at 0 degrees and the
    // sleeping ball is left alone. The other shapes turn 30 times 10 degrees.
    EXPECT_NEAR(deg, c.moves ? 300 : 0, 1e-3) << c.shape;
    EXPECT_EQ(physics.bodyOf(*b)->IsAwake(), c.moves) << c.shape;
    // A move with the turn still takes the body along, turned.
    spikes->x = 5;
    app->step();
    bodyPose(*spikes, x, y, deg);
    EXPECT_NEAR(x, 5, 1e-4) << c.shape;
    // Compares up to whole turns, so -60 would count as 300.
    EXPECT_NEAR(std::remainder(deg - 300, 360), 0, 1e-3) << c.shape;
    b->removeSelf();
    spikes->removeSelf();
  }
}

TEST_F(PhysicsTest, ARollingBallKeepsTheTurnTheGameGaveIt) {
  auto b = ball(0, 0);
  physics.setLinearVelocity(*b, 20, 0);
  physics.setAngularVelocity(*b, 90);
  // Set on a ball that is already moving: the new angle has to hold without stopping its roll or
  // its spin, giving 30 + 90 = 120 after a second.
  b->rotation = 30;
  app->advance(1000);
  EXPECT_NEAR(b->rotation, 120, 2) << "the game's 30 degrees and a second at 90 a second";
  EXPECT_NEAR(b->x, 20, 1);
}

TEST_F(PhysicsTest, MovingPlatformCarriesASleepingBall) {
  struct Case {
    BodyType type;
    double dy;  // total move of the platform, 1 unit per 50 ms as a mover does
  };
  physics.setGravity(0, 9.8);
  for (Case c : {Case{BodyType::Kinematic, -10}, Case{BodyType::Kinematic, 10}, Case{BodyType::Static, -10},
                 Case{BodyType::Static, 10}}) {
    auto platform = block(0, 100, 200, 10, c.type);
    auto b = ball(0, 80);
    app->advance(3000);
    ASSERT_NEAR(b->y, 88, 0.5);
    ASSERT_FALSE(physics.bodyOf(*b)->IsAwake()) << "the ball should have gone to sleep";
    // A sleeping body is not simulated, so moving the platform has to wake the ball. Otherwise it
    // would stay at 88 while the platform sank away or rose into it.
    for (int i = 0; i < std::abs(c.dy); ++i) {
      platform->y += c.dy > 0 ? 1 : -1;
      app->advance(50);
    }
    // Leaves time to settle after the last move. The ball ends as far from 88 as the platform from
    // 100: at 78 or 98.
    app->advance(1000);
    EXPECT_NEAR(b->y, 88 + c.dy, 0.5) << static_cast<int>(c.type) << " " << c.dy;
    EXPECT_NEAR(physics.bodyOf(*platform)->GetPosition().y * 20, 100 + c.dy, 1e-4);
    b->removeSelf();
    platform->removeSelf();
  }
}

TEST_F(PhysicsTest, ForcesAndImpulsesFollowNewton) {
  auto b = ball(0, 0);
  // About 0.385 kg.
  const double mass = kPi * 0.35 * 0.35;  // density 1 kg/m^2, radius 7 units = 0.35 m
  ASSERT_NEAR(physics.bodyOf(*b)->GetMass(), mass, 1e-4);
  double vx, vy;

  // A force at the centre lasts one step: F = m a for 1/60 s, then nothing.
  physics.applyForce(*b, 3, -2, b->x, b->y);
  app->step();
  physics.getLinearVelocity(*b, vx, vy);
  // 3 N on 0.385 kg is 7.8 m/s², which over one sixtieth of a second gives 0.13 m/s, or 2.6 units
  // per second.
  EXPECT_NEAR(vx, 3 / mass / 60 * 20, 1e-3);
  EXPECT_NEAR(vy, -2 / mass / 60 * 20, 1e-3);
  app->step();
  double vx2, vy2;
  physics.getLinearVelocity(*b, vx2, vy2);
  // The second step must not apply the force again, so the velocity stays as it was.
  EXPECT_NEAR(vx2, vx, 1e-4);
  EXPECT_NEAR(vy2, vy, 1e-4);

  // A steady force for one second.
  physics.setLinearVelocity(*b, 0, 0);
  for (int i = 0; i < 60; ++i) {
    // Given anew before each of the 60 steps because a force lasts one step. The point follows the
    // ball, or the push would start to turn it.
    physics.applyForce(*b, 2, 0, b->x, b->y);
    app->step();
  }
  physics.getLinearVelocity(*b, vx, vy);
  EXPECT_NEAR(vx, 2 / mass * 20, 0.01 * 2 / mass * 20);
  EXPECT_NEAR(vy, 0, 1e-4);
  EXPECT_DOUBLE_EQ(b->rotation, 0);

  // An impulse changes the velocity at once by I / m.
  physics.setLinearVelocity(*b, 0, 0);
  physics.applyLinearImpulse(*b, 0, 0.1, b->x, b->y);
  // Read without a step in between, as an impulse acts at once: 0.1 / 0.385 * 20 is about 5.2
  // units per second.
  physics.getLinearVelocity(*b, vx, vy);
  EXPECT_NEAR(vy, 0.1 / mass * 20, 1e-3);
}

TEST_F(PhysicsTest, PushingTheTopOfABallRightTurnsItClockwise) {
  auto b = ball(0, 0);
  // y grows downwards, so y - 7 is the top of the ball, and a clockwise turn is a positive
  // rotation.
  physics.applyForce(*b, 2, 0, b->x, b->y - 7);
  app->advance(500);
  EXPECT_GT(b->rotation, 1);
  EXPECT_GT(b->x, 0);
  auto c = ball(50, 0);
  physics.applyAngularImpulse(*c, -0.01);
  app->advance(500);
  EXPECT_LT(c->rotation, -1);
  // An angular impulse has no linear part, so the ball turns the other way on the spot.
  EXPECT_NEAR(c->x, 50, 1e-9);
}

TEST_F(PhysicsTest, VelocitiesAreInUnitsAndDegreesPerSecond) {
  auto b = ball(0, 0);
  physics.setLinearVelocity(*b, 30, -15);
  physics.setAngularVelocity(*b, 90);
  app->advance(1000);
  EXPECT_NEAR(b->x, 30, 0.05);
  EXPECT_NEAR(b->y, -15, 0.05);
  EXPECT_NEAR(b->rotation, 90, 0.1);
}

// A ball rolling into things, with every collision written down as "self>other".
struct CollisionTest : PhysicsTest {
  std::vector<std::string> log;
  int global = 0;
  void SetUp() override {
    // The base comes first because it starts physics; TearDown goes the other way round, as the
    // global handler captures this fixture.
    PhysicsTest::SetUp();
    global = physics.addGlobalListener([this](const CollisionEvent& e) { note("all", e); });
  }
  void TearDown() override {
    physics.removeGlobalListener(global);
    PhysicsTest::TearDown();
  }
  // Runs for each logged event and so checks the terms of delivery each time: both objects are
  // still present and the step is over. Box2D does not allow bodies to be destroyed while the
  // world is locked, and handlers here do remove them.
  void note(const std::string& who, const CollisionEvent& e) {
    EXPECT_EQ(e.phase, "began");
    EXPECT_FALSE(e.self->removed());
    EXPECT_FALSE(e.other->removed());
    EXPECT_FALSE(physics.world()->IsLocked()) << "delivered inside the step";
    log.push_back(who + ":" + e.self->name + ">" + e.other->name);
  }
  void listen(DisplayObject& o, std::function<void(const CollisionEvent&)> also = nullptr) {
    physics.setCollisionListener(o, [this, also](const CollisionEvent& e) {
      note("own", e);
      // The extra handler is optional, and calling an empty std::function would throw.
      if (also) also(e);
    });
  }
};

TEST_F(CollisionTest, ContactIsToldOnceToBothSidesThenToGlobalListeners) {
  FixtureDef f;
  // Set on both bodies, because a bounce would break the contact and a second hit would log
  // further events.
  f.bounce = 0;  // Box2D takes the larger of the two
  auto wall = block(50, 0, 10, 100, BodyType::Static, f);
  wall->name = "wall";
  auto b = ball(0, 0, 7, f);
  b->name = "ball";
  listen(*wall);
  listen(*b, [&](const CollisionEvent&) {
    // The step is over: the ball's object already stands where its body is.
    EXPECT_NEAR(b->x, physics.bodyOf(*b)->GetPosition().x * 20, 1e-4);
  });
  // The gap is 38 units, from the ball's edge at 7 to the wall's face at 45, which takes 0.63 s at
  // 60 a second.
  physics.setLinearVelocity(*b, 60, 0);
  app->advance(2000);  // hits after about 0.6 s, then leans on the wall
  ASSERT_EQ(log.size(), 3u);
  // The global listener's self is the pair's first object, whose own listener ran first.
  const bool ballFirst = log[2] == "all:ball>wall";
  EXPECT_EQ(log, ballFirst ? (std::vector<std::string>{"own:ball>wall", "own:wall>ball", "all:ball>wall"})
                           : (std::vector<std::string>{"own:wall>ball", "own:ball>wall", "all:wall>ball"}));
  EXPECT_NEAR(b->x, 50 - 5 - 7, 0.5);
}

TEST_F(CollisionTest, ObjectRemovedByAHandlerTakesNoPartInLaterEvents) {
  enum class Taker { Nobody, FirstHandler, BallItself };
  struct Case {
    Taker taker;
    // With nobody taken, two contacts each tell both sides and the global listener: 6. When the
    // first handler removes the ball, the rest of that contact and the whole second one are
    // dropped: 1. The last case compares the log itself instead.
    size_t events;
  };
  for (Case c : {Case{Taker::Nobody, 6}, Case{Taker::FirstHandler, 1}, Case{Taker::BallItself, 0}}) {
    log.clear();
    // The ball starts overlapping an exit and spikes, so both contacts begin in the same step.
    auto exitBar = block(-8, 0, 10, 10);
    exitBar->name = "exit";
    auto spikes = block(8, 0, 10, 10);
    spikes->name = "spikes";
    auto b = ball(0, 0);
    b->name = "ball";
    // The test's own pointer keeps the object alive after its removal, so it can still be asked
    // about its body below.
    auto take = [&b](const CollisionEvent&) { b->removeSelf(); };
    if (c.taker == Taker::BallItself) {
      // The handler drops its own object, and with it the link that holds the handler.
      physics.setCollisionListener(*b, [&b, this](const CollisionEvent&) {
        b->removeSelf();
        // Logging after the removal uses the captured fixture, so the handler must stay alive
        // until it returns even though its link is gone.
        log.push_back("ball took itself");
      });
    } else {
      auto then = c.taker == Taker::FirstHandler ? take : std::function<void(const CollisionEvent&)>{};
      listen(*exitBar, then);
      listen(*spikes, then);
      listen(*b, then);
    }
    const int withBall = physics.bodyCount();
    app->step();
    const bool taken = c.taker != Taker::Nobody;
    if (c.taker == Taker::BallItself) {
      EXPECT_EQ(log, std::vector<std::string>{"ball took itself"});
    } else {
      EXPECT_EQ(log.size(), c.events) << static_cast<int>(c.taker);
    }
    EXPECT_EQ(physics.bodyCount(), withBall - (taken ? 1 : 0));
    EXPECT_EQ(physics.hasBody(*b), !taken);
    if (taken) {
      const size_t seen = log.size();
      app->advance(500);  // the world goes on without the ball
      EXPECT_EQ(log.size(), seen);
    }
    exitBar->removeSelf();
    spikes->removeSelf();
    b->removeSelf();
  }
}

TEST_F(CollisionTest, SensorReportsTheContactAndPassesThrough) {
  auto wall = block(50, 0, 10, 100);
  wall->name = "wall";
  auto resting = ball(100, 0);
  resting->name = "resting";
  // No radius is given, so the sensor is the particle's rectangle at half scale, 7.5 x 5.
  FixtureDef f;
  f.isSensor = true;
  auto particle = newRect(board.get(), 0, 0, 15, 10);
  particle->name = "particle";
  particle->xScale = particle->yScale = 0.5;
  ASSERT_TRUE(physics.addBody(particle, BodyType::Dynamic, {f}));
  listen(*particle);
  physics.setLinearVelocity(*particle, 100, 0);
  app->advance(2000);
  // 100 units a second for 2 s. A solid body would have stopped at the wall's face at 45.
  EXPECT_NEAR(particle->x, 200, 0.5);  // through the wall and over the ball, unslowed
  EXPECT_DOUBLE_EQ(resting->x, 100);
  EXPECT_EQ(std::count(log.begin(), log.end(), "own:particle>wall"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "own:particle>resting"), 1);
}

TEST_F(PhysicsTest, RemovingAGroupDestroysTheBodiesOfItsChildren) {
  auto inner = newGroup(board.get());
  auto nested = newGroup(inner.get());
  auto a = ball(0, 0);
  // Moves the ball out of the board with its body already made; the body must now go with its new
  // group.
  inner->insert(a);
  auto b = newRect(nested.get(), 20, 0, 10, 10);
  physics.addBody(b, BodyType::Kinematic, {FixtureDef{}});
  auto keep = block(-40, 0, 5, 5);
  EXPECT_EQ(physics.bodyCount(), bodiesBefore + 3);
  // Takes the ball directly inside and the rectangle one group deeper, leaving just the block on
  // the board.
  inner->removeSelf();
  EXPECT_EQ(physics.bodyCount(), bodiesBefore + 1);
  EXPECT_FALSE(physics.hasBody(*a));
  EXPECT_FALSE(physics.hasBody(*b));
  EXPECT_TRUE(physics.hasBody(*keep));
  // The world must still step after bodies went with their group.
  app->step();
}

TEST_F(PhysicsTest, RemovingABodyAnyTimeIsHarmless) {
  FixtureDef small;
  small.radius = 3;
  auto b = ball(0, 0);
  physics.removeBody(*b);
  // The second call finds no body and must do nothing.
  physics.removeBody(*b);
  EXPECT_FALSE(physics.hasBody(*b));
  EXPECT_EQ(physics.bodyCount(), bodiesBefore);

  // Replacing a body leaves one body.
  auto c = ball(10, 0);
  ASSERT_TRUE(physics.addBody(c, BodyType::Static, {small}));
  EXPECT_EQ(physics.bodyCount(), bodiesBefore + 1);

  // The scene manager drops links of a screen it leaves; what is left of the object is inert.
  c->link.reset();
  EXPECT_EQ(physics.bodyCount(), bodiesBefore);
  physics.applyForce(*c, 1, 1, 0, 0);
  physics.setLinearVelocity(*c, 1, 1);
  c->removeSelf();
  physics.removeBody(*c);
  physics.applyLinearImpulse(*c, 1, 1, 0, 0);
  // Starts at 5 to show that the call writes zero for an object without a body, rather than
  // leaving the values alone.
  double vx = 5, vy = 5;
  physics.getLinearVelocity(*c, vx, vy);
  EXPECT_EQ(vx, 0);
  // An object already removed is refused, since a body made for it now would have nothing to take
  // it away.
  EXPECT_FALSE(physics.addBody(c, BodyType::Dynamic, {small}));
  app->step();
  EXPECT_EQ(physics.bodyCount(), bodiesBefore);
}

TEST_F(PhysicsTest, ShapesBox2dCannotTakeAreLeftOutWithoutACrash) {
  struct Case {
    const char* name;
    std::vector<std::pair<double, double>> points;
    bool kept;
  };
  // Box2D polygons need three to eight distinct corners that enclose an area. The repeated point
  // differs by 0.01 units, 0.0005 m here, too close for Box2D to tell apart. A concave outline
  // still works, as its hull has three good corners.
  const std::vector<Case> cases = {
      {"two points", {{0, 0}, {10, 0}}, false},
      {"in a line", {{0, 0}, {10, 0}, {20, 0}}, false},
      {"the same point thrice", {{5, 5}, {5, 5}, {5, 5.01}}, false},
      {"nine points", {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {3, 2}, {2, 3}, {1, 3}, {0, 2}, {-1, 1}}, false},
      {"not a number", {{0, 0}, {10, 0}, {0, std::nan("")}}, false},
      {"a concave quad (its hull is used)", {{0, 0}, {10, 0}, {3, 3}, {0, 10}}, true},
      {"a triangle", {{0, 0}, {10, 0}, {0, 10}}, true},
  };
  // Rejected shapes are expected here, so the log is quietened and its former state put back
  // below.
  const bool quiet = setLogQuiet(true);
  for (auto& c : cases) {
    auto r = newRect(board.get(), 0, 0, 1, 1);
    FixtureDef f;
    f.points = c.points;
    // True for rejected shapes as well: the body is made either way, and what is missing is its
    // fixture.
    EXPECT_TRUE(physics.addBody(r, BodyType::Dynamic, {f})) << c.name;
    EXPECT_EQ(physics.bodyOf(*r)->GetFixtureList() != nullptr, c.kept) << c.name;
    r->removeSelf();
  }
  // Zero width gives a rectangle without area, so the default shape is left out in the same way.
  auto empty = newRect(board.get(), 0, 0, 0, 10);
  EXPECT_TRUE(physics.addBody(empty, BodyType::Static, {FixtureDef{}}));
  EXPECT_EQ(physics.bodyOf(*empty)->GetFixtureList(), nullptr);
  setLogQuiet(quiet);
  app->step();
}

}  // namespace
}  // namespace tw
