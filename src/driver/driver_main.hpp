#pragma once
// The entry points of `makeover --driver` and `makeover --autoplay`. The app's main hands over
// its whole command line and what the window backend lends (screenshots, frame presentation);
// the return value is the exit code.

#include "driver/backend_hooks.hpp"

namespace makeover::driver {

int runDriver(int argc, char** argv, const BackendHooks& backend = {});
int runAutoplay(int argc, char** argv, const BackendHooks& backend = {});

}  // namespace makeover::driver
