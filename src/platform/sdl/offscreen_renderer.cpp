/*
 * Draws frames of a Runtime with no window on show and returns them as pixels or writes them to a
 * file. open() starts SDL headless and makes a small hidden window, whose renderer the
 * FrameRenderer in Parts draws with; openBeside() does the same on another thread. Capturing,
 * decoding ahead and writing all set the content directory first, so one renderer can serve
 * different directories in turn.
 */
#include "platform/sdl/offscreen_renderer.hpp"

#include <SDL.h>

#include "platform/runtime.hpp"
#include "platform/sdl/frame_capture.hpp"
#include "platform/sdl/frame_renderer.hpp"
#include "platform/sdl/sdl_library.hpp"
#include "platform/sdl/shared_heap.hpp"
#include "platform/sdl/window.hpp"

namespace engine::sdl {

// The order of the members matters: they are destroyed from last to first, so the frame renderer
// goes while its window's renderer still exists, and SDL itself goes last. The constructor relies
// on it too, as `frames` is built from the `window` member already set.
struct OffscreenRenderer::Parts {
  std::unique_ptr<SdlLibrary> library;
  std::unique_ptr<Window> window;
  FrameRenderer frames;

  Parts(Log& log, std::unique_ptr<SdlLibrary> lib, std::unique_ptr<Window> w)
      : library(std::move(lib)),
        window(std::move(w)),
        frames(window->renderer(), log, PictureLoading::WhenShown) {}
};

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::open(Log& log, std::string& error) {
  shareOneHeap();
  StartError failure;
  auto library = SdlLibrary::start(VideoMode::Headless, failure);
  if (!library) {
    error = failure.message;
    return nullptr;
  }
  WindowSpec spec;
  spec.width = 16;  // frames are drawn into textures of their own size
  spec.height = 16;
  spec.shown = false;
  spec.resizable = false;
  spec.vsync = false;
  auto window = Window::open(spec, error);
  if (!window) return nullptr;
  return std::unique_ptr<OffscreenRenderer>(
      new OffscreenRenderer(std::make_unique<Parts>(log, std::move(library), std::move(window))));
}

std::future<OffscreenRenderer::Opened> OffscreenRenderer::openBeside(Log& log) {
  // The async policy forces a thread of its own. The task holds `log` by reference, so the log
  // must outlive it, and destroying the returned future waits for the task to end.
  return std::async(std::launch::async, [&log] {
    Opened opened;
    opened.renderer = open(log, opened.error);
    // The GPU context is current on the thread that made it until that thread lets go of it;
    // the renderer makes it current on whichever thread draws next.
    if (opened.renderer) SDL_GL_MakeCurrent(opened.renderer->parts_->window->window(), nullptr);
    // SDL keeps its error text and current context per thread; a thread SDL did not start
    // frees them itself.
    SDL_TLSCleanup();
    return opened;
  });
}

OffscreenRenderer::OffscreenRenderer(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}
OffscreenRenderer::~OffscreenRenderer() = default;

std::optional<Pixels> OffscreenRenderer::capture(Runtime& runtime,
                                                 const std::filesystem::path& contentDir, int width,
                                                 int height, std::string& error) {
  parts_->frames.setContentDirectory(contentDir);
  return captureFrame(parts_->window->renderer(), parts_->frames, runtime, {width, height}, error);
}

void OffscreenRenderer::decodeAhead(const Runtime& runtime, const std::filesystem::path& contentDir,
                                    int width, int height) {
  parts_->frames.setContentDirectory(contentDir);
  parts_->frames.decodeAhead(runtime, width, height);
}

bool OffscreenRenderer::writeScreenshot(Runtime& runtime, const std::filesystem::path& contentDir,
                                        const std::filesystem::path& file, int width, int height,
                                        std::string& error) {
  parts_->frames.setContentDirectory(contentDir);
  return writeFrame(parts_->window->renderer(), parts_->frames, runtime, {width, height}, file,
                    error);
}

bool writeScreenshot(Runtime& runtime, const std::filesystem::path& contentDir,
                     const std::filesystem::path& file, int width, int height, std::string& error) {
  // Opens a renderer for this one picture and drops it on return; for several pictures, keeping
  // one OffscreenRenderer saves starting SDL each time. If opening fails, the result is false and
  // `error` holds the reason from open().
  auto renderer = OffscreenRenderer::open(runtime.log(), error);
  return renderer && renderer->writeScreenshot(runtime, contentDir, file, width, height, error);
}

}  // namespace engine::sdl
