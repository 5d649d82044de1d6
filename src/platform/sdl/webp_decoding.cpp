#include "platform/sdl/webp_decoding.hpp"

#include <webp/decode.h>

#include <cstring>
#include <vector>

namespace engine::sdl {

namespace {
// The whole file, when it is a WebP one.
std::vector<Uint8> webpBytes(const std::filesystem::path& file) {
  std::vector<Uint8> bytes;
  SDL_RWops* in = SDL_RWFromFile(file.string().c_str(), "rb");
  if (!in) return bytes;
  const Sint64 size = SDL_RWsize(in);
  Uint8 header[12] = {};
  const bool webp = size > 12 && SDL_RWread(in, header, 1, 12) == 12 &&
                    std::memcmp(header, "RIFF", 4) == 0 && std::memcmp(header + 8, "WEBP", 4) == 0;
  if (webp) {
    bytes.resize(static_cast<std::size_t>(size));
    std::memcpy(bytes.data(), header, 12);
    if (SDL_RWread(in, bytes.data() + 12, 1, bytes.size() - 12) != bytes.size() - 12) bytes.clear();
  }
  SDL_RWclose(in);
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

SDL_Surface* decodeWebp(const std::filesystem::path& file, KeptSize largest) {
  const std::vector<Uint8> bytes = webpBytes(file);
  int width = 0, height = 0;
  if (bytes.empty() || !WebPGetInfo(bytes.data(), bytes.size(), &width, &height)) return nullptr;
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
