#include "engine/platform/AppEnding.h"

#include <SDL.h>

#include <atomic>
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

// A process signal may land on any thread (curl's, SDL's): the main thread reads the flag that the
// handler sets, lock-free and so safe to touch in a handler.
std::atomic<bool> gSignalled{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void onEndSignal(int) { gSignalled.store(true); }
extern "C" void onDroppedSignal(int) {}

constexpr int kEndSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction gPrevious[std::size(kEndSignals)];
bool gTaken = false;  // whether gPrevious holds what to put back
bool gOutlive = false;  // the program ends with its app: nothing to put back

// A write past a file-size limit, or to a pipe whose reader has gone (a trace), fails with an error that
// the writer handles, instead of ending the game.
constexpr int kDroppedSignals[] = {SIGXFSZ, SIGPIPE};
struct sigaction gPreviousDropped[std::size(kDroppedSignals)];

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
  // Restarted, the calls of SDL, curl and the C library never see EINTR for a signal the run takes.
  action.sa_flags = SA_RESTART;
  sigaction(signal, nullptr, &previous);
  if (previous.sa_handler == SIG_IGN && handler == onEndSignal) return;
  sigaction(signal, &action, nullptr);
}

template <std::size_t N>
void catchSignals(const int (&signals)[N], void (*handler)(int), struct sigaction (&previous)[N]) {
  for (std::size_t i = 0; i < N; ++i) catchSignal(signals[i], handler, previous[i]);
}

template <std::size_t N>
void restoreSignals(const int (&signals)[N], const struct sigaction (&previous)[N]) {
  for (std::size_t i = 0; i < N; ++i) sigaction(signals[i], &previous[i], nullptr);
}

}  // namespace

void installEndingHandlers() {
  gSignalled.store(false);
  // SDL's own would turn a SIGINT or SIGTERM into a quit event, which a start stuck before its first
  // frame never reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  catchSignals(kDroppedSignals, onDroppedSignal, gPreviousDropped);
#ifdef TW_HAVE_X11
  gPreviousDisplayHandler = XSetIOErrorHandler(onDisplayLost);
#endif
}

void takeEndingSignals() {
  catchSignals(kEndSignals, onEndSignal, gPrevious);
  gTaken = true;
}

void endingHandlersOutliveTheApp() { gOutlive = true; }

void removeEndingHandlers() {
  if (!gOutlive) {
    if (gTaken) restoreSignals(kEndSignals, gPrevious);
    restoreSignals(kDroppedSignals, gPreviousDropped);
  }
  gTaken = false;
#ifdef TW_HAVE_X11
  XSetIOErrorHandler(gPreviousDisplayHandler);
#endif
}

bool endingSignalled() { return gSignalled.load(); }

void App::endNow(const std::string& why, int status) {
  logLine(why);
  if (started_) lifeCycle("applicationExit");
  Trace::get().close();
  std::fflush(nullptr);
  std::_Exit(status);
}

}  // namespace tw
