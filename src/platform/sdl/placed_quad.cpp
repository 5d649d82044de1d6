/*
 * Tells whether a quad with sides along the axes covers a whole rectangle, touching edges
 * included; a turned or slanted quad gets false, even if it would cover it.
 */
#include "platform/sdl/placed_quad.hpp"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

bool coversRect(const Quad& quad, const SDL_Rect& rect) {
  constexpr float kSquare = 1e-3f;
  if (std::abs(quad.across.y) > kSquare || std::abs(quad.up.x) > kSquare) return false;
  // A mirrored quad has a negative extent, so the corners are sorted first.
  const float x0 = std::min(quad.origin.x, quad.origin.x + quad.across.x);
  const float x1 = std::max(quad.origin.x, quad.origin.x + quad.across.x);
  const float y0 = std::min(quad.origin.y, quad.origin.y + quad.up.y);
  const float y1 = std::max(quad.origin.y, quad.origin.y + quad.up.y);
  return x0 <= static_cast<float>(rect.x) && y0 <= static_cast<float>(rect.y) &&
         x1 >= static_cast<float>(rect.x + rect.w) && y1 >= static_cast<float>(rect.y + rect.h);
}

}  // namespace engine::sdl
