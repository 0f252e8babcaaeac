#pragma once
// What the benchmarks of downloads and pictures share: a folder of their own with a feed server on loopback,
// and headless runs in it.
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "bench/BenchRig.h"
#include "engine/platform/AppOptions.h"
#include "tests/support/FeedServer.h"

namespace tw::bench {

/// A scratch folder, removed with the rig, whose "feed" folder a feed server on 127.0.0.1 serves.
struct FeedRig {
  std::string dir;
  std::unique_ptr<test::FeedServer> server;
  FeedRig() {
    char tmpl[] = "/tmp/tumblewick-bench-XXXXXX";
    dir = mkdtemp(tmpl);
    setLogQuiet(true);
    std::filesystem::create_directories(feed());
    server = std::make_unique<test::FeedServer>(feed());
  }
  ~FeedRig() {
    server.reset();
    setLogQuiet(false);
    std::filesystem::remove_all(dir);
  }
  std::string feed() const { return dir + "/feed"; }
  /// A headless run with the baked assets and a fixed seed, its folders in the rig's, starting afresh.
  AppOptions headless() const {
    std::filesystem::remove_all(dir + "/cache");
    return headlessIn(dir);
  }
};

}  // namespace tw::bench
