// The browser's PNG encoding: SDL_image's own (the browser build has no libpng).
#include "platform/sdl/png_encoding.hpp"

#include <SDL_image.h>

namespace engine::sdl {

namespace {

// An SDL stream that appends what is written to a string.
SDL_RWops* streamInto(std::string& bytes) {
  SDL_RWops* out = SDL_AllocRW();
  if (!out) return nullptr;
  out->type = SDL_RWOPS_UNKNOWN;
  // The stream only borrows the string, so the string must outlive it.
  out->hidden.unknown.data1 = &bytes;
  // Size and seek answer -1 and read gives nothing: bytes can only be appended, in order.
  out->size = [](SDL_RWops*) -> Sint64 { return -1; };
  out->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  out->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  out->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    // SDL counts items, not bytes: returning the full count reports a complete write.
    return count;
  };
  out->close = [](SDL_RWops* self) -> int {
    SDL_FreeRW(self);
    return 0;
  };
  return out;
}

}  // namespace

std::optional<std::string> encodePng(const Pixels& pixels, std::string& error) {
  // The surface uses the caller's rows without copying them, hence the const_cast; they must hold
  // width * height pixels of 4 bytes.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Rgba*>(pixels.rows.data()), pixels.width, pixels.height, 32, pixels.width * 4,
      SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    error = std::string("cannot hold the frame: ") + SDL_GetError();
    return std::nullopt;
  }
  std::string png;
  SDL_RWops* stream = streamInto(png);
  // The final 1 makes SDL_image close the stream, and the close hook frees it, so it must not be
  // freed again here.
  const bool encoded = stream && IMG_SavePNG_RW(surface, stream, 1) == 0;
  SDL_FreeSurface(surface);
  if (!encoded) {
    error = IMG_GetError();
    return std::nullopt;
  }
  return png;
}

}  // namespace engine::sdl
