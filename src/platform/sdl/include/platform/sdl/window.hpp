#pragma once
#include "platform/sdl/backend_only.hpp"
// A window and the renderer that draws into it. The renderer is the platform's first GPU
// renderer that has the custom blend modes sprite masks need.

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/math.hpp"

namespace engine::sdl {

struct WindowSpec {
  std::string title = "Makeover";
  int width = 540;  // window coordinates
  int height = 960;
  bool shown = true;
  bool resizable = true;
  bool fullscreen = false;
  bool vsync = true;
};

struct PixelSize {
  int width = 0;
  int height = 0;
  friend bool operator==(PixelSize, PixelSize) = default;
};

class Window {
 public:
  // nullptr with the reason in `error`.
  static std::unique_ptr<Window> open(const WindowSpec& spec, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  std::string rendererName() const;

  // Shows the frame drawn, once it is drawn whole. An offscreen window's presenting does not
  // even start the drawing, so a frame's draws would gather, frame after frame, up to the GPU
  // driver's own limit; and Mesa's software renderer, let run ahead, keeps the memory of every
  // frame it queued (with the textures they drew, even those let go of) until it reuses it.
  void present();

  // The drawable size in pixels, which a high-density display makes larger than the window's
  // own coordinates.
  PixelSize outputSize() const;
  // Window coordinates (mouse positions) to drawable pixels.
  Vec2 toOutputPixels(float x, float y) const;

  bool fullscreen() const;
  void setFullscreen(bool fullscreen);

 private:
  Window(SDL_Window* window, SDL_Renderer* renderer);
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  void (*finishGl_)() = nullptr;  // glFinish, where the renderer draws through OpenGL
};

}  // namespace engine::sdl
