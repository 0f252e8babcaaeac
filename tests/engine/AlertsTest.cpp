#include "engine/display/Shapes.h"
#include "engine/platform/Alerts.h"
#include "tests/support/TestApp.h"

namespace tw::test {
namespace {

struct AlertsTest : AppFixture {
  TraceCapture trace;
  std::vector<std::string> pressed;
  Alerts::Callback record(const std::string& who) {
    return [this, who](int i) { pressed.push_back(who + ":" + std::to_string(i)); };
  }
  void tapButton(int index) {
    double x, y;
    ASSERT_TRUE(app->alerts.buttonCentre(index, x, y));
    app->touchEvent(TouchEvent::Phase::Began, x, y);
    app->touchEvent(TouchEvent::Phase::Ended, x, y);
  }
};

TEST_F(AlertsTest, TheCallbackGetsThePressedButtonAndTheTraceSaysSo) {
  app->alerts.show("Title", "Message", {"One", "Two", "Three"}, record("a"));
  auto shown = trace.find({"\"ev\":\"alert\"", "\"op\":\"show\"", "\"title\":\"Title\"",
                           "\"message\":\"Message\"", "\"buttons\":[\"One\",\"Two\",\"Three\"]"});
  EXPECT_EQ(shown.size(), 1u);
  tapButton(2);
  EXPECT_EQ(pressed, std::vector<std::string>{"a:2"});
  EXPECT_FALSE(app->alerts.showing());
  EXPECT_EQ(trace.find({"\"ev\":\"alert\"", "\"op\":\"press\"", "\"index\":2"}).size(), 1u);
  EXPECT_EQ(app->stage.overlay().numChildren(), 0u);
}

TEST_F(AlertsTest, ASecondAlertWaitsBehindTheFirst) {
  app->alerts.show("First", "", {"OK"}, record("first"));
  app->alerts.show("Second", "", {"Yes", "No"}, record("second"));
  EXPECT_EQ(app->alerts.title(), "First");
  EXPECT_EQ(app->alerts.count(), 2u);
  tapButton(1);
  EXPECT_EQ(app->alerts.title(), "Second");
  tapButton(2);
  EXPECT_EQ(pressed, (std::vector<std::string>{"first:1", "second:2"}));
}

struct KeyCase {
  const char* key;
  size_t buttons;
  int index;  // 0: nothing pressed
};

TEST_F(AlertsTest, EnterPressesTheFirstButtonAndEscapeTheLast) {
  for (KeyCase c : {KeyCase{"Return", 3, 1}, KeyCase{"Escape", 3, 3}, KeyCase{"Escape", 2, 2},
                    KeyCase{"Escape", 1, 1}, KeyCase{"Left", 2, 0}}) {
    pressed.clear();
    std::vector<std::string> names{"A", "B", "C"};
    names.resize(c.buttons);
    app->alerts.show("Keys", "", names, record("k"));
    app->keyEvent(c.key, true);
    if (c.index) {
      EXPECT_EQ(pressed, std::vector<std::string>{"k:" + std::to_string(c.index)}) << c.key;
    } else {
      EXPECT_TRUE(pressed.empty()) << c.key;
      app->alerts.press(1);
    }
  }
}

TEST_F(AlertsTest, TouchesBelowAnAlertReachNothing) {
  int below = 0, screenWide = 0;
  auto r = newGroup(&app->scenes.view());
  auto button = std::make_shared<Group>();
  r->insert(button);
  auto hit = std::make_shared<Rect>(480, 320);
  hit->x = 240;
  hit->y = 160;
  hit->onTouch = [&](const TouchEvent&) { return ++below, true; };
  button->insert(hit);
  app->touch.add([&](const TouchEvent&) { ++screenWide; });
  app->alerts.show("Modal", "", {"OK"});
  app->touchEvent(TouchEvent::Phase::Began, 20, 20);
  app->touchEvent(TouchEvent::Phase::Ended, 20, 20);
  EXPECT_EQ(below, 0);
  EXPECT_EQ(screenWide, 0);
  EXPECT_TRUE(app->alerts.showing());
  tapButton(1);
  EXPECT_EQ(below, 0) << "the press that closes the alert belongs to it";
  EXPECT_EQ(screenWide, 0);
  app->touchEvent(TouchEvent::Phase::Began, 20, 20);
  EXPECT_EQ(below, 1);
  EXPECT_EQ(screenWide, 1);
}

TEST_F(AlertsTest, BadButtonListsAreMadeUsable) {
  app->alerts.show("None", "", {});
  EXPECT_EQ(app->alerts.buttons(), std::vector<std::string>{"OK"});
  app->alerts.press(1);
  app->alerts.show("Many", "", {"1", "2", "3", "4"});
  EXPECT_EQ(app->alerts.buttons().size(), 3u);
  EXPECT_FALSE(app->alerts.press(4));
  EXPECT_FALSE(app->alerts.press(0));
  EXPECT_TRUE(app->alerts.press(3));
  EXPECT_FALSE(app->alerts.press(1)) << "none is up";
}

TEST_F(AlertsTest, ACallbackMayShowTheNextAlert) {
  app->alerts.show("Ask", "", {"Go"},
                   [this](int) { app->alerts.show("Answer", "", {"OK"}, record("answer")); });
  app->alerts.press(1);
  ASSERT_TRUE(app->alerts.showing());
  EXPECT_EQ(app->alerts.title(), "Answer");
  app->alerts.press(1);
  EXPECT_EQ(pressed, std::vector<std::string>{"answer:1"});
}

}  // namespace
}  // namespace tw::test
