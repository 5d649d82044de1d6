#pragma once
#include "platform/sdl/backend_only.hpp"
// Where an object's picture lies on the target: the quad of its extents through the object's
// transform, and whether such a quad covers the whole target.

#include "platform/game_object.hpp"
#include "platform/sdl/textured_quad.hpp"

namespace engine::sdl {

// The rectangle of `half` extents around an object's origin, through its transform and then
// `toTarget` (world or canvas to target pixels).
template <class ToTarget>
Quad placedQuad(const GameObject& object, Vec2 half, ToTarget toTarget) {
  const Affine t = object.localToWorld();
  const Vec2 lowLeft = toTarget(t.apply({-half.x, -half.y, 0}));
  const Vec2 lowRight = toTarget(t.apply({half.x, -half.y, 0}));
  const Vec2 highLeft = toTarget(t.apply({-half.x, half.y, 0}));
  return {lowLeft, lowRight - lowLeft, highLeft - lowLeft};
}

// Whether the quad, square to the target, reaches over all of the rectangle, or of a target of
// width x height.
bool coversRect(const Quad& quad, const SDL_Rect& rect);
inline bool coversTarget(const Quad& quad, int width, int height) {
  return coversRect(quad, {0, 0, width, height});
}

}  // namespace engine::sdl
