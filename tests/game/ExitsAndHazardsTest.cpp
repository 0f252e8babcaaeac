#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "engine/display/Shapes.h"
#include "tests/game/ArcadeFixture.h"

namespace tw::test {
namespace {

using game::Arcade;
using game::kBlue;
using game::kGreen;

// Two exits, green (quota 2) and blue (quota 1), with three green and two blue balls.
game::LevelBlock twoColours() {
  game::LevelBlock b = plainBlock(3, 2);
  b.world = 2;
  b.balls = {3, 2, 0};
  b.exits.push_back({"blue", 1, game::ExitBar::Short, 145, 0, 90, {130, -30}});
  game::SpawnSpec blue = b.spawns[0];
  blue.colour = "blue";
  blue.y0 = -60;
  blue.i1 = 2;
  b.spawns.push_back(blue);
  return b;
}

struct ExitsTest : ArcadeFixture {
  void SetUp() override {
    ArcadeFixture::SetUp();
    useCustom();
  }
};

TEST_F(ExitsTest, AnExitTakesItsColourScoresBeyondItsQuotaAndDestroysOthers) {
  custom = twoColours();
  Arcade& a = open(2, 1);
  app->advance(120);
  auto green = balls("green"), blue = balls("blue");
  auto& st = a.state();

  touchExit(1, green[0]);
  EXPECT_TRUE(green[0]->removed());
  EXPECT_EQ(st.ballsLeft[kGreen], 2);
  EXPECT_EQ(st.exitDelivered[0][kGreen], 1);
  EXPECT_EQ(st.exitPoints, 100);
  EXPECT_EQ(a.exitLabel(1)->text(), "1");
  EXPECT_EQ(a.exitLabel(2)->text(), "1") << "only the exit that took the ball is rewritten";
  EXPECT_EQ(a.sideCount(kGreen)->text(), "2");
  EXPECT_EQ(count({"\"op\":\"play\"", "correct1.wav"}), 1u);
  EXPECT_EQ(count({"\"op\":\"delivered\"", "\"exit\":1"}), 1u);

  touchExit(1, green[0]);  // a ball that is gone counts no more
  EXPECT_EQ(st.exitDelivered[0][kGreen], 1);

  touchExit(1, blue[0]);
  EXPECT_TRUE(blue[0]->removed());
  EXPECT_EQ(st.ballsLeft[kBlue], 1);
  EXPECT_EQ(st.exitPoints, 100) << "no points at a wrong exit";
  EXPECT_EQ(a.exitLabel(1)->text(), "1");
  EXPECT_EQ(a.sideCount(kBlue)->text(), "1");
  EXPECT_EQ(count({"\"op\":\"play\"", "fail1.wav"}), 1u);
  EXPECT_FALSE(a.retrySign().isVisible) << "one blue ball still meets blue's quota";

  auto particle = newRect(&a.boardGroup(), 0, 0, 5, 5);
  particle->myName = "particle";
  touchExit(2, particle);
  EXPECT_FALSE(particle->removed());
  EXPECT_EQ(st.ballsLeft, (std::array<int, 3>{2, 1, 0}));

  touchExit(1, green[1]);
  touchExit(1, green[2]);
  EXPECT_EQ(st.exitDelivered[0][kGreen], 3);
  EXPECT_EQ(st.exitsCompleted, 1) << "an exit completes once";
  EXPECT_EQ(st.exitPoints, 300);
  EXPECT_EQ(a.exitLabel(1)->text(), "0");

  touchExit(1, blue[1]);
  EXPECT_TRUE(a.retrySign().isVisible) << "the test runs for the colour that left: blue";
  EXPECT_EQ(a.signLine()->text(), "Not enough");
}

TEST_F(ExitsTest, ExitsCountNothingOnceTheLevelIsOver) {
  custom = plainBlock(2, 2, 3);
  Arcade& a = open();
  app->advance(3100);
  ASSERT_FALSE(a.state().playing);
  touchExit(1, balls().front());
  EXPECT_FALSE(balls().front()->removed());
  EXPECT_EQ(a.state().exitDelivered[0][kGreen], 0);
}

// A ball set where it touches two things at once, after they are armed: it counts once.
TEST_F(ExitsTest, ABallCountsOnceWhenItTouchesTwoThingsInOneStep) {
  struct Case {
    const char* what;
    bool secondIsSpikes;
  } cases[] = {{"two exits", false}, {"an exit and spikes", true}};
  for (const Case& c : cases) {
    custom = plainBlock(3, 3);
    custom.exits = {{"green", 3, game::ExitBar::Short, 0, 0, 0, {0, -20}}};
    if (c.secondIsSpikes)
      custom.spikes = {{0, 30, 0, {}}};
    else
      custom.exits.push_back({"green", 3, game::ExitBar::Short, 0, 24, 0, {0, 40}});
    Arcade& a = open();
    app->advance(150);
    size_t before = trace.lines.size();
    ObjectPtr ball = balls().front();
    ball->x = 0;
    ball->y = 12;
    app->advance(50);
    EXPECT_TRUE(ball->removed()) << c.what;
    EXPECT_EQ(a.state().ballsLeft[kGreen], 2) << c.what;
    size_t events = 0;
    for (size_t i = before; i < trace.lines.size(); ++i)
      for (const char* op : {"\"op\":\"delivered\"", "\"op\":\"spikes\""})
        events += trace.lines[i].find(op) != std::string::npos;
    EXPECT_EQ(events, 1u) << c.what;
  }
}

TEST_F(ExitsTest, SpikesSpinOnceArmedAndKillWithAnExplosionAlsoAfterTheEnd) {
  custom = plainBlock(3, 1, 2);
  custom.spikes = {{60, 0, 45, {}}};
  Arcade& a = open();
  app->advance(80);
  EXPECT_EQ(a.hazard(1)->rotation, 45) << "still before the arming";
  EXPECT_EQ(a.hazard(1)->name, "hazard");
  app->advance(500);
  EXPECT_GT(a.hazard(1)->rotation, 45 + 5 * 40);

  ObjectPtr ball = balls().front();
  ball->x = 60;
  ball->y = 15;
  app->advance(50);
  EXPECT_TRUE(ball->removed());
  EXPECT_EQ(a.state().ballsLeft[kGreen], 2);
  EXPECT_EQ(count({"\"op\":\"play\"", "death2.wav"}), 1u);
  auto boom = std::find_if(a.boardGroup().children().begin(), a.boardGroup().children().end(),
                           [](const ObjectPtr& o) { return o->name == "explosion"; });
  ASSERT_NE(boom, a.boardGroup().children().end());
  EXPECT_NEAR((*boom)->x, 60, 3);
  ObjectWeak gone = *boom;
  app->advance(400);
  EXPECT_TRUE(gone.expired() || gone.lock()->removed());

  app->advance(2000);  // the level is lost: spikes still kill
  ASSERT_FALSE(a.state().playing);
  touchSpikes(1, balls().front());
  EXPECT_EQ(a.state().ballsLeft[kGreen], 1);
  EXPECT_EQ(count({"\"op\":\"play\"", "death2.wav"}), 2u);
}

TEST_F(ExitsTest, PlatformsAndTheirRidersSlideAndTurnTogether) {
  custom = plainBlock(1, 1);
  custom.spikes = {{-30, -17, 0, {}}};
  game::MoverSpec platform;
  platform.x = -30;
  platform.axis = 'x';
  platform.step = 1.5;
  platform.travel = 60;
  platform.otherTravel = 90;
  game::MoverSpec rider = platform;
  rider.spikes = 1;
  rider.y = -17;
  custom.movers = {platform, rider};
  Arcade& a = open();
  const ObjectPtr& spikes = a.hazard(1);
  ObjectPtr plat;
  for (auto& m : a.made())
    if (m.kind == "platform") plat = m.object;
  ASSERT_TRUE(plat);
  ASSERT_TRUE(a.moverFields(*spikes));
  EXPECT_EQ(a.moverFields(*spikes)->xEnd, 30);

  struct Check {
    double at, x;
  } checks[] = {{1010, 0}, {2010, 30}, {2060, 28.5}, {4010, -30}, {4060, -28.5}, {6010, 30}};
  double elapsed = 0;
  for (const Check& c : checks) {
    app->advance(c.at - elapsed);
    elapsed = c.at;
    EXPECT_NEAR(plat->x, c.x, 1e-9) << c.at;
    EXPECT_NEAR(spikes->x, c.x, 1e-9) << c.at;
    EXPECT_EQ(plat->y, 0) << "a mover reads its own axis only";
    EXPECT_EQ(spikes->y, -17);
    b2Body* body = Physics::get().bodyOf(*plat);
    ASSERT_NE(body, nullptr);
    EXPECT_NEAR(body->GetPosition().x * 20, c.x, 0.05) << "the kinematic body follows";
  }
  EXPECT_NE(spikes->rotation, 0) << "riding spikes spin";
}

}  // namespace
}  // namespace tw::test
