#include "platform/sdl/sdl_library.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <dlfcn.h>

#include <future>
#include <string_view>

namespace engine::sdl {

namespace {
int users = 0;  // SDL_image has no use count of its own

// SDL falls back on drivers that show nothing when there is no display; a window on them
// would play unseen. They count only when asked for by name.
bool showsNothing(const char* driver) {
  const std::string_view name = driver ? driver : "";
  if (name != "offscreen" && name != "dummy") return false;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return !asked || name != asked;
}
// Mesa's EGL vendor library and its software driver free nothing when they are unloaded,
// which SDL's shutdown does; the leak checker cannot look into an unloaded library, so their
// live memory would read as leaks of the program. Loaded here first, never to be unloaded,
// they stay where the leak checker sees it. Where they are not installed (or in the browser)
// this does nothing.
void keepGpuDriverLoaded() {
  for (const char* library : {MAKEOVER_MESA_EGL_LIBRARY, MAKEOVER_MESA_SOFTWARE_DRIVER}) {
    if (*library) dlopen(library, RTLD_NOW | RTLD_NODELETE);
  }
}
std::future<void> gpuDriverLoading;  // preloadGpuDriver()'s, until start() waits for it
}  // namespace

void SdlLibrary::preloadGpuDriver() {
  if (users > 0 || gpuDriverLoading.valid()) return;
  if (!*MAKEOVER_MESA_EGL_LIBRARY && !*MAKEOVER_MESA_SOFTWARE_DRIVER) return;
  gpuDriverLoading = std::async(std::launch::async, keepGpuDriverLoaded);
}

bool SdlLibrary::startPictureDecoders(std::string& error) {
  // WebP pictures go to libwebp itself (webp_decoding.cpp); SDL_image reads the PNG and QOI
  // ones (QOI needs no initialising).
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == IMG_INIT_PNG) return true;
  error = std::string("SDL2_image cannot read PNG files: ") + IMG_GetError();
  return false;
}

std::unique_ptr<SdlLibrary> SdlLibrary::start(VideoMode mode, StartError& error) {
  if (users > 0) {
    ++users;
    return std::unique_ptr<SdlLibrary>(new SdlLibrary());
  }
  if (gpuDriverLoading.valid()) {
    gpuDriverLoading.get();
  } else {
    keepGpuDriverLoaded();
  }
  if (mode == VideoMode::Headless) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);  // back to the environment's choice
  }
  // Touches must not come back as mouse presses, nor mouse presses as touches: the pointer
  // input reads both and would count them twice.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // A window turns Ctrl-C and SIGTERM into its quit event. A headless run reads no events, so
  // there they end the program as they end any other, instead of being swallowed.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, mode == VideoMode::Headless ? "1" : "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error.message = std::string("SDL cannot start its video: ") + SDL_GetError();
    error.noDisplay = mode == VideoMode::Window;
    return nullptr;
  }
  if (mode == VideoMode::Window && showsNothing(SDL_GetCurrentVideoDriver())) {
    error.message = "no display to open a window on";
    error.noDisplay = true;
    SDL_Quit();
    return nullptr;
  }
  // Rumble is optional: without these subsystems the haptics stay silent.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  SDL_InitSubSystem(SDL_INIT_HAPTIC);
  if (!startPictureDecoders(error.message)) {
    SDL_Quit();
    return nullptr;
  }
  if (TTF_Init() != 0) {
    error.message = std::string("SDL2_ttf cannot start: ") + TTF_GetError();
    IMG_Quit();
    SDL_Quit();
    return nullptr;
  }
  ++users;
  return std::unique_ptr<SdlLibrary>(new SdlLibrary());
}

SdlLibrary::~SdlLibrary() {
  if (--users > 0) return;
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
}

}  // namespace engine::sdl
