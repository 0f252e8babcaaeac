#include "game/screens/Credits.h"
#include "tests/game/ProgressionFixture.h"

namespace tw::test {
namespace {

using game::Credits;

TEST(CreditsRoles, PolishHasItsOwnWordsAndEveryOtherLanguageTheEnglishOnes) {
  struct Case {
    const char* language;
    Credits::Roles roles;
  };
  const Credits::Roles english{"Game by: ", "production ", "art ", "sounds and music "};
  const Case cases[] = {
      {"english", english},
      {"german", english},
      {"spanish", english},
      {"italian", english},
      {"polish", {"Stworzona przez: ", "produkcja", "grafika ", "dzwieki i muzyka"}},
      {"none", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    Credits::Roles r = Credits::rolesFor(c.language);
    EXPECT_EQ(r.gameBy, c.roles.gameBy) << c.language;
    EXPECT_EQ(r.production, c.roles.production) << c.language;
    EXPECT_EQ(r.art, c.roles.art) << c.language;
    EXPECT_EQ(r.soundsAndMusic, c.roles.soundsAndMusic) << c.language;
  }
}

struct CreditsFixture : ProgressionFixture {
  /// A shell whose deployment holds DEPLOYMENT's settings.
  void withDeployment(const game::Deployment& d) {
    leave();
    shell.reset();
    shell = std::make_unique<game::Shell>(*app, d);
    shell->start("blank");  // loads the click
    runTo(now() + 200);
    vars().set("language", "english");
  }
  Credits& screen() { return open<Credits>("info"); }
  size_t clicks() const { return trace.find({"\"op\":\"play\"", "bump4.wav"}).size(); }
};

TEST_F(CreditsFixture, ShowsRolesNamesAndTheContactLineFromTheSettings) {
  game::Deployment d;
  d.set("makerSite", "http://www.quellmar.com");
  d.set("makerEmail", "hello@quellmar.example.com");
  d.set("creditProduction", "Ann Producer");
  d.set("creditArt", "Bo Artist");
  d.set("creditSounds", "Cy Composer");
  withDeployment(d);
  Credits& s = screen();
  EXPECT_EQ(vars().str("whatScreen"), "info");
  struct Expected {
    const char* text;
    double y, size;
  };
  const Expected rows[8] = {{"Game by: ", 40, 12},          {"Quellmar", 64, 22},    {"production ", 110, 14},
                            {"Ann Producer", 132, 20},      {"art ", 162, 14},       {"Bo Artist", 184, 20},
                            {"sounds and music ", 214, 14}, {"Cy Composer", 236, 20}};
  for (int i = 0; i < 8; ++i) {
    const auto& t = s.texts()[i];
    EXPECT_EQ(t->text(), rows[i].text) << i;
    EXPECT_EQ(t->defaultX, 190) << i;
    EXPECT_EQ(t->defaultY, rows[i].y) << i;
    EXPECT_EQ(t->size(), 2 * rows[i].size) << i << ": made at twice the size";
    EXPECT_EQ(t->color.r, 0) << i;
  }
  EXPECT_EQ(s.contact()->text(), "web: www.quellmar.com   e: hello@quellmar.example.com");
  EXPECT_EQ(s.contact()->defaultX, 240);
  EXPECT_EQ(s.contact()->defaultY, 310);
}

TEST_F(CreditsFixture, UnsetSettingsLeaveTheirPlacesEmpty) {
  withDeployment(game::Deployment{});
  Credits& s = screen();
  for (int i : {3, 5, 7}) EXPECT_EQ(s.texts()[i]->text(), "") << i;
  EXPECT_EQ(s.contact()->text(), "web:    e: ");
}

TEST_F(CreditsFixture, ATouchAnywhereClicksAndLeadsToTheMainMenu) {
  struct Case {
    const char* what;
    double x, y;
  };
  withDeployment(game::Deployment{});
  const Case cases[] = {
      {"a corner", 1, 1},
      {"the maker's name", 190, 64},
      {"the contact line", 240, 310},
      {"the far corner", 479, 319},
  };
  for (const Case& c : cases) {
    trace.lines.clear();
    screen();
    app->touchEvent(TouchEvent::Phase::Ended, c.x, c.y);
    EXPECT_EQ(clicks(), 0u) << c.what << ": a touch that only ends does nothing";
    app->touchEvent(TouchEvent::Phase::Began, c.x, c.y);
    EXPECT_EQ(clicks(), 1u) << c.what;
    app->step();
    EXPECT_EQ(count({"\"ev\":\"scene\"", "\"to\":\"main_menu\"", "crossfade"}), 1u) << c.what;
    leave();
  }
}

}  // namespace
}  // namespace tw::test
