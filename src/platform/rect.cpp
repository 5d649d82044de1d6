/*
 * Projects a turned rectangle's half sides onto x and y to get its axis-aligned bounds; 4 x 2 at
 * 90 degrees gives 2 x 4.
 */
#include "platform/rect.hpp"

#include <cmath>

namespace engine {

Rect orientedBounds(Vec2 c, float w, float h, float degrees) {
  const float rad = degrees * 3.14159265358979323846f / 180.0f;
  const float cs = std::abs(std::cos(rad)), sn = std::abs(std::sin(rad));
  const float hw = (std::abs(w) * cs + std::abs(h) * sn) / 2;
  const float hh = (std::abs(w) * sn + std::abs(h) * cs) / 2;
  return {{c.x - hw, c.y - hh}, {c.x + hw, c.y + hh}};
}

}  // namespace engine
