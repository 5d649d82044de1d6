// The cost of drawing one 1080 x 1920 frame on the headless GPU renderer: ten full-screen
// sprites, one Inside layer and 0, 50 or 200 live mask stamps. Each iteration waits for the
// GPU to finish the frame (by reading back one pixel), so the time is the frame's whole cost.

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "platform/log.hpp"
#include "platform/runtime.hpp"
#include "platform/sdl/frame_renderer.hpp"
#include "platform/sdl/sdl_library.hpp"
#include "platform/sdl/window.hpp"
#include "platform/services/scripted_services.hpp"
#include "platform/settings.hpp"
#include "platform/sprite_renderer.hpp"

namespace {

namespace fs = std::filesystem;
using namespace engine;

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

// Writes a picture whose pixels come from `colour(x, y)` as a PNG.
template <class Colour>
void writePicture(const fs::path& file, int w, int h, Colour colour) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y) {
    // Rows are found by pitch, in bytes, because a surface may pad its rows beyond w * 4.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x) row[x] = colour(s->format, x, y);
  }
  const bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
  // Freed before the check, so a failed save does not leak the surface.
  SDL_FreeSurface(s);
  if (!ok) throw std::runtime_error(IMG_GetError());
}

// The content folder: a full-screen gradient and a soft stamp.
fs::path makeContent() {
  const fs::path dir = fs::temp_directory_path() / "makeover-draw-bench";
  fs::create_directories(dir);
  writePicture(dir / "full.png", kWidth, kHeight, [](SDL_PixelFormat* f, int x, int y) {
    // Alpha 200 leaves each sprite translucent, so the ones beneath still show through and must be
    // blended.
    return SDL_MapRGBA(f, static_cast<Uint8>(x * 255 / kWidth),
                       static_cast<Uint8>(y * 255 / kHeight), 128, 200);
  });
  writePicture(dir / "stamp.png", 64, 64, [](SDL_PixelFormat* f, int x, int y) {
    // Distance from the middle of pixels 0 to 63, as a share of 32. Alpha is full up to 0.5, then
    // falls evenly to nothing at 1: 0.75 gives 0.5, stored as 127. Corners lie beyond 1 and are
    // clamped to 0.
    const float d = std::hypot(x - 31.5f, y - 31.5f) / 32;
    const float a = d < 0.5f ? 1 : std::max(0.0f, 2 * (1 - d));
    return SDL_MapRGBA(f, 255, 255, 255, static_cast<Uint8>(a * 255));
  });
  return dir;
}

// Everything before the loop is setup and is not timed. The library is declared before the window,
// and the window before the frame renderer, so that each outlives what uses it.
void drawFrames(benchmark::State& state) {
  const int stamps = static_cast<int>(state.range(0));
  sdl::StartError startError;
  auto library = sdl::SdlLibrary::start(sdl::VideoMode::Headless, startError);
  sdl::WindowSpec spec;
  // The window only supplies the renderer, since frames go to a texture of their own, so it can be
  // tiny. Vsync is off because waiting for the display would be counted as drawing time.
  spec.width = spec.height = 16;
  spec.shown = spec.resizable = spec.vsync = false;
  std::string error;
  // A library that failed to start also leaves the window null, so one check covers both failures
  // and the two messages are joined.
  auto window = library ? sdl::Window::open(spec, error) : nullptr;
  if (!window) {
    state.SkipWithError((startError.message + error).c_str());
    return;
  }
  const fs::path content = makeContent();

  Log log;
  log.setEcho(false);
  Settings settings(log);
  ScriptedServices services;
  ClassRegistry registry;
  Runtime rt(registry, services.view(), settings, log);
  rt.setContentDirectory(content);
  auto full = std::make_shared<Image>(Image{"full", "full.png", kWidth, kHeight, kHeight / 10.0f});
  auto stamp = std::make_shared<Image>(Image{"stamp", "stamp.png", 64, 64, 128});
  // The builder holds the locals by reference; it runs inside loadSceneNow below, while they are
  // all alive.
  rt.registerScene(0, [&](Runtime& r) {
    for (int i = 0; i < 10; ++i) {
      auto& s = r.createObject("sprite").add<SpriteRenderer>();
      s.image = full;
      s.sortingOrder = i;
    }
    auto& layer = r.createObject("layer").add<SpriteRenderer>();
    layer.image = full;
    layer.sortingOrder = 10;
    layer.maskMode = MaskMode::Inside;
    // The fixed seed gives every run the same layout, and the 50 stamps are the first 50 of the
    // 200, so the counts compare like with like.
    Random random(7);
    for (int i = 0; i < stamps; ++i) {
      GameObject& o = r.createObject("stamp");
      o.setLocalPosition({random.range(-270, 270) / 100.0f, random.range(-480, 480) / 100.0f, 0});
      o.add<SpriteMask>().image = stamp;
    }
  });
  // The runtime is never stepped after loading, so each iteration draws the same still scene.
  if (!rt.loadSceneNow(0, &error)) {
    state.SkipWithError(error.c_str());
    return;
  }

  SDL_Renderer* renderer = window->renderer();
  SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
  sdl::FrameRenderer frames(renderer, log);
  frames.setContentDirectory(content);
  const SDL_Rect onePixel{0, 0, 1, 1};
  Uint32 pixel = 0;
  for (auto _ : state) {
    if (!frames.draw(rt, target, kWidth, kHeight, error)) {
      state.SkipWithError(error.c_str());
      // Leaves the loop rather than the function, so the target is still destroyed below.
      break;
    }
    SDL_RenderReadPixels(renderer, &onePixel, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    benchmark::DoNotOptimize(pixel);
  }
  // Must come while the window still holds the renderer, which frees its remaining textures when
  // it is destroyed.
  SDL_DestroyTexture(target);
  state.counters["stamps"] = stamps;
  state.SetLabel(window->rendererName());
}

// Real time is used because waiting on the GPU may take little CPU time, which would understate
// the frame.
BENCHMARK(drawFrames)->Arg(0)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
