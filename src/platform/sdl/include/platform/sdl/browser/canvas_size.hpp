#pragma once
#include "platform/sdl/backend_only.hpp"
// The size of the page's canvas in device pixels, as its style sets it: what the window takes
// once it opens, known before.

#include "platform/sdl/window.hpp"

namespace engine::sdl::browser {

PixelSize canvasPixelSize();

}  // namespace engine::sdl::browser
