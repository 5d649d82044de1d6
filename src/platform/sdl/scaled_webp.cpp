/*
 * Reads a WebP file whole into memory, works out the size to keep from its header, and has libwebp
 * decode and scale straight into a new SDL surface's pixels. Each failure on the way frees what
 * was made and gives nullptr; on success the surface passes to the caller.
 */
#include "platform/sdl/scaled_webp.hpp"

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
  // SDL_RWsize gives a negative number when it fails, which the size test turns away too. Only
  // twelve bytes are read before a file of another kind is given up.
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
}  // namespace

SDL_Surface* scaledWebp(const std::filesystem::path& file, KeptSize largest) {
  const std::vector<Uint8> bytes = webpBytes(file);
  int width = 0, height = 0;
  if (bytes.empty() || !WebPGetInfo(bytes.data(), bytes.size(), &width, &height)) return nullptr;
  const KeptSize kept = fitted(width, height, largest);
  if (kept == KeptSize{width, height}) return nullptr;
  SDL_Surface* out =
      SDL_CreateRGBSurfaceWithFormat(0, kept.width, kept.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!out) return nullptr;
  WebPDecoderConfig config;
  if (!WebPInitDecoderConfig(&config)) {
    SDL_FreeSurface(out);
    return nullptr;
  }
  config.options.use_scaling = 1;
  config.options.scaled_width = kept.width;
  config.options.scaled_height = kept.height;
  config.output.colorspace = MODE_RGBA;
  // The decoder writes into the surface's own memory, row by row at its pitch, so nothing is
  // copied afterwards.
  config.output.is_external_memory = 1;
  config.output.u.RGBA.rgba = static_cast<uint8_t*>(out->pixels);
  config.output.u.RGBA.stride = out->pitch;
  config.output.u.RGBA.size = static_cast<std::size_t>(out->pitch) * kept.height;
  const bool decoded = WebPDecode(bytes.data(), bytes.size(), &config) == VP8_STATUS_OK;
  // Frees only what the decoder allocated itself; external memory such as the surface's pixels is
  // left alone.
  WebPFreeDecBuffer(&config.output);
  if (!decoded) {
    SDL_FreeSurface(out);
    return nullptr;
  }
  return out;
}

}  // namespace engine::sdl
