#pragma once
#include "platform/sdl/backend_only.hpp"
// SDL for one run: SDL itself (video, events, game controllers, haptics), SDL2_image for PNG
// and SDL2_ttf, started together and shut down in reverse order once the last user has gone.
// Sound is started apart, by the mixer output, so that a machine without a sound device still
// plays.

#include <memory>
#include <string>

namespace engine::sdl {

// Window: the platform's own video driver. Headless: SDL's offscreen driver, nothing shown.
enum class VideoMode { Window, Headless };

struct StartError {
  std::string message;
  bool noDisplay = false;  // a window was asked for and there is no display to show it on
};

class SdlLibrary {
 public:
  // nullptr with the reason in `error` when SDL cannot start. A second start while SDL runs
  // shares it, in whichever mode it was first started.
  static std::unique_ptr<SdlLibrary> start(VideoMode mode, StartError& error);
  // Starts loading the GPU driver's libraries on a thread of their own, which takes a good part
  // of SDL's start, so that the caller can go on meanwhile; start() waits for it.
  static void preloadGpuDriver();
  // Starts SDL2_image's decoders, before the threads that decode pictures use them; start()
  // does it too. False with the reason in `error`.
  static bool startPictureDecoders(std::string& error);
  ~SdlLibrary();
  SdlLibrary(const SdlLibrary&) = delete;
  SdlLibrary& operator=(const SdlLibrary&) = delete;

 private:
  SdlLibrary() = default;
};

}  // namespace engine::sdl
