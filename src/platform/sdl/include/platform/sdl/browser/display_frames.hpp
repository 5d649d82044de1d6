#pragma once
#include "platform/sdl/backend_only.hpp"
// The browser's frame loop: the page calls `frame` once per display frame. Start it last in
// main(): it does not return, and main's objects stay alive for the page's lifetime.

#include <functional>

namespace engine::sdl::browser {

[[noreturn]] void callEachDisplayFrame(std::function<void()> frame);

}  // namespace engine::sdl::browser
