#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/RendererChoice.h"
#include "tests/support/RunGame.h"
#include "tests/support/ScreenPicture.h"
#include "tests/support/TestApp.h"

namespace tw::test {
namespace {

TEST(RendererChoice, MesasCpuRasterisersAreToldFromRealGpus) {
  const struct {
    const char* glRenderer;
    bool cpu;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"Mesa swrast", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"NVIDIA GeForce GTX 1080/PCIe/SSE2", false},
      {"AMD Radeon RX 6600 (navy_flounder, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isSoftwareRasteriser(c.glRenderer), c.cpu) << c.glRenderer;
}

// Under Xvfb the accelerated renderer is Mesa's on the CPU: the game draws with SDL's software renderer
// instead, unless SDL_RENDER_DRIVER names one, and says which and why.
TEST(RendererChoice, AWindowWithoutAGpuDrawsInSoftwareUnlessARendererIsNamed) {
  if (!have("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  const struct {
    const char* env;
    std::vector<const char*> said;
  } cases[] = {
      {"", {"renderer: software, since "}},
      {"SDL_RENDER_DRIVER=software", {"renderer: software, as SDL_RENDER_DRIVER asks"}},
      // LeakSanitizer stops every thread at exit to scan them, and now and then crashes on Mesa's
      // rasteriser threads as they go; the other cases check for leaks.
      {"SDL_RENDER_DRIVER=opengl ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\"",
       {"renderer: opengl, as SDL_RENDER_DRIVER asks"}},
      // SDL takes another renderer for a name it has not: the game then chooses as if none were named.
      {"SDL_RENDER_DRIVER=nosuchone",
       {"renderer: SDL_RENDER_DRIVER names \"nosuchone\", which does not open here",
        "renderer: software, since "}},
  };
  for (const auto& c : cases) {
    TempDir dir;
    std::string out;
    const std::string prefix = std::string("env -u SDL_RENDER_DRIVER -u SDL_FRAMEBUFFER_ACCELERATION ") +
                               "SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy " + c.env +
                               " xvfb-run -a -s '-screen 0 640x480x24'";
    int rc = runGame("--data-dir " + dir.file("data") + " --cache-dir " + dir.file("cache") +
                         " --window 480x320 --run-for 300",
                     &out, prefix);
    EXPECT_EQ(rc, 0) << c.env << ": " << out;
    for (const char* said : c.said) EXPECT_NE(out.find(said), std::string::npos) << c.env << ": " << out;
  }
}

}  // namespace
}  // namespace tw::test
