#include "platform/sdl/webp_decoding.hpp"

#include <webp/decode.h>

#include <cstdint>
#include <vector>

#include "platform/input_limits.hpp"

namespace engine::sdl {

namespace {
// The whole stream, read once; empty when it cannot be (the stream's size was checked when it
// was opened).
std::vector<Uint8> allBytes(SDL_RWops* in) {
  std::vector<Uint8> bytes;
  const Sint64 size = SDL_RWsize(in);
  if (size <= 0 || static_cast<std::uint64_t>(size) > limits::kMaxContentFileBytes ||
      SDL_RWseek(in, 0, RW_SEEK_SET) != 0) {
    return bytes;
  }
  bytes.resize(static_cast<std::size_t>(size));
  if (SDL_RWread(in, bytes.data(), 1, bytes.size()) != bytes.size()) bytes.clear();
  return bytes;
}

// A surface for the decoder to write every pixel of: SDL clears the pixels of the surfaces it
// allocates, a pass over memory that the decoding would overwrite at once. The pixels are
// SDL's aligned allocation, which the surface frees as it frees its own.
SDL_Surface* uncleared(int width, int height) {
  const std::size_t pitch = static_cast<std::size_t>(width) * 4;
  void* pixels = SDL_SIMDAlloc(pitch * static_cast<std::size_t>(height));
  if (!pixels) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      pixels, width, height, 32, static_cast<int>(pitch), SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    SDL_SIMDFree(pixels);
    return nullptr;
  }
  surface->flags = (surface->flags & ~SDL_PREALLOC) | SDL_SIMD_ALIGNED;
  return surface;
}
}  // namespace

SDL_Surface* decodeWebp(SDL_RWops* in, KeptSize largest) {
  const std::vector<Uint8> bytes = allBytes(in);
  int width = 0, height = 0;
  if (bytes.empty() || !WebPGetInfo(bytes.data(), bytes.size(), &width, &height)) return nullptr;
  // The size its header gave, checked before: anything else is a damaged file.
  if (static_cast<std::int64_t>(width) * height > limits::kMaxPicturePixels) return nullptr;
  const KeptSize whole{width, height};
  const KeptSize kept = fitted(width, height, largest);
  SDL_Surface* out = uncleared(kept.width, kept.height);
  if (!out) return nullptr;
  WebPDecoderConfig config;
  if (!WebPInitDecoderConfig(&config)) {
    SDL_FreeSurface(out);
    return nullptr;
  }
  if (kept != whole) {
    config.options.use_scaling = 1;
    config.options.scaled_width = kept.width;
    config.options.scaled_height = kept.height;
  }
  // Premultiplied by the decoder, rounding down as SDL does for its own premultiplied format.
  config.output.colorspace = MODE_rgbA;
  config.output.is_external_memory = 1;
  config.output.u.RGBA.rgba = static_cast<uint8_t*>(out->pixels);
  config.output.u.RGBA.stride = out->pitch;
  config.output.u.RGBA.size = static_cast<std::size_t>(out->pitch) * kept.height;
  const bool decoded = WebPDecode(bytes.data(), bytes.size(), &config) == VP8_STATUS_OK;
  WebPFreeDecBuffer(&config.output);
  if (!decoded) {
    SDL_FreeSurface(out);
    return nullptr;
  }
  return out;
}

}  // namespace engine::sdl
