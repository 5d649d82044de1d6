#pragma once
#include "platform/sdl/backend_only.hpp"
// WebP pictures decoded straight at a smaller size: the decoder scales each row as it comes,
// so a large picture shown small never exists whole in memory, and decoding it costs less.
// Built where libwebp is there (the desktop); elsewhere pictures are decoded whole and scaled
// down after (picture_shrink.hpp).

#include <SDL.h>

#include <filesystem>

#include "platform/sdl/picture_shrink.hpp"

namespace engine::sdl {

// The file's picture as straight-alpha RGBA32, scaled down to fit `largest` keeping its shape;
// nullptr when the file is no WebP, fits already, or cannot be decoded (the caller then decodes
// it the usual way, which tells why).
SDL_Surface* scaledWebp(const std::filesystem::path& file, KeptSize largest);

}  // namespace engine::sdl
