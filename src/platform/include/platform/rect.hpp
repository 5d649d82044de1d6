#pragma once
// An axis-aligned rectangle in world units.

#include <algorithm>

#include "platform/math.hpp"

namespace engine {

struct Rect {
  Vec2 min, max;
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  Vec2 center() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2}; }
  bool contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
};

// The bounds of a w x h rectangle centred at a point, scaled and turned by `degrees` about z.
Rect orientedBounds(Vec2 center, float width, float height, float degrees);

}  // namespace engine
