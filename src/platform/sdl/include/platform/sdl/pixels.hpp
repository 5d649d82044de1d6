#pragma once
#include "platform/sdl/backend_only.hpp"
// A frame read back from the renderer: 8-bit RGBA pixels, top row first.

#include <cstdint>
#include <vector>

namespace engine::sdl {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(Rgba, Rgba) = default;
};

struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<Rgba> rows;
  Rgba at(int x, int y) const {
    return rows[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                static_cast<std::size_t>(x)];
  }
};

}  // namespace engine::sdl
