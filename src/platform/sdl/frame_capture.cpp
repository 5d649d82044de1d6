#include "platform/sdl/frame_capture.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <system_error>

#include "platform/atomic_file.hpp"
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

namespace {

// An SDL stream that appends what is written to a string.
SDL_RWops* streamInto(std::string& bytes) {
  SDL_RWops* out = SDL_AllocRW();
  if (!out) return nullptr;
  out->type = SDL_RWOPS_UNKNOWN;
  out->hidden.unknown.data1 = &bytes;
  out->size = [](SDL_RWops*) -> Sint64 { return -1; };
  out->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  out->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  out->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
  };
  out->close = [](SDL_RWops* self) -> int {
    SDL_FreeRW(self);
    return 0;
  };
  return out;
}

}  // namespace

bool writePng(const Pixels& pixels, const std::filesystem::path& file, std::string& error) {
  // A picture replaces a regular file or takes a new name, nothing else: never a device, a
  // folder or a link.
  std::error_code ec;
  const auto type = std::filesystem::symlink_status(file, ec).type();
  if (type != std::filesystem::file_type::not_found &&
      type != std::filesystem::file_type::regular) {
    error = "cannot write " + file.string() + ": something other than a regular file is there";
    return false;
  }
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  if (!std::filesystem::is_directory(folder, ec)) {
    error = "cannot write " + file.string() + ": no folder " + folder.string();
    return false;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Rgba*>(pixels.rows.data()), pixels.width, pixels.height, 32, pixels.width * 4,
      SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    error = std::string("cannot hold the frame: ") + SDL_GetError();
    return false;
  }
  std::string png;
  SDL_RWops* stream = streamInto(png);
  const bool encoded = stream && IMG_SavePNG_RW(surface, stream, 1) == 0;
  SDL_FreeSurface(surface);
  if (!encoded) {
    error = "cannot write " + file.string() + ": " + IMG_GetError();
    return false;
  }
  if (const auto failure = replaceFile(file, png)) {
    error = "cannot write " + file.string() + ": " + *failure;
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
