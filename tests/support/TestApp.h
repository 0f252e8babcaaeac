#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/platform/App.h"
#include "engine/platform/Services.h"

namespace tw::test {

/// A fresh temporary folder, removed again with the object.
class TempDir {
 public:
  TempDir() {
    char tmpl[] = "/tmp/tumblewick-test-XXXXXX";
    path_ = mkdtemp(tmpl);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

/// Options of a headless run in temporary folders with the baked assets and a fixed seed.
inline AppOptions headlessOptions(const TempDir& dir) {
  AppOptions o;
  o.headless = true;
  o.dataDir = dir.file("data");
  o.cacheDir = dir.file("cache");
  o.assetDir = std::string(TW_BUILD_DIR) + "/assets";
  o.seed = 7;
  o.seedGiven = true;
  return o;
}

/// Collects the trace lines of a test.
class TraceCapture {
 public:
  TraceCapture() {
    Trace::get().setSink([this](const std::string& l) { lines.push_back(l); });
  }
  ~TraceCapture() { Trace::get().setSink(nullptr); }
  /// Lines that contain every one of PARTS.
  std::vector<std::string> find(std::initializer_list<std::string> parts) const {
    std::vector<std::string> out;
    for (auto& l : lines) {
      bool all = true;
      for (auto& p : parts) all = all && l.find(p) != std::string::npos;
      if (all) out.push_back(l);
    }
    return out;
  }
  std::vector<std::string> lines;
};

/// A headless app in its own temporary folders.
struct AppFixture : ::testing::Test {
  TempDir dir;
  std::unique_ptr<App> app;
  void SetUp() override { app = std::make_unique<App>(headlessOptions(dir)); }
  void TearDown() override { app.reset(); }
};

}  // namespace tw::test
