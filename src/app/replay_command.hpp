#pragma once
// `makeover --replay FILE`: a saved makeover played again from its record, in the window at
// real speed or faster (--speed N), or headless; with --screenshot OUT --at end its last frame,
// her picture as it was saved, goes into OUT. `makeover --export-timelapse FILE OUT.webp`: its
// time-lapse (timelapse.hpp).

#include "app/play_options.hpp"

namespace makeover::app {

// The exit status: 0 played, 1 refused or failed (said on standard error).
int replayCommand(const PlayOptions& options);
int exportTimelapseCommand(const PlayOptions& options);

}  // namespace makeover::app
