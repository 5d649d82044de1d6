#include "platform/sdl/browser/display_frames.hpp"

#include <emscripten.h>

#include <cstdlib>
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
  // 0 frames per second: the display's own rate (requestAnimationFrame). Simulating an endless
  // loop leaves main without unwinding its objects.
  emscripten_set_main_loop(callTheFrame, 0, 1);
  std::abort();  // not reached
}

}  // namespace engine::sdl::browser
