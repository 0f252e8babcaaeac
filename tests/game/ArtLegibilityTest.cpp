// The baked pictures against what the screens draw over them: white lettering must stand out from the
// picture beneath it, and the logo's lettering must stay clear of the wheel that turns over it.
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Fonts.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "tests/game/ProgressionFixture.h"

namespace tw::test {
namespace {

/// A baked picture as straight RGBA bytes.
class Pixels {
 public:
  explicit Pixels(const std::string& file) {
    if (SDL_Surface* raw = IMG_Load(file.c_str())) {
      s_.reset(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0));
      SDL_FreeSurface(raw);
    }
  }
  explicit operator bool() const { return s_ != nullptr; }
  int w() const { return s_->w; }
  int h() const { return s_->h; }
  const Uint8* at(int x, int y) const {
    return static_cast<const Uint8*>(s_->pixels) + y * s_->pitch + x * 4;
  }

 private:
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> s_{nullptr, SDL_FreeSurface};
};

const Pixels& picture(const std::string& file) {
  static std::map<std::string, std::unique_ptr<Pixels>> cache;
  auto& p = cache[file];
  if (!p) p = std::make_unique<Pixels>(file);
  return *p;
}

/// FILE with TAG before its extension ("a/b.png" with "@2" is "a/b@2.png").
std::string variantOf(const std::string& file, const std::string& tag) {
  const size_t dot = file.rfind('.');
  return file.substr(0, dot) + tag + file.substr(dot);
}

/// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
double luminance(double r, double g, double b) {
  auto lin = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

/// The contrast ratio of white against a colour of luminance L (1 to 21).
double whiteContrast(double l) { return 1.05 / (l + 0.05); }

/// Every display object under ROOT in drawing order.
void flatten(const DisplayObject& o, std::vector<const DisplayObject*>& out) {
  out.push_back(&o);
  if (o.kind() == DisplayObject::Kind::Group)
    for (const ObjectPtr& c : static_cast<const Group&>(o).children()) flatten(*c, out);
}

/// What the screen shows beneath the object at DRAWN[INDEX] at a content point: the shown pictures and
/// rectangles drawn before it, blended from the bottom up; white where nothing covers the point (the worst
/// that could show through for white lettering). NAME gets the topmost picture that covers it.
struct Beneath {
  double r = 1, g = 1, b = 1;
  std::string name;
};
Beneath beneath(const std::vector<const DisplayObject*>& drawn, size_t index, double cx, double cy) {
  struct Layer {
    double r, g, b, a;
    std::string name;
  };
  std::vector<Layer> layers;  // topmost first
  for (size_t i = index; i-- > 0;) {
    const DisplayObject* o = drawn[i];
    const bool image = o->kind() == DisplayObject::Kind::Image, rect = o->kind() == DisplayObject::Kind::Rect;
    if ((!image && !rect) || !o->effectivelyVisible()) continue;
    double lx, ly;
    if (!o->contentToLocal(cx, cy, lx, ly) || !o->hitLocal(lx, ly)) continue;
    const double alpha = o->effectiveAlpha();
    if (rect) {
      const Color& f = static_cast<const Rect*>(o)->fill;
      layers.push_back({f.r, f.g, f.b, f.a * alpha, ""});
    } else {
      const auto& im = static_cast<const Image&>(*o);
      const Pixels& pic = picture(im.path());
      if (!pic) continue;
      const int px = std::clamp(static_cast<int>((lx / im.width() + 0.5) * pic.w()), 0, pic.w() - 1);
      const int py = std::clamp(static_cast<int>((ly / im.height() + 0.5) * pic.h()), 0, pic.h() - 1);
      const Uint8* c = pic.at(px, py);
      layers.push_back({c[0] / 255.0, c[1] / 255.0, c[2] / 255.0, c[3] / 255.0 * alpha, im.requested});
    }
    if (layers.back().a >= 0.999) break;
  }
  Beneath out;
  for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
    out.r = it->r * it->a + out.r * (1 - it->a);
    out.g = it->g * it->a + out.g * (1 - it->a);
    out.b = it->b * it->a + out.b * (1 - it->a);
  }
  for (const Layer& l : layers)
    if (!l.name.empty() && l.a > 0.5) {
      out.name = l.name;
      break;
    }
  return out;
}

/// The lowest contrast of white lettering against what lies beneath any pixel of its ink, for each picture
/// that pixel lies on; ink outside the content area is not seen and not counted.
using InkContrast = std::map<std::string, double>;

/// White text DRAWN[INDEX] as the renderer draws it: rendered at its made size, centred on its position.
InkContrast inkContrast(const std::vector<const DisplayObject*>& drawn, size_t index, double contentW,
                        double contentH) {
  InkContrast out;
  const auto& text = static_cast<const Text&>(*drawn[index]);
  const int size = std::max(1, static_cast<int>(std::lround(text.size())));
  SDL_Surface* raw = Fonts::get().render(text.font(), size, text.text(), SDL_Color{255, 255, 255, 255});
  if (!raw) return out;
  SDL_Surface* ink = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  const Affine toContent = text.contentTransform();
  for (int y = 0; y < ink->h; ++y)
    for (int x = 0; x < ink->w; ++x) {
      const Uint8* p = static_cast<const Uint8*>(ink->pixels) + y * ink->pitch + x * 4;
      if (p[3] < 128) continue;
      double cx, cy;
      toContent.apply(x + 0.5 - ink->w / 2.0, y + 0.5 - ink->h / 2.0, cx, cy);
      if (cx < 0 || cy < 0 || cx >= contentW || cy >= contentH) continue;
      Beneath b = beneath(drawn, index, cx, cy);
      const double k = whiteContrast(luminance(b.r, b.g, b.b));
      auto [it, fresh] = out.emplace(b.name, k);
      if (!fresh) it->second = std::min(it->second, k);
    }
  SDL_FreeSurface(ink);
  return out;
}

/// Lettering of SIZE units or more counts as large, which reads at a lower contrast.
constexpr double kLargeText = 19, kLargeContrast = 3, kSmallContrast = 4.5;

struct ScreenCase {
  const char* scene;
  std::vector<std::string> pictures;  // names of the pictures whose lettering is checked, by prefix
  int swipes = 0;                     // leftward swipes after the build (the world carousel's next card)
};

struct Legibility : ProgressionFixture {
  /// A fresh app in LANGUAGE with the development deployment, so the addresses and names are written out.
  void remake(const std::string& language) {
    make();
    shell.reset();
    shell = std::make_unique<game::Shell>(
        *app, game::Deployment::load(std::string(TW_SOURCE_DIR) + "/config/deployment.ini"));
    shell->analytics.init("key");
    shell->gameNetwork.init("openfeint", "key", "", "Tumblewick", "app");
    shell->ads.init("inneractive", "ads");
    vars().set("language", language);
    vars().set("ads", "no");
  }
};

TEST_F(Legibility, WhiteLetteringStandsOutFromThePictureBeneathIt) {
  const std::vector<std::string> tiles = {"menu/locked", "menu/none", "menu/bronz", "menu/silver",
                                          "menu/gold"};
  const ScreenCase screens[] = {
      {"endscreen", {"menu/rotavaneStartBg"}},
      {"info", {"menu/rotavaneStartBg"}},
      {"levels", {"menu/rotavaneStartBg", tiles[0], tiles[1], tiles[2], tiles[3], tiles[4]}},
      {"worlds", {"menu/rotavaneStartBg", "menu/summerSelectBg"}},
      {"worlds", {"menu/autumnSelectBg"}, 1},
      {"worlds", {"menu/winterSelectBg"}, 2},
      {"result", {"menu/rotavaneResultBg", "menu/big_"}},
  };
  for (const char* language : {"english", "polish", "german", "spanish", "italian"})
    for (const ScreenCase& c : screens) {
      remake(language);
      vars().set("world", 1);
      vars().set("level", 3);
      vars().set("currentScore", 1350);
      vars().set("timeLimit", 45);
      vars().set("currentTime", 10);
      // World 1 in every state: medals, an open level, levels the chain opens and levels still locked;
      // worlds 2 and 3 open (ten levels of the first and twenty of the first two have a score).
      const char* states[] = {"gold", "silver", "bronz", "none"};
      for (int l = 1; l <= 4; ++l) {
        vars().set(game::Variables::levelKey(1, l), states[l - 1]);
        vars().set(game::Variables::scoreKey(1, l), 1350);
      }
      for (int l = 1; l <= 15; ++l) vars().set(game::Variables::scoreKey(2, l), 1000);
      for (int l = 5; l <= 10; ++l) vars().set(game::Variables::scoreKey(1, l), 300);
      app->scenes.changeScene(c.scene, "");
      runTo(now() + 1500);  // past every screen's entry slide
      for (int i = 0; i < c.swipes; ++i) {
        drag(300, 160, 200, 160);
        runTo(now() + 1500);
      }
      std::vector<const DisplayObject*> drawn;
      flatten(app->stage.root(), drawn);
      std::map<std::string, size_t> checked;
      for (size_t i = 0; i < drawn.size(); ++i) {
        const DisplayObject* o = drawn[i];
        if (o->kind() != DisplayObject::Kind::Text || !o->effectivelyVisible() || o->effectiveAlpha() < 0.99)
          continue;
        const auto& t = static_cast<const Text&>(*o);
        if (t.color.r < 0.99 || t.color.g < 0.99 || t.color.b < 0.99) continue;
        if (t.text().find_first_not_of(' ') == std::string::npos) continue;
        const Affine m = t.contentTransform();
        const double units = t.size() * std::hypot(m.a, m.b);
        const double needed = units >= kLargeText ? kLargeContrast : kSmallContrast;
        for (const auto& [name, worst] : inkContrast(drawn, i, app->contentWidth(), app->contentHeight())) {
          auto checkedHere = std::find_if(c.pictures.begin(), c.pictures.end(),
                                          [&](const std::string& p) { return name.rfind(p, 0) == 0; });
          if (checkedHere == c.pictures.end()) continue;
          ++checked[*checkedHere];
          EXPECT_GE(worst, needed) << c.scene << " in " << language << ": \"" << t.text() << "\" over "
                                   << name;
        }
      }
      for (const std::string& p : c.pictures)
        EXPECT_GT(checked[p], 0u) << c.scene << " in " << language << " wrote nothing over " << p;
    }
}

/// The shown picture of SCREEN's tree that the game asked for as NAME.
const Image* findPicture(const DisplayObject& root, const std::string& name) {
  std::vector<const DisplayObject*> drawn;
  flatten(root, drawn);
  for (const DisplayObject* o : drawn)
    if (o->kind() == DisplayObject::Kind::Image && static_cast<const Image*>(o)->requested == name)
      return static_cast<const Image*>(o);
  return nullptr;
}

TEST_F(Legibility, TheLogoWheelCoversNoLetterOfTheLogo) {
  app->scenes.changeScene("main_menu", "");
  app->step();
  const Image* wheel = findPicture(app->stage.root(), "menu/rotavaneLogoWheel.png");
  const Image* lettering = findPicture(app->stage.root(), "menu/rotavaneLogoTxt.png");
  ASSERT_TRUE(wheel && lettering);
  double wx, wy;
  wheel->contentPosition(wx, wy);
  const double radius = wheel->width() / 2;  // it turns: all of its round picture sweeps over the logo
  std::string plain = lettering->path();     // the engine may have picked the double-size variant
  if (size_t at = plain.find("@2."); at != std::string::npos) plain.erase(at, 2);
  for (const std::string& file : {plain, variantOf(plain, "@2")}) {
    SCOPED_TRACE(file);
    const Pixels& pic = picture(file);
    ASSERT_TRUE(pic);
    const Affine toContent = lettering->contentTransform();
    size_t covered = 0, ink = 0;
    for (int y = 0; y < pic.h(); ++y)
      for (int x = 0; x < pic.w(); ++x) {
        if (pic.at(x, y)[3] < 128) continue;
        ++ink;
        double cx, cy;
        toContent.apply(((x + 0.5) / pic.w() - 0.5) * lettering->width(),
                        ((y + 0.5) / pic.h() - 0.5) * lettering->height(), cx, cy);
        if (std::hypot(cx - wx, cy - wy) < radius) ++covered;
      }
    EXPECT_GT(ink, 0u);
    EXPECT_EQ(covered, 0u) << "pixels of lettering under the wheel";
  }
}

}  // namespace
}  // namespace tw::test
