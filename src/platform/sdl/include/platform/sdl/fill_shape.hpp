#pragma once
#include "platform/sdl/backend_only.hpp"
// The part of an interface image that its fill amount shows, as a polygon in the image's unit
// square (u to the right, v upwards, both 0..1). A horizontal fill shows the left part; a
// radial fill sweeps clockwise from twelve o'clock around the centre. The polygon is convex
// or, for a radial fill, a fan around the centre (its first point), so it can be drawn as a
// fan of triangles from the first point.

#include <vector>

#include "platform/math.hpp"
#include "platform/ui.hpp"

namespace engine::sdl {

// Empty when nothing shows.
std::vector<Vec2> fillPolygon(FillMethod method, float fill);

}  // namespace engine::sdl
