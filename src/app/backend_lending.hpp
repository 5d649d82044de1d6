#pragma once
// What the window backend lends the driver and the autoplay: screenshots, and, for the
// autoplay's demo, a window that shows each frame. Screenshots come from the window once it is
// open (what it shows, at its size), else from one offscreen renderer kept for the whole run.
// Both are opened at their first use, or the renderer beside the play once it is asked for
// ahead.

#include <future>
#include <memory>

#include "driver/backend_hooks.hpp"
#include "platform/sdl/game_window.hpp"
#include "platform/sdl/offscreen_renderer.hpp"

namespace makeover::app {

class BackendLending {
 public:
  driver::BackendHooks hooks();

 private:
  std::unique_ptr<engine::sdl::OffscreenRenderer> renderer_;
  std::future<engine::sdl::OffscreenRenderer::Opened> opening_;  // while opened beside
  std::unique_ptr<engine::sdl::GameWindow> window_;
  bool windowFailed_ = false;
};

}  // namespace makeover::app
