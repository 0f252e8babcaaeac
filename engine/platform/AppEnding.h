#pragma once

namespace tw {

/// How a desktop session ends a run from outside, for the app of this run:
/// - SIGINT, SIGTERM and SIGHUP (a logout, a closed terminal) end the run after its tick as an app exit
///   does, so the exit event is delivered and the settings are written; a signal that the program was
///   started with ignored (nohup) stays ignored.
/// - SIGXFSZ is caught and dropped: a write past a file-size limit then fails with EFBIG, as on a full
///   disk, instead of killing the game.
/// - A lost X display, after which Xlib lets no process go on, delivers the exit event at once (see
///   App::endNow) and ends the process with status 1.
void installEndingHandlers();
/// Puts back what installEndingHandlers replaced.
void removeEndingHandlers();
/// True once a signal asked the run to end.
bool endingSignalled();

}  // namespace tw
