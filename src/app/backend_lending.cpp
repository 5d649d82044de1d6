#include "app/backend_lending.hpp"

#include <chrono>
#include <future>
#include <iostream>

#include "platform/runtime.hpp"

namespace makeover::app {

driver::BackendHooks BackendLending::hooks() {
  driver::BackendHooks hooks;
  hooks.screenshot = [this](engine::Runtime& rt, const std::string& file, std::string& error) {
    // In the window, what it shows, by its own renderer and pictures, as the game's photos are.
    if (window_) return window_->writeScreenshot(file, error);
    // One that failed beside the play is tried again here, as any first use is.
    if (opening_.valid()) renderer_ = opening_.get().renderer;
    if (!renderer_) renderer_ = engine::sdl::OffscreenRenderer::open(rt.log(), error);
    return renderer_ && renderer_->writeScreenshot(rt, rt.contentDirectory(), file,
                                                   rt.screen().width, rt.screen().height, error);
  };
  hooks.prepareShots = [this](engine::Runtime& rt) {
    if (!window_ && !renderer_ && !opening_.valid())
      opening_ = engine::sdl::OffscreenRenderer::openBeside(rt.log());
  };
  hooks.decodeShotAhead = [this](engine::Runtime& rt) {
    // Only a renderer already opened beside the play: waiting for one would hold the play up.
    if (!renderer_ && opening_.valid() &&
        opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      renderer_ = opening_.get().renderer;
    }
    if (renderer_) {
      renderer_->decodeAhead(rt, rt.contentDirectory(), rt.screen().width, rt.screen().height);
    }
  };
  hooks.presentFrame = [this](engine::Runtime& rt) {
    if (windowFailed_) return false;
    if (!window_) {
      engine::sdl::WindowError error;
      engine::sdl::WindowOptions options;
      options.title = "Makeover (autoplay)";
      options.width = rt.screen().width;  // the size the play is laid out for
      options.height = rt.screen().height;
      window_ = engine::sdl::GameWindow::open(options, rt.log(), error);
      if (!window_) {
        std::cerr << "makeover --autoplay: " << error.message << '\n';
        if (error.noDisplay)
          std::cerr << "makeover --autoplay: to play without a window, use --headless\n";
        windowFailed_ = true;
        return false;
      }
      window_->attach(rt);
    }
    if (!window_->handleEvents()) return false;
    window_->present();
    return true;
  };
  return hooks;
}

}  // namespace makeover::app
