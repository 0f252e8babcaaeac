#include "engine/platform/AppEnding.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/platform/App.h"

#ifdef TW_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace tw {

namespace {

volatile std::sig_atomic_t gSignalled = 0;

extern "C" void onEndSignal(int) { gSignalled = 1; }
extern "C" void onFileSizeSignal(int) {}

constexpr int kEndSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction gPrevious[std::size(kEndSignals)];
struct sigaction gPreviousFileSize;

#ifdef TW_HAVE_X11
XIOErrorHandler gPreviousDisplayHandler = nullptr;

// Xlib ends the process once this returns, so the exit happens here.
int onDisplayLost(Display* display) {
  const std::string why = std::string("lost the display ") + (display ? DisplayString(display) : "") +
                          ": the run ends now, as an app exit";
  if (App* app = App::currentOrNull()) app->endNow(why, 1);
  logLine(why);
  std::_Exit(1);
}
#endif

void catchSignal(int signal, void (*handler)(int), struct sigaction& previous) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal, nullptr, &previous);
  if (previous.sa_handler == SIG_IGN && handler == onEndSignal) return;
  sigaction(signal, &action, nullptr);
}

}  // namespace

void installEndingHandlers() {
  gSignalled = 0;
  for (std::size_t i = 0; i < std::size(kEndSignals); ++i)
    catchSignal(kEndSignals[i], onEndSignal, gPrevious[i]);
  catchSignal(SIGXFSZ, onFileSizeSignal, gPreviousFileSize);
#ifdef TW_HAVE_X11
  gPreviousDisplayHandler = XSetIOErrorHandler(onDisplayLost);
#endif
}

void removeEndingHandlers() {
  for (std::size_t i = 0; i < std::size(kEndSignals); ++i) sigaction(kEndSignals[i], &gPrevious[i], nullptr);
  sigaction(SIGXFSZ, &gPreviousFileSize, nullptr);
#ifdef TW_HAVE_X11
  XSetIOErrorHandler(gPreviousDisplayHandler);
#endif
}

bool endingSignalled() { return gSignalled != 0; }

void App::endNow(const std::string& why, int status) {
  logLine(why);
  if (started_ && !finished_) {
    finished_ = true;
    lifeCycle("applicationExit");
  }
  Trace::get().close();
  std::fflush(nullptr);
  std::_Exit(status);
}

}  // namespace tw
