// Every text of every screen, in every language, stays inside the box it belongs to (its sign, card,
// button or panel) and inside the 480 x 320 screen, with the screen at rest.
#include <functional>

#include "engine/core/Utf8.h"
#include "engine/display/Fonts.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "game/gameplay/Arcade.h"
#include "game/screens/MainMenu.h"
#include "game/screens/Worlds.h"
#include "tests/game/ProgressionFixture.h"

namespace tw::test {
namespace {

const char* const kLanguages[] = {"english", "polish", "german", "spanish", "italian"};
const Box kScreen{0, 0, 480, 320};

// Pictures that carry texts: a text standing on one must keep to it.
const char* const kHolders[] = {"mediumBtnBg", "bigBtnBg", "smallBtnBg", "startBtnBg", "gameBgTryAgain",
                                "finishedBg",  "SelectBg", "optionsBg",  "menu/big_"};
// The side bar's two wells, painted into its picture: the level word and number, and the countdown.
const Box kSideBarWells[] = {{4, 8, 46, 74}, {4, 90, 46, 118}};

// BOX of OBJECT's parent, in content units.
Box inContent(const DisplayObject& object, const Box& box) {
  // An object without a parent gets a default Affine, so a root's own box is taken as it stands.
  const Affine m = object.parent() ? object.parent()->contentTransform() : Affine{};
  // Starts inside out, so the first corner replaces all four edges. All four corners go through
  // the transform, because a turn or a negative scale can change which of them ends up leftmost or
  // topmost.
  Box out{1e18, 1e18, -1e18, -1e18};
  for (double x : {box.left, box.right})
    for (double y : {box.top, box.bottom}) {
      double cx, cy;
      m.apply(x, y, cx, cy);
      out = {std::min(out.left, cx), std::min(out.top, cy), std::max(out.right, cx),
             std::max(out.bottom, cy)};
    }
  return out;
}

std::string describe(const Box& b) {
  return "(" + std::to_string(b.left) + ", " + std::to_string(b.top) + ") - (" + std::to_string(b.right) +
         ", " + std::to_string(b.bottom) + ")";
}

// Walks the tree depth first and appends the objects of one kind. A hidden or fully transparent
// group ends the walk there, so nothing inside it is collected. T must be the class that KIND
// stands for, since the cast is not checked. The pointers stay owned by the tree and are good only
// while the scene stands.
template <class T>
void collect(DisplayObject& o, DisplayObject::Kind kind, std::vector<T*>& out) {
  if (!o.isVisible || o.alpha <= 0) return;
  if (o.kind() == kind) out.push_back(static_cast<T*>(&o));
  if (o.kind() == DisplayObject::Kind::Group)
    for (auto& c : static_cast<Group&>(o).children()) collect(*c, kind, out);
}

struct TextPlaces : ProgressionFixture {
  /// Whether a text is meant to be on the screen in this pose (the carousel's side cards are not).
  std::function<bool(const Text&)> inView = [](const Text&) { return true; };

  // The step after changeScene() comes first and now() is read after it, so settleMs counts from
  // the end of that step.
  void go(const std::string& scene, double settleMs) {
    app->scenes.changeScene(scene, "");
    app->step();
    runTo(now() + settleMs);
  }

  // Checks the screen as it stands at this moment and moves no time on. A failed ASSERT leaves
  // this method only, so the caller goes on to its next pose or language.
  void checkTexts(const std::string& where) {
    SCOPED_TRACE(where);
    std::vector<Text*> texts;
    collect(app->stage.root(), DisplayObject::Kind::Text, texts);
    // Without this, a screen that failed to open would pass, as the loop below would have nothing
    // to test.
    ASSERT_FALSE(texts.empty()) << "nothing to look at";
    for (Text* t : texts) {
      if (t->text().empty()) continue;
      SCOPED_TRACE("\"" + t->text() + "\"");
      // The place and the shown box are both in the units of the text's parent, so they compare
      // directly. Only the tests against the screen need inContent().
      const std::optional<Box> place = t->fitBoxHere();
      ASSERT_TRUE(place) << "a text with no place of its own";
      const Box shown = t->shownBox();
      EXPECT_TRUE(place->holds(shown, 1e-6)) << describe(shown) << " leaves " << describe(*place);
      // The filter lifts the screen tests alone. A text of a side card must still keep to its
      // place and its picture.
      if (inView(*t)) {
        EXPECT_TRUE(kScreen.holds(inContent(*t, shown), 0.01)) << describe(inContent(*t, shown));
        EXPECT_TRUE(kScreen.holds(inContent(*t, *place), 0.01))
            << "its place " << describe(inContent(*t, *place));
      }
      // The place lies on the picture the text stands on.
      for (const ObjectPtr& sibling : t->parent()->children()) {
        // Only pictures in the same group as the text are looked at, and any part of the path may
        // match a holder's name.
        if (sibling->kind() != DisplayObject::Kind::Image) continue;
        const std::string& path = static_cast<const Image&>(*sibling).path();
        bool holder = false;
        for (const char* h : kHolders) holder = holder || path.find(h) != std::string::npos;
        const Box picture = Box::of(*sibling);
        // The box of no size is the text's anchor point. A picture counts only if that point lies
        // on it, so a label next to a button in the same group is not held to the button.
        if (!holder || !picture.holds(Box::around(t->x, t->y, 0, 0))) continue;
        EXPECT_TRUE(picture.holds(*place, 1e-6)) << describe(*place) << " is not on " << path;
      }
      // The wells are given in the units of the side bar's group, so they mean nothing for texts
      // elsewhere.
      if (path(*t).find("sideBar") == std::string::npos) continue;
      for (const Box& well : kSideBarWells) {
        // The anchor picks the well: a text at x 25, y 100 belongs to the countdown's, and one at
        // y 80 lies between the two and is held to neither.
        if (well.holds(Box::around(t->x, t->y, 0, 0))) {
          EXPECT_TRUE(well.holds(shown, 1e-6)) << describe(shown);
        }
      }
    }
    std::vector<TextBox*> boxes;
    collect(app->stage.root(), DisplayObject::Kind::TextBox, boxes);
    for (TextBox* b : boxes) {
      // The label is cut at a UTF-8 boundary near 40 bytes, so that no letter is split in the
      // message.
      SCOPED_TRACE("box \"" + b->text().substr(0, utf8::floorBoundary(b->text(), 40)) + "\"");
      const Box frame = Box::of(*b);
      const double lineShown = b->lineHeight() * b->yScale;
      // Takes its height from the number of lines and not from the box, so surplus lines push its
      // bottom below the frame. With a line height of 20 and a yScale of 0.5, five lines reach 50
      // units down. The sides are copied from the frame, so width is tested line by line below.
      const Box drawn{frame.left, frame.top, frame.right, frame.top + b->lines().size() * lineShown};
      EXPECT_TRUE(frame.holds(drawn, 1e-6)) << "more lines than the box holds";
      EXPECT_TRUE(kScreen.holds(inContent(*b, drawn), 0.01)) << describe(inContent(*b, drawn));
      // Both widths are taken before the object's scale, so none is applied here.
      for (const std::string& line : b->lines())
        EXPECT_LE(Fonts::get().measure(b->font(), static_cast<int>(b->size()), line).first, b->width())
            << line;
    }
  }

  // The hud's side bar picture, when the text stands in the hud.
  static std::string path(const Text& t) {
    // Gives the first side bar picture among the text's siblings, or an empty string, which
    // checkTexts() takes as "not in the side bar".
    for (const ObjectPtr& sibling : t.parent()->children())
      if (sibling->kind() == DisplayObject::Kind::Image) {
        const std::string& p = static_cast<const Image&>(*sibling).path();
        if (p.find("sideBar") != std::string::npos) return p;
      }
    return "";
  }

  // Runs POSE once per language and checks what it leaves on the screen. The language is set after
  // make() and before the pose opens a screen. inView is reset before each pose because the last
  // one may have left a filter that points into its own screen; a filter set by the pose itself
  // stays in force for the final check.
  void everyLanguage(const std::string& what, const std::function<void()>& pose) {
    for (const char* language : kLanguages) {
      make();
      vars().set("language", language);
      inView = [](const Text&) { return true; };
      pose();
      checkTexts(what + " in " + language);
    }
  }

  // High scores everywhere, so the longest numbers of each screen show.
  void bigScores() {
    // Fills all 45 levels with eight-digit scores and a medal. Call it before the screen opens, so
    // that the screen is built with them.
    for (int w = 1; w <= 3; ++w)
      for (int l = 1; l <= 15; ++l) {
        vars().set(game::Variables::scoreKey(w, l), 99999999);
        vars().set(game::Variables::levelKey(w, l), "gold");
      }
  }
};

TEST_F(TextPlaces, FirstScreens) {
  everyLanguage("splash", [&] { go("splash_screen", 500); });
  everyLanguage("languages", [&] { go("languages", 100); });
}

TEST_F(TextPlaces, MainMenuWithItsPanelOpenAndTheResetAlert) {
  everyLanguage("main menu", [&] {
    go("main_menu", 1500);
    auto* menu = dynamic_cast<game::MainMenu*>(app->scenes.currentScene());
    ASSERT_NE(menu, nullptr);
    menu->panel().toggle();
    // The open panel is checked inside the pose. The alert raised after it is left to the check
    // that everyLanguage() makes once the pose returns.
    runTo(now() + 700);
    checkTexts("open panel");
    menu->panel().askReset();
    app->step();
  });
}

TEST_F(TextPlaces, WorldCarouselWithEachWorldInFront) {
  for (bool progress : {false, true}) {
    everyLanguage(progress ? "worlds, all scored" : "worlds, locked", [&] {
      if (progress) bigScores();
      go("worlds", 100);
      auto* worlds = dynamic_cast<game::Worlds*>(app->scenes.currentScene());
      ASSERT_NE(worlds, nullptr);
      for (int w = 1; w <= game::Worlds::kWorlds; ++w) {
        worlds->focusWorld(w);
        // Waits out the move and 100 ms more, so the cards are measured at rest.
        runTo(now() + game::Worlds::kMoveMs + 100);
        // Compares the direct parent only, so it exempts texts placed straight on a card other
        // than W. The filter of the last world stays set for the closing check of everyLanguage().
        inView = [worlds, w](const Text& t) {
          for (int k = 1; k <= game::Worlds::kWorlds; ++k)
            if (k != w && t.parent() == worlds->card(k).get()) return false;
          return true;
        };
        checkTexts("world " + std::to_string(w) + " in front");
      }
    });
  }
}

TEST_F(TextPlaces, LevelGridsAndResult) {
  for (int w = 1; w <= 3; ++w)
    everyLanguage("levels of world " + std::to_string(w), [&] {
      bigScores();
      vars().set("world", w);
      go("levels", 100);
    });
  everyLanguage("result", [&] {
    vars().set("world", 2);
    vars().set("level", 12);
    vars().set("currentScore", 99999999);
    vars().set("timeLimit", 120);
    vars().set("currentTime", 0);
    go("result", 300);
  });
}

TEST_F(TextPlaces, GameplayHudAndSigns) {
  // Gives null if the arcade is not the current scene. The poses that go on to use the level
  // assert on it first.
  auto level = [&](int w, int l) {
    vars().set("world", w);
    vars().set("level", l);
    go("arcade", 1500);
    return dynamic_cast<game::Arcade*>(app->scenes.currentScene());
  };
  everyLanguage("level 1 of world 1", [&] { level(1, 1); });
  everyLanguage("level 15 of world 3", [&] { level(3, 15); });
  everyLanguage("time-out sign", [&] {
    game::Arcade* a = level(1, 1);
    ASSERT_NE(a, nullptr);
    a->showRetrySign(a->texts().timeOutLine);
    runTo(now() + 2100);
  });
  everyLanguage("not-enough sign", [&] {
    game::Arcade* a = level(2, 15);
    ASSERT_NE(a, nullptr);
    a->showRetrySign(a->texts().notEnoughLine);
    runTo(now() + 2100);
  });
  everyLanguage("completed sign", [&] {
    game::Arcade* a = level(1, 1);
    ASSERT_NE(a, nullptr);
    a->completeLevel();
    runTo(now() + 1600);
  });
  everyLanguage("last three seconds", [&] {
    game::Arcade* a = level(1, 1);
    ASSERT_NE(a, nullptr);
    // Looks every 100 ms and gives up after 600 looks, a minute of game time. The assert below
    // tells a countdown that got there from one that ran out of tries.
    for (int i = 0; i < 600 && a->countdownText()->text() != "2 s"; ++i) runTo(now() + 100);
    ASSERT_EQ(a->countdownText()->text(), "2 s");
  });
}

TEST_F(TextPlaces, EndAndCreditsScreens) {
  everyLanguage("end screen", [&] { go("endscreen", 100); });
  everyLanguage("credits", [&] { go("info", 100); });
}

}  // namespace
}  // namespace tw::test
