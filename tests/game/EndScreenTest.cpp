#include "game/screens/EndScreen.h"
#include "tests/game/ProgressionFixture.h"

namespace tw::test {
namespace {

using game::EndScreen;

TEST(EndScreenTexts, FollowTheLanguageAndStayEmptyForAnyOther) {
  struct Case {
    const char* language;
    const char* title;
    const char* line5;
    const char* back;
  };
  const Case cases[] = {
      {"english", "Congratulation!", "let us know through our website", "back"},
      {"polish", "Gratulacje!", "nasza strone i napisz do nasz!", "powrot"},
      {"german", "Herzlichen Gluckwunsch!", "lass uns über unsere Website wissen.", "zuruck"},
      {"spanish", "Felicitaciones!", "haganoslo saber a traves de nuestra pagina web", "de nuevo"},
      {"italian", "Congratulazioni!", "fateci sapere tramite il nostro sito.", "indietro"},
      {"none", "", "", ""},
      {"English", "", "", ""},
  };
  for (const Case& c : cases) {
    EndScreen::Texts t = EndScreen::textsFor(c.language);
    EXPECT_EQ(t.title, c.title) << c.language;
    EXPECT_EQ(t.lines[4], c.line5) << c.language;
    EXPECT_EQ(t.back, c.back) << c.language;
    for (const std::string& l : t.lines) EXPECT_EQ(l.empty(), std::string(c.title).empty()) << c.language;
  }
}

struct EndScreenFixture : ProgressionFixture {
  /// A shell whose deployment names the maker's site and fan page as given ("" leaves them unset).
  void withAddresses(const std::string& site, const std::string& fanPage) {
    leave();
    shell.reset();
    game::Deployment d;
    if (!site.empty()) d.set("makerSite", site);
    shell = std::make_unique<game::Shell>(*app, d);
    vars().set("language", "english");
    shell->onlineStuff.quellmar = site;
    shell->onlineStuff.fb = fanPage;
  }
  EndScreen& screen() { return open<EndScreen>("endscreen"); }
  std::vector<std::string> opened() const { return trace.find({"\"ev\":\"openURL\""}); }
};

TEST_F(EndScreenFixture, LaysOutTheCongratulationsAndTheBackLabel) {
  withAddresses("http://www.quellmar.com/games", "https://social.example.com/quellmar");
  EndScreen& s = screen();
  EXPECT_EQ(s.title()->text(), "Congratulation!");
  EXPECT_EQ(s.title()->defaultX, 240);
  EXPECT_EQ(s.title()->defaultY, 50);
  const double ys[] = {100, 130, 150, 180, 200};
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(s.line(n)->defaultX, 36) << n;
    EXPECT_EQ(s.line(n)->align, "left") << n;
    EXPECT_EQ(s.line(n)->defaultY, ys[n - 1]) << n;
  }
  EXPECT_EQ(s.address()->text(), "www.quellmar.com");
  EXPECT_EQ(s.backLabel()->text(), " back");
  EXPECT_EQ(s.fanPage()->requested, "menu/fb.png");
  EXPECT_FALSE(s.backControl()->isVisible);
}

TEST_F(EndScreenFixture, EveryLineOfEveryLanguageStaysOnTheScreen) {
  for (const char* language : {"english", "polish", "german", "spanish", "italian"}) {
    vars().set("language", language);
    EndScreen& s = screen();
    for (int n = 1; n <= 5; ++n) {
      const auto& l = s.line(n);
      const double shown = l->width() * l->xScale;
      EXPECT_NEAR(l->x - shown / 2, 36, 1e-6) << language << " line " << n;
      EXPECT_LE(l->x + shown / 2, 480 - 36 + 1e-6) << language << " line " << n;
      EXPECT_LE(l->xScale, 0.5) << language << " line " << n;
      EXPECT_EQ(l->xScale, l->yScale) << language << " line " << n;
    }
    leave();
  }
}

TEST_F(EndScreenFixture, TouchesOpenTheirAddressesOnBeganOnly) {
  withAddresses("http://www.quellmar.com", "https://social.example.com/quellmar");
  EndScreen& s = screen();
  struct Case {
    const char* what;
    ObjectPtr target;
    const char* url;
  };
  const Case cases[] = {
      {"the web address", s.address(), "http://www.quellmar.com"},
      {"the fan-page icon", s.fanPage(), "https://social.example.com/quellmar"},
  };
  for (const Case& c : cases) {
    trace.lines.clear();
    auto [x, y] = centre(c.target);
    app->touchEvent(TouchEvent::Phase::Ended, x, y);
    EXPECT_TRUE(opened().empty()) << c.what << ": a touch that only ends opens nothing";
    app->touchEvent(TouchEvent::Phase::Began, x, y);
    auto o = opened();
    ASSERT_EQ(o.size(), 1u) << c.what;
    EXPECT_NE(o[0].find(std::string("\"url\":\"") + c.url + "\""), std::string::npos) << o[0];
  }
  app->step();
  EXPECT_EQ(app->scenes.current(), "endscreen") << "the links keep the screen";
}

TEST_F(EndScreenFixture, UnsetAddressesShowAnEmptyLabelOpenNothingAndLogOneLineEach) {
  withAddresses("", "");
  EndScreen& s = screen();
  EXPECT_EQ(s.address()->text(), "");
  const bool quiet = setLogQuiet(false);
  for (const ObjectPtr& target : {ObjectPtr(s.address()), ObjectPtr(s.fanPage())}) {
    testing::internal::CaptureStderr();
    // An empty label has no size to hit: its listener is asked directly, as a touch on it would be.
    TouchEvent began;
    began.target = target.get();
    ASSERT_TRUE(target->onTouch);
    target->onTouch(began);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  }
  setLogQuiet(quiet);
  EXPECT_TRUE(opened().empty());
}

TEST_F(EndScreenFixture, TheBackControlLeadsToTheMainMenu) {
  withAddresses("http://www.quellmar.com", "https://social.example.com/quellmar");
  vars().set("language", "polish");
  EndScreen& s = screen();
  EXPECT_EQ(s.backLabel()->text(), " powrot");
  app->touchEvent(TouchEvent::Phase::Began, 50, 300);
  app->step();
  EXPECT_EQ(count({"\"ev\":\"scene\"", "\"to\":\"main_menu\"", "crossfade"}), 1u);
  EXPECT_TRUE(opened().empty());
}

}  // namespace
}  // namespace tw::test
