#pragma once
// Included first by every header of the SDL backend: only the backend and its users (the
// executable, its tests and benchmarks), which get MAKEOVER_SDL_BACKEND from it, may include
// them; the game never does.

#ifndef MAKEOVER_SDL_BACKEND
#error "a header of the SDL backend: the game never includes it"
#endif
