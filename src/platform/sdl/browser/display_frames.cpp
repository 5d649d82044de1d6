#include "platform/sdl/browser/display_frames.hpp"

#include <emscripten.h>

#include <utility>

namespace engine::sdl::browser {

namespace {
std::function<void()> theFrame;

void callTheFrame() {
  theFrame();
}
}  // namespace

void callEachDisplayFrame(std::function<void()> frame) {
  theFrame = std::move(frame);
  // 0 frames per second: the display's own rate (requestAnimationFrame). No endless loop is
  // simulated: with WebAssembly's own exceptions its unwinding would destroy main's objects.
  emscripten_set_main_loop(callTheFrame, 0, 0);
}

}  // namespace engine::sdl::browser
