/*
 * Opens an SDL window together with a renderer that can do the blending sprite masks need, and
 * owns the pair. open() makes the window, then tries renderers until one passes; on failure it
 * fills in the error, leaves no window behind and returns null. The remaining methods present
 * frames, switch full screen and convert window coordinates to output pixels, which differ on
 * high-density screens.
 */
#include "platform/sdl/window.hpp"

#include "platform/sdl/blend_modes.hpp"

namespace engine::sdl {

namespace {
// Whether a renderer can do mask blending is known only once it exists. One that cannot is
// destroyed at once, because a window takes a single renderer and the next candidate needs the
// place.
SDL_Renderer* tryRenderer(SDL_Window* window, int driverIndex, Uint32 flags) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, driverIndex, flags);
  if (!renderer) return nullptr;
  if (supportsMaskBlending(renderer)) return renderer;
  SDL_DestroyRenderer(renderer);
  return nullptr;
}

// SDL's own first choice, then every other renderer it has, software aside.
SDL_Renderer* maskCapableRenderer(SDL_Window* window, bool vsync, std::string& tried) {
  const Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                       (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  // The index -1 leaves the choice to SDL, which takes the first driver that supports the flags.
  // That driver may fail the mask test while a later one passes, hence the loop.
  if (SDL_Renderer* r = tryRenderer(window, -1, flags)) return r;
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) != 0) continue;
    if (!tried.empty()) tried += ", ";
    tried += info.name;
    if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) continue;
    if (SDL_Renderer* r = tryRenderer(window, i, flags)) return r;
  }
  return nullptr;
}
}  // namespace

std::unique_ptr<Window> Window::open(const WindowSpec& spec, std::string& error) {
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (spec.shown ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
  if (spec.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (spec.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
#ifdef __EMSCRIPTEN__
  // Made for WebGL at once: the renderer would make the page's canvas again for it. Without a
  // depth buffer, which drawing in two dimensions never reads: the page's context is made and
  // cleared the faster.
  flags |= SDL_WINDOW_OPENGL;
  // Must come before the window is created, since SDL reads the attributes then.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
#endif
  SDL_Window* window = SDL_CreateWindow(spec.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, spec.width, spec.height, flags);
  if (!window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  std::string tried;
  SDL_Renderer* renderer = maskCapableRenderer(window, spec.vsync, tried);
  if (!renderer) {
    error =
        "no renderer here can draw sprite masks, which need custom blend modes (tried: " + tried +
        ")";
    SDL_DestroyWindow(window);
    return nullptr;
  }
  return std::unique_ptr<Window>(new Window(window, renderer));
}

Window::Window(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {
#ifndef __EMSCRIPTEN__  // a browser hands each frame over when it ends
  if (rendererName().starts_with("opengl")) {
    // Looked up only for the renderers whose names start with "opengl", as "opengles2" does;
    // present() skips the call when there is no function.
    finishGl_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
  }
#endif
}

Window::~Window() {
  // The renderer draws into the window, so it goes first.
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

std::string Window::rendererName() const {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "unknown";
}

void Window::present() {
  SDL_RenderPresent(renderer_);
  // glFinish waits until the commands given so far are complete, so present() does not return with
  // the frame's drawing still queued.
  if (finishGl_) finishGl_();
}

PixelSize Window::outputSize() const {
  PixelSize size;
  SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
  return size;
}

Vec2 Window::toOutputPixels(float x, float y) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const PixelSize out = outputSize();
  // Without a window size there is nothing to scale by, and the division below would be by zero.
  if (w <= 0 || h <= 0) return {x, y};
  // In a window 400 wide with an output 800 wide, x = 100 becomes 200.
  return {x * static_cast<float>(out.width) / static_cast<float>(w),
          y * static_cast<float>(out.height) / static_cast<float>(h)};
}

bool Window::fullscreen() const {
  // The desktop flag includes the bit of SDL_WINDOW_FULLSCREEN, so either kind of full screen
  // counts.
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::setFullscreen(bool fullscreen) {
  SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

}  // namespace engine::sdl
