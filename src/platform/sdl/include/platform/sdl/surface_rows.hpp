#pragma once
#include "platform/sdl/backend_only.hpp"
// The first byte of a row of a surface's pixels, the offset computed in the pointer's width so
// that a tall picture's rows never overflow an int.

#include <SDL.h>

#include <cstddef>

namespace engine::sdl {

inline Uint8* rowOf(SDL_Surface& surface, int y) {
  return static_cast<Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
}

inline const Uint8* rowOf(const SDL_Surface& surface, int y) {
  return static_cast<const Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
}

}  // namespace engine::sdl
