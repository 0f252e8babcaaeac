/*
 * Sends touches, key events and direct presses to the alerts of a test app, then checks which
 * callbacks ran and what reached the scene underneath. The fixture's callbacks append "name:index"
 * to one shared list, so a single comparison covers who was called, with which button and in what
 * order. Buttons count from 1. An alert shown while another is up waits its turn, so a test that
 * loops over cases must either close its alert or build a new app before the next case.
 */
#include <functional>
#include <memory>
#include <optional>

#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "engine/platform/Alerts.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/TestApp.h"

namespace tw::test {
namespace {

struct AlertsTest : AppFixture {
  TraceCapture trace;
  std::vector<std::string> pressed;
  // The name tells apart the alerts of one test: button 2 of the alert recorded as "a" adds "a:2".
  // The callback holds the fixture and not a copy of the list, so clearing the list between cases
  // is enough.
  Alerts::Callback record(const std::string& who) {
    return [this, who](int i) { pressed.push_back(who + ":" + std::to_string(i)); };
  }
  // Asks the alert where its button is, so the tests don't depend on the layout. An alert with
  // that button must be up: a failed assertion here leaves only this helper, and the test goes on.
  void tapButton(int index) {
    double x, y;
    ASSERT_TRUE(app->alerts.buttonCentre(index, x, y));
    app->touchEvent(TouchEvent::Phase::Began, x, y);
    app->touchEvent(TouchEvent::Phase::Ended, x, y);
  }
};

TEST_F(AlertsTest, TheCallbackGetsThePressedButtonAndTheTraceSaysSo) {
  app->alerts.show("Title", "Message", {"One", "Two", "Three"}, Alerts::EscapeButton{3}, record("a"));
  auto shown = trace.find({"\"ev\":\"alert\"", "\"op\":\"show\"", "\"title\":\"Title\"",
                           "\"message\":\"Message\"", "\"buttons\":[\"One\",\"Two\",\"Three\"]"});
  EXPECT_EQ(shown.size(), 1u);
  tapButton(2);
  EXPECT_EQ(pressed, std::vector<std::string>{"a:2"});
  EXPECT_FALSE(app->alerts.showing());
  EXPECT_EQ(trace.find({"\"ev\":\"alert\"", "\"op\":\"press\"", "\"index\":2"}).size(), 1u);
  // Closing has to take the alert's objects off the overlay as well as end showing().
  EXPECT_EQ(app->stage.overlay().numChildren(), 0u);
}

TEST_F(AlertsTest, ASecondAlertWaitsBehindTheFirst) {
  app->alerts.show("First", "", {"OK"}, Alerts::EscapeButton{1}, record("first"));
  app->alerts.show("Second", "", {"Yes", "No"}, Alerts::EscapeButton{2}, record("second"));
  EXPECT_EQ(app->alerts.title(), "First");
  // The count takes in the alert that is up as well as the one waiting.
  EXPECT_EQ(app->alerts.count(), 2u);
  tapButton(1);
  EXPECT_EQ(app->alerts.title(), "Second");
  tapButton(2);
  EXPECT_EQ(pressed, (std::vector<std::string>{"first:1", "second:2"}));
}

struct KeyCase {
  const char* key;
  size_t buttons;
  int escape;  // the button named for Escape where the alert is made
  int index;   // 0: nothing pressed
};

TEST_F(AlertsTest, EnterPressesTheFirstButtonAndEscapeTheOneNamedForIt) {
  // Return with three buttons and escape 3 still presses 1, as Enter doesn't look at the escape
  // button. Escape numbers 0 and 3 on a two-button alert name no button, so nothing is pressed.
  for (KeyCase c : {KeyCase{"Return", 3, 3, 1}, KeyCase{"Keypad Enter", 2, 1, 1}, KeyCase{"Escape", 3, 3, 3},
                    KeyCase{"Escape", 2, 1, 1}, KeyCase{"Escape", 2, 2, 2}, KeyCase{"Escape", 3, 1, 1},
                    KeyCase{"Escape", 1, 1, 1}, KeyCase{"AC Back", 2, 1, 1}, KeyCase{"Escape", 2, 0, 0},
                    KeyCase{"Escape", 2, 3, 0}, KeyCase{"Left", 2, 1, 0}}) {
    pressed.clear();
    std::vector<std::string> names{"A", "B", "C"};
    names.resize(c.buttons);
    app->alerts.show("Keys", "", names, Alerts::EscapeButton{c.escape}, record("k"));
    app->keyEvent(c.key, true);
    std::string what = std::string(c.key) + " escape " + std::to_string(c.escape);
    if (c.index) {
      EXPECT_EQ(pressed, std::vector<std::string>{"k:" + std::to_string(c.index)}) << what;
    } else {
      EXPECT_TRUE(pressed.empty()) << what << ": a button that isn't there presses nothing";
      // The ignored key left this alert up. Unless it is closed here, the next case's alert would
      // queue behind it and the next key would go to the wrong one.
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
  // The comma expression counts the touch and then returns true, which marks it as handled.
  hit->onTouch = [&](const TouchEvent&) { return ++below, true; };
  button->insert(hit);
  app->touch.add([&](const TouchEvent&) { ++screenWide; });
  app->alerts.show("Modal", "", {"OK"}, Alerts::EscapeButton{1});
  app->touchEvent(TouchEvent::Phase::Began, 20, 20);
  app->touchEvent(TouchEvent::Phase::Ended, 20, 20);
  EXPECT_EQ(below, 0);
  EXPECT_EQ(screenWide, 0);
  EXPECT_TRUE(app->alerts.showing());
  tapButton(1);
  EXPECT_EQ(below, 0) << "the press that closes the alert belongs to it";
  EXPECT_EQ(screenWide, 0);
  // With the alert gone the same touch reaches both listeners, which shows that the zeros above
  // came from the alert and not from listeners that never worked.
  app->touchEvent(TouchEvent::Phase::Began, 20, 20);
  EXPECT_EQ(below, 1);
  EXPECT_EQ(screenWide, 1);
}

// The first click of a double click on a button closes the alert; its second press reaches nothing: not
// what lay beneath, nor an alert that the first press brought up. A click after it is a new touch.
TEST_F(AlertsTest, TheSecondPressOfADoubleClickOnAButtonReachesNothingNew) {
  struct Case {
    const char* what;
    bool next;  // the callback shows another alert
  };
  for (Case c : {Case{"nothing comes next", false}, Case{"the callback shows the next alert", true}}) {
    // A new app per case drops the previous case's listeners, which refer to counters that no
    // longer exist.
    app = std::make_unique<App>(headlessOptions(dir));
    pressed.clear();
    int below = 0, screenWide = 0;
    auto hit = newRect(&app->scenes.view(), 240, 160, 480, 320);
    // Counts presses only, so a full click adds one and a stray release adds nothing.
    hit->onTouch = [&](const TouchEvent& e) { return below += e.phase == TouchEvent::Phase::Began, true; };
    app->touch.add([&](const TouchEvent& e) { screenWide += e.phase == TouchEvent::Phase::Began; });
    app->alerts.show("First", "", {"OK"}, Alerts::EscapeButton{1}, [&](int i) {
      pressed.push_back("first:" + std::to_string(i));
      if (c.next) app->alerts.show("Next", "", {"OK"}, Alerts::EscapeButton{1}, record("next"));
    });
    double x, y;
    ASSERT_TRUE(app->alerts.buttonCentre(1, x, y));
    // Sent by hand instead of through tapButton, because the later clicks must land on this very
    // point even when no alert is left to ask.
    app->touchEvent(TouchEvent::Phase::Began, x, y);
    app->touchEvent(TouchEvent::Phase::Ended, x, y);
    // The last argument marks this as the second press of a double click. It must come back as
    // handled although neither counter moves.
    EXPECT_TRUE(app->touchEvent(TouchEvent::Phase::Began, x, y, 2)) << c.what << ": nobody's tilt either";
    app->touchEvent(TouchEvent::Phase::Ended, x, y);
    EXPECT_EQ(below, 0) << c.what;
    EXPECT_EQ(screenWide, 0) << c.what;
    EXPECT_EQ(pressed, std::vector<std::string>{"first:1"}) << c.what;
    EXPECT_EQ(app->alerts.showing(), c.next) << c.what;
    app->touchEvent(TouchEvent::Phase::Began, x, y);
    app->touchEvent(TouchEvent::Phase::Ended, x, y);
    // With no next alert the new click falls through to the rectangle: below is 1 and the list
    // keeps its one entry. Otherwise it lands on the next alert's only button, so below stays 0
    // and the list grows to 2.
    EXPECT_EQ(below, c.next ? 0 : 1) << c.what;
    EXPECT_EQ(pressed.size(), c.next ? 2u : 1u) << c.what << ": a new click presses the next alert";
  }
}

// A screen that asks for an alert as it is built, its callback holding a piece of the screen.
struct Asking : Scene {
  std::function<void()> ask;
  explicit Asking(std::function<void()> a) : ask(std::move(a)) {}
  GroupPtr create() override {
    // The alert is requested while the screen is still being built, and it must already count as
    // this screen's.
    ask();
    return newGroup();
  }
};

// An alert's callback belongs to the screen that asked for it: once that screen has gone the callback
// never runs and lets go of what it held, unless it was made to outlive the screen.
TEST_F(AlertsTest, ACallbackGoesWithTheScreenThatAskedForIt) {
  struct Case {
    const char* what;
    bool outliving, leave, runs;
  };
  for (Case c :
       {Case{"its screen is still up", false, false, true}, Case{"its screen has gone", false, true, false},
        Case{"made to outlive its screen", true, true, true}}) {
    app = std::make_unique<App>(headlessOptions(dir));
    auto held = std::make_shared<int>(0);
    bool ran = false;
    app->scenes.registerScene("asks", [&] {
      return std::make_unique<Asking>([&] {
        // The optional makes the guard conditional: when filled, it lives until this lambda
        // returns and so covers the call to show.
        std::optional<Lifetime::Outliving> outlives;
        if (c.outliving) outlives.emplace();
        app->alerts.show("Ask", "", {"OK"}, Alerts::EscapeButton{1}, [&ran, held](int) { ran = true; });
      });
    });
    app->scenes.registerScene("other", [] { return std::make_unique<Asking>([] {}); });
    app->scenes.changeScene("asks");
    app->step();
    if (c.leave) {
      app->scenes.changeScene("other");
      app->step();
    }
    // The test's own pointer counts 1 and the copy in the callback 1 more. A count of 1 while the
    // alert is still up means that the callback has already been dropped.
    EXPECT_EQ(held.use_count(), c.runs ? 2 : 1) << c.what;
    ASSERT_TRUE(app->alerts.press(1)) << c.what << ": the alert stays up until it is answered";
    EXPECT_EQ(ran, c.runs) << c.what;
    EXPECT_EQ(held.use_count(), 1) << c.what << ": a callback runs once";
  }
}

TEST_F(AlertsTest, BadButtonListsAreMadeUsable) {
  app->alerts.show("None", "", {}, Alerts::EscapeButton{1});
  EXPECT_EQ(app->alerts.buttons(), std::vector<std::string>{"OK"});
  app->alerts.press(1);
  app->alerts.show("Many", "", {"1", "2", "3", "4"}, Alerts::EscapeButton{1});
  EXPECT_EQ(app->alerts.buttons().size(), 3u);
  // Four labels were given but only three kept, so 4 is out of range, as is 0. A refused press
  // leaves the alert up, which is why press(3) still succeeds.
  EXPECT_FALSE(app->alerts.press(4));
  EXPECT_FALSE(app->alerts.press(0));
  EXPECT_TRUE(app->alerts.press(3));
  EXPECT_FALSE(app->alerts.press(1)) << "none is up";
}

TEST_F(AlertsTest, ACallbackMayShowTheNextAlert) {
  // The second alert is requested from inside the first one's press, so it must be up once that
  // press returns, not lost as the first closes.
  app->alerts.show("Ask", "", {"Go"}, Alerts::EscapeButton{1}, [this](int) {
    app->alerts.show("Answer", "", {"OK"}, Alerts::EscapeButton{1}, record("answer"));
  });
  app->alerts.press(1);
  ASSERT_TRUE(app->alerts.showing());
  EXPECT_EQ(app->alerts.title(), "Answer");
  app->alerts.press(1);
  EXPECT_EQ(pressed, std::vector<std::string>{"answer:1"});
}

// An alert may carry a service's answer of any length: the box stays on the screen, its texts inside it,
// and every button can still be tapped.
TEST_F(AlertsTest, ALongAnswerKeepsTheAlertOnTheScreen) {
  std::string answer;
  while (answer.size() < 20000) answer += "The service could not be reached right now, please try later. ";
  struct Case {
    const char* name;
    std::string title, message;
    std::vector<std::string> buttons;
  } cases[] = {
      {"long message", "ERROR", answer, {"OK"}},
      {"long title and message, three buttons",
       answer.substr(0, 2000),
       answer,
       {"Go to fan page!", "Share the game!", "Nothing"}},
      {"long button labels", "Title", "Message", {answer.substr(0, 300), answer.substr(0, 300)}},
  };
  const Box screen{0, 0, 480, 320};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app->alerts.show(c.title, c.message, c.buttons, Alerts::EscapeButton{1}, record(c.name));
    // Borrowed pointers into the overlay's tree: use them only before the tap below closes the
    // alert.
    std::vector<const DisplayObject*> texts;
    // A std::function, because the lambda has to call itself to go down through nested groups.
    std::function<void(const DisplayObject&)> walk = [&](const DisplayObject& o) {
      if (o.kind() == DisplayObject::Kind::Text || o.kind() == DisplayObject::Kind::TextBox)
        texts.push_back(&o);
      if (o.kind() == DisplayObject::Kind::Group)
        for (auto& child : static_cast<const Group&>(o).children()) walk(*child);
    };
    walk(app->stage.overlay());
    ASSERT_FALSE(texts.empty());
    for (const DisplayObject* t : texts) {
      double cx, cy;
      t->contentPosition(cx, cy);
      // The size is scaled by the object's own factors, so a text shrunk to fit is measured as it
      // is drawn.
      const double w = t->width() * t->xScale, h = t->height() * t->yScale;
      EXPECT_TRUE(screen.holds(Box::around(cx, cy, w, h), 0.01))
          << cx << ", " << cy << ": " << w << " x " << h;
      // A single-line text must also stay within its own fit box. The assertion on fitBox comes
      // first because the next line dereferences it.
      if (t->kind() == DisplayObject::Kind::Text) {
        const auto& text = static_cast<const Text&>(*t);
        ASSERT_TRUE(text.fitBox);
        EXPECT_TRUE(text.fitBox->holds(text.shownBox(), 1e-6));
      }
    }
    for (int i = 1; i <= static_cast<int>(c.buttons.size()); ++i) {
      double x, y;
      ASSERT_TRUE(app->alerts.buttonCentre(i, x, y));
      EXPECT_TRUE(screen.holds(Box::around(x, y, 0, 0))) << i;
    }
    // Taps the last button, which also clears the screen for the next case's alert.
    tapButton(static_cast<int>(c.buttons.size()));
    EXPECT_FALSE(app->alerts.showing());
  }
}

}  // namespace
}  // namespace tw::test
