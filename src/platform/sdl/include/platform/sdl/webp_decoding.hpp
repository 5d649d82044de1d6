#pragma once
#include "platform/sdl/backend_only.hpp"
// WebP pictures decoded by libwebp itself, premultiplied as they are written out and, when a
// smaller size is asked for, scaled row by row as they come: a large picture shown small never
// exists whole in memory, and no pass over the pixels follows the decoding. Built where libwebp
// is there (the desktop); elsewhere pictures go through SDL_image and are premultiplied and
// scaled down after (picture_shrink.hpp).

#include <SDL.h>

#include "platform/sdl/picture_shrink.hpp"

namespace engine::sdl {

// The picture of a WebP stream (read whole, from its start; the caller closes it) as
// premultiplied RGBA32, scaled down to fit `largest` keeping its shape (0 x 0: whole); nullptr
// when it cannot be decoded.
SDL_Surface* decodeWebp(SDL_RWops* in, KeptSize largest);

}  // namespace engine::sdl
