#include "platform/sdl/browser/canvas_size.hpp"

#include <emscripten/html5.h>

#include <cmath>

namespace engine::sdl::browser {

PixelSize canvasPixelSize() {
  double width = 0, height = 0;
  emscripten_get_element_css_size("#canvas", &width, &height);
  // As SDL's browser window sizes its drawing buffer.
  const double ratio = emscripten_get_device_pixel_ratio();
  return {static_cast<int>(width * ratio), static_cast<int>(height * ratio)};
}

}  // namespace engine::sdl::browser
