#pragma once
#include "platform/sdl/backend_only.hpp"
// The browser's frame loop: the page calls `frame` once per display frame, from the display
// frame after this returns until the page is closed. Start it last in main(), on objects that
// outlive main() (main returns and the page goes on).

#include <functional>

namespace engine::sdl::browser {

void callEachDisplayFrame(std::function<void()> frame);

}  // namespace engine::sdl::browser
