#pragma once
#include "platform/sdl/backend_only.hpp"
// Frames drawn without a window and written as PNG files, for headless runs, tools and the
// test driver: SDL's offscreen video driver with a GPU renderer (Mesa's on a machine without
// a display). The renderer and the pictures it has loaded stay between shots.

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "platform/log.hpp"
#include "platform/sdl/pixels.hpp"

namespace engine {
class Runtime;
}

namespace engine::sdl {

class OffscreenRenderer {
 public:
  // nullptr with the reason in `error`. Image and font errors are written to `log`.
  static std::unique_ptr<OffscreenRenderer> open(Log& log, std::string& error);
  // What open() gives: the renderer, or nullptr and why not.
  struct Opened {
    std::unique_ptr<OffscreenRenderer> renderer;
    std::string error;
  };
  // open() on a thread of its own, so that the caller goes on while SDL, the GPU driver and its
  // context start (tens of milliseconds). The renderer then draws on the thread that takes it.
  static std::future<Opened> openBeside(Log& log);
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  // The runtime's current frame drawn as on a screen of width x height pixels, with images
  // and the font from `contentDir`. Pictures that cannot be loaded are left out.
  std::optional<Pixels> capture(Runtime& runtime, const std::filesystem::path& contentDir,
                                int width, int height, std::string& error);
  // Starts decoding what the runtime's frame shows now, as capture() would draw it, for a shot
  // later that shows much of it; the caller goes on meanwhile (it needs no GPU context).
  void decodeAhead(const Runtime& runtime, const std::filesystem::path& contentDir, int width,
                   int height);
  // The same, as a PNG file. A frame that lacks a picture is not written: the error names the
  // files.
  bool writeScreenshot(Runtime& runtime, const std::filesystem::path& contentDir,
                       const std::filesystem::path& file, int width, int height,
                       std::string& error);

 private:
  struct Parts;
  explicit OffscreenRenderer(std::unique_ptr<Parts> parts);
  std::unique_ptr<Parts> parts_;
};

// One shot with a renderer of its own, its errors in the runtime's log. Keep an
// OffscreenRenderer for many shots: each start costs a GPU context.
bool writeScreenshot(Runtime& runtime, const std::filesystem::path& contentDir,
                     const std::filesystem::path& file, int width, int height, std::string& error);

}  // namespace engine::sdl
