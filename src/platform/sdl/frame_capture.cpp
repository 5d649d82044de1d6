/*
 * Draws the current frame into an off-screen texture, reads its pixels back and can write them as
 * a PNG. writeFrame() joins the two steps and refuses a frame that lacks pictures, so nothing
 * incomplete reaches the disk.
 */
#include "platform/sdl/frame_capture.hpp"

#include <algorithm>
#include <system_error>
#include <utility>

#include "platform/atomic_file.hpp"
#include "platform/sdl/frame_renderer.hpp"
#include "platform/sdl/png_encoding.hpp"

namespace engine::sdl {

std::optional<Pixels> captureFrame(SDL_Renderer* renderer, FrameRenderer& frames, Runtime& runtime,
                                   PixelSize size, std::string& error) {
  const int width = size.width, height = size.height;
  SDL_RendererInfo info;
  int largest = kLargestCapture;
  // Both sides share the smallest limit: a renderer allowing 4096x2048 gives at most 2048 either
  // way. If it reports no limit, kLargestCapture stands.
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
  // Drawing changes the renderer's target, so the caller's is kept and put back below before the
  // texture is destroyed.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  std::optional<Pixels> out;
  if (frames.draw(runtime, target, width, height, error)) {
    Pixels pixels{width, height, std::vector<Rgba>(static_cast<std::size_t>(width) * height)};
    // Read in the target's own byte order, which the renderer copies as it is (asked for
    // another, Mesa converted each pixel on a slow path that cost a photo a fifth of its
    // work), then put in order here.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_BGRA32, pixels.rows.data(),
                             width * 4) == 0) {
      // A pure blue pixel arrives as bytes 255, 0, 0, 255, which reads as red until r and b are
      // swapped.
      for (Rgba& p : pixels.rows) std::swap(p.r, p.b);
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
  // A picture replaces a regular file or takes a new name, nothing else: never a device, a
  // folder or a link.
  std::error_code ec;
  // symlink_status looks at a link itself rather than at what it points to. If the status cannot
  // be read, the type is neither of the two allowed, so the write is refused as well.
  const auto type = std::filesystem::symlink_status(file, ec).type();
  if (type != std::filesystem::file_type::not_found &&
      type != std::filesystem::file_type::regular) {
    error = "cannot write " + file.string() + ": something other than a regular file is there";
    return false;
  }
  // A bare name such as "shot.png" has no parent path and means the current folder.
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  if (!std::filesystem::is_directory(folder, ec)) {
    error = "cannot write " + file.string() + ": no folder " + folder.string();
    return false;
  }
  // Encoded before the file is touched, so a failure here leaves an earlier picture as it was.
  const std::optional<std::string> png = encodePng(pixels, error);
  if (!png) {
    error = "cannot write " + file.string() + ": " + error;
    return false;
  }
  if (const auto failure = replaceFile(file, *png)) {
    error = "cannot write " + file.string() + ": " + *failure;
    return false;
  }
  return true;
}

bool writeFrame(SDL_Renderer* renderer, FrameRenderer& frames, Runtime& runtime, PixelSize size,
                const std::filesystem::path& file, std::string& error) {
  auto pixels = captureFrame(renderer, frames, runtime, size, error);
  if (!pixels) return false;
  // draw() succeeds even when pictures are missing and starts their list afresh, so it is read
  // only after the capture.
  if (!frames.missingImages().empty()) {
    error = "the frame lacks pictures, so " + file.string() + " was not written:";
    for (const std::string& m : frames.missingImages()) error += "\n  " + m;
    return false;
  }
  return writePng(*pixels, file, error);
}

}  // namespace engine::sdl
