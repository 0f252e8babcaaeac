#include <gtest/gtest.h>

#include "engine/display/Shapes.h"
#include "engine/scene/SceneManager.h"

namespace tw {
namespace {

struct Probe : Scene {
  std::vector<std::string>* log;
  std::string name;
  Probe(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {
    log->push_back("load " + name);
  }
  ~Probe() override { log->push_back("unload " + name); }
  GroupPtr create() override {
    log->push_back("new " + name);
    auto g = newGroup();
    newRect(g.get(), 0, 0, 10, 10)->onTouch = [](const TouchEvent&) { return true; };
    return g;
  }
  void clean() override { log->push_back("clean " + name); }
};

struct SceneTest : ::testing::Test {
  std::vector<std::string> log;  // outlives the screens, which write to it as they unload
  Tweens tweens;
  SceneManager scenes{tweens};
  void SetUp() override {
    for (const char* n : {"a", "b"})
      scenes.registerScene(n, [this, n] { return std::make_unique<Probe>(&log, n); });
  }
};

TEST_F(SceneTest, ChangeIsCarriedOutAtTheTicksEndCleaningTheOldFirst) {
  scenes.changeScene("a", "crossfade");
  EXPECT_TRUE(log.empty());
  scenes.process(320);
  scenes.changeScene("b", "crossfade");
  scenes.process(320);
  EXPECT_EQ(log, (std::vector<std::string>{"load a", "new a", "clean a", "load b", "new b", "unload a"}));
  EXPECT_EQ(scenes.current(), "b");
}

TEST_F(SceneTest, EffectsShowBothScreensThenDropTheOld) {
  struct Case {
    std::string effect;
    bool transition;
  };
  double t = 0;
  for (Case c : {Case{"crossfade", true}, Case{"overFromBottom", true}, Case{"", false}}) {
    scenes.changeScene("a");
    scenes.process(320);
    scenes.changeScene("b", c.effect);
    scenes.process(320);
    EXPECT_EQ(scenes.inTransition(), c.transition) << c.effect;
    EXPECT_EQ(scenes.view().numChildren(), c.transition ? 2u : 1u) << c.effect;
    if (c.effect == "overFromBottom") {
      EXPECT_DOUBLE_EQ(scenes.view().children().back()->y, 320);
    }
    // The screen being left is only a picture now: its controls are gone.
    EXPECT_FALSE(static_cast<Group&>(*scenes.view().children().front()).children().front()->onTouch &&
                 c.transition);
    tweens.advanceTo(t += SceneManager::kEffectTime / 2);
    EXPECT_EQ(scenes.inTransition(), c.transition) << c.effect;
    tweens.advanceTo(t += SceneManager::kEffectTime);
    EXPECT_FALSE(scenes.inTransition());
    EXPECT_EQ(scenes.view().numChildren(), 1u);
  }
}

TEST_F(SceneTest, AnUnknownNameKeepsTheCurrentScreen) {
  scenes.changeScene("a");
  scenes.process(320);
  scenes.changeScene("nowhere", "crossfade");
  scenes.process(320);
  EXPECT_EQ(scenes.current(), "a");
  EXPECT_EQ(log.back(), "new a");
}

TEST_F(SceneTest, AScreenMayBeEnteredAgainWithAFreshModule) {
  scenes.changeScene("a");
  scenes.process(320);
  scenes.changeScene("a", "crossfade");
  scenes.process(320);
  EXPECT_EQ(log, (std::vector<std::string>{"load a", "new a", "clean a", "load a", "new a", "unload a"}));
}

}  // namespace
}  // namespace tw
