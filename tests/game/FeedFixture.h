#pragma once
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/display/Renderer.h"
#include "engine/io/Download.h"
#include "engine/platform/BusyIndicator.h"
#include "game/promotion/Games.h"
#include "tests/game/ProgressionFixture.h"
#include "tests/support/FeedServer.h"

namespace tw::test {

/// A window's renderer drawn on a surface of the content's size: it keeps its textures from frame to
/// frame as a window's does. It waits for pictures still being decoded, so a test sees them at once.
struct TestScreen {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 480, 320, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  std::unique_ptr<Renderer> renderer = std::make_unique<Renderer>(sdl, surface->format->format);
  TestScreen() { renderer->waitForPictures(true); }
  ~TestScreen() {
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  void draw(Group& root) {
    renderer->draw(root);
    SDL_RenderPresent(sdl);
  }
  /// The colour at a content point of the last frame, as 0xRRGGBB.
  uint32_t at(int x, int y) const {
    const Uint8* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
    return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
  }
  /// Whether the colour at (x, y) is within 24 of RGB in each channel.
  bool near(int x, int y, uint32_t rgb) const {
    const uint32_t c = at(x, y);
    for (int shift : {16, 8, 0})
      if (std::abs(int(c >> shift & 0xFF) - int(rgb >> shift & 0xFF)) > 24) return false;
    return true;
  }
};

/// The cross-promotion screens against a real feed server on loopback, started for each test.
struct FeedFixture : ProgressionFixture {
  TempDir served;
  std::unique_ptr<FeedServer> server;

  void SetUp() override {
    ProgressionFixture::SetUp();
    server = std::make_unique<FeedServer>(served.path());
    if (!server->running()) GTEST_SKIP() << "python3 can't serve here";
    useFeedHost(server->base());
  }
  void TearDown() override {
    Downloads::get().cancelAll();
    ProgressionFixture::TearDown();
    server.reset();
  }
  /// A fresh shell whose deployment names HOST as the feed server (the settings stay at their defaults).
  void useFeedHost(const std::string& host, const std::string& timeoutMs = "") {
    leave();
    shell.reset();
    game::Deployment d;
    d.set("feedHost", host);
    if (!timeoutMs.empty()) d.set("feedTimeoutMs", timeoutMs);
    shell = std::make_unique<game::Shell>(*app, d);
    vars().set("language", "english");
  }

  /// The address of a served file.
  std::string picUrl(const std::string& name) const { return server->url("/pics/" + name); }
  /// Copies a picture the art tool drew for the development feed into the served pictures.
  void servePicture(const std::string& baked, const std::string& as) {
    std::filesystem::create_directories(served.file("pics"));
    std::filesystem::copy_file(std::string(TW_BUILD_DIR) + "/assets/devfeed/" + baked,
                               served.file("pics/" + as), std::filesystem::copy_options::overwrite_existing);
  }
  void serveText(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(served.file(path)).parent_path());
    std::ofstream(served.file(path), std::ios::binary) << text;
  }
  /// One game's element: its seven values in order.
  static std::string gameXml(const std::vector<std::string>& values) {
    std::string x = "<game>";
    const char* names[] = {"thumb", "picture", "icon", "description", "title", "store", "android"};
    for (size_t k = 0; k < values.size(); ++k) {
      const std::string n = k < 7 ? names[k] : "extra";
      x += "<" + n + ">" + values[k] + "</" + n + ">";
    }
    return x + "</game>";
  }
  /// The usual values of game I, its pictures served.
  std::vector<std::string> game(int i) {
    const std::string n = std::to_string(i), baked = std::to_string((i - 1) % 9 + 1);
    servePicture("thumb" + baked + ".png", "thumb" + n + ".png");
    servePicture("bg" + baked + ".jpg", "bg" + n + ".jpg");
    servePicture("icon" + baked + ".png", "icon" + n + ".png");
    return {picUrl("thumb" + n + ".png"),
            picUrl("bg" + n + ".jpg"),
            picUrl("icon" + n + ".png"),
            "About game " + n,
            "Game " + n,
            "https://apps.example.com/app/game" + n,
            "https://play.example.com/game" + n};
  }
  /// Serves a games feed of these games.
  void serveGames(const std::vector<std::vector<std::string>>& games) {
    std::string x = "<?xml version=\"1.0\"?>\n<games>";
    for (auto& g : games) x += gameXml(g);
    serveText("games/ads/games.xml", x + "</games>");
  }
  void serveGames(int n) {
    std::vector<std::vector<std::string>> games;
    for (int i = 1; i <= n; ++i) games.push_back(game(i));
    serveGames(games);
  }

  /// Runs ticks, in real time too, until DONE holds (false after SECONDS).
  bool pumpUntil(const std::function<bool()>& done, double seconds = 20) {
    auto start = std::chrono::steady_clock::now();
    while (!done()) {
      if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(seconds)) return false;
      app->step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  /// Runs until every download has been reported, then one more tick.
  bool settle() {
    bool ok = pumpUntil([] { return Downloads::get().pending() == 0; });
    app->step();
    return ok;
  }
  bool busy() { return busyShown(*app); }
  /// The list loaded from the server, then the page of game I as a tap on its tile opens it.
  game::Games& page(int i) {
    app->scenes.changeScene("more_games", "");
    app->step();
    EXPECT_TRUE(settle());
    shell->onlineStuff.games = std::to_string(i);
    return open<game::Games>("games");
  }
  /// The bytes of NAME in the game's temporary folder ("" when it is missing).
  std::string cached(const std::string& name) const {
    std::ifstream in(app->temporaryDir() + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  size_t requests(const std::string& part = "") const {
    return count({"\"ev\":\"download\"", "\"op\":\"request\"", part});
  }
};

}  // namespace tw::test
