#pragma once

namespace tw {

/// How a desktop session ends a run from outside, for the app of this run:
/// - SIGXFSZ and SIGPIPE are caught and dropped: a write past a file-size limit then fails with EFBIG,
///   as on a full disk, and one to a pipe whose reader has gone (a trace) with EPIPE, instead of killing
///   the game. Caught, not ignored, they are the default again in any program the game starts.
/// - A lost X display, after which Xlib lets no process go on, delivers the exit event at once (see
///   App::endNow) and ends the process with status 1.
/// - SDL puts no signal handlers of its own in place.
/// All three from the app's first line, before anything is written or a display is opened.
void installEndingHandlers();
/// SIGINT, SIGTERM and SIGHUP (a logout, a closed terminal), from the app's last line on: each ends the
/// run after its tick as an app exit does, so the exit event is delivered and the settings are written;
/// a second one while that goes on changes nothing. Until then they keep their default action, since
/// nothing is loaded yet and the start may wait on a call that never returns (a pipe for the trace). A
/// signal that the program was started with ignored (nohup) stays ignored.
void takeEndingSignals();
/// Puts back what installEndingHandlers and takeEndingSignals replaced, unless they outlive the app.
void removeEndingHandlers();
/// For a program that ends with its app: the signals stay caught after the app has gone, so one that
/// comes once the exit is saved, while the program takes itself down, leaves the run's exit status as it
/// is instead of ending the process with the signal's.
void endingHandlersOutliveTheApp();
/// True once a signal asked the run to end.
bool endingSignalled();

}  // namespace tw
