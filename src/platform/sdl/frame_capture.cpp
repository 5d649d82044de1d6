#include "platform/sdl/frame_capture.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <system_error>

#include "platform/sdl/frame_renderer.hpp"

namespace engine::sdl {

std::optional<Pixels> captureFrame(SDL_Renderer* renderer, FrameRenderer& frames, Runtime& runtime,
                                   int width, int height, std::string& error) {
  SDL_RendererInfo info;
  int largest = kLargestCapture;
  if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0) {
    largest = std::min({largest, info.max_texture_width, info.max_texture_height});
  }
  if (width < 1 || height < 1 || width > largest || height > largest) {
    error = "a frame of " + std::to_string(width) + "x" + std::to_string(height) +
            " cannot be drawn here: each side must be 1 to " + std::to_string(largest) + " pixels";
    return std::nullopt;
  }
  SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_TARGET, width, height);
  if (!target) {
    error = std::string("cannot make a texture to draw the frame in: ") + SDL_GetError();
    return std::nullopt;
  }
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  std::optional<Pixels> out;
  if (frames.draw(runtime, target, width, height, error)) {
    Pixels pixels{width, height, std::vector<Rgba>(static_cast<std::size_t>(width) * height)};
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.rows.data(),
                             width * 4) == 0) {
      out = std::move(pixels);
    } else {
      error = std::string("cannot read the frame back: ") + SDL_GetError();
    }
  }
  SDL_SetRenderTarget(renderer, previous);
  SDL_DestroyTexture(target);
  return out;
}

bool writePng(const Pixels& pixels, const std::filesystem::path& file, std::string& error) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Rgba*>(pixels.rows.data()), pixels.width, pixels.height, 32, pixels.width * 4,
      SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    error = std::string("cannot hold the frame: ") + SDL_GetError();
    return false;
  }
  std::filesystem::path partial = file;
  partial += ".partial";
  const bool written = IMG_SavePNG(surface, partial.string().c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!written) {
    error = "cannot write " + file.string() + ": " + IMG_GetError();
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    return false;
  }
  std::error_code ec;
  std::filesystem::rename(partial, file, ec);
  if (ec) {
    error = "cannot write " + file.string() + ": " + ec.message();
    std::filesystem::remove(partial, ec);
    return false;
  }
  return true;
}

bool writeFrame(SDL_Renderer* renderer, FrameRenderer& frames, Runtime& runtime, int width,
                int height, const std::filesystem::path& file, std::string& error) {
  auto pixels = captureFrame(renderer, frames, runtime, width, height, error);
  if (!pixels) return false;
  if (!frames.missingImages().empty()) {
    error = "the frame lacks pictures, so " + file.string() + " was not written:";
    for (const std::string& m : frames.missingImages()) error += "\n  " + m;
    return false;
  }
  return writePng(*pixels, file, error);
}

}  // namespace engine::sdl
